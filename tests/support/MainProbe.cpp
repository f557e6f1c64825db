// Preloaded into the program by the tests: writes one line on stderr as the program's main() is
// entered, so that a test knows the program really started and when.
#include <dlfcn.h>
#include <unistd.h>

namespace {

using Main = int (*)(int, char**, char**);
using StartMain = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);

Main programMain = nullptr;

int markedMain(int argc, char** argv, char** environment) {
    static constexpr char Mark[] = "vk-main-probe: main\n";
    [[maybe_unused]] const ssize_t written = ::write(2, Mark, sizeof Mark - 1);
    return programMain(argc, argv, environment);
}

} // namespace

// The C library's start calls main() through this; the probe hands it main() behind the mark.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name, which the probe stands in for
extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*loaderFini)(), void* stackEnd) {
    programMain = main;
    const auto start = reinterpret_cast<StartMain>(::dlsym(RTLD_NEXT, "__libc_start_main"));
    return start(markedMain, argc, argv, init, fini, loaderFini, stackEnd);
}
