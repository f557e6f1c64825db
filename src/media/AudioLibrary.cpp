#include "media/AudioLibrary.h"
#include "media/RuntimeLibraries.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <string>

namespace vk {

namespace {

// While ok is false the table may be empty or only partly filled, so its pointers must not be
// called.
struct Loaded {
    AudioLibrary library{};
    bool ok = false;
    std::string reason;
};

// Function is deduced from the table member, so the cast takes its signature from the library's
// own header. On success reason is left untouched.
template <class Function>
bool resolve(void* handle, const char* library, const char* name, Function& function, std::string& reason) {
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        reason = std::string("The music library ") + library + " has no " + name;
        return false;
    }
    function = reinterpret_cast<Function>(symbol);
    return true;
}

// Takes ALSA's messages and says nothing.
void quiet(const char*, int, const char*, int, const char*, ...) {}

} // namespace

std::string openLibraryFailure(const char* soname, void** handle) {
    // Bound at once, so that no call made later (some on the audio thread) binds its symbols lazily.
    *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (*handle)
        return {};
    // Read straight after the failed dlopen, since dlerror returns the latest error and clears it.
    const char* error = dlerror();
    const std::string library = std::string("The music library ") + soname;
    // The loader's own words only when the file is there but cannot be loaded.
    if (!error || std::strstr(error, "No such file"))
        return library + " is not installed";
    return library + " cannot be loaded: " + error;
}

namespace {

Loaded load() {
    Loaded loaded;
    std::string& why = loaded.reason;
    // Both stay loaded until the process ends: the output's plugins and their threads may outlive any
    // one player.
    void* output = nullptr;
    void* decoder = nullptr;
    why = openLibraryFailure(runtime::Output, &output);
    if (output)
        why = openLibraryFailure(runtime::Decoder, &decoder);
    if (!decoder)
        return loaded;
    AudioLibrary& l = loaded.library;
    const auto fromOutput = [&](const char* name, auto& function) {
        return resolve(output, runtime::Output, name, function, why);
    };
    const auto fromDecoder = [&](const char* name, auto& function) {
        return resolve(decoder, runtime::Decoder, name, function, why);
    };
    loaded.ok = fromOutput("snd_pcm_open", l.PcmOpen) && fromOutput("snd_pcm_set_params", l.PcmSetParams) &&
                fromOutput("snd_pcm_writei", l.PcmWrite) && fromOutput("snd_pcm_recover", l.PcmRecover) &&
                fromOutput("snd_pcm_delay", l.PcmDelay) && fromOutput("snd_pcm_drop", l.PcmDrop) &&
                fromOutput("snd_pcm_drain", l.PcmDrain) && fromOutput("snd_pcm_prepare", l.PcmPrepare) &&
                fromOutput("snd_pcm_close", l.PcmClose) && fromOutput("snd_strerror", l.StrError) &&
                fromDecoder("mpg123_new", l.DecoderNew) && fromDecoder("mpg123_delete", l.DecoderDelete) &&
                fromDecoder("mpg123_param", l.DecoderParam) &&
                fromDecoder("mpg123_format_none", l.FormatNone) && fromDecoder("mpg123_format", l.Format) &&
                fromDecoder("mpg123_replace_reader_handle", l.ReplaceReaderHandle) &&
                fromDecoder("mpg123_open_handle", l.OpenHandle) &&
                fromDecoder("mpg123_getformat", l.GetFormat) && fromDecoder("mpg123_read", l.Read) &&
                fromDecoder("mpg123_seek", l.Seek);
    // ALSA writes what it cannot open or configure to stderr as it goes; the player reports it
    // itself, once, as the open's failure.
    decltype(&::snd_lib_error_set_handler) setErrorHandler = nullptr;
    loaded.ok = loaded.ok && fromOutput("snd_lib_error_set_handler", setErrorHandler);
    if (loaded.ok)
        setErrorHandler(quiet);
    return loaded;
}

} // namespace

const AudioLibrary* audioLibrary(const char** reason) {
    static std::once_flag once;
    static Loaded loaded;
    // A failed load counts as done too: later calls get the same reason without another try.
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok) {
        *reason = loaded.reason.c_str();
        return nullptr;
    }
    return &loaded.library;
}

} // namespace vk
