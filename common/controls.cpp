/*
 * Small control helpers: a push button that clicks on Return or Enter by itself, a label that
 * reports clicks and double clicks, and functions that set layout colours, a label's look, a
 * framed group box and a label's caption. Colours go through layoutColor into the widget's
 * palette.
 */
#include "controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pultino {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Keeps the button from becoming a dialog's default when it gets focus; Return on the focused
    // button is handled in keyPressEvent instead.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is skipped, so a held key clicks only once; animateClick shows the press, then
    // emits clicked like a mouse click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other press disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emits clicked only for a left release inside the label that follows a left press.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true; // the release that follows is a click too, as on the desktop
        Q_EMIT doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void setBackColor(QWidget* widget, std::uint32_t color)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), layoutColor(color));
    // Both the background role and Window get the colour, and autoFillBackground makes the widget
    // paint it.
    palette.setColor(QPalette::Window, layoutColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeColor(QWidget* widget, std::uint32_t color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, layoutColor(color));
    palette.setColor(QPalette::Text, layoutColor(color));
    widget->setPalette(palette);
}

void applyLabelLook(QLabel* label, const LabelLook& look)
{
    label->setFont(look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    if (look.backColor)
        setBackColor(label, *look.backColor);
    else
        label->setAutoFillBackground(false);
    setForeColor(label, look.foreColor);
    if (look.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    } else {
        label->setFrameShape(QFrame::NoFrame);
    }
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                     double width, double height, std::uint32_t backColor, const QFont& font)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(pxRect(left, top, width, height));
    frame->setFont(font);
    frame->setFlat(false);
    setBackColor(frame, backColor);
    return frame;
}

} // namespace pultino

namespace pultino {

void setCaption(QLabel* label, const QString& caption)
{
    label->setProperty("caption", caption);
    QString shown = caption;
    // Only the shown text has its carriage returns turned into line breaks; caption() reads back
    // the stored original.
    shown.replace(u'\r', u'\n');
    label->setText(shown);
}

QString caption(const QLabel* label)
{
    const QVariant stored = label->property("caption");
    return stored.isValid() ? stored.toString() : label->text();
}

} // namespace pultino
