#pragma once

#include <alsa/asoundlib.h>
#include <mpg123.h>

#include <string>

namespace vk {

// The audio stack, loaded at run time: ALSA's library for the output and the mp3 decoder
// libmpg123. Linked into the program they would be loaded before main() runs; the music first
// opens once the main screen is on show.
struct AudioLibrary {
    decltype(&::snd_pcm_open) PcmOpen;
    decltype(&::snd_pcm_set_params) PcmSetParams;
    decltype(&::snd_pcm_writei) PcmWrite;
    decltype(&::snd_pcm_recover) PcmRecover;
    decltype(&::snd_pcm_delay) PcmDelay;
    decltype(&::snd_pcm_drop) PcmDrop;
    decltype(&::snd_pcm_drain) PcmDrain;
    decltype(&::snd_pcm_prepare) PcmPrepare;
    decltype(&::snd_pcm_close) PcmClose;
    decltype(&::snd_strerror) StrError;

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
