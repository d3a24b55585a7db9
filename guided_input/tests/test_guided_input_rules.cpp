// The shared course of the three typing exercises, checked without a window over all three tables.
#include "normelo_rules.h"
#include "texlauf_rules.h"
#include "zeichora_rules.h"

#include <QTest>
#include <memory>

using guided_input::Ansicht;
using guided_input::FokusZiel;
using guided_input::Uebungsablauf;

namespace {

struct Lauf {
    explicit Lauf(const QString& programm)
    {
        guided_input::Aufrufe aufrufe{
            .meldung = [this](const QString& prompt,
                              const QString& title) { calls << QStringLiteral("meldung[%1]:%2").arg(title, prompt); },
            .beenden = [this] { calls << QStringLiteral("ende"); },
        };
        if (programm == u"Zeichora")
            ablauf = std::make_unique<zeichora::ZeichoraAblauf>(aufrufe);
        else if (programm == u"Normelo")
            ablauf = std::make_unique<normelo::NormeloAblauf>(aufrufe);
        else
            ablauf = std::make_unique<texlauf::TexlaufAblauf>(aufrufe, [this] { return uhr; });
        ablauf->Form_Load();
    }

    const Ansicht& v() const { return ablauf->ansicht(); }
    int n() const { return int(ablauf->aufgaben().size()); }
    QString ziel() const { return ablauf->aufgaben().at(ablauf->AufgabeNr()).ziel; }

    void bisAufgabe(int i)
    {
        while (ablauf->AufgabeNr() < i)
            ablauf->Naechste();
    }
    // As the user types: one change of the box per character.
    void tippe(const QString& text)
    {
        for (const QChar c : text)
            ablauf->Eingabe_Change(v().Eingabe_Text + c);
    }
    void loesche(int zeichen) { ablauf->Eingabe_Change(v().Eingabe_Text.chopped(zeichen)); }

    std::unique_ptr<Uebungsablauf> ablauf;
    QStringList calls;
    double uhr = 1000;
};

enum class Befund { Anfang, Falsch, Ganz };

void programme()
{
    QTest::addColumn<QString>("programm");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Zeichora") << QStringLiteral("Zeichora") << 31 << QStringLiteral("Tastatur kennen lernen");
    QTest::newRow("Normelo") << QStringLiteral("Normelo") << 24 << QStringLiteral("Übungen zur DIN 5008");
    QTest::newRow("Texlauf") << QStringLiteral("Texlauf") << 21 << QStringLiteral("Schreibtraining");
}

} // namespace

Q_DECLARE_METATYPE(Befund)

class UebungsablaufTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readyThenFirstItem_data() { programme(); }
    void readyThenFirstItem()
    {
        QFETCH(QString, programm);
        QFETCH(int, n);
        QFETCH(QString, titel);
        Lauf l(programm);
        QCOMPARE(l.n(), n);
        QCOMPARE(l.ablauf->AufgabeNr(), -1);
        QCOMPARE(l.v().Form1_Caption, titel);
        QCOMPARE(l.v().Command1_Caption, QStringLiteral("Start"));
        QVERIFY(l.v().Command1_Visible);
        QVERIFY(!l.v().Eingabe_Enabled);
        QVERIFY(!l.v().Lachen_Visible && !l.v().Trauer_Visible);
        QVERIFY(l.v().Anzahl_Caption.isEmpty());
        QVERIFY(!l.v().Label2_Visible);
        // Texlauf opens with its instruction; the other two with an empty box under theirs.
        QCOMPARE(l.v().Anzeige_Caption.isEmpty(), programm != u"Texlauf");

        l.ablauf->Naechste();
        QCOMPARE(l.ablauf->AufgabeNr(), 0);
        QCOMPARE(l.v().Anzeige_Caption, l.ablauf->aufgaben().at(0).anzeige);
        QCOMPARE(l.v().Anzahl_Caption, QStringLiteral("...noch %1").arg(n - 1));
        QCOMPARE(l.v().Command1_Caption, QStringLiteral("Weiter"));
        QVERIFY(!l.v().Command1_Visible);
        QVERIFY(l.v().Eingabe_Enabled);
        QVERIFY(l.v().Eingabe_Text.isEmpty());
        QCOMPARE(l.v().Fokus, FokusZiel::Eingabe);
        // The emptied box is checked at the first start too: the laughing face shows at once.
        QVERIFY(l.v().Lachen_Visible);
        QVERIFY(!l.v().Trauer_Visible);
        QCOMPARE(l.v().Eingabe_ForeColor, guided_input::kFensterText);
        QCOMPARE(l.v().Label2_Visible, programm == u"Zeichora");
        if (programm != u"Texlauf")
            QCOMPARE(l.v().Label1_Caption, l.ablauf->aufgaben().at(0).hinweis);
    }

    void checksTheWholeText_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("eingabe"); // %Z stands for the target
        QTest::addColumn<Befund>("befund");
        const auto row = [](const char* name, const char* programm, int item, const QString& eingabe, Befund b) {
            QTest::newRow(name) << QString::fromLatin1(programm) << item << eingabe << b;
        };
        row("Zeichora empty box", "Zeichora", 0, QString(), Befund::Anfang);
        row("Zeichora beginning", "Zeichora", 1, QStringLiteral("Comp"), Befund::Anfang);
        row("Zeichora small first letter", "Zeichora", 1, QStringLiteral("c"), Befund::Falsch);
        row("Zeichora case", "Zeichora", 1, QStringLiteral("COMPUTER"), Befund::Falsch);
        row("Zeichora trailing space", "Zeichora", 1, QStringLiteral("Computer "), Befund::Falsch);
        row("Zeichora missing space", "Zeichora", 3, QStringLiteral("1 -2"), Befund::Falsch);
        row("Zeichora target plus one", "Zeichora", 0, QStringLiteral("%Zx"), Befund::Falsch);
        row("Zeichora complete", "Zeichora", 1, QStringLiteral("Computer"), Befund::Ganz);
        row("Zeichora quotation marks", "Zeichora", 11, QStringLiteral("Er sagte: \"Komm her!\""), Befund::Ganz);
        row("Zeichora euro sign", "Zeichora", 9, QStringLiteral("67,89 €"), Befund::Ganz);
        row("Zeichora letter e for é", "Zeichora", 20, QStringLiteral("Rene"), Befund::Falsch);
        row("Normelo the task is not the target", "Normelo", 0, QStringLiteral("Schulze gegen Schmidt"),
            Befund::Falsch);
        row("Normelo case", "Normelo", 0, QStringLiteral("schulze"), Befund::Falsch);
        row("Normelo missing space", "Normelo", 0, QStringLiteral("Schulze ./.Schmidt"), Befund::Falsch);
        row("Normelo trailing space", "Normelo", 2, QStringLiteral("07:15 Uhr "), Befund::Falsch);
        row("Normelo target plus one", "Normelo", 23, QStringLiteral("%Z0"), Befund::Falsch);
        row("Normelo 4%ig", "Normelo", 13, QStringLiteral("4%ig"), Befund::Ganz);
        row("Normelo space before percent", "Normelo", 13, QStringLiteral("4 %ig"), Befund::Falsch);
        row("Normelo period times", "Normelo", 20, QStringLiteral("3 . 4 = 12"), Befund::Ganz);
        row("Normelo asterisk times", "Normelo", 20, QStringLiteral("3 * 4 = 12"), Befund::Falsch);
        row("Texlauf beginning", "Texlauf", 0, QStringLiteral("Das ist der erste"), Befund::Anfang);
        row("Texlauf case", "Texlauf", 0, QStringLiteral("das"), Befund::Falsch);
        row("Texlauf missing space", "Texlauf", 0, QStringLiteral("Das istder"), Befund::Falsch);
        row("Texlauf line break", "Texlauf", 0, QStringLiteral("Das ist der\n"), Befund::Falsch);
        row("Texlauf trailing space", "Texlauf", 0, QStringLiteral("%Z "), Befund::Falsch);
        row("Texlauf complete", "Texlauf", 0, QStringLiteral("%Z"), Befund::Ganz);
    }
    void checksTheWholeText()
    {
        QFETCH(QString, programm);
        QFETCH(int, item);
        QFETCH(QString, eingabe);
        QFETCH(Befund, befund);
        Lauf l(programm);
        l.bisAufgabe(item);
        eingabe.replace(QStringLiteral("%Z"), l.ziel());
        // Pasted as one change, so every row is judged on the text as a whole.
        l.ablauf->Eingabe_Change(QStringLiteral("x"));
        l.ablauf->Eingabe_Change(eingabe);
        QCOMPARE(l.v().Eingabe_Text, eingabe);
        const bool falsch = befund == Befund::Falsch;
        QCOMPARE(l.v().Trauer_Visible, falsch);
        QCOMPARE(l.v().Lachen_Visible, !falsch);
        QCOMPARE(l.v().Eingabe_ForeColor, falsch ? guided_input::kRot : guided_input::kFensterText);
        QCOMPARE(l.v().Command1_Visible, befund == Befund::Ganz);
        QCOMPARE(l.v().Fokus, befund == Befund::Ganz ? FokusZiel::Command1 : FokusZiel::Eingabe);
    }

    // Typed a character at a time: where the input first turns red (0 = never).
    void turnsRedAtTheFirstWrongCharacter_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("rotAb");
        QTest::newRow("Zeichora small c") << QStringLiteral("Zeichora") << 1 << QStringLiteral("computer") << 1;
        QTest::newRow("Zeichora 1-2 without spaces") << QStringLiteral("Zeichora") << 3 << QStringLiteral("1-2") << 2;
        QTest::newRow("Zeichora without quotation marks")
            << QStringLiteral("Zeichora") << 11 << QStringLiteral("Er sagte: Komm her!") << 11;
        QTest::newRow("Zeichora accents come with their letter")
            << QStringLiteral("Zeichora") << 20 << QStringLiteral("René, Dekolleté") << 0;
        QTest::newRow("Zeichora circumflex comes with the digit")
            << QStringLiteral("Zeichora") << 29 << QStringLiteral("^6") << 0;
        QTest::newRow("Normelo space before percent")
            << QStringLiteral("Normelo") << 13 << QStringLiteral("4 %ig") << 2;
        QTest::newRow("Texlauf Enter key") << QStringLiteral("Texlauf") << 0 << QStringLiteral("Das ist\n") << 8;
    }
    void turnsRedAtTheFirstWrongCharacter()
    {
        QFETCH(QString, programm);
        QFETCH(int, item);
        QFETCH(QString, getippt);
        QFETCH(int, rotAb);
        Lauf l(programm);
        l.bisAufgabe(item);
        int rot = 0;
        for (qsizetype i = 0; i < getippt.size() && rot == 0; ++i) {
            l.tippe(getippt.at(i));
            if (l.v().Trauer_Visible)
                rot = int(i + 1);
        }
        QCOMPARE(rot, rotAb);
        if (rotAb == 0) {
            QVERIFY(l.v().Lachen_Visible);
            QVERIFY(l.v().Command1_Visible);
        }
    }

    void weiterStaysUntilNextOrRepeat_data() { programme(); }
    void weiterStaysUntilNextOrRepeat()
    {
        QFETCH(QString, programm);
        QFETCH(int, n);
        Lauf l(programm);
        l.bisAufgabe(0);
        const QString ziel = l.ziel();
        l.tippe(ziel);
        QVERIFY(l.v().Command1_Visible);
        QCOMPARE(l.v().Fokus, FokusZiel::Command1);
        const int wechsel = l.v().Fokuswechsel;

        // The same text again is no change: no check, the focus stays where the user put it.
        l.ablauf->Eingabe_Change(ziel);
        QCOMPARE(l.v().Fokuswechsel, wechsel);

        // Spoilt after completion: red, sad, but "Weiter" stays.
        l.tippe(QStringLiteral("x"));
        QVERIFY(l.v().Trauer_Visible);
        QCOMPARE(l.v().Eingabe_ForeColor, guided_input::kRot);
        QVERIFY(l.v().Command1_Visible);
        l.ablauf->Eingabe_Change(QStringLiteral("völlig falsch"));
        QVERIFY(l.v().Command1_Visible);
        QCOMPARE(l.v().Fokuswechsel, wechsel);

        // Complete once more: "Weiter" takes the focus again.
        l.ablauf->Eingabe_Change(ziel);
        QCOMPARE(l.v().Fokuswechsel, wechsel + 1);
        QCOMPARE(l.v().Fokus, FokusZiel::Command1);

        l.ablauf->Eingabe_Change(QStringLiteral("falsch"));
        l.ablauf->Naechste();
        QCOMPARE(l.ablauf->AufgabeNr(), 1);
        QCOMPARE(l.v().Anzahl_Caption, QStringLiteral("...noch %1").arg(n - 2));
        QVERIFY(l.v().Eingabe_Text.isEmpty());
        QVERIFY(l.v().Lachen_Visible);
        QVERIFY(!l.v().Trauer_Visible);
        QVERIFY(!l.v().Command1_Visible);
        QCOMPARE(l.v().Fokus, FokusZiel::Eingabe);
    }

    void repeatKeepsTheItem_data() { programme(); }
    void repeatKeepsTheItem()
    {
        QFETCH(QString, programm);
        Lauf l(programm);

        // Before the first start there is no item: the button does nothing at all.
        const Ansicht vorher = l.v();
        l.ablauf->Wiederholen();
        QCOMPARE(l.ablauf->AufgabeNr(), -1);
        QCOMPARE(l.v().Fokuswechsel, vorher.Fokuswechsel);
        QCOMPARE(l.v().Eingabe_Enabled, false);
        QCOMPARE(l.v().Command1_Visible, true);
        QCOMPARE(l.v().Lachen_Visible, false);
        QCOMPARE(l.v().Form1_Caption, vorher.Form1_Caption);

        l.bisAufgabe(2);
        const Ansicht item = l.v();
        l.tippe(l.ziel() + QStringLiteral("!"));
        QVERIFY(l.v().Command1_Visible);
        QVERIFY(l.v().Trauer_Visible);
        l.ablauf->Wiederholen();
        QCOMPARE(l.ablauf->AufgabeNr(), 2);
        QVERIFY(l.v().Eingabe_Text.isEmpty());
        QVERIFY(l.v().Lachen_Visible);
        QVERIFY(!l.v().Command1_Visible);
        QCOMPARE(l.v().Fokus, FokusZiel::Eingabe);
        QCOMPARE(l.v().Anzeige_Caption, item.Anzeige_Caption);
        QCOMPARE(l.v().Label1_Caption, item.Label1_Caption);
        QCOMPARE(l.v().Anzahl_Caption, item.Anzahl_Caption);
    }

    void runsToTheClosingMessage_data() { programme(); }
    void runsToTheClosingMessage()
    {
        QFETCH(QString, programm);
        QFETCH(int, n);
        Lauf l(programm);
        for (int i = 0; i < n; ++i) {
            l.ablauf->Naechste();
            QCOMPARE(l.ablauf->AufgabeNr(), i);
            QCOMPARE(l.v().Anzahl_Caption, QStringLiteral("...noch ") + QString::number(n - 1 - i));
            l.tippe(l.ziel());
            QVERIFY2(l.v().Command1_Visible, qPrintable(QString::number(i)));
        }
        // Typing alone never ends the exercise, not even past the end of the last item.
        l.tippe(QStringLiteral(" und mehr"));
        QVERIFY(l.calls.isEmpty());
        QCOMPARE(l.v().Anzahl_Caption, QStringLiteral("...noch 0"));

        const Ansicht letzte = l.v();
        l.ablauf->Naechste();
        QCOMPARE(l.calls, (QStringList{QStringLiteral("meldung[Auf Wiedersehen!]:Herzlichen Glückwunsch! Alle "
                                                      "Beispiele wurden richtig eingegeben!"),
                                       QStringLiteral("ende")}));
        // Nothing after the message: the last item stays as it was.
        QCOMPARE(l.v().Anzeige_Caption, letzte.Anzeige_Caption);
        QCOMPARE(l.v().Eingabe_Text, letzte.Eingabe_Text);
        QCOMPARE(l.v().Command1_Visible, true);
    }
};

QTEST_GUILESS_MAIN(UebungsablaufTest)
#include "test_guided_input_rules.moc"
