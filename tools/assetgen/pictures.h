#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace gen {

// The sixteen dishes in menu order: four first courses, four second courses, four salads, four desserts.
constexpr int kDishCount = 16;
QImage dishPicture(int dish, QSize size);

// Dining-room interiors: 0..5 the six halls of the hall selection screen, 6 the bill screen's picture,
// 7 the neutral fallback hall, 8 the small picture that leads to the hall selection.
QImage hallPicture(int variant, QSize size);
QImage facadePicture(QSize size);
QImage menuBookPicture(QSize size);
QImage menuBackground(QSize size);
QImage authorPicture(QSize size);

// Animation frames, looping seamlessly.
QList<QImage> steamingCupFrames(QSize size, int frames);
QList<QImage> candleFrames(QSize size, int frames);
QList<QImage> turningPlateFrames(QSize size, int frames);

// The program's icon, square, of the given side.
QImage iconPicture(int size);
// The same icon as a scalable picture (SVG); false when it could not be written.
bool writeIconSvg(const QString& path);

// Writes track 1, 2 or 3 as a 44.1 kHz 16-bit stereo WAV file; returns false on a write error.
bool writeTrack(int track, const QString& wavPath);

} // namespace gen
