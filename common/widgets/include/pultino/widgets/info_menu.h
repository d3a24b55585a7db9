#pragma once

class QAction;
class QMainWindow;

namespace pultino {

// The "Info" entry of a main window's menu bar: it opens the information dialog.
QAction* addInfoMenu(QMainWindow* window);

} // namespace pultino
