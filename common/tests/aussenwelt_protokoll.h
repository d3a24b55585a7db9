#pragma once

#include <pultino/core/aussenwelt.h>
#include <pultino/core/random.h>

#include <QStringList>
#include <deque>
#include <functional>

namespace pultino::testing {

// What a rules test hands an exercise as its outside world, all members filled. Every message box
// ("meldung:TEXT", or "meldung[TITLE]:TEXT" when a title is passed), the end ("ende") and every random
// draw ("zufall") is written down in order in `calls`. Random numbers come from `zahlen` first, then
// from a generator with a fixed seed, so a long game draws the same numbers on every run; re-seeding
// it is only counted. The clock reads `uhr`, which the test sets.
struct AussenweltProtokoll {
    QStringList calls;
    std::deque<double> zahlen;
    Random weitere{42};
    int neuGesaet = 0;
    double uhr = 0;
    QList<Ergebnis> ergebnisse;       // what the rules handed over to be kept, in order
    std::function<void()> beiMeldung; // looks at the state while the message is open

    Aussenwelt aussenwelt()
    {
        Aussenwelt welt;
        welt.meldung = [this](const QString& text, const QString& titel) {
            if (beiMeldung)
                beiMeldung();
            calls << (titel.isEmpty() ? QStringLiteral("meldung:") : QStringLiteral("meldung[%1]:").arg(titel)) + text;
        };
        welt.beenden = [this] { calls << QStringLiteral("ende"); };
        welt.zufall = [this] {
            calls << QStringLiteral("zufall");
            if (zahlen.empty())
                return weitere.next();
            const double r = zahlen.front();
            zahlen.pop_front();
            return r;
        };
        welt.zufallNeuSaeen = [this] { ++neuGesaet; };
        welt.uhr = [this] { return uhr; };
        welt.ergebnis = [this](const Ergebnis& e) { ergebnisse << e; };
        return welt;
    }

    // The texts of the messages, in their order, without their titles.
    QStringList meldungen() const
    {
        QStringList texte;
        for (const QString& call : calls) {
            if (call.startsWith(QStringLiteral("meldung:")))
                texte << call.mid(8);
            else if (call.startsWith(QStringLiteral("meldung[")))
                texte << call.mid(call.indexOf(QStringLiteral("]:")) + 2);
        }
        return texte;
    }
    bool beendet() const { return calls.contains(QStringLiteral("ende")); }
};

} // namespace pultino::testing
