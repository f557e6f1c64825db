#pragma once

#include <SDL2/SDL.h>
#include <mpg123.h>

#include <string>

namespace vk {

// The audio stack, loaded at run time: SDL2's audio output and the mp3 decoder libmpg123. Linked
// into the program they would be loaded, with the libraries SDL2 needs, before main() runs; the
// music first opens once the main screen is on show.
struct AudioLibrary {
    decltype(&::SDL_SetMainReady) SetMainReady;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&::SDL_LockAudioDevice) LockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice;

    decltype(&::mpg123_new) DecoderNew;
    decltype(&::mpg123_delete) DecoderDelete;
    decltype(&::mpg123_param) DecoderParam;
    decltype(&::mpg123_format_none) FormatNone;
    decltype(&::mpg123_format) Format;
    decltype(&::mpg123_replace_reader_handle) ReplaceReaderHandle;
    decltype(&::mpg123_open_handle) OpenHandle;
    decltype(&::mpg123_getformat) GetFormat;
    decltype(&::mpg123_read) Read;
    decltype(&::mpg123_seek) Seek;
};

// The loaded audio stack, loaded by the first call; nullptr when it could not be loaded, with the
// loader's reason in *reason.
const AudioLibrary* audioLibrary(const char** reason);

// Opens one library by its soname into *handle; when it cannot be opened, *handle is nullptr and the
// reason is returned ("The music library … is not installed", or why the file there cannot be
// loaded); otherwise the text is empty.
std::string openLibraryFailure(const char* soname, void** handle);

} // namespace vk
