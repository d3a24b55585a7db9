#pragma once

#include <guided_input/tastatur.h>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <optional>

namespace guided_input {

// Watches the desktop's keyboard as it is now: whether Caps Lock is on, and the layout and variant of the
// group in use. On X11 it asks the X keyboard extension and hears of every change (Caps Lock pressed, the
// layout switched in the panel, a new keymap). Where the platform tells nothing (Wayland), the lage stays
// the German layout with Caps Lock off, and weiss() is false.
class TastaturBeobachter : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TastaturBeobachter(QObject* parent = nullptr);
    ~TastaturBeobachter() override;

    const Tastaturlage& lage() const { return lage_; }
    // The platform tells the layout.
    bool weiss() const { return weiss_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void geaendert(const Tastaturlage& lage);

private:
    void allesLesen();
    void setzen(Tastaturlage lage);
    // The layouts and variants of all groups, as the X server's root window names them.
    void namenLesen();

    Tastaturlage lage_;
    bool weiss_ = false;
    int ersteEreignisNummer_ = -1; // the X keyboard extension's first event code
    int gruppe_ = 0;
    // The root window's property with the keymap's names, which a tool such as setxkbmap writes only
    // after the new keymap's events have gone out.
    quint32 namenEigenschaft_ = 0;
    quint32 wurzelfenster_ = 0;
    QStringList belegungen_;
    QStringList varianten_;
};

} // namespace guided_input
