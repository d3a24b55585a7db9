/*
 * Provides widgets that act on mouse and keyboard in their own way: a button that clicks on
 * Return, and a label that sends clicked and doubleClicked. It also has helpers that set colours,
 * fonts and frames from layout values, with places given in twips through pxRect. An etched frame
 * paints its own caption. The caption helpers keep a label's exact caption in a property, while
 * the label shows it through keepTogether.
 */
#include <pultino/widgets/controls.h>

#include <pultino/core/text.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pultino {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Stops the button from taking the default role when it gets the focus in a dialog;
    // keyPressEvent handles Return itself.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeats are skipped, so holding Return gives one click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // A right or middle press clears the flag, so its release never counts as a click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // A left press followed by a release outside the label gives no click.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt hands a double-click on to mousePressEvent by default; that would make its release a second
    // Click. On the desktop a double-click is one Click and one DblClick.
    event->accept();
    // Clearing the flag keeps the release after the double-click from sending clicked.
    pressed_ = false;
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void setBackColor(QWidget* widget, std::uint32_t color)
{
    QPalette palette = widget->palette();
    // The background role and Window are both set, because a widget's background role need not be
    // Window; setAutoFillBackground makes the colour actually paint.
    palette.setColor(widget->backgroundRole(), layoutColor(color));
    palette.setColor(QPalette::Window, layoutColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeColor(QWidget* widget, std::uint32_t color)
{
    QPalette palette = widget->palette();
    // WindowText colours label text and Text colours input-like text, so both are set.
    palette.setColor(QPalette::WindowText, layoutColor(color));
    palette.setColor(QPalette::Text, layoutColor(color));
    widget->setPalette(palette);
}

void applyLabelLook(QLabel* label, const LabelLook& look)
{
    label->setFont(look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    // Plain text keeps a caption with '<' from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    // With no background value, the label stops filling its background and shows its parent
    // through.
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

Frame::Frame(const QString& title, QWidget* parent)
    : QWidget(parent)
    , title_(title)
{
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line, or along the top without a caption.
    const int y = title_.isEmpty() ? 0 : metrics.height() / 2;
    // The box is shrunk by 2 at the right and bottom so that its light copy, drawn one pixel lower
    // and to the right, stays inside and gives the etched edge.
    const QRect box = rect().adjusted(0, y, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (title_.isEmpty())
        return;
    const int textWidth = metrics.horizontalAdvance(title_);
    // The caption starts 7 pixels in, with 2 pixels of room. The Window fill blanks the border
    // lines behind the text.
    const QRect textRect(7, 0, textWidth + 2, metrics.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title_);
}

Frame* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top, double width,
                 double height, std::uint32_t backColor, const QFont& font)
{
    auto* frame = new Frame(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(pxRect(left, top, width, height));
    frame->setFont(font);
    setBackColor(frame, backColor);
    return frame;
}

} // namespace pultino

namespace pultino {

void setCaption(QLabel* label, const QString& caption)
{
    label->setProperty("caption", caption);
    label->setText(keepTogether(caption));
}

QString caption(const QLabel* label)
{
    const QVariant stored = label->property("caption");
    // A label that never went through setCaption gives back its shown text.
    return stored.isValid() ? stored.toString() : label->text();
}

} // namespace pultino
