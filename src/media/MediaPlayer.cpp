#include "media/MediaPlayer.h"

#include "core/FileRead.h"
#include "media/AudioLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <utility>

namespace vk {

namespace {
// The output's format: what the decoder is asked for, whatever the file holds.
constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr std::size_t BytesPerFrame = Channels * sizeof(std::int16_t);

// One opened file as the audio thread plays it: its bytes, read by the decoder, and where it stands.
struct Track {
    QByteArray bytes;
    std::size_t readAt = 0;
    mpg123_handle* decoder = nullptr;
    // Under the output's lock: the audio thread advances them while the track is on the channel.
    bool paused = false;   // stopped part way through: Play resumes here
    bool finished = false; // played to its end
    std::int64_t frames = 0;
};

// The one output all players share, opened by the first player that needs it and closed with the
// last, and the track on its one channel, if any. While nothing sounds it is closed, so that no
// audio thread wakes to play silence, and the next track opened opens it again.
struct Output {
    SDL_AudioDeviceID id = 0; // 0 while closed
    int players = 0;
    Track* track = nullptr; // under the output's lock
    bool sounded = false;   // the last buffer handed to the device held sound (under the lock)
};
Output output;

// The audio stack, once a player has opened its output: every call past Open goes through it.
const AudioLibrary* sdl = nullptr;

// Holds the output's lock, which the audio thread holds while it fills a buffer.
class OutputLock {
  public:
    OutputLock() { sdl->LockAudioDevice(output.id); }
    ~OutputLock() { sdl->UnlockAudioDevice(output.id); }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;
};

// On the audio thread, under the output's lock: the next buffer, from the track on the channel
// or silence.
void SDLCALL fill(void*, Uint8* stream, int length) {
    const auto size = static_cast<std::size_t>(length);
    std::memset(stream, 0, size);
    output.sounded = false;
    Track* track = output.track;
    if (!track || track->paused || track->finished)
        return;
    std::size_t done = 0;
    const int result = sdl->Read(track->decoder, stream, size, &done);
    track->frames += static_cast<std::int64_t>(done / BytesPerFrame);
    if (result != MPG123_OK || done < size)
        track->finished = true;
    output.sounded = std::any_of(stream, stream + done, [](Uint8 byte) { return byte != 0; });
}

// The decoder reads the track's bytes through these two.
mpg123_ssize_t readBytes(void* handle, void* buffer, std::size_t count) {
    auto* track = static_cast<Track*>(handle);
    const auto size = static_cast<std::size_t>(track->bytes.size());
    const std::size_t n = std::min(count, size - std::min(track->readAt, size));
    std::memcpy(buffer, track->bytes.constData() + track->readAt, n);
    track->readAt += n;
    return static_cast<mpg123_ssize_t>(n);
}
off_t seekBytes(void* handle, off_t offset, int whence) {
    auto* track = static_cast<Track*>(handle);
    const auto size = static_cast<off_t>(track->bytes.size());
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(track->readAt) : size;
    const off_t at = base + offset;
    if (at < 0 || at > size)
        return -1;
    track->readAt = static_cast<std::size_t>(at);
    return at;
}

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

// An output being closed on a worker: closing joins its audio thread, about 135 ms that no click
// may wait for. Every other call on the audio stack waits for it first.
std::future<void>& closingOutput() {
    static std::future<void> closing;
    return closing;
}

void waitForClosing() {
    if (closingOutput().valid())
        closingOutput().get();
}

// Closes the output on a worker. Paused first, its device calls back no more once the pause
// returns; the track stays on the channel, to resume where it stood.
void closeOutputAside() {
    const SDL_AudioDeviceID id = std::exchange(output.id, 0);
    sdl->PauseAudioDevice(id, 1);
    output.sounded = false;
    closingOutput() = std::async(std::launch::async, [id] {
        sdl->CloseAudioDevice(id);
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    });
}

// How often, while the output is open, the player looks whether anything still sounds: the first
// look that finds the music stopped or at its end closes the output.
constexpr int SilenceLookMs = 1000;

bool trackSounds() {
    return output.track && !output.track->paused && !output.track->finished;
}

// Looks every SilenceLookMs while the output is open and closes it once nothing sounds; a program
// without an event loop keeps it open.
void closeWhenSilent() {
    static QPointer<QTimer> look;
    if (!look && QCoreApplication::instance()) {
        look = new QTimer(QCoreApplication::instance());
        look->setInterval(SilenceLookMs);
        QObject::connect(look, &QTimer::timeout, look, [] {
            bool silent = false;
            {
                const OutputLock lock;
                silent = !trackSounds();
            }
            if (silent) {
                look->stop();
                if (output.id != 0)
                    closeOutputAside();
            }
        });
    }
    if (look)
        look->start();
}

// Whether the shared output is not open, or was opened and has gone away since.
bool outputLost() {
    return output.id == 0 || sdl->GetAudioDeviceStatus(output.id) == SDL_AUDIO_STOPPED;
}

void closeOutput() {
    waitForClosing();
    if (output.id == 0)
        return;
    sdl->CloseAudioDevice(output.id);
    output.id = 0;
    output.track = nullptr;
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

// Opens the audio output, playing silence until a track comes on the channel; throws the
// start-up message when there is none.
void openOutput(const QString& path) {
    waitForClosing();
    sdl->SetMainReady();
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        fail(path, std::string("No audio output device: ") + sdl->GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = 2048;
    wanted.callback = fill;
    SDL_AudioSpec got{};
    // SDL converts to whatever the device takes.
    output.id = sdl->OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (output.id == 0) {
        const std::string reason = sdl->GetError();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        if (output.players == 0)
            sdl->Quit();
        fail(path, "No audio output device: " + reason);
    }
    sdl->PauseAudioDevice(output.id, 0);
    closeWhenSilent();
}

} // namespace

struct TMediaPlayer::Device {
    QString path;
    Track track;

    ~Device() {
        if (track.decoder)
            sdl->DecoderDelete(track.decoder);
    }
};

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    Close();
    if (audioOpen_ && --output.players == 0) {
        closeOutput();
        // SDL itself is shut down with the last player, so a later player starts from a clean library.
        sdl->Quit();
    }
}

void TMediaPlayer::openAudio(const QString& path) {
    if (!audioOpen_) {
        const char* missing = "";
        sdl = audioLibrary(&missing);
        if (!sdl)
            fail(path, missing);
    }
    // An output that went away (its sound server ended, its device was unplugged) stays stopped
    // in SDL for good: the next track opens it anew, and while it cannot be opened each track
    // fails with the same message as at start-up.
    if (outputLost()) {
        closeOutput();
        openOutput(path);
    }
    if (!audioOpen_) {
        audioOpen_ = true;
        ++output.players;
    }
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
        device->track.bytes = file->readAll<QByteArray>(FileBound::Music);
    } catch (const NotEnoughMemory& error) {
        fail(path, QString::fromLocal8Bit(error.what()).toStdString()); // may pass: not kept
    } catch (const FileReadError& error) {
        failRemembered(QString::fromLocal8Bit(error.what()).toStdString());
    }
    openAudio(path);
    // The decoder finds the stream's first frame and its format here, so that what is not an mp3
    // fails now. Its own texts name decoder internals, so the message keeps to what the user can act on.
    Track& track = device->track;
    track.decoder = sdl->DecoderNew(nullptr, nullptr);
    long rate = 0;
    int channels = 0, encoding = 0;
    const bool playable =
        track.decoder && sdl->DecoderParam(track.decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
        sdl->FormatNone(track.decoder) == MPG123_OK &&
        sdl->Format(track.decoder, Rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
        sdl->ReplaceReaderHandle(track.decoder, readBytes, seekBytes, nullptr) == MPG123_OK &&
        sdl->OpenHandle(track.decoder, &track) == MPG123_OK &&
        sdl->GetFormat(track.decoder, &rate, &channels, &encoding) == MPG123_OK;
    if (!playable)
        failRemembered("Not a playable audio file");
    failedFiles().forget(name);
    device_ = std::move(device);
}

void TMediaPlayer::Play() {
    if (!device_)
        throw MediaError("No MCI device open");
    // Closed while nothing sounded: open again.
    if (output.id == 0)
        openOutput(device_->path);
    Track& track = device_->track;
    const OutputLock lock;
    if (output.track == &track && !track.finished) {
        track.paused = false; // resumes where Stop left it; playing goes on
        return;
    }
    // Not started yet, or at its end: play from the start, once. A track that cannot be rewound
    // stays silent; playing reports no failure of its own.
    if (track.finished || track.frames > 0) {
        if (sdl->Seek(track.decoder, 0, SEEK_SET) < 0)
            return;
        track.frames = 0;
        track.finished = false;
    }
    track.paused = false;
    output.track = &track;
}

void TMediaPlayer::Stop() {
    if (!device_)
        throw MediaError("No MCI device open");
    // Under the lock the audio thread fills its buffers with: no more of the track is decoded for the
    // device once this returns.
    const OutputLock lock;
    if (output.track == &device_->track && !device_->track.finished)
        device_->track.paused = true;
}

void TMediaPlayer::Close() {
    if (!device_)
        return;
    if (output.track == &device_->track) {
        const OutputLock lock;
        output.track = nullptr;
    }
    device_.reset();
}

TMediaPlayer::Mode TMediaPlayer::mode() const {
    if (!device_)
        return Mode::NotOpen;
    const OutputLock lock;
    const Track& track = device_->track;
    const bool sounding = output.track == &track && !track.paused && !track.finished;
    return sounding ? Mode::Playing : Mode::Stopped;
}

QString TMediaPlayer::openFile() const {
    return device_ ? device_->path : QString();
}

double TMediaPlayer::position() const {
    if (!device_)
        return 0.0;
    const OutputLock lock;
    const Track& track = device_->track;
    if (output.track != &track || track.finished)
        return 0.0;
    return static_cast<double>(track.frames) / Rate;
}

bool musicSounds() {
    if (!sdl || output.id == 0)
        return false;
    const OutputLock lock;
    return output.sounded;
}

} // namespace vk
