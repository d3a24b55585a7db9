#pragma once

#include <QAccessible>
#include <functional>

class QWidget;

namespace pultino {

// Tells a screen reader what a widget is where Qt's own guess says nothing: a window of its own that is no
// QMainWindow (QAccessible::Window, a "frame" on the accessibility bus), a dialog that is no QDialog, a
// picture (QAccessible::Graphic) or a button that is no QPushButton. With a press, a screen reader can press
// the widget as it presses a button. Name and description stay the widget's own. Qt keeps what it tells a
// screen reader by the object's class: call it once the widget is built, not from the constructor of a class
// that others derive from.
void setAccessibleRole(QWidget* widget, QAccessible::Role role, std::function<void()> press = {});

} // namespace pultino
