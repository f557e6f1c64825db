/*
 * Passes the command line to runProgram and returns its result as exit status.
 */
#include "app/ScreenSet.h"

int main(int argc, char** argv) {
    return vk::runProgram(argc, argv);
}
