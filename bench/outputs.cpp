// The audio outputs Debian offers, side by side, each in a process of its own as the program's
// first music would meet it: its library loaded at run time, a device opened for 44.1 kHz 16-bit
// stereo, 0.5 s of a tone written, then left with nothing to play. Prints one table row:
// the first open (library included), an open after the device was closed, the resident set and the
// shared libraries it added, its threads, and how often they wake a second with nothing to play
// (the device open, paused or dropped). Where there is no device, the row gives the failure.
//   bench_outputs alsa:DEVICE | pulse-simple | sdl:DRIVER
#include <SDL2/SDL.h>
#include <alsa/asoundlib.h>
#include <dirent.h>
#include <dlfcn.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the paths from the process's memory map. A library is mapped in several segments, a line
// for each, so the set is what keeps it counted once; the search for ".so" also accepts versioned
// names such as libasound.so.2.
std::set<std::string> libraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            found.insert(line.substr(slash));
    }
    return found;
}

// `field` must start the line and carry its colon: "voluntary_ctxt_switches:" then doesn't match
// the "nonvoluntary_" line. The number's parsing skips blanks and stops at the unit, so "VmRSS:
// 5120 kB" gives 5120. An unreadable file or an absent field gives 0.
long statusField(const std::string& path, const std::string& field) {
    std::ifstream status(path);
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return 0;
}

long rssKiB() {
    return statusField("/proc/self/status", "VmRSS:");
}

// The ids of the threads, the main one included, from the directory the kernel keeps for them;
// empty if it can't be opened.
std::vector<std::string> threads() {
    std::vector<std::string> found;
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* entry = tasks ? readdir(tasks) : nullptr)
        if (entry->d_name[0] != '.')
            found.emplace_back(entry->d_name);
    if (tasks)
        closedir(tasks);
    return found;
}

// Context switches of every thread but the main one.
long wakes() {
    long total = 0;
    for (const std::string& task : threads()) {
        // On Linux the main thread's id equals the process id; its own sleeps and reads would
        // otherwise count as the output's wakes.
        if (task == std::to_string(getpid()))
            continue;
        // A thread that ended since the listing has no status file left and adds 0.
        const std::string status = "/proc/self/task/" + task + "/status";
        total += statusField(status, "voluntary_ctxt_switches:") +
                 statusField(status, "nonvoluntary_ctxt_switches:");
    }
    return total;
}

// The caller passes `decltype(&f)`, which takes the signature from the header without needing `f`
// at link time. A library or function that can't be found ends the process with status 1, so a
// pointer returned from here is never null.
template <class Function> Function symbol(void* library, const char* name) {
    void* found = library ? dlsym(library, name) : nullptr;
    if (!found) {
        std::fprintf(stderr, "bench_outputs: no %s\n", name);
        std::exit(1);
    }
    return reinterpret_cast<Function>(found);
}

constexpr int Rate = 44100;
// Interleaved stereo, hence twice the frames: 0.5 s gives 22050 frames in 44100 samples. A step of
// 0.06 radians a frame is about 421 Hz at this rate.
std::vector<short> tone(double seconds) {
    std::vector<short> samples(static_cast<std::size_t>(seconds * Rate) * 2);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const std::size_t frame = k / 2; // both channels alike
        samples[k] = static_cast<short>(8000 * std::sin(static_cast<double>(frame) * 0.06));
    }
    return samples;
}

// One output: open (throws its failure as text), play, go quiet, close.
struct Route {
    // main() owns the route through a pointer to this base, so deletion has to reach the derived
    // type.
    virtual ~Route() = default;
    virtual std::string open() = 0; // empty on success
    virtual void play(const std::vector<short>& samples) = 0;
    virtual void quiet() = 0;
    virtual void close() = 0;
};

// Replaces ALSA's default handler, which prints to stderr; the failure is reported from open()'s
// result instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct Alsa : Route {
    std::string device;
    // Members are initialised in the order they are declared, so the handle must stay above the
    // functions looked up in it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    decltype(&snd_pcm_open) pcmOpen = symbol<decltype(&snd_pcm_open)>(library, "snd_pcm_open");
    decltype(&snd_pcm_set_params) setParams =
        symbol<decltype(&snd_pcm_set_params)>(library, "snd_pcm_set_params");
    decltype(&snd_pcm_writei) write = symbol<decltype(&snd_pcm_writei)>(library, "snd_pcm_writei");
    decltype(&snd_pcm_drop) drop = symbol<decltype(&snd_pcm_drop)>(library, "snd_pcm_drop");
    decltype(&snd_pcm_close) pcmClose = symbol<decltype(&snd_pcm_close)>(library, "snd_pcm_close");
    decltype(&snd_strerror) error = symbol<decltype(&snd_strerror)>(library, "snd_strerror");
    snd_pcm_t* pcm = nullptr;

    explicit Alsa(std::string name) : device(std::move(name)) {
        symbol<decltype(&snd_lib_error_set_handler)>(library, "snd_lib_error_set_handler")(quietAlsa);
    }
    std::string open() override {
        int result = pcmOpen(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
        if (result == 0)
            result = setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, Rate, 1, 100000);
        return result == 0 ? std::string() : error(result);
    }
    // ALSA counts frames, not samples: 44100 interleaved samples are 22050 frames.
    void play(const std::vector<short>& samples) override { write(pcm, samples.data(), samples.size() / 2); }
    // Discards what is still queued and stops at once; the handle stays open until close().
    void quiet() override { drop(pcm); }
    void close() override { pcmClose(pcm); }
};

struct PulseSimple : Route {
    void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    decltype(&pa_simple_new) create = symbol<decltype(&pa_simple_new)>(library, "pa_simple_new");
    decltype(&pa_simple_write) write = symbol<decltype(&pa_simple_write)>(library, "pa_simple_write");
    decltype(&pa_simple_free) destroy = symbol<decltype(&pa_simple_free)>(library, "pa_simple_free");
    // The function belongs to libpulse, on which libpulse-simple depends; a lookup through a
    // handle searches its dependencies too.
    decltype(&pa_strerror) error = symbol<decltype(&pa_strerror)>(library, "pa_strerror");
    pa_simple* stream = nullptr;

    std::string open() override {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, Rate, 2};
        int failure = 0;
        stream = create(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "music", &sampleFormat, nullptr,
                        nullptr, &failure);
        return stream ? std::string() : error(failure);
    }
    void play(const std::vector<short>& samples) override {
        int failure = 0;
        // The length is in bytes here: 44100 samples make 88200.
        write(stream, samples.data(), samples.size() * sizeof(short), &failure);
    }
    void quiet() override {} // the simple API has no pause: the stream underruns
    void close() override { destroy(stream); }
};

struct Sdl : Route {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    decltype(&SDL_InitSubSystem) init = symbol<decltype(&SDL_InitSubSystem)>(library, "SDL_InitSubSystem");
    decltype(&SDL_QuitSubSystem) quit = symbol<decltype(&SDL_QuitSubSystem)>(library, "SDL_QuitSubSystem");
    decltype(&SDL_OpenAudioDevice) openDevice =
        symbol<decltype(&SDL_OpenAudioDevice)>(library, "SDL_OpenAudioDevice");
    decltype(&SDL_CloseAudioDevice) closeDevice =
        symbol<decltype(&SDL_CloseAudioDevice)>(library, "SDL_CloseAudioDevice");
    decltype(&SDL_PauseAudioDevice) pause =
        symbol<decltype(&SDL_PauseAudioDevice)>(library, "SDL_PauseAudioDevice");
    decltype(&SDL_QueueAudio) queue = symbol<decltype(&SDL_QueueAudio)>(library, "SDL_QueueAudio");
    decltype(&SDL_GetError) error = symbol<decltype(&SDL_GetError)>(library, "SDL_GetError");
    SDL_AudioDeviceID device = 0;

    // SDL reads this variable when its audio subsystem starts, which happens in open(), so setting
    // it after the library is loaded is soon enough.
    explicit Sdl(const std::string& driver) { setenv("SDL_AUDIODRIVER", driver.c_str(), 1); }
    std::string open() override {
        if (init(SDL_INIT_AUDIO) != 0)
            return error();
        SDL_AudioSpec wanted{};
        wanted.freq = Rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 2048;
        // The zeroed spec has no callback, which SDL_QueueAudio requires. With no changes allowed
        // (the last 0), SDL converts whenever the device's own format differs.
        device = openDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            // Copied before the subsystem is shut down, because the text lives in a buffer of
            // SDL's own.
            const std::string failure = error();
            quit(SDL_INIT_AUDIO);
            return failure;
        }
        // SDL opens a device paused; nothing queued would be heard without this.
        pause(device, 0);
        return {};
    }
    void play(const std::vector<short>& samples) override {
        queue(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(short)));
    }
    void quiet() override { pause(device, 1); }
    void close() override {
        closeDevice(device);
        // Balances the init in open(), so each reopening starts the subsystem again and its time
        // includes that.
        quit(SDL_INIT_AUDIO);
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::string route = argc > 1 ? argv[1] : "alsa:default";
    // The baselines come before the route is built, since its constructor already loads the
    // library; the clock starts before it for the same reason.
    const std::set<std::string> before = libraries();
    const std::size_t threadsBefore = threads().size();
    const long rssBefore = rssKiB();
    const Clock::time_point start = Clock::now();
    std::unique_ptr<Route> output;
    // Only the prefix is cut off, so a device name may hold colons itself: "alsa:hw:0" opens
    // "hw:0".
    if (route.rfind("alsa:", 0) == 0)
        output = std::make_unique<Alsa>(route.substr(5));
    else if (route == "pulse-simple")
        output = std::make_unique<PulseSimple>();
    else if (route.rfind("sdl:", 0) == 0)
        output = std::make_unique<Sdl>(route.substr(4));
    else
        return 2;
    const std::string failure = output->open();
    const double firstOpenMs = msSince(start);
    const std::size_t added = libraries().size() - before.size();
    if (!failure.empty()) {
        std::printf("| %s | %.2f | no device: \"%s\" | | +%zu | | |\n", route.c_str(), firstOpenMs,
                    failure.c_str(), added);
        // A missing device is a result like the others, so the status stays 0.
        return 0;
    }
    output->play(tone(0.5));
    // Outlasts the 0.5 s tone.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const long rss = rssKiB() - rssBefore;
    const std::size_t running = threads().size() - threadsBefore;
    output->quiet();
    // Lets the activity of going quiet settle before the count begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const long quietFrom = wakes();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // The counters only accumulate, so the rate is their difference over the 3 s: 30 switches give
    // 10.0.
    const double quietWakes = static_cast<double>(wakes() - quietFrom) / 3;
    output->close();
    std::vector<double> reopens;
    for (int k = 0; k < 5; ++k) {
        const Clock::time_point again = Clock::now();
        if (!output->open().empty())
            break;
        // Taken before close(), which keeps the closing out of the figure.
        reopens.push_back(msSince(again));
        output->close();
    }
    std::sort(reopens.begin(), reopens.end());
    // The middle of five sorted times is the third; if a reopening failed, it is the middle of
    // those before it, or 0 with none.
    const double reopenMs = reopens.empty() ? 0 : reopens[reopens.size() / 2];
    std::printf("| %s | %.2f | %.2f | +%.1f MiB | +%zu | %zu | %.1f |\n", route.c_str(), firstOpenMs,
                reopenMs, static_cast<double>(rss) / 1024, added, running, quietWakes);
    return 0;
}
