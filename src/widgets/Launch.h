#pragma once

#include <QByteArray>

class QWidget;

namespace vk {

// What the desktop's launcher gave a start of the program: the id of its start-up notification
// (DESKTOP_STARTUP_ID on X11), which also carries the time of the user's action that launched it.

// The time of the launching action, the number after the id's last "_TIME"; 0 when there is none.
unsigned long launchTime(const QByteArray& startupId);

// The start-up notification's message that ends the launch of the id. A value with a blank, a
// quote or a backslash goes in quotes, its quotes and backslashes escaped.
QByteArray removeMessage(const QByteArray& startupId);

// For a start that the copy already running takes over: asks the window manager to activate the
// window, already on show, at the launch's time, so that a window manager that keeps programs
// from stealing the focus (mutter, metacity) weighs it against the user's last action elsewhere
// rather than against this program's last event; then ends the launch's start-up notification
// (the busy pointer, the task bar's "starting" entry). Without X11 or without an id, nothing.
void finishLaunch(QWidget* window, const QByteArray& startupId);

} // namespace vk
