// Coverage-guided fuzzing of the readers of Texlauf.txt, Zeichora.txt and Normelo.txt: any bytes give
// texts and items with findings, never a crash, hang or leak; what the check passes is what the
// exercises can show and a learner can type on the keyboard window's keys.

#include <lehrstoff/lehrstoff.h>

#include <guided_input/tastatur.h>
#include <texlauf_rules.h>

#include <cstdint>

using namespace lehrstoff;

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        __builtin_trap();
}

void befundePruefen(const std::vector<Befund>& befunde, qsizetype zeilen)
{
    for (const Befund& b : befunde)
        pruefe(!b.text.isEmpty() && b.zeile >= 0 && b.zeile <= zeilen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Enough lines for any finding's line number: every byte could end one.
    const qsizetype zeilen = qsizetype(size) + 1;
    for (const Uebung uebung : kAlleUebungen) {
        const Aufgabendatei datei = bytesLesen(uebung, bytes);
        befundePruefen(datei.probleme, zeilen);
        befundePruefen(datei.hinweise, zeilen);
        pruefe(datei.brauchbar() == (datei.probleme.empty() && !datei.aufgaben.isEmpty()));
        if (!datei.brauchbar())
            continue;
        for (const guided_input::Aufgabe& a : datei.aufgaben) {
            pruefe(!a.ziel.isEmpty() && !a.vorlage.isEmpty());
            // Every sign has keys, so the keyboard window can lead the learner through all of it.
            for (const QChar c : a.ziel)
                pruefe(guided_input::tastenFuer(c).has_value());
            if (uebung == Uebung::Texlauf) {
                pruefe(a.vorlage == a.ziel && a.hinweis.isEmpty());
                pruefe(texlaufAnzeigeZeilen(a.ziel) <= kTexlaufAnzeigeZeilen);
                pruefe(texlauf::TexlaufUebung::anschlaegeVon(a.ziel) >= a.ziel.size());
            }
        }
    }
    return 0;
}
