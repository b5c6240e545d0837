/*
 * Hands the command line and the standard streams to `run`.
 */
#include <iostream>

#include "host/Run.h"

int main(int argc, char** argv) {
    return quor::host::run(argc, argv, std::cout, std::cerr);
}
