/*
 * Checks an exercise's outside world against what the exercise needs. The name of each needed but
 * empty member goes into one comma-separated list, so a single exception reports them all. A
 * second function wraps a world so that a step runs before every message.
 */
#include <pultino/core/aussenwelt.h>

#include <stdexcept>
#include <string>

namespace pultino {

Aussenwelt gepruefteAussenwelt(Aussenwelt welt, const char* uebung, Bedarf bedarf)
{
    std::string fehlt;
    const auto pruefe = [&fehlt](bool gebraucht, bool da, const char* name) {
        if (gebraucht && !da)
            fehlt += (fehlt.empty() ? "" : ", ") + std::string(name);
    };
    pruefe(bedarf.meldung, bool(welt.meldung), "meldung");
    pruefe(bedarf.beenden, bool(welt.beenden), "beenden");
    pruefe(bedarf.zufall, bool(welt.zufall), "zufall");
    pruefe(bedarf.zufallNeuSaeen, bool(welt.zufallNeuSaeen), "zufallNeuSaeen");
    pruefe(bedarf.uhr, bool(welt.uhr), "uhr");
    if (!fehlt.empty())
        throw std::invalid_argument(std::string(uebung) + " needs the outside world's " + fehlt +
                                    ", which it was not given");
    return welt;
}

Aussenwelt zeigenVorMeldung(Aussenwelt welt, std::function<void()> zeigen)
{
    welt.meldung = [zeigen = std::move(zeigen), meldung = std::move(welt.meldung)](const QString& text,
                                                                                   const QString& titel) {
        zeigen();
        // An empty meldung is skipped, but zeigen still runs.
        if (meldung)
            meldung(text, titel);
    };
    return welt;
}

} // namespace pultino
