#include "support/Tones.h"

#include <QFile>

#include <array>
#include <stdexcept>

namespace vk::test {

namespace {

// MPEG-1 layer III frames: 1152 samples each; the bit rate (kbit/s) by its index, the sample rate by its.
constexpr int SamplesPerFrame = 1152;
constexpr std::array<int, 16> BitRates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 4> SampleRates{44100, 48000, 32000, 0};

struct Frame {
    qsizetype length = 0; // 0: no MPEG-1 layer III frame starts here
    int rate = 0;
};

Frame frameAt(const QByteArray& bytes, qsizetype at) {
    if (at + 4 > bytes.size())
        return {};
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[at + k]); };
    // Sync, MPEG-1, layer III.
    if (byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA)
        return {};
    const int bitRate = BitRates[byte(2) >> 4];
    const int rate = SampleRates[(byte(2) >> 2) & 3];
    if (bitRate == 0 || rate == 0)
        return {};
    const int padding = (byte(2) >> 1) & 1;
    return {144 * bitRate * 1000 / rate + padding, rate};
}

} // namespace

QByteArray mp3Excerpt(const QString& track, int from, int milliseconds) {
    QFile file(QStringLiteral(VK_DATA_DIR "/") + track);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + track.toStdString());
    const QByteArray bytes = file.readAll();
    QByteArray excerpt;
    qsizetype at = bytes.indexOf("\xFF\xFB");
    long long position = 0; // samples
    for (Frame frame = frameAt(bytes, at); frame.length > 0 && at + frame.length <= bytes.size();
         at += frame.length, frame = frameAt(bytes, at)) {
        const long long ms = position * 1000 / frame.rate;
        position += SamplesPerFrame;
        // The first frame of a track may be the encoder's information frame, without sound.
        const QByteArray body = bytes.mid(at, frame.length);
        if (ms < from || body.contains("Info") || body.contains("Xing"))
            continue;
        if (ms >= from + milliseconds)
            break;
        excerpt += body;
    }
    if (excerpt.isEmpty())
        throw std::runtime_error("no mp3 frames in " + track.toStdString());
    return excerpt;
}

} // namespace vk::test
