// A start-up probe preloaded into a program (LD_PRELOAD): it adds nothing to the program's own path,
// it only watches the program's calls into the X client library and notes three moments:
//   main     the program's main() is entered (through the C library's start routine);
//   expose   the first Expose event arrives from the X server;
//   painted  the first picture is put into a window after that (shared-memory put, put or copy).
// At the moment named by VK_PROBE_END ("expose", "painted" or "never"; "painted" by default) it
// writes one line to the file VK_PROBE_OUT and leaves the process at once:
//   <main ns> <expose ns> <painted ns> <VmHWM KiB at expose> <VmHWM KiB at painted>
// (CLOCK_MONOTONIC; a moment not reached yet is 0). With "never" the line is written at painted
// and the program runs on.
// With VK_PROBE_LOG set, it also appends to that file a line for every button release as Qt's
// event reader receives it ("R <ns>") and for every picture put into a window ("P <ns> <window>"):
// what the moves benchmark times a move by. The window manager's map of a window ("M <ns> <window>")
// and each Expose ("E <ns> <window>") break a move down.
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long peakKiB() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}

std::atomic<long long> mainAt{0}, exposeAt{0}, paintedAt{0};
std::atomic<long> exposePeak{0};
std::atomic<bool> written{false};

enum class End { Expose, Painted, Never };
End endAt() {
    const char* end = std::getenv("VK_PROBE_END");
    if (end && std::strcmp(end, "expose") == 0)
        return End::Expose;
    if (end && std::strcmp(end, "never") == 0)
        return End::Never;
    return End::Painted;
}

void report(bool leave) {
    if (written.exchange(true))
        return;
    if (const char* out = std::getenv("VK_PROBE_OUT"))
        if (FILE* file = std::fopen(out, "w")) {
            std::fprintf(file, "%lld %lld %lld %ld %ld\n", mainAt.load(), exposeAt.load(), paintedAt.load(),
                         exposePeak.load(), paintedAt.load() ? peakKiB() : 0L);
            std::fclose(file);
        }
    if (leave)
        _exit(0);
}

// The X client libraries come with the platform plugin, which is loaded into a scope of its own:
// their functions are looked up in the loaded library itself, once (a lookup takes the dynamic
// loader's lock, which the program's own loading also takes).
template <class Function> Function next(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* function = handle ? dlsym(handle, name) : nullptr;
    if (!function)
        std::abort();
    return reinterpret_cast<Function>(function);
}
constexpr const char* Xcb = "libxcb.so.1";
constexpr const char* XcbShm = "libxcb-shm.so.0";

// The log's descriptor, opened at its first line; -1 without VK_PROBE_LOG.
int logFile() {
    static const int file = [] {
        const char* path = std::getenv("VK_PROBE_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

void logLine(char kind, unsigned window) {
    const int file = logFile();
    if (file < 0)
        return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%c %lld %u\n", kind, monotonicNs(), window);
    if (length > 0)
        (void)!write(file, line, static_cast<std::size_t>(length));
}

// Qt takes the pointer through the X input extension, whose events come as generic events; a
// button release is its event type 5 (a core release is counted too).
bool isButtonRelease(const xcb_generic_event_t* event) {
    const int type = event->response_type & 0x7f;
    constexpr int InputButtonRelease = 5;
    return type == XCB_BUTTON_RELEASE ||
           (type == XCB_GE_GENERIC &&
            reinterpret_cast<const xcb_ge_generic_event_t*>(event)->event_type == InputButtonRelease);
}

xcb_generic_event_t* watched(xcb_generic_event_t* event) {
    if (event && isButtonRelease(event))
        logLine('R', 0);
    if (event && (event->response_type & 0x7f) == XCB_MAP_NOTIFY)
        logLine('M', reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
    if (event && (event->response_type & 0x7f) == XCB_EXPOSE)
        logLine('E', reinterpret_cast<const xcb_expose_event_t*>(event)->window);
    if (event && (event->response_type & 0x7f) == XCB_EXPOSE && exposeAt.load() == 0) {
        exposeAt = monotonicNs();
        exposePeak = peakKiB();
        if (endAt() == End::Expose)
            report(true);
    }
    return event;
}

void painting(xcb_drawable_t window) {
    logLine('P', window);
    if (exposeAt.load() == 0 || paintedAt.load() != 0)
        return;
    paintedAt = monotonicNs();
    const End end = endAt();
    if (end != End::Expose)
        report(end == End::Painted);
}

} // namespace

extern "C" {

using Main = int (*)(int, char**, char**);
using StartMain = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);

// The C library's start routine, which calls main(): the probe's one way to note main() without
// touching the program.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the C library's own.
int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(), void (*rtldFini)(),
                      void* stack) {
    static Main programMain = nullptr;
    programMain = main;
    const auto entered = [](int count, char** arguments, char** environment) {
        mainAt = monotonicNs();
        return programMain(count, arguments, environment);
    };
    return reinterpret_cast<StartMain>(dlsym(RTLD_NEXT, "__libc_start_main"))(entered, argc, argv, init, fini,
                                                                              rtldFini, stack);
}

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c) {
    static const auto real = next<decltype(&xcb_wait_for_event)>(Xcb, "xcb_wait_for_event");
    return watched(real(c));
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c) {
    static const auto real = next<decltype(&xcb_poll_for_event)>(Xcb, "xcb_poll_for_event");
    return watched(real(c));
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c) {
    static const auto real = next<decltype(&xcb_poll_for_queued_event)>(Xcb, "xcb_poll_for_queued_event");
    return watched(real(c));
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                    int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event,
                                    xcb_shm_seg_t shmseg, uint32_t offset) {
    static const auto real = next<decltype(&xcb_shm_put_image)>(XcbShm, "xcb_shm_put_image");
    const xcb_void_cookie_t cookie =
        real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y,
             depth, format, send_event, shmseg, offset);
    painting(drawable);
    return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t* data) {
    static const auto real = next<decltype(&xcb_put_image)>(Xcb, "xcb_put_image");
    const xcb_void_cookie_t cookie =
        real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    painting(drawable);
    return cookie;
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src_drawable, xcb_drawable_t dst_drawable,
                                xcb_gcontext_t gc, int16_t src_x, int16_t src_y, int16_t dst_x, int16_t dst_y,
                                uint16_t width, uint16_t height) {
    static const auto real = next<decltype(&xcb_copy_area)>(Xcb, "xcb_copy_area");
    const xcb_void_cookie_t cookie =
        real(c, src_drawable, dst_drawable, gc, src_x, src_y, dst_x, dst_y, width, height);
    painting(dst_drawable);
    return cookie;
}

} // extern "C"
