// The course of a guided input exercise, without a window, over a small course of its own.
#include <guided_input/guided_input_rules.h>

#include <aussenwelt_protokoll.h>

#include <QTest>

using guided_input::Ansicht;
using guided_input::Eingabestand;
using guided_input::EingabeUebung;
using guided_input::FokusZiel;
using guided_input::Gesicht;

namespace {

// Three items; the second is shown differently from what is typed, as a task is shown beside its
// solution. Signs and a space at the end of a target count like letters.
guided_input::Kurs kleinerKurs()
{
    guided_input::Kurs kurs;
    kurs.vorlageVorDemStart = QStringLiteral("Vorweg");
    kurs.hinweisVorDemStart = QStringLiteral("Anleitung");
    kurs.aufgaben = {
        {.vorlage = QStringLiteral("Computer"), .ziel = QStringLiteral("Computer"), .hinweis = QStringLiteral("eins")},
        {.vorlage = QStringLiteral("zwei Prozent"), .ziel = QStringLiteral("2 %"), .hinweis = QStringLiteral("zwei")},
        {.vorlage = QStringLiteral("Er sagte: \"Ja\""),
         .ziel = QStringLiteral("Er sagte: \"Ja\""),
         .hinweis = QStringLiteral("drei")},
    };
    return kurs;
}

// The additions of a program, as a list of what the course told them.
struct ZusatzProtokoll : guided_input::Zusatz {
    void aufgabeBegonnen(const guided_input::Aufgabe& aufgabe) override
    {
        schritte << QStringLiteral("begonnen ") + aufgabe.ziel;
    }
    void geprueft(Eingabestand stand) override
    {
        schritte << (stand == Eingabestand::Falsch         ? QStringLiteral("falsch")
                     : stand == Eingabestand::Vollstaendig ? QStringLiteral("vollstaendig")
                                                           : QStringLiteral("anfang"));
    }
    void wiederholt() override { schritte << QStringLiteral("wiederholt"); }
    bool weiterZurueckhalten() const override { return zurueckhalten; }
    QStringList schritte;
    bool zurueckhalten = false;
};

struct Lauf {
    Lauf()
        : kurs(kleinerKurs(), welt.aussenwelt(), &zusatz)
    {
    }

    const Ansicht& v() const { return kurs.ansicht(); }
    void bisAufgabe(int i)
    {
        while (kurs.aufgabeNr() < i)
            kurs.weiter();
    }
    // As the user types: one change of the box per character.
    void tippe(const QString& text)
    {
        for (const QChar c : text)
            kurs.eingabeGeaendert(v().eingabe + c);
    }

    ZusatzProtokoll zusatz;
    pultino::testing::AussenweltProtokoll welt;
    EingabeUebung kurs;
};

} // namespace

class GuidedInputRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readyThenFirstItem()
    {
        Lauf l;
        QCOMPARE(l.kurs.aufgabeNr(), -1);
        QCOMPARE(l.v().vorlage, QStringLiteral("Vorweg"));
        QCOMPARE(l.v().hinweis, QStringLiteral("Anleitung"));
        QCOMPARE(l.v().knopfText, QStringLiteral("Start"));
        QVERIFY(l.v().weiterSichtbar);
        QVERIFY(!l.v().eingabeBereit);
        QCOMPARE(l.v().gesicht, Gesicht::Keins);
        QVERIFY(l.v().restAnzahl.isEmpty());

        l.kurs.weiter();
        QCOMPARE(l.kurs.aufgabeNr(), 0);
        QCOMPARE(l.v().vorlage, QStringLiteral("Computer"));
        QCOMPARE(l.v().hinweis, QStringLiteral("eins"));
        QCOMPARE(l.v().restAnzahl, QStringLiteral("...noch 2"));
        QCOMPARE(l.v().knopfText, QStringLiteral("Weiter"));
        QVERIFY(!l.v().weiterSichtbar);
        QVERIFY(l.v().eingabeBereit);
        QVERIFY(l.v().eingabe.isEmpty());
        QCOMPARE(l.v().fokus, FokusZiel::Eingabe);
        // The emptied box is checked at the first start too: the laughing face shows at once.
        QCOMPARE(l.v().gesicht, Gesicht::Lachend);
        QVERIFY(!l.v().eingabeFalsch);
        // The additions hear of the check, then of the new item.
        QCOMPARE(l.zusatz.schritte, (QStringList{QStringLiteral("anfang"), QStringLiteral("begonnen Computer")}));
    }

    void checksTheWholeText_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<Eingabestand>("stand");
        QTest::newRow("empty box") << 0 << QString() << Eingabestand::Anfang;
        QTest::newRow("beginning") << 0 << QStringLiteral("Comp") << Eingabestand::Anfang;
        QTest::newRow("small first letter") << 0 << QStringLiteral("c") << Eingabestand::Falsch;
        QTest::newRow("case") << 0 << QStringLiteral("COMPUTER") << Eingabestand::Falsch;
        QTest::newRow("trailing space") << 0 << QStringLiteral("Computer ") << Eingabestand::Falsch;
        QTest::newRow("line break") << 0 << QStringLiteral("Comp\n") << Eingabestand::Falsch;
        QTest::newRow("complete") << 0 << QStringLiteral("Computer") << Eingabestand::Vollstaendig;
        QTest::newRow("the shown text is not the target")
            << 1 << QStringLiteral("zwei Prozent") << Eingabestand::Falsch;
        QTest::newRow("missing space") << 1 << QStringLiteral("2%") << Eingabestand::Falsch;
        QTest::newRow("no-break space") << 1 << QStringLiteral("2\u00A0%") << Eingabestand::Falsch;
        QTest::newRow("target plus one") << 1 << QStringLiteral("2 %x") << Eingabestand::Falsch;
        QTest::newRow("solution") << 1 << QStringLiteral("2 %") << Eingabestand::Vollstaendig;
        QTest::newRow("quotation marks") << 2 << QStringLiteral("Er sagte: \"Ja\"") << Eingabestand::Vollstaendig;
        QTest::newRow("typographic quotation marks") << 2 << QStringLiteral("Er sagte: „Ja“") << Eingabestand::Falsch;
    }
    void checksTheWholeText()
    {
        QFETCH(int, item);
        QFETCH(QString, eingabe);
        QFETCH(Eingabestand, stand);
        Lauf l;
        l.bisAufgabe(item);
        // Pasted as one change, so every row is judged on the text as a whole.
        l.kurs.eingabeGeaendert(QStringLiteral("x"));
        l.zusatz.schritte.clear();
        l.kurs.eingabeGeaendert(eingabe);
        QCOMPARE(l.v().eingabe, eingabe);
        const bool falsch = stand == Eingabestand::Falsch;
        QCOMPARE(l.v().gesicht, falsch ? Gesicht::Traurig : Gesicht::Lachend);
        QCOMPARE(l.v().eingabeFalsch, falsch);
        QCOMPARE(l.v().weiterSichtbar, stand == Eingabestand::Vollstaendig);
        QCOMPARE(l.v().fokus, stand == Eingabestand::Vollstaendig ? FokusZiel::Weiter : FokusZiel::Eingabe);
        QCOMPARE(l.zusatz.schritte.size(), 1);
        QCOMPARE(l.zusatz.schritte.first(), falsch                                ? QStringLiteral("falsch")
                                            : stand == Eingabestand::Vollstaendig ? QStringLiteral("vollstaendig")
                                                                                  : QStringLiteral("anfang"));
    }

    void weiterStaysUntilNextOrRepeat()
    {
        Lauf l;
        l.bisAufgabe(0);
        l.tippe(QStringLiteral("Computer"));
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Weiter);
        const int wechsel = l.v().fokuswechsel;

        // The same text again is no change: no check, the focus stays where the user put it.
        l.zusatz.schritte.clear();
        l.kurs.eingabeGeaendert(QStringLiteral("Computer"));
        QCOMPARE(l.v().fokuswechsel, wechsel);
        QVERIFY(l.zusatz.schritte.isEmpty());

        // Spoilt after completion: red, sad, but "Weiter" stays.
        l.tippe(QStringLiteral("x"));
        QCOMPARE(l.v().gesicht, Gesicht::Traurig);
        QVERIFY(l.v().eingabeFalsch);
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().fokuswechsel, wechsel);

        // Complete once more: "Weiter" takes the focus again.
        l.kurs.eingabeGeaendert(QStringLiteral("Computer"));
        QCOMPARE(l.v().fokuswechsel, wechsel + 1);
        QCOMPARE(l.v().fokus, FokusZiel::Weiter);

        l.kurs.eingabeGeaendert(QStringLiteral("falsch"));
        l.kurs.weiter();
        QCOMPARE(l.kurs.aufgabeNr(), 1);
        QCOMPARE(l.v().restAnzahl, QStringLiteral("...noch 1"));
        QCOMPARE(l.v().hinweis, QStringLiteral("zwei"));
        QVERIFY(l.v().eingabe.isEmpty());
        QCOMPARE(l.v().gesicht, Gesicht::Lachend);
        QVERIFY(!l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Eingabe);
    }

    void repeatKeepsTheItem()
    {
        Lauf l;
        // Before the first start there is no item: the button does nothing at all.
        const Ansicht vorher = l.v();
        l.kurs.wiederholen();
        QCOMPARE(l.kurs.aufgabeNr(), -1);
        QCOMPARE(l.v().fokuswechsel, vorher.fokuswechsel);
        QVERIFY(!l.v().eingabeBereit);
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().gesicht, Gesicht::Keins);
        QVERIFY(l.zusatz.schritte.isEmpty());

        l.bisAufgabe(2);
        const Ansicht item = l.v();
        l.tippe(l.kurs.aufgabe().ziel + QStringLiteral("!"));
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().gesicht, Gesicht::Traurig);
        l.zusatz.schritte.clear();
        l.kurs.wiederholen();
        QCOMPARE(l.kurs.aufgabeNr(), 2);
        QVERIFY(l.v().eingabe.isEmpty());
        QCOMPARE(l.v().gesicht, Gesicht::Lachend);
        QVERIFY(!l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Eingabe);
        QCOMPARE(l.v().vorlage, item.vorlage);
        QCOMPARE(l.v().hinweis, item.hinweis);
        QCOMPARE(l.v().restAnzahl, item.restAnzahl);
        QCOMPARE(l.zusatz.schritte, (QStringList{QStringLiteral("anfang"), QStringLiteral("wiederholt")}));
    }

    // A program may hold "Weiter" back: a complete input then shows it only once the program lets go.
    void programHoldsWeiterBack()
    {
        Lauf l;
        l.bisAufgabe(1);
        l.zusatz.zurueckhalten = true;
        l.tippe(QStringLiteral("2 %"));
        QCOMPARE(l.v().gesicht, Gesicht::Lachend);
        QVERIFY(!l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Eingabe);
        QCOMPARE(l.zusatz.schritte.last(), QStringLiteral("anfang"));

        l.zusatz.zurueckhalten = false;
        l.kurs.eingabeGeaendert(QStringLiteral("2 "));
        l.tippe(QStringLiteral("%"));
        QVERIFY(l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Weiter);
    }

    // The item is kept once its input is complete: its time, one wrong keystroke per slip, and per
    // expected character what came; keys typed after a slip and a backspace count nothing.
    void keepsTheFinishedItem()
    {
        Lauf l;
        l.welt.uhr = 100;
        l.bisAufgabe(0);
        l.welt.uhr = 112.5;
        l.tippe(QStringLiteral("Cp")); // "p" instead of "o": a slip
        l.tippe(QStringLiteral("x"));  // on after the slip: the same mistake
        l.kurs.eingabeGeaendert(QStringLiteral("C"));
        l.tippe(QStringLiteral("ompuer")); // "e" instead of "t": the second slip
        l.kurs.eingabeGeaendert(QStringLiteral("Compu"));
        QVERIFY(l.welt.ergebnisse.isEmpty());
        l.tippe(QStringLiteral("ter"));
        QCOMPARE(l.welt.ergebnisse.size(), 1);
        const pultino::Ergebnis& e = l.welt.ergebnisse.first();
        QCOMPARE(e.aufgabe, QStringLiteral("Computer"));
        QCOMPARE(e.dauer, 12.5);
        QCOMPARE(e.fehler, 2);
        const auto zaehlung = [&e](const char* erwartet, const char* getippt) {
            for (const pultino::Zeichenzaehlung& z : e.zeichen)
                if (z.erwartet == QString::fromUtf8(erwartet) && z.getippt == QString::fromUtf8(getippt))
                    return z.anzahl;
            return 0;
        };
        QCOMPARE(zaehlung("o", "p"), 1);
        QCOMPARE(zaehlung("t", "e"), 1);
        QCOMPARE(zaehlung("o", "o"), 1);
        QCOMPARE(zaehlung("e", "e"), 1); // "e" typed at its own place after the second slip
        QCOMPARE(zaehlung("t", "t"), 1);
        QCOMPARE(zaehlung("C", "C"), 1);

        // Only once per item, however often the complete input is checked again.
        l.kurs.eingabeGeaendert(QStringLiteral("Compute"));
        l.tippe(QStringLiteral("r"));
        QCOMPARE(l.welt.ergebnisse.size(), 1);
        // A solution the program wrote into the box (held back) is not typing and keeps nothing.
        l.kurs.weiter();
        l.zusatz.zurueckhalten = true;
        l.kurs.eingabeGeaendert(QStringLiteral("2 %"));
        QCOMPARE(l.welt.ergebnisse.size(), 1);
        l.zusatz.zurueckhalten = false;
        l.kurs.wiederholen();
        l.tippe(QStringLiteral("2 %"));
        QCOMPARE(l.welt.ergebnisse.size(), 2);
        QCOMPARE(l.welt.ergebnisse.last().fehler, 0);
        QCOMPARE(l.welt.ergebnisse.last().zeichen.size(), 3);
    }

    void runsToTheClosingMessage()
    {
        Lauf l;
        for (int i = 0; i < 3; ++i) {
            l.kurs.weiter();
            QCOMPARE(l.kurs.aufgabeNr(), i);
            QCOMPARE(l.v().restAnzahl, QStringLiteral("...noch ") + QString::number(2 - i));
            l.tippe(l.kurs.aufgabe().ziel);
            QVERIFY2(l.v().weiterSichtbar, qPrintable(QString::number(i)));
        }
        // Typing alone never ends the exercise, not even past the end of the last item.
        l.tippe(QStringLiteral(" und mehr"));
        QVERIFY(l.welt.calls.isEmpty());

        const Ansicht letzte = l.v();
        l.kurs.weiter();
        QCOMPARE(l.welt.calls, (QStringList{QStringLiteral("meldung[Auf Wiedersehen!]:Herzlichen Glückwunsch! Alle "
                                                           "Beispiele wurden richtig eingegeben!"),
                                            QStringLiteral("ende")}));
        // Nothing after the message: the last item stays as it was.
        QCOMPARE(l.v().vorlage, letzte.vorlage);
        QCOMPARE(l.v().eingabe, letzte.eingabe);
        QVERIFY(l.v().weiterSichtbar);
    }
};

QTEST_GUILESS_MAIN(GuidedInputRulesTest)
#include "test_guided_input_rules.moc"
