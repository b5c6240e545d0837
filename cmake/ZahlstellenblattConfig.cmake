# find_package(Zahlstellenblatt) provides the rules runtime as Zahlstellenblatt::sorvikrules.

include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Boost 1.74)
find_dependency(ZLIB)
find_dependency(PkgConfig)
pkg_check_modules(PCRE2 REQUIRED QUIET IMPORTED_TARGET libpcre2-8)

include("${CMAKE_CURRENT_LIST_DIR}/ZahlstellenblattTargets.cmake")
