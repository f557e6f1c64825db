#pragma once

#include <QByteArray>

namespace vk::test {

// A playable audio file made on the spot: a quiet sine tone of the given length as a PCM WAV
// (16-bit mono, 22050 Hz). The player decodes by content, so it may be saved under any name.
QByteArray wavTone(int milliseconds, int hertz = 440);

} // namespace vk::test
