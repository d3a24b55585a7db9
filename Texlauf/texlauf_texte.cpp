#include "texlauf_texte.h"

// The instruction shown before the first text, as it stands: every space and quotation mark matters.

namespace texlauf {

QString anleitung()
{
    return QStringLiteral("Dieses Programm hilft Ihnen, Ihre Fähigkeiten im Maschine schreiben zu testen bzw. "
                          "zu verbessern. Der angezeigte Text muss ohne Abweichungen eingegeben werden. Bei "
                          "Fehlern wird der Text rot! Achten Sie dabei vor allem darauf, dass Sie ohne "
                          "Enter-Taste arbeiten und die Leertasten immer richtig setzen! Drücken Sie auf "
                          "\"Start\"!");
}

} // namespace texlauf
