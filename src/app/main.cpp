#include "app/ScreenSet.h"
#include "app/SessionSignals.h"

namespace {

// The session's signals are caught as the program's own code first runs, once the libraries are
// loaded and just before main(): from there on a signal ends the program with status 0.
[[gnu::constructor]] void catchSignalsFirst() {
    vk::catchSessionSignals();
}

} // namespace

int main(int argc, char** argv) {
    return vk::runProgram(argc, argv);
}
