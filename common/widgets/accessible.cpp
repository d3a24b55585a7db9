#include <pultino/widgets/accessible.h>

#include <QAccessibleWidget>
#include <QWidget>

namespace pultino {

namespace {

class Zugang : public QAccessibleWidget {
public:
    Zugang(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role)
        , press_(std::move(press))
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (press_)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (press_ && name == pressAction() && widget()->isEnabled())
            press_();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    std::function<void()> press_;
};

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role, std::function<void()> press)
{
    // Qt keeps one interface per object. One made while the widget was being built (a screen reader listening
    // asks at the first event) would keep Qt's guess, so it makes way for the one with the right role.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
    }
    QAccessible::registerAccessibleInterface(new Zugang(widget, role, std::move(press)));
}

} // namespace pultino
