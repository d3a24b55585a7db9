// The course of a guided input exercise, without a window, over a small course of its own.
#include <guided_input/guided_input_rules.h>

#include <aussenwelt_protokoll.h>

#include <QTest>

using guided_input::Ansicht;
using guided_input::Befund;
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
struct Protokoll : guided_input::Zusatz {
    void aufgabeBegonnen(const guided_input::Aufgabe& aufgabe) override
    {
        schritte << QStringLiteral("begonnen ") + aufgabe.ziel;
    }
    void geprueft(Befund befund) override
    {
        schritte << (befund == Befund::Falsch         ? QStringLiteral("falsch")
                     : befund == Befund::Vollstaendig ? QStringLiteral("vollstaendig")
                                                      : QStringLiteral("anfang"));
    }
    void wiederholt() override { schritte << QStringLiteral("wiederholt"); }
    QStringList schritte;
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

    Protokoll zusatz;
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
        QCOMPARE(l.v().eingabeFarbe, pultino::colors::kWindowText);
        // The additions hear of the check, then of the new item.
        QCOMPARE(l.zusatz.schritte, (QStringList{QStringLiteral("anfang"), QStringLiteral("begonnen Computer")}));
    }

    void checksTheWholeText_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<Befund>("befund");
        QTest::newRow("empty box") << 0 << QString() << Befund::Anfang;
        QTest::newRow("beginning") << 0 << QStringLiteral("Comp") << Befund::Anfang;
        QTest::newRow("small first letter") << 0 << QStringLiteral("c") << Befund::Falsch;
        QTest::newRow("case") << 0 << QStringLiteral("COMPUTER") << Befund::Falsch;
        QTest::newRow("trailing space") << 0 << QStringLiteral("Computer ") << Befund::Falsch;
        QTest::newRow("line break") << 0 << QStringLiteral("Comp\n") << Befund::Falsch;
        QTest::newRow("complete") << 0 << QStringLiteral("Computer") << Befund::Vollstaendig;
        QTest::newRow("the shown text is not the target") << 1 << QStringLiteral("zwei Prozent") << Befund::Falsch;
        QTest::newRow("missing space") << 1 << QStringLiteral("2%") << Befund::Falsch;
        QTest::newRow("no-break space") << 1 << QStringLiteral("2\u00A0%") << Befund::Falsch;
        QTest::newRow("target plus one") << 1 << QStringLiteral("2 %x") << Befund::Falsch;
        QTest::newRow("solution") << 1 << QStringLiteral("2 %") << Befund::Vollstaendig;
        QTest::newRow("quotation marks") << 2 << QStringLiteral("Er sagte: \"Ja\"") << Befund::Vollstaendig;
        QTest::newRow("typographic quotation marks") << 2 << QStringLiteral("Er sagte: „Ja“") << Befund::Falsch;
    }
    void checksTheWholeText()
    {
        QFETCH(int, item);
        QFETCH(QString, eingabe);
        QFETCH(Befund, befund);
        Lauf l;
        l.bisAufgabe(item);
        // Pasted as one change, so every row is judged on the text as a whole.
        l.kurs.eingabeGeaendert(QStringLiteral("x"));
        l.zusatz.schritte.clear();
        l.kurs.eingabeGeaendert(eingabe);
        QCOMPARE(l.v().eingabe, eingabe);
        const bool falsch = befund == Befund::Falsch;
        QCOMPARE(l.v().gesicht, falsch ? Gesicht::Traurig : Gesicht::Lachend);
        QCOMPARE(l.v().eingabeFarbe, falsch ? pultino::colors::kRed : pultino::colors::kWindowText);
        QCOMPARE(l.v().weiterSichtbar, befund == Befund::Vollstaendig);
        QCOMPARE(l.v().fokus, befund == Befund::Vollstaendig ? FokusZiel::Weiter : FokusZiel::Eingabe);
        QCOMPARE(l.zusatz.schritte.size(), 1);
        QCOMPARE(l.zusatz.schritte.first(), falsch                           ? QStringLiteral("falsch")
                                            : befund == Befund::Vollstaendig ? QStringLiteral("vollstaendig")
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
        QCOMPARE(l.v().eingabeFarbe, pultino::colors::kRed);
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

    // The revealed solution stands in the box as right, but "Weiter" waits until the learner has
    // repeated the input and typed it, also on the next item.
    void revealHoldsWeiterBackUntilRepeat()
    {
        Lauf l;
        l.kurs.loesungZeigen();
        QVERIFY(!l.kurs.loesungGezeigt());
        QVERIFY(l.v().eingabe.isEmpty());

        l.bisAufgabe(1);
        l.kurs.loesungZeigen();
        QVERIFY(l.kurs.loesungGezeigt());
        QCOMPARE(l.v().eingabe, QStringLiteral("2 %"));
        QCOMPARE(l.v().gesicht, Gesicht::Lachend);
        QVERIFY(!l.v().weiterSichtbar);
        QCOMPARE(l.v().fokus, FokusZiel::Wiederholen);
        // Deleting the last character and typing it again does not clear the flag.
        l.kurs.eingabeGeaendert(QStringLiteral("2 "));
        l.tippe(QStringLiteral("%"));
        QVERIFY(!l.v().weiterSichtbar);

        // "Weiter" does not clear it either: the next item's solution typed right shows no "Weiter".
        l.kurs.weiter();
        l.tippe(l.kurs.aufgabe().ziel);
        QVERIFY(l.kurs.loesungGezeigt());
        QVERIFY(!l.v().weiterSichtbar);
        l.kurs.wiederholen();
        QVERIFY(!l.kurs.loesungGezeigt());
        l.tippe(l.kurs.aufgabe().ziel);
        QVERIFY(l.v().weiterSichtbar);

        // A reveal while "Weiter" is visible leaves it visible.
        l.kurs.loesungZeigen();
        QVERIFY(l.v().weiterSichtbar);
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
