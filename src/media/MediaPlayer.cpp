#include "media/MediaPlayer.h"

#include "core/FileRead.h"
#include "media/AudioLibrary.h"

#include <QFile>
#include <QFileInfo>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vk {

namespace {
// The output's format: what the decoder is asked for, whatever the file holds.
constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr std::size_t BytesPerFrame = Channels * sizeof(std::int16_t);

// One opened file as the output's writer plays it: its bytes, read by the decoder, and where it
// stands.
struct Track {
    QByteArray bytes;
    std::size_t readAt = 0;
    mpg123_handle* decoder = nullptr;
    // Under the output's lock: the writer advances them while the track is on the channel.
    bool paused = false;   // stopped part way through: Play resumes here
    bool finished = false; // played to its end
    std::int64_t frames = 0;
};

// The one output all players share, opened by the first player that needs it and closed with the
// last: an ALSA device and the thread that decodes the track on its one channel and writes it
// there. While nothing sounds the writer sleeps without a timeout, and a second into the silence it
// closes the device, so that neither it nor a sound server's plugin wakes; the next Play opens it
// again on the writer, off the caller's thread.
struct Output {
    std::mutex lock;
    std::condition_variable wake; // the writer waits on it for a track that sounds, or for the end
    std::thread writer;           // runs while the output is open
    snd_pcm_t* device = nullptr;  // the writer's while it runs, but for a lost device
    bool lost = false;            // the device failed, or could not be opened again: Open opens it
    bool ending = false;          // the writer is asked to end
    bool done = false;            // the writer has ended
    bool hung = false;            // the writer did not end in time and was left to itself
    int players = 0;
    Track* track = nullptr;
    bool sounded = false; // the last buffer written to the device held sound

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // A process that ends with a player still alive ends the writer first, which closes the device.
    ~Output() {
        if (!writer.joinable())
            return;
        {
            const std::lock_guard<std::mutex> held(lock);
            ending = true;
        }
        wake.notify_all();
        writer.join();
    }
};
// The output the players use now, made at its first use. One whose writer did not end in time (it
// hangs in the device, on a stopped sound server) is left to that writer and never destroyed, and
// the next player makes a new one.
Output* current = nullptr;
// The writer's own output: it keeps to it also once it was left behind.
thread_local Output* writersOwn = nullptr;
Output& shared() {
    if (writersOwn)
        return *writersOwn;
    static Output first;
    if (!current)
        current = &first;
    return *current;
}

// How long closing the output waits for its writer to end: a device call returns in milliseconds,
// unless its sound server hangs.
constexpr std::chrono::milliseconds WriterEnd{250};
// Threads of the output that no one waits for while they are inside a device call: writers left
// behind, and opens of the device.
std::atomic<int> hungWriters{0};

// The audio stack, once a player has opened its output: every call past Open goes through it.
const AudioLibrary* audio = nullptr;

// How much the writer decodes and writes at a time, and how much the device holds ahead.
constexpr std::size_t ChunkFrames = 1024;
constexpr unsigned LatencyUs = 100000;
// How long the device stays open once nothing sounds.
constexpr std::chrono::seconds Grace{1};

using Lock = std::unique_lock<std::mutex>;

bool trackSounds() {
    return shared().track && !shared().track->paused && !shared().track->finished;
}

// Whether the writer has sound to write, or is to end.
bool writerCalled() {
    return shared().ending || (trackSounds() && !shared().lost);
}

// The ALSA device the music plays on: "default", which a desktop routes to its sound server, unless
// VKUSNELLA_AUDIO_DEVICE names another ("null" takes the sound and plays nothing).
std::string deviceName() {
    const QByteArray name = qgetenv("VKUSNELLA_AUDIO_DEVICE");
    return name.isEmpty() ? std::string("default") : name.toStdString();
}

// Opens the device in the output's format, converted to what it takes; returns nullptr and the
// reason in *reason when there is none.
snd_pcm_t* openPcm(std::string* reason) {
    snd_pcm_t* device = nullptr;
    int result = audio->PcmOpen(&device, deviceName().c_str(), SND_PCM_STREAM_PLAYBACK, 0);
    if (result == 0)
        result = audio->PcmSetParams(device, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, Channels,
                                     Rate, 1, LatencyUs);
    if (result == 0)
        return device;
    *reason = audio->StrError(result);
    if (device)
        audio->PcmClose(device);
    return nullptr;
}

// On the writer, the lock held: closes the device, without the lock while ALSA works.
void closeDevice(Lock& lock) {
    snd_pcm_t* device = std::exchange(shared().device, nullptr);
    lock.unlock();
    audio->PcmClose(device);
    lock.lock();
}

// On the writer, the lock held: decodes the next chunk of the track on the channel into chunk;
// returns its size in bytes.
std::size_t decodeChunk(std::vector<unsigned char>& chunk) {
    Track* track = shared().track;
    std::size_t done = 0;
    const int result = audio->Read(track->decoder, chunk.data(), chunk.size(), &done);
    track->frames += static_cast<std::int64_t>(done / BytesPerFrame);
    if (result != MPG123_OK || done < chunk.size())
        track->finished = true;
    shared().sounded = std::any_of(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(done),
                                   [](unsigned char byte) { return byte != 0; });
    return done;
}

// On the writer, without the lock: writes frames to the device, which blocks while it is full.
// A device that takes them faster than it plays them (the null device) is paced by the clock from
// started on. Returns false when the device failed.
bool writeChunk(snd_pcm_t* device, const unsigned char* frames, std::size_t count, Lock& lock,
                std::chrono::steady_clock::time_point started, std::int64_t& written) {
    while (count > 0) {
        snd_pcm_sframes_t result = audio->PcmWrite(device, frames, count);
        if (result < 0)
            result = audio->PcmRecover(device, static_cast<int>(result), 1);
        if (result < 0)
            return false;
        const auto taken = static_cast<std::size_t>(result);
        frames += taken * BytesPerFrame;
        count -= taken;
        written += static_cast<std::int64_t>(taken);
    }
    snd_pcm_sframes_t queued = 0;
    if (audio->PcmDelay(device, &queued) == 0 && queued <= 0) {
        const auto due = started + std::chrono::microseconds(written * 1000000 / Rate);
        lock.lock();
        shared().wake.wait_until(lock, due, [] { return shared().ending; });
        lock.unlock();
    }
    return true;
}

// The writer: plays the track on the channel while it sounds, lets the device go quiet when it
// stops (at once) or ends (once what is queued has played), and closes it a second later.
void writeTracks(Output* output) {
    pthread_setname_np(pthread_self(), "vk-music");
    writersOwn = output;
    std::vector<unsigned char> chunk(ChunkFrames * BytesPerFrame);
    bool running = false; // the device was written to since it was last prepared
    std::chrono::steady_clock::time_point started;
    std::int64_t written = 0;
    Lock lock(shared().lock);
    while (!shared().ending) {
        if (!writerCalled()) {
            shared().sounded = false;
            if (running && shared().device) {
                snd_pcm_t* device = shared().device;
                const bool ended = shared().track && shared().track->finished;
                lock.unlock();
                if (ended)
                    audio->PcmDrain(device);
                else
                    audio->PcmDrop(device);
                lock.lock();
                running = false;
            }
            if (shared().device && !shared().wake.wait_for(lock, Grace, writerCalled))
                closeDevice(lock);
            shared().wake.wait(lock, writerCalled);
            continue;
        }
        if (!shared().device) {
            std::string reason;
            lock.unlock();
            snd_pcm_t* device = openPcm(&reason);
            lock.lock();
            shared().device = device;
            shared().lost = !device;
            continue;
        }
        if (!running) {
            // Without the lock: preparing waits on the sound server, which may hang.
            snd_pcm_t* device = shared().device;
            lock.unlock();
            const bool prepared = audio->PcmPrepare(device) >= 0;
            lock.lock();
            if (!prepared) {
                closeDevice(lock);
                shared().lost = true;
                continue;
            }
            running = true;
            started = std::chrono::steady_clock::now();
            written = 0;
            continue; // the track may have stopped meanwhile
        }
        const std::size_t bytes = decodeChunk(chunk);
        snd_pcm_t* device = shared().device;
        lock.unlock();
        const bool wrote = writeChunk(device, chunk.data(), bytes / BytesPerFrame, lock, started, written);
        lock.lock();
        if (!wrote) {
            // Its sound server went away, or it was unplugged: the next Open opens it anew.
            closeDevice(lock);
            shared().lost = true;
            shared().sounded = false;
            running = false;
        }
    }
    if (shared().device)
        closeDevice(lock);
    shared().done = true;
    if (shared().hung)
        --hungWriters;
    shared().wake.notify_all();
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

// Whether the shared output is not open, or its device has gone away since.
bool outputLost() {
    const Lock lock(shared().lock);
    return !shared().writer.joinable() || shared().lost;
}

// Ends the writer and closes the device. A writer that does not end in time hangs in a device
// call: it is left to itself with its output, which it ends and closes when the call returns.
void closeOutput() {
    Output& output = shared();
    Lock lock(output.lock);
    output.ending = true;
    output.track = nullptr;
    output.wake.notify_all();
    if (output.writer.joinable() &&
        !output.wake.wait_for(lock, WriterEnd, [&output] { return output.done; })) {
        output.hung = true;
        ++hungWriters;
        output.writer.detach();
        // Outputs left to their writers stay for good, reachable from here; the new one from current.
        static auto* const leftBehind = new std::vector<Output*>;
        leftBehind->push_back(&output);
        current = new Output;
        return;
    }
    lock.unlock();
    if (output.writer.joinable())
        output.writer.join();
    lock.lock();
    if (output.device)
        closeDevice(lock);
    output.ending = false;
    output.done = false;
    output.lost = false;
    output.sounded = false;
}

// How long a music button waits for the device to open. A sound server answers within
// milliseconds; one that hangs (stopped) leaves its client library waiting for half a minute.
constexpr std::chrono::milliseconds OpenWait{1000};

// An open of the device on a thread of its own, which the caller waits for only so long. One that
// does not return in time is left pending: the next open takes its result, or fails at once while
// it still hangs, so that no button waits on a hung server twice.
struct Opening {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    snd_pcm_t* device = nullptr;
    std::string reason;
};
std::shared_ptr<Opening>& pendingOpen() {
    static std::shared_ptr<Opening> pending;
    return pending;
}

snd_pcm_t* openPcmWithin(std::string* reason) {
    const bool waitedBefore = static_cast<bool>(pendingOpen());
    std::shared_ptr<Opening> opening = std::exchange(pendingOpen(), nullptr);
    if (!opening) {
        opening = std::make_shared<Opening>();
        ++hungWriters; // until the open returns: a process that ends meanwhile does not wait for it
        try {
            std::thread([opening] {
                pthread_setname_np(pthread_self(), "vk-music-open");
                snd_pcm_t* device = nullptr;
                try {
                    device = openPcm(&opening->reason);
                } catch (const std::bad_alloc&) {
                    opening->reason = "There is not enough memory";
                }
                const std::lock_guard<std::mutex> held(opening->lock);
                opening->device = device;
                opening->done = true;
                --hungWriters;
                opening->ended.notify_all();
            }).detach();
        } catch (...) {
            --hungWriters;
            throw;
        }
    }
    std::unique_lock<std::mutex> held(opening->lock);
    const auto wait = waitedBefore ? std::chrono::milliseconds(0) : OpenWait;
    if (!opening->ended.wait_for(held, wait, [&opening] { return opening->done; })) {
        pendingOpen() = std::move(opening);
        *reason = audio->StrError(-ETIMEDOUT);
        return nullptr;
    }
    *reason = opening->reason;
    return opening->device;
}

// Opens the audio output: the device, here, so that a missing one fails this open with the
// start-up message, and its writer. A device that was lost is opened anew for the writer there is.
void openOutput(const QString& path) {
    std::string reason;
    snd_pcm_t* device = openPcmWithin(&reason);
    if (!device)
        fail(path, "No audio output device: " + reason);
    const Lock lock(shared().lock);
    shared().device = device;
    shared().lost = false;
    if (!shared().writer.joinable())
        shared().writer = std::thread(writeTracks, &shared());
}

} // namespace

struct TMediaPlayer::Device {
    QString path;
    Track track;

    ~Device() {
        if (track.decoder)
            audio->DecoderDelete(track.decoder);
    }
};

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    Close();
    if (audioOpen_ && --shared().players == 0)
        closeOutput();
}

void TMediaPlayer::openAudio(const QString& path) {
    if (!audioOpen_) {
        const char* missing = "";
        audio = audioLibrary(&missing);
        if (!audio)
            fail(path, missing);
    }
    // An output that went away (its sound server ended, its device was unplugged) is opened anew
    // by the next track, and while it cannot be opened each track fails with the same message as
    // at start-up.
    if (outputLost())
        openOutput(path);
    if (!audioOpen_) {
        audioOpen_ = true;
        ++shared().players;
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
    track.decoder = audio->DecoderNew(nullptr, nullptr);
    long rate = 0;
    int channels = 0, encoding = 0;
    const bool playable =
        track.decoder && audio->DecoderParam(track.decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
        audio->FormatNone(track.decoder) == MPG123_OK &&
        audio->Format(track.decoder, Rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
        audio->ReplaceReaderHandle(track.decoder, readBytes, seekBytes, nullptr) == MPG123_OK &&
        audio->OpenHandle(track.decoder, &track) == MPG123_OK &&
        audio->GetFormat(track.decoder, &rate, &channels, &encoding) == MPG123_OK;
    if (!playable)
        failRemembered("Not a playable audio file");
    failedFiles().forget(name);
    device_ = std::move(device);
}

void TMediaPlayer::Play() {
    if (!device_)
        throw MediaError("No MCI device open");
    Track& track = device_->track;
    const Lock lock(shared().lock);
    // The writer opens the device again if it closed it in the silence.
    shared().wake.notify_one();
    if (shared().track == &track && !track.finished) {
        track.paused = false; // resumes where Stop left it; playing goes on
        return;
    }
    // Not started yet, or at its end: play from the start, once. A track that cannot be rewound
    // stays silent; playing reports no failure of its own.
    if (track.finished || track.frames > 0) {
        if (audio->Seek(track.decoder, 0, SEEK_SET) < 0)
            return;
        track.frames = 0;
        track.finished = false;
    }
    track.paused = false;
    shared().track = &track;
}

void TMediaPlayer::Stop() {
    if (!device_)
        throw MediaError("No MCI device open");
    // Under the lock the audio thread fills its buffers with: no more of the track is decoded for the
    // device once this returns.
    const Lock lock(shared().lock);
    if (shared().track == &device_->track && !device_->track.finished)
        device_->track.paused = true;
}

void TMediaPlayer::Close() {
    if (!device_)
        return;
    if (shared().track == &device_->track) {
        const Lock lock(shared().lock);
        shared().track = nullptr;
    }
    device_.reset();
}

TMediaPlayer::Mode TMediaPlayer::mode() const {
    if (!device_)
        return Mode::NotOpen;
    const Lock lock(shared().lock);
    const Track& track = device_->track;
    const bool sounding = shared().track == &track && !track.paused && !track.finished;
    return sounding ? Mode::Playing : Mode::Stopped;
}

QString TMediaPlayer::openFile() const {
    return device_ ? device_->path : QString();
}

double TMediaPlayer::position() const {
    if (!device_)
        return 0.0;
    const Lock lock(shared().lock);
    const Track& track = device_->track;
    if (shared().track != &track || track.finished)
        return 0.0;
    return static_cast<double>(track.frames) / Rate;
}

bool musicOutputHangs() {
    return hungWriters > 0;
}

bool musicSounds() {
    if (!audio)
        return false;
    const Lock lock(shared().lock);
    return shared().sounded;
}

} // namespace vk
