#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

namespace vk {

// A media device that could not be opened or driven.
class MediaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The main screen's hidden music player: one open device at the most, for one file at a time.
class TMediaPlayer {
  public:
    enum class Mode { NotOpen, Playing, Stopped };

    TMediaPlayer();
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // The file to open, relative to the working directory.
    QString FileName;

    // Closes the open device, if any, then opens one for FileName; throws MediaError on failure,
    // leaving no device open.
    void Open();
    // Starts playback and returns at once; a device at its end rewinds first.
    void Play();
    // Stops playback and waits until the device has stopped.
    void Stop();
    void Close();

    Mode mode() const;
    // The absolute path of the open device's file; empty when none is open.
    QString openFile() const;
    // Seconds into the open device's track; 0 when it is not started, at its end or not open.
    double position() const;

  private:
    struct Device;
    void openAudio(const QString& path);
    void openDevice(const QString& path);

    std::unique_ptr<Device> device_;
    bool audioOpen_ = false; // this player opened the audio output
};

// Whether the last buffer handed to the audio output held sound, that is, a track sounds on it.
bool musicSounds();

// Whether a music thread is still inside a call of the audio device that hangs (a stopped sound
// server) after its player closed: the process then ends without running the destructors of the
// libraries that thread is in.
bool musicOutputHangs();

} // namespace vk
