#pragma once

#include <QString>

class QAbstractScrollArea;
class QWidget;

namespace vk {

class TEdit;

// Makes screen readers see what Qt does not: a picture that reacts to a click is a button whose
// press action clicks it, any other picture a graphic; a screen's window is a frame and a panel a
// panel. Installed once; safe to call again.
void installAccessibility();

// Has a screen reader say `text` of a control: the text becomes the control's description, which
// readers speak with the control when the focus comes to it, and, when the control has the focus
// already, a notification of its window says it at once. Nothing of it shows on the screen.
void announce(QWidget* control, const QString& text);

// A field as a screen reader says it: its name, a colon, its text («Итого: 872»).
QString spokenField(const TEdit& field);

// Names a scroll area's two scroll bars after what they scroll.
void nameScrollBars(const QAbstractScrollArea* area, const QString& what);

} // namespace vk
