#include "support/Tones.h"

#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vk::test {

namespace {

template <class T> void put(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

} // namespace

QByteArray wavTone(int milliseconds, int hertz) {
    constexpr std::uint32_t rate = 22050;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    QByteArray bytes;
    bytes.append("RIFF");
    put<std::uint32_t>(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    put<std::uint32_t>(bytes, 16);       // format chunk size
    put<std::uint16_t>(bytes, 1);        // PCM
    put<std::uint16_t>(bytes, 1);        // mono
    put<std::uint32_t>(bytes, rate);     // samples per second
    put<std::uint32_t>(bytes, rate * 2); // bytes per second
    put<std::uint16_t>(bytes, 2);        // bytes per sample frame
    put<std::uint16_t>(bytes, 16);       // bits per sample
    bytes.append("data");
    put<std::uint32_t>(bytes, dataBytes);
    for (std::uint32_t k = 0; k < samples; ++k) {
        const double phase = 2.0 * std::numbers::pi * hertz * k / rate;
        put<std::int16_t>(bytes, static_cast<std::int16_t>(3000.0 * std::sin(phase)));
    }
    return bytes;
}

} // namespace vk::test
