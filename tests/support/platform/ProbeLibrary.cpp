// The smallest shared library that a test can load.

extern "C" [[gnu::visibility("default")]] int probeTwice(int value) {
    return 2 * value;
}
