#include <pultino/widgets/accessible.h>
#include <pultino/widgets/ansage.h>

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace pultino {

namespace {

// The status bar keeps this many texts; older ones go, so that a long exercise does not pile them up.
constexpr int kBehalteneAnsagen = 5;

const QString kLeisteName = QStringLiteral("ansagen");

// A widget that draws nothing and lets every click through to what lies under it.
QWidget* unsichtbar(QWidget* parent, const QString& name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAutoFillBackground(false);
    w->setGeometry(0, 0, 1, 1);
    return w;
}

QWidget* leiste(QWidget* fenster)
{
    if (auto* da = fenster->findChild<QWidget*>(kLeisteName, Qt::FindDirectChildrenOnly))
        return da;
    QWidget* neu = unsichtbar(fenster, kLeisteName);
    neu->setAccessibleName(QStringLiteral("Ansagen"));
    setAccessibleRole(neu, QAccessible::StatusBar);
    neu->lower();
    neu->show();
    return neu;
}

} // namespace

void ansagen(QWidget* fenster, const QString& text)
{
    // A window not yet shown would show its notifications all at once when it appears.
    if (!fenster || text.isEmpty() || !fenster->isVisible())
        return;
    QWidget* bar = leiste(fenster);
    // A notification that appears is what Orca reads: a new one for each text, as Orca asks for the
    // name only once it gets to the event, when the next text may already be there.
    QWidget* ansage = unsichtbar(bar, QStringLiteral("ansage"));
    ansage->setAccessibleName(text);
    setAccessibleRole(ansage, QAccessible::Notification);
    ansage->show();

    QList<QWidget*> alle = bar->findChildren<QWidget*>(QStringLiteral("ansage"), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + kBehalteneAnsagen < alle.size(); ++i)
        alle[i]->deleteLater();
}

} // namespace pultino
