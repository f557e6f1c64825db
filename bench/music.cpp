// The music buttons' cost: a track opened and played while the audio device is open (a track
// switched during the music), and the same once the music was stopped long enough for the device
// to be closed, with how long after that button the track's first frames are written. Medians and
// worsts over the repetitions, in milliseconds, on the ALSA device the player opens
// (VKUSNELLA_AUDIO_DEVICE, "default" when unset).
//   bench_music [repetitions]
#include "media/MediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double openAndPlayMs(vk::TMediaPlayer& player, const char* file) {
    QElapsedTimer timer;
    timer.start();
    player.FileName = QString::fromLatin1(file);
    player.Open();
    player.Play();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void print(const char* what, const std::vector<double>& values) {
    std::printf("| %s | %.2f | %.2f |\n", what, median(values),
                *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QDir::setCurrent(QStringLiteral(VK_DATA_DIR));
    vk::TMediaPlayer player;
    std::vector<double> playing, afterSilence, backAfterSilence;
    try {
        openAndPlayMs(player, "1.mp3");
        for (int k = 0; k < repetitions; ++k) {
            QTest::qWait(300);
            playing.push_back(openAndPlayMs(player, k % 2 ? "1.mp3" : "2.mp3"));
            player.Stop();
            QTest::qWait(2500); // the device closes within a second of silence
            QElapsedTimer sinceButton;
            sinceButton.start();
            afterSilence.push_back(openAndPlayMs(player, "3.mp3"));
            // The output opens again off the button: the track's first frames go to the device then.
            while (player.position() == 0.0 && sinceButton.elapsed() < 2000)
                QThread::usleep(50);
            backAfterSilence.push_back(static_cast<double>(sinceButton.nsecsElapsed()) / 1e6);
        }
    } catch (const vk::MediaError& error) {
        std::fprintf(stderr, "bench_music: %s\n", error.what());
        return 1;
    }
    std::printf("| Music button | Median ms | Worst ms |\n|---|---|---|\n");
    print("another track while one plays", playing);
    print("a track after the music was stopped", afterSilence);
    print("the same, until its first frames are written", backAfterSilence);
    return 0;
}
