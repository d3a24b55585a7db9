#include <pultino/core/aussenwelt.h>

namespace pultino {

Aussenwelt zeigenVorMeldung(Aussenwelt welt, std::function<void()> zeigen)
{
    welt.meldung = [zeigen = std::move(zeigen), meldung = std::move(welt.meldung)](const QString& text,
                                                                                   const QString& titel) {
        zeigen();
        if (meldung)
            meldung(text, titel);
    };
    return welt;
}

} // namespace pultino
