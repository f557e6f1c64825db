#include "media/AudioLibrary.h"
#include "media/MediaPlayer.h"
#include "media/RuntimeLibraries.h"

#include <dlfcn.h>

#include <cstring>
#include <future>
#include <mutex>
#include <string>

namespace vk {

namespace {

struct Loaded {
    AudioLibrary library{};
    bool ok = false;
    std::string reason;
};

template <class Function>
bool resolve(void* handle, const char* name, Function& function, std::string& reason) {
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        reason = std::string("The music library ") + runtime::Mixer + " has no " + name;
        return false;
    }
    function = reinterpret_cast<Function>(symbol);
    return true;
}

} // namespace

std::string openLibraryFailure(const char* soname, void** handle) {
    // Bound now, on the loading thread, so that no call made later binds its symbols lazily.
    *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (*handle)
        return {};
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
    // SDL2_mixer brings SDL2 and the decoders with it.
    void* handle = nullptr;
    loaded.reason = openLibraryFailure(runtime::Mixer, &handle);
    if (!handle)
        return loaded;
    AudioLibrary& l = loaded.library;
    std::string& why = loaded.reason;
    loaded.ok =
        resolve(handle, "SDL_SetMainReady", l.SetMainReady, why) &&
        resolve(handle, "SDL_InitSubSystem", l.InitSubSystem, why) &&
        resolve(handle, "SDL_QuitSubSystem", l.QuitSubSystem, why) &&
        resolve(handle, "SDL_Quit", l.Quit, why) && resolve(handle, "SDL_GetError", l.GetError, why) &&
        resolve(handle, "SDL_RWFromConstMem", l.RWFromConstMem, why) &&
        resolve(handle, "Mix_OpenAudio", l.OpenAudio, why) &&
        resolve(handle, "Mix_CloseAudio", l.CloseAudio, why) && resolve(handle, "Mix_Quit", l.MixQuit, why) &&
        resolve(handle, "Mix_LoadMUS_RW", l.LoadMUS_RW, why) &&
        resolve(handle, "Mix_FreeMusic", l.FreeMusic, why) &&
        resolve(handle, "Mix_PlayMusic", l.PlayMusic, why) &&
        resolve(handle, "Mix_PauseMusic", l.PauseMusic, why) &&
        resolve(handle, "Mix_ResumeMusic", l.ResumeMusic, why) &&
        resolve(handle, "Mix_HaltMusic", l.HaltMusic, why) &&
        resolve(handle, "Mix_PlayingMusic", l.PlayingMusic, why) &&
        resolve(handle, "Mix_GetMusicPosition", l.GetMusicPosition, why);
    // The library stays loaded until the process ends: its threads and handlers may outlive any
    // one player.
    return loaded;
}

std::once_flag started;
std::shared_future<Loaded>& loading() {
    static std::shared_future<Loaded> future;
    return future;
}

} // namespace

void startLoadingAudio() {
    std::call_once(started, [] { loading() = std::async(std::launch::async, load).share(); });
}

const AudioLibrary* audioLibrary(const char** reason) {
    startLoadingAudio();
    const Loaded& loaded = loading().get();
    if (!loaded.ok) {
        *reason = loaded.reason.c_str();
        return nullptr;
    }
    return &loaded.library;
}

} // namespace vk
