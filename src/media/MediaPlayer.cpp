#include "media/MediaPlayer.h"

#include "core/FileRead.h"
#include "media/AudioLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

namespace vk {

namespace {

// Players whose audio output is open. SDL itself is shut down when the last one closes it,
// so a later player starts from a clean library again.
int openOutputs = 0;

// The device whose music is on the mixer's one music channel, if any.
const void* deviceOnChannel = nullptr;

// The audio stack, once a player has opened a device: every call past Open goes through it.
const AudioLibrary* sdl = nullptr;

std::string quoted(const QString& path) {
    return "\"" + path.toStdString() + "\"";
}

MediaError openFailure(const QString& path, const std::string& reason) {
    return MediaError("Cannot open media file " + quoted(path) + ". " + reason);
}

[[noreturn]] void fail(const QString& path, const std::string& reason) {
    throw openFailure(path, reason);
}

// Files that failed to open as music, so that pressing a track button again over one that has
// not changed since does not read it again.
FailedFiles& failedFiles() {
    static FailedFiles files;
    return files;
}

} // namespace

// One open file: its bytes (the decoder streams from them) and the decoded music.
struct TMediaPlayer::Device {
    QString path;
    QByteArray bytes;
    Mix_Music* music = nullptr;
    bool paused = false; // stopped part way through: Play resumes here

    ~Device() {
        if (music)
            sdl->FreeMusic(music);
    }
};

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    Close();
    if (audioOpen_) {
        sdl->CloseAudio();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        if (--openOutputs == 0) {
            sdl->MixQuit();
            sdl->Quit();
        }
    }
}

void TMediaPlayer::openAudio(const QString& path) {
    if (audioOpen_)
        return;
    const char* missing = "";
    sdl = audioLibrary(&missing);
    if (!sdl)
        fail(path, missing);
    sdl->SetMainReady();
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        fail(path, std::string("No audio output device: ") + sdl->GetError());
    if (sdl->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        const std::string reason = sdl->GetError();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        if (openOutputs == 0)
            sdl->Quit();
        fail(path, "No audio output device: " + reason);
    }
    audioOpen_ = true;
    ++openOutputs;
}

void TMediaPlayer::Open() {
    Close();
    const QString path = QFileInfo(FileName).absoluteFilePath();
    try {
        openDevice(path);
    } catch (const std::bad_alloc&) {
        fail(path, "There is not enough memory to open it");
    }
}

// The whole file is read here, so that a missing or unreadable file fails with the system's
// reason, and one larger than any track is refused before it is read. A file that failed as it is
// now fails again without being read; the audio output and a lack of memory are not the file's
// fault and are tried anew.
void TMediaPlayer::openDevice(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    std::optional<ReadableFile> file;
    try {
        file.emplace(name);
    } catch (const FileReadError& error) {
        fail(path, QString::fromLocal8Bit(error.what()).toStdString());
    }
    const FileIdentity identity = file->identity();
    if (const std::string* failed = failedFiles().find(name, identity))
        throw MediaError(*failed);
    const auto failRemembered = [&](const std::string& reason) {
        const MediaError error = openFailure(path, reason);
        failedFiles().remember(name, identity, error.what());
        throw error;
    };
    auto device = std::make_unique<Device>();
    device->path = path;
    try {
        device->bytes = file->readAll<QByteArray>(FileBound::Music);
    } catch (const NotEnoughMemory& error) {
        fail(path, QString::fromLocal8Bit(error.what()).toStdString()); // may pass: not kept
    } catch (const FileReadError& error) {
        failRemembered(QString::fromLocal8Bit(error.what()).toStdString());
    }
    openAudio(path);
    // The decoder is chosen from the content. The library's own reason for an unknown content
    // names whichever decoder it tried last, so the message keeps to what the user can act on.
    SDL_RWops* source = device->bytes.isEmpty() ? nullptr
                                                : sdl->RWFromConstMem(device->bytes.constData(),
                                                                      static_cast<int>(device->bytes.size()));
    device->music = source ? sdl->LoadMUS_RW(source, 1) : nullptr;
    if (!device->music)
        failRemembered("Not a playable audio file");
    failedFiles().forget(name);
    device_ = std::move(device);
}

void TMediaPlayer::Play() {
    if (!device_)
        throw MediaError("No MCI device open");
    if (device_->paused && deviceOnChannel == device_.get()) {
        sdl->ResumeMusic();
        device_->paused = false;
        return;
    }
    device_->paused = false;
    if (mode() == Mode::Playing)
        return;
    // Not started yet, or at its end: play from the start, once. A track the mixer cannot start
    // stays silent; playing reports no failure of its own.
    if (sdl->PlayMusic(device_->music, 1) != 0)
        return;
    deviceOnChannel = device_.get();
}

void TMediaPlayer::Stop() {
    if (!device_)
        throw MediaError("No MCI device open");
    // Pausing takes the mixer's lock, so no more of the track sounds once this returns.
    if (mode() == Mode::Playing) {
        sdl->PauseMusic();
        device_->paused = true;
    }
}

void TMediaPlayer::Close() {
    if (!device_)
        return;
    if (deviceOnChannel == device_.get()) {
        sdl->HaltMusic();
        sdl->ResumeMusic(); // leave the channel unpaused for the next track
        deviceOnChannel = nullptr;
    }
    device_.reset();
}

TMediaPlayer::Mode TMediaPlayer::mode() const {
    if (!device_)
        return Mode::NotOpen;
    const bool sounding = deviceOnChannel == device_.get() && sdl->PlayingMusic() && !device_->paused;
    return sounding ? Mode::Playing : Mode::Stopped;
}

QString TMediaPlayer::openFile() const {
    return device_ ? device_->path : QString();
}

double TMediaPlayer::position() const {
    if (!device_ || deviceOnChannel != device_.get() || !sdl->PlayingMusic())
        return 0.0;
    const double seconds = sdl->GetMusicPosition(device_->music);
    return seconds > 0.0 ? seconds : 0.0;
}

} // namespace vk
