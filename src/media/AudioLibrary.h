#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

namespace vk {

// The audio stack (SDL2_mixer, SDL2 and their decoders), loaded at run time: linked into the
// program it would be loaded, with some forty libraries it needs, before main() runs. Loading
// starts on a thread of its own while the program sets up its screens.
struct AudioLibrary {
    decltype(&::SDL_SetMainReady) SetMainReady;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) MixQuit;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_PauseMusic) PauseMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_GetMusicPosition) GetMusicPosition;
};

// The loaded audio stack (startLoadingAudio in MediaPlayer.h begins the load), waiting for the load if it is
// still under way (and starting it if it was never started); nullptr when it could not be loaded, with the
// loader's reason in *reason.
const AudioLibrary* audioLibrary(const char** reason);

// Opens one library by its soname into *handle; when it cannot be opened, *handle is nullptr and the
// reason is returned ("The music library … is not installed", or why the file there cannot be
// loaded); otherwise the text is empty.
std::string openLibraryFailure(const char* soname, void** handle);

} // namespace vk
