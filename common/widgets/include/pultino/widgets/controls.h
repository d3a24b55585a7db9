#pragma once

#include <pultino/widgets/colors.h>
#include <pultino/widgets/fonts.h>
#include <pultino/widgets/twips.h>

#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <optional>

namespace pultino {

// A command button: Click on a left press and release over it, and from the keyboard on the space
// bar and on Return or Enter while it has the focus (a Qt button without a default role ignores
// Return), so that a learner may press a focused button with either key.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label with Click and DblClick events: Click is a left press and release over the label.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// How a label looks. The defaults: opaque on the button face, the default font, text at the top left,
// wrapped at word ends.
struct LabelLook {
    QFont font = defaultFont();
    std::optional<std::uint32_t> backColor = colors::kButtonFace; // no value: transparent
    std::uint32_t foreColor = colors::kWindowText;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
    bool wordWrap = true;
};

// Applies a look to an existing label.
void applyLabelLook(QLabel* label, const LabelLook& look);

// Sets a widget's background (opaque) or its text to a colour value (colors.h).
void setBackColor(QWidget* widget, std::uint32_t color);
void setForeColor(QWidget* widget, std::uint32_t color);

void setCaption(QLabel* label, const QString& caption);

// Creates a label with its object name, at its place in twips, showing its caption (setCaption).
template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top, double width,
                 double height, const LabelLook& look = {})
{
    auto* label = new Label(parent);
    setCaption(label, caption);
    label->setObjectName(name);
    label->setGeometry(pxRect(left, top, width, height));
    applyLabelLook(label, look);
    return label;
}

// A frame: an etched rectangle whose caption sits on its top edge, on the frame's own background.
// Controls inside are placed relative to the frame's top-left corner.
class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(const QString& title, QWidget* parent = nullptr);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

// Creates a frame with its object name, background colour and caption.
Frame* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top, double width,
                 double height, std::uint32_t backColor, const QFont& font = defaultFont());

} // namespace pultino

namespace pultino {

// A label's caption: the label keeps it exactly (property "caption"), so that a test or a screen
// reader reads the text itself, and shows it kept together where a break would make it hard to read
// (keepTogether).
void setCaption(QLabel* label, const QString& caption);
QString caption(const QLabel* label);

} // namespace pultino
