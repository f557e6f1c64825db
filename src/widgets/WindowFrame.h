#pragma once

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace vk {

// The frame a window manager puts around a top-level window, as it reports it: on X11 the window
// manager's _NET_FRAME_EXTENTS, elsewhere the frame the platform itself draws.

// Where the window manager reports no frame: an 8 px border on each side and a 30 px caption.
inline const QMargins AssumedFrame(8, 30, 8, 8);

// Asks the window manager for the frame it will give the window once mapped, and waits up to
// `limitMs` for the answer. The window's native window is created if it has none yet. No answer
// when the window manager does not take such requests, or is not there.
std::optional<QMargins> askFrame(QWidget* window, int limitMs);
// The frame the window manager reports for the window now, if it has one.
std::optional<QMargins> reportedFrame(const QWidget* window);

// The window's outer rectangle as the window manager draws it: its client area and the reported
// frame (none when no frame is reported, as for a borderless window).
QRect outerOf(const QWidget* window);

// Places a top-level window that is about to be mapped so that its outer rectangle, frame
// included, is `outer`: its client area becomes `outer` less the frame. Once the window manager
// reports the frame it drew, `reported` gets it; without one, a window placed for another frame
// is placed again, its client area `outer` less the drawn frame.
void placeOuter(QWidget* window, const QRect& outer, const QMargins& frame,
                std::function<void(const QMargins&)> reported = {});

// The rectangle made no larger than `area` and moved, as little as it takes, to lie inside it.
QRect fittedInto(const QRect& outer, const QRect& area);

// The outer rectangle of the given outer size centred on `area`.
QRect centredOuter(QSize outerSize, const QRect& around);

} // namespace vk
