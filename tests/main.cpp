#include <locale>
#include <stdexcept>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // A host may adopt its user's locale. So do the tests: a run under another one shows that nothing depends on it.
    try {
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
