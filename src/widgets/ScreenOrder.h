#pragma once

#include <vector>

class QWidget;

namespace vk {

// The order in which the program's screens came to the front, so that a message box sits on the
// screen in front even while another program has the focus and none of ours is active.

// Records that a screen was brought to the front. From the first call on, a screen that the user
// brings to the front (and so gives the focus) is recorded as well.
void noteBroughtToFront(QWidget* screen);
// The visible, not minimised screen that came to the front last; nullptr when none is on show.
QWidget* screenInFront();
// The visible screen that came to the front last, minimised or not; nullptr when none is visible.
QWidget* lastScreenInFront();
// The screens recorded, the one in front first.
std::vector<QWidget*> screensFrontFirst();
// The screens recorded that the desktop shows, the topmost first. On X11: those the window manager
// leaves on the desktop (mapped, not hidden), as the X server stacks them (their frames among the
// desktop's windows). Elsewhere: the visible ones that are not minimised, as they came to the front.
std::vector<QWidget*> screensOnDesktopTopFirst();

} // namespace vk
