#pragma once

#include <QByteArray>
#include <QString>

namespace vk::test {

// A short mp3 made on the spot from one of the program's own tracks: the whole frames of the data
// folder's TRACK from about FROM milliseconds in, lasting about MILLISECONDS. Its frames are those of
// the track, so it decodes as the track does.
QByteArray mp3Excerpt(const QString& track, int from, int milliseconds);

} // namespace vk::test
