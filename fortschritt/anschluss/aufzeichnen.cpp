/*
 * Hands each exercise result to a results module that is loaded at runtime, and only when the
 * first result arrives. Modul holds the module's resolved entry points and a flag that loading was
 * tried, and the callbacks given to pultino::setErgebnisziel share it. laden tries to load at most
 * once per process and after that answers from the cached pointers. The ablegen callback and the
 * quit handler call into the module only when aufnehmen is set. On quit the target is cleared
 * before the module is closed, so no later result can reach a closed store.
 */
#include <fortschritt/aufzeichnen.h>

#include <pultino/core/ergebnis.h>

#include <QCoreApplication>
#include <QLibrary>

namespace fortschritt {

namespace {

using Aufnehmen = void (*)(const pultino::Ergebnis*, const QString*);
using Ohne = void (*)();

// aufnehmen stays null unless all three entry points resolved, so it alone tells whether the
// module can be used.
struct Modul {
    bool versucht = false;
    Aufnehmen aufnehmen = nullptr;
    Ohne ablegen = nullptr;
    Ohne schliessen = nullptr;
};

Modul& modul()
{
    static Modul m;
    return m;
}

// Loaded once, from the programs' own folder only.
bool laden()
{
    Modul& m = modul();
    // A failed load is not tried again; every later result just finds aufnehmen null and is
    // dropped.
    if (m.versucht)
        return m.aufnehmen;
    m.versucht = true;
    // The module stays loaded after bibliothek goes out of scope, since QLibrary's destructor does
    // not unload it; the resolved pointers stay valid.
    QLibrary bibliothek(QCoreApplication::applicationDirPath() + QStringLiteral("/pultino_ergebnisablage"));
    if (!bibliothek.load())
        return false;
    m.aufnehmen = reinterpret_cast<Aufnehmen>(bibliothek.resolve("pultinoErgebnisAufnehmen"));
    m.ablegen = reinterpret_cast<Ohne>(bibliothek.resolve("pultinoErgebnisseAblegen"));
    m.schliessen = reinterpret_cast<Ohne>(bibliothek.resolve("pultinoErgebnisablageSchliessen"));
    // A module lacking either of the other two entry points counts as missing.
    if (!m.ablegen || !m.schliessen)
        m.aufnehmen = nullptr;
    return m.aufnehmen;
}

} // namespace

void fortschrittAufzeichnen(const QString& programm)
{
    // programm is captured by value because the callback outlives the caller's string.
    pultino::setErgebnisziel({.aufnehmen =
                                  [programm](const pultino::Ergebnis& e) {
                                      if (laden())
                                          modul().aufnehmen(&e, &programm);
                                  },
                              .ablegen =
                                  [] {
                                      if (modul().aufnehmen)
                                          modul().ablegen();
                                  }});
    // Ended with the event loop, while the application still stands: what waits is written, the store's
    // thread joined and its file closed.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(), [] {
        // The target is cleared first, so a result sent while the module closes goes nowhere.
        pultino::setErgebnisziel({});
        if (modul().aufnehmen)
            modul().schliessen();
    });
}

} // namespace fortschritt
