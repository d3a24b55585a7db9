#include <pultino/widgets/info_menu.h>

#include <pultino/widgets/info_dialog.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <memory>

namespace pultino {

QAction* addInfoMenu(QMainWindow* window)
{
    QAction* info = window->menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("infoMenu"));
    // The control that last had the focus in the window, not counting the menu bar: the menu takes the
    // focus while it is used, and the focus goes back to that control when the dialog closes.
    auto letzterFokus = std::make_shared<QPointer<QWidget>>();
    QObject::connect(qApp, &QApplication::focusChanged, window, [window, letzterFokus](QWidget*, QWidget* neu) {
        if (neu && neu->window() == window && !qobject_cast<QMenuBar*>(neu))
            *letzterFokus = neu;
    });
    QObject::connect(info, &QAction::triggered, window, [letzterFokus] { showInfoDialog(*letzterFokus); });
    return info;
}

} // namespace pultino
