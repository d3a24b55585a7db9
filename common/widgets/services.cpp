#include <pultino/widgets/services.h>

#include <pultino/widgets/screen_fit.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace pultino {

namespace {

QString& titleStore()
{
    static QString title;
    return title;
}

MessageHandler& messageHook()
{
    static MessageHandler hook;
    return hook;
}

EndHandler& endHook()
{
    static EndHandler hook;
    return hook;
}

// QMessageBox keeps a column for an icon even when it shows none, so the text would start far from the
// left edge and end close to the right one. Without an icon the text spans the box and sits in its
// middle, its lines still left-aligned.
class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& title, const QString& text, QWidget* parent, std::optional<QRect> keepClear = {})
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent)
        , keepClear_(keepClear)
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        setObjectName(QStringLiteral("messageBox"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        label_ = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label_)
            return;
        for (int i = grid->count() - 1; i >= 0; --i) {
            if (grid->itemAt(i)->spacerItem())
                delete grid->takeAt(i);
        }
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(label_), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(label_);
        grid->addWidget(label_, row, 0, rowSpan, column + columnSpan);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // QMessageBox decides at show whether the text must wrap. Unwrapped text is centred as a block
        // in a box that its title or button made wider; wrapped text fills the width anyway.
        QMessageBox::showEvent(event);
        if (label_ && !label_->wordWrap()) {
            layout()->setAlignment(label_, Qt::AlignHCenter);
            layout()->activate();
        }
        // The box has its size only now; the window manager's frame is not known yet and is allowed for.
        if (keepClear_ && screen()) {
            const QSize frame = size().grownBy(kFrameAllowance);
            if (const std::optional<QPoint> place = placeBeside(frame, *keepClear_, screen()->availableGeometry()))
                move(*place + QPoint(kFrameAllowance.left(), kFrameAllowance.top()) -
                     (geometry().topLeft() - frameGeometry().topLeft()));
        }
    }

private:
    QLabel* label_ = nullptr;
    std::optional<QRect> keepClear_;
};

void showRealMessageBox(const QString& prompt, const QString& title, std::optional<QRect> keepClear = {})
{
    MessageBox box(title.isEmpty() ? applicationTitle() : title, prompt, QApplication::activeWindow(), keepClear);
    box.exec();
}

// The gap between a box placed beside something and that thing.
constexpr int kAbstand = 8;

} // namespace

void setApplicationTitle(const QString& title)
{
    titleStore() = title;
}

QString applicationTitle()
{
    return titleStore();
}

void messageBox(const QString& prompt, const QString& title)
{
    if (messageHook())
        messageHook()(prompt, title.isEmpty() ? applicationTitle() : title);
    else
        showRealMessageBox(prompt, title);
}

void messageBoxBeside(const QString& prompt, const QString& title, const QRect& keepClear)
{
    if (messageHook())
        messageHook()(prompt, title.isEmpty() ? applicationTitle() : title);
    else
        showRealMessageBox(prompt, title, keepClear);
}

std::optional<QPoint> placeBeside(QSize frame, const QRect& keepClear, const QRect& available)
{
    // Centred on keepClear along one axis, but inside the available area.
    const auto centred = [](int start, int length, int size, int areaStart, int areaLength) {
        const int wanted = start + (length - size) / 2;
        return std::clamp(wanted, areaStart, std::max(areaStart, areaStart + areaLength - size));
    };
    const int top = centred(keepClear.top(), keepClear.height(), frame.height(), available.top(), available.height());
    const int left = centred(keepClear.left(), keepClear.width(), frame.width(), available.left(), available.width());
    const QPoint candidates[] = {
        {keepClear.right() + 1 + kAbstand, top},
        {keepClear.left() - kAbstand - frame.width(), top},
        {left, keepClear.bottom() + 1 + kAbstand},
        {left, keepClear.top() - kAbstand - frame.height()},
    };
    for (const QPoint& place : candidates) {
        const QRect box(place, frame);
        if (available.contains(box) && !box.intersects(keepClear))
            return place;
    }
    return std::nullopt;
}

void endProgramNow(int status)
{
    // No event, destructor or handler may run after the end: the windows go with the process.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

void endProgram()
{
    if (endHook())
        endHook()();
    else
        endProgramNow(0);
}

void setMessageHandler(MessageHandler handler)
{
    messageHook() = std::move(handler);
}

void setEndHandler(EndHandler handler)
{
    endHook() = std::move(handler);
}

} // namespace pultino
