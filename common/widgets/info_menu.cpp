#include <pultino/widgets/info_menu.h>

#include <pultino/widgets/info_dialog.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace pultino {

QAction* addInfoMenu(QMainWindow* window)
{
    QAction* info = window->menuBar()->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("infoMenu"));
    QObject::connect(info, &QAction::triggered, window, [] { showInfoDialog(); });
    return info;
}

} // namespace pultino
