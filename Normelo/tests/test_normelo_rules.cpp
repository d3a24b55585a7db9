// The DIN exercise: its table and the solution reveal with the flag that holds "Weiter" back.
#include "normelo_rules.h"

#include <text.h>

#include <QTest>

using guided_input::FokusZiel;
using normelo::NormeloAblauf;

namespace {

void tippe(NormeloAblauf& a, const QString& text)
{
    for (const QChar c : text)
        a.Eingabe_Change(a.ansicht().Eingabe_Text + c);
}

} // namespace

class NormeloRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsTaskSolutionAndHint()
    {
        const QStringList a = NormeloAblauf::aufgabenstellung();
        const QStringList l = NormeloAblauf::loesung();
        const QStringList h = NormeloAblauf::hinweis();
        QCOMPARE(a.size(), 24);
        QCOMPARE(l.size(), 24);
        QCOMPARE(h.size(), 24);
        for (int i = 0; i < 24; ++i) {
            QVERIFY2(a.at(i) != l.at(i), qPrintable(QString::number(i)));
            for (const QChar c : a.at(i) + l.at(i) + h.at(i))
                QVERIFY2(pultino::ansiCode(c) != '?', qPrintable(QStringLiteral("%1: %2").arg(i).arg(c)));
        }
        QCOMPARE(pultino::ansiCode(l.at(4).back()), 0x80);  // euro sign
        QCOMPARE(pultino::ansiCode(l.at(11).at(3)), 0xB0);  // degree sign
        QCOMPARE(pultino::ansiCode(l.at(15).back()), 0xB2); // squared
        QCOMPARE(l.at(5).left(2), QStringLiteral("§§"));
    }

    void revealBeforeStartDoesNothing()
    {
        NormeloAblauf a;
        a.Form_Load();
        const guided_input::Ansicht vorher = a.ansicht();
        a.Aufdecken();
        QCOMPARE(a.LoesungGezeigt(), 0);
        QVERIFY(a.ansicht().Eingabe_Text.isEmpty());
        QVERIFY(!a.ansicht().Eingabe_Enabled);
        QCOMPARE(a.ansicht().Fokuswechsel, vorher.Fokuswechsel);
        QVERIFY(!a.ansicht().Lachen_Visible && !a.ansicht().Trauer_Visible);
    }

    void revealThenRepeatThenType()
    {
        NormeloAblauf a;
        a.Form_Load();
        a.Naechste();
        QCOMPARE(a.ansicht().Anzeige_Caption, QStringLiteral("Schulze gegen Schmidt"));
        QCOMPARE(a.ansicht().Label1_Caption,
                 QStringLiteral("Als Zeichen für gegen wird im Rechtsverkehr ./. verwendet."));

        a.Aufdecken();
        QCOMPARE(a.LoesungGezeigt(), 1);
        QCOMPARE(a.ansicht().Eingabe_Text, QStringLiteral("Schulze ./. Schmidt"));
        QCOMPARE(a.ansicht().Eingabe_ForeColor, guided_input::kFensterText);
        QVERIFY(a.ansicht().Lachen_Visible);
        QVERIFY(!a.ansicht().Command1_Visible);
        QCOMPARE(a.ansicht().Fokus, FokusZiel::Command2);

        // Deleting the last character and typing it again does not clear the flag.
        a.Eingabe_Change(QStringLiteral("Schulze ./. Schmid"));
        tippe(a, QStringLiteral("t"));
        QVERIFY(!a.ansicht().Command1_Visible);
        QCOMPARE(a.LoesungGezeigt(), 1);

        a.Wiederholen();
        QCOMPARE(a.LoesungGezeigt(), 0);
        QVERIFY(a.ansicht().Eingabe_Text.isEmpty());
        QCOMPARE(a.ansicht().Fokus, FokusZiel::Eingabe);
        tippe(a, QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(a.ansicht().Command1_Visible);
        QCOMPARE(a.ansicht().Fokus, FokusZiel::Command1);
    }

    void flagOutlivesWeiter()
    {
        NormeloAblauf a;
        a.Form_Load();
        a.Naechste();
        tippe(a, QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(a.ansicht().Command1_Visible);

        // A reveal while "Weiter" is visible leaves it visible.
        a.Aufdecken();
        QVERIFY(a.ansicht().Command1_Visible);
        QCOMPARE(a.ansicht().Fokus, FokusZiel::Command2);

        a.Naechste();
        QCOMPARE(a.AufgabeNr(), 1);
        QCOMPARE(a.LoesungGezeigt(), 1);
        QCOMPARE(a.ansicht().Anzahl_Caption, QStringLiteral("...noch 22"));
        tippe(a, QStringLiteral("Aue - Annaberg"));
        QVERIFY(a.ansicht().Lachen_Visible);
        QVERIFY(!a.ansicht().Command1_Visible);

        a.Wiederholen();
        tippe(a, QStringLiteral("Aue - Annaberg"));
        QVERIFY(a.ansicht().Command1_Visible);
    }
};

QTEST_GUILESS_MAIN(NormeloRulesTest)
#include "test_normelo_rules.moc"
