// The results store as a module the exercises load with their first result: so Qt SQL and the SQLite
// driver are loaded only once there is something to keep, and never at an exercise's start.
#include <fortschritt/ergebnisablage.h>

namespace {

fortschritt::Ablagedienst*& dienst()
{
    static fortschritt::Ablagedienst* einziger = nullptr;
    return einziger;
}

} // namespace

// The entry points fortschritt::fortschrittAufzeichnen resolves; called on the main thread only.
extern "C" Q_DECL_EXPORT void pultinoErgebnisAufnehmen(const pultino::Ergebnis* ergebnis, const QString* programm)
{
    if (!dienst())
        dienst() = new fortschritt::Ablagedienst(*programm);
    dienst()->aufnehmen(*ergebnis);
}

extern "C" Q_DECL_EXPORT void pultinoErgebnisseAblegen()
{
    if (dienst())
        dienst()->ablegen();
}

extern "C" Q_DECL_EXPORT void pultinoErgebnisablageSchliessen()
{
    delete dienst();
    dienst() = nullptr;
}
