#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace pultino::testing {

// Writes down, in order, every text the windows announce to a screen reader (pultino::ansagen) while it lives.
class AnsageMithoerer : public QObject {
public:
    AnsageMithoerer() { qApp->installEventFilter(this); }
    QStringList gehoert;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("ansage"))
            gehoert << static_cast<QWidget*>(o)->accessibleName();
        return false;
    }
};

} // namespace pultino::testing
