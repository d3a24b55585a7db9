#pragma once

#include <guided_input_rules.h>

namespace zeichora {

// Where the letters and signs of the German keyboard are, and where spaces belong: 31 short items
// to be typed exactly as shown, each with a hint.
class ZeichoraAblauf : public guided_input::Uebungsablauf {
public:
    explicit ZeichoraAblauf(guided_input::Aufrufe aufrufe = {});

    static QString anleitung();
    static QStringList vorgabe();
    static QStringList hinweis();

protected:
    QList<guided_input::Aufgabe> tabelle() const override;
    void amEndeVonNaechste() override;
};

} // namespace zeichora
