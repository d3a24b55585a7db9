// The DIN exercise: its table, and the solution reveal with the flag that holds "Weiter" back.
#include "normelo_rules.h"

#include <beispiele.h>
#include <pultino/core/text.h>

#include <QTest>

using guided_input::FokusZiel;
using guided_input::Gesicht;
using normelo::NormeloUebung;

namespace {

void tippe(NormeloUebung& u, const QString& text)
{
    for (const QChar c : text)
        u.kurs().eingabeGeaendert(u.kurs().ansicht().eingabe + c);
}

} // namespace

class NormeloRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsTaskSolutionAndHint()
    {
        const QList<guided_input::Aufgabe> t = lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo);
        QCOMPARE(t.size(), 24);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const guided_input::Aufgabe& z = t.at(i);
            QVERIFY2(!z.vorlage.isEmpty() && !z.ziel.isEmpty() && !z.hinweis.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(z.vorlage != z.ziel, qPrintable(QString::number(i)));
            for (const QChar c : z.vorlage + z.ziel + z.hinweis)
                QVERIFY2(pultino::ansiCode(c) != '?', qPrintable(QStringLiteral("%1: %2").arg(i).arg(c)));
        }
        QCOMPARE(pultino::ansiCode(t.at(4).ziel.back()), 0x80);  // euro sign
        QCOMPARE(pultino::ansiCode(t.at(11).ziel.at(3)), 0xB0);  // degree sign
        QCOMPARE(pultino::ansiCode(t.at(15).ziel.back()), 0xB2); // squared
        QCOMPARE(t.at(5).ziel.left(2), QStringLiteral("§§"));
    }

    // The task is shown, the solution is what counts, and the instruction stands until the first task.
    void comparesWithTheHiddenSolution_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<bool>("falsch");
        QTest::newRow("the task is not the target") << 0 << QStringLiteral("Schulze gegen Schmidt") << false << true;
        QTest::newRow("missing space") << 0 << QStringLiteral("Schulze ./.Schmidt") << false << true;
        QTest::newRow("trailing space") << 2 << QStringLiteral("07:15 Uhr ") << false << true;
        QTest::newRow("4%ig") << 13 << QStringLiteral("4%ig") << true << false;
        QTest::newRow("space before percent") << 13 << QStringLiteral("4 %ig") << false << true;
        QTest::newRow("period times") << 20 << QStringLiteral("3 . 4 = 12") << true << false;
        QTest::newRow("asterisk times") << 20 << QStringLiteral("3 * 4 = 12") << false << true;
    }
    void comparesWithTheHiddenSolution()
    {
        QFETCH(int, item);
        QFETCH(QString, eingabe);
        QFETCH(bool, weiter);
        QFETCH(bool, falsch);
        NormeloUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo)};
        QCOMPARE(u.kurs().ansicht().hinweis, NormeloUebung::anleitung());
        while (u.kurs().aufgabeNr() < item)
            u.kurs().weiter();
        QCOMPARE(u.kurs().ansicht().vorlage, lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo).at(item).vorlage);
        QCOMPARE(u.kurs().ansicht().hinweis, lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo).at(item).hinweis);
        QCOMPARE(u.kurs().ansicht().restAnzahl, QStringLiteral("...noch %1").arg(23 - item));
        u.kurs().eingabeGeaendert(eingabe);
        QCOMPARE(u.kurs().ansicht().weiterSichtbar, weiter);
        QCOMPARE(u.kurs().ansicht().gesicht, falsch ? Gesicht::Traurig : Gesicht::Lachend);
    }

    void revealThenRepeatThenType()
    {
        NormeloUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo)};
        u.loesungZeigen();
        QVERIFY(u.kurs().ansicht().eingabe.isEmpty());
        QVERIFY(!u.kurs().ansicht().eingabeBereit);

        u.kurs().weiter();
        u.loesungZeigen();
        QCOMPARE(u.kurs().ansicht().eingabe, QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(!u.kurs().ansicht().eingabeFalsch);
        QCOMPARE(u.kurs().ansicht().gesicht, Gesicht::Lachend);
        QVERIFY(!u.kurs().ansicht().weiterSichtbar);
        QCOMPARE(u.kurs().ansicht().fokus, FokusZiel::Wiederholen);

        u.kurs().wiederholen();
        QVERIFY(u.kurs().ansicht().eingabe.isEmpty());
        tippe(u, QStringLiteral("Schulze ./. Schmidt"));
        QVERIFY(u.kurs().ansicht().weiterSichtbar);
        QCOMPARE(u.kurs().ansicht().fokus, FokusZiel::Weiter);
    }

    // The revealed solution stands in the box as right, but "Weiter" waits until the learner has
    // repeated the input and typed it, also on the next item.
    void revealHoldsWeiterBackUntilRepeat()
    {
        NormeloUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo)};
        u.loesungZeigen();
        QVERIFY(!u.loesungGezeigt());

        u.kurs().weiter();
        u.kurs().weiter();
        u.loesungZeigen();
        QVERIFY(u.loesungGezeigt());
        QCOMPARE(u.kurs().ansicht().eingabe, QStringLiteral("Aue - Annaberg"));
        // Deleting the last character and typing it again does not clear the flag.
        u.kurs().eingabeGeaendert(QStringLiteral("Aue - Annaber"));
        tippe(u, QStringLiteral("g"));
        QVERIFY(!u.kurs().ansicht().weiterSichtbar);

        // "Weiter" does not clear it either: the next item's solution typed right shows no "Weiter".
        u.kurs().weiter();
        tippe(u, QStringLiteral("07:15 Uhr"));
        QVERIFY(u.loesungGezeigt());
        QVERIFY(!u.kurs().ansicht().weiterSichtbar);
        u.kurs().wiederholen();
        QVERIFY(!u.loesungGezeigt());
        tippe(u, QStringLiteral("07:15 Uhr"));
        QVERIFY(u.kurs().ansicht().weiterSichtbar);

        // A reveal while "Weiter" is visible leaves it visible.
        u.loesungZeigen();
        QVERIFY(u.kurs().ansicht().weiterSichtbar);
    }

    // The keyboard keeps the solution to itself until "?"; after it the learner repeats and is guided
    // key by key, until the next task, whose solution is hidden again.
    void keyboardShowsTheSolutionOnlyAfterTheReveal()
    {
        using guided_input::Loesung;
        NormeloUebung u{lehrstoff::testing::beispiel(lehrstoff::Uebung::Normelo)};
        u.kurs().weiter();
        QCOMPARE(u.tastaturLoesung(), Loesung::Verborgen);
        u.loesungZeigen();
        QCOMPARE(u.tastaturLoesung(), Loesung::Aufgedeckt);
        u.kurs().wiederholen();
        QCOMPARE(u.tastaturLoesung(), Loesung::Vorlage);
        tippe(u, u.kurs().aufgabe().ziel);
        u.kurs().weiter();
        QCOMPARE(u.tastaturLoesung(), Loesung::Verborgen);
    }
};

QTEST_GUILESS_MAIN(NormeloRulesTest)
#include "test_normelo_rules.moc"
