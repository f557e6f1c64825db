#pragma once

#include <cstdio>
#include <exception>

namespace bench {

// Runs a benchmark's body and turns an error that escapes it into a message and exit status 1.
inline int guardedMain(int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "unknown error\n");
    }
    return 1;
}

} // namespace bench
