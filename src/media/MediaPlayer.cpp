#include "media/MediaPlayer.h"

#include "widgets/FileRead.h"

#include <QFileInfo>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

namespace vk {

namespace {

// Players whose audio output is open. SDL itself is shut down when the last one closes it,
// so a later player starts from a clean library again.
int openOutputs = 0;

// The device whose music is on the mixer's one music channel, if any.
const void* deviceOnChannel = nullptr;

std::string quoted(const QString& path) {
    return "\"" + path.toStdString() + "\"";
}

[[noreturn]] void fail(const QString& path, const std::string& reason) {
    throw MediaError("Cannot open media file " + quoted(path) + ". " + reason);
}

// The whole file, read here so that a missing or unreadable file fails with the system's reason.
QByteArray readMediaFile(const QString& path) {
    try {
        return vk::readWholeFile(path);
    } catch (const FileReadError& error) {
        fail(path, error.reason().toStdString());
    }
}

} // namespace

// One open file: its bytes (the decoder streams from them) and the decoded music.
struct TMediaPlayer::Device {
    QString path;
    QByteArray bytes;
    Mix_Music* music = nullptr;
    bool paused = false; // stopped part way through: Play resumes here

    ~Device() { Mix_FreeMusic(music); }
};

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    Close();
    if (audioOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (--openOutputs == 0) {
            Mix_Quit();
            SDL_Quit();
        }
    }
}

void TMediaPlayer::openAudio(const QString& path) {
    if (audioOpen_)
        return;
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        fail(path, std::string("No audio output device: ") + SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (openOutputs == 0)
            SDL_Quit();
        fail(path, "No audio output device: " + reason);
    }
    audioOpen_ = true;
    ++openOutputs;
}

void TMediaPlayer::Open() {
    Close();
    const QString path = QFileInfo(FileName).absoluteFilePath();
    auto device = std::make_unique<Device>();
    device->path = path;
    device->bytes = readMediaFile(path);
    openAudio(path);
    // The decoder is chosen from the content. The library's own reason for an unknown content
    // names whichever decoder it tried last, so the message keeps to what the user can act on.
    SDL_RWops* source = device->bytes.isEmpty() ? nullptr
                                                : SDL_RWFromConstMem(device->bytes.constData(),
                                                                     static_cast<int>(device->bytes.size()));
    device->music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!device->music)
        fail(path, "Not a playable audio file");
    device_ = std::move(device);
}

void TMediaPlayer::Play() {
    if (!device_)
        throw MediaError("No MCI device open");
    if (device_->paused && deviceOnChannel == device_.get()) {
        Mix_ResumeMusic();
        device_->paused = false;
        return;
    }
    device_->paused = false;
    if (mode() == Mode::Playing)
        return;
    // Not started yet, or at its end: play from the start, once.
    if (Mix_PlayMusic(device_->music, 1) != 0) {
        error_ = QString::fromUtf8(Mix_GetError());
        return;
    }
    deviceOnChannel = device_.get();
}

void TMediaPlayer::Stop() {
    if (!device_)
        throw MediaError("No MCI device open");
    // Pausing takes the mixer's lock, so no more of the track sounds once this returns.
    if (mode() == Mode::Playing) {
        Mix_PauseMusic();
        device_->paused = true;
    }
}

void TMediaPlayer::Close() {
    if (!device_)
        return;
    if (deviceOnChannel == device_.get()) {
        Mix_HaltMusic();
        Mix_ResumeMusic(); // leave the channel unpaused for the next track
        deviceOnChannel = nullptr;
    }
    device_.reset();
}

TMediaPlayer::Mode TMediaPlayer::mode() const {
    if (!device_)
        return Mode::NotOpen;
    const bool sounding = deviceOnChannel == device_.get() && Mix_PlayingMusic() && !device_->paused;
    return sounding ? Mode::Playing : Mode::Stopped;
}

QString TMediaPlayer::openFile() const {
    return device_ ? device_->path : QString();
}

double TMediaPlayer::position() const {
    if (!device_ || deviceOnChannel != device_.get() || !Mix_PlayingMusic())
        return 0.0;
    const double seconds = Mix_GetMusicPosition(device_->music);
    return seconds > 0.0 ? seconds : 0.0;
}

} // namespace vk
