// What the keyboard lights and says for an input against its target, with the lock state and layout
// variant in use, and which desktop layouts count as German.
#include <guided_input/tastatur.h>

#include <QTest>

using guided_input::Loesung;
using guided_input::naechsterSchritt;

// Registers Loesung as a Qt metatype; without it the data columns below cannot hold a Loesung and
// QFETCH cannot read it back.
Q_DECLARE_METATYPE(guided_input::Loesung)

class TastaturTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Input, target, lock state, variant and how much of the target may be shown → the keys lit, in words,
    // and what the line under the keyboard says.
    void nextKeysForTheInput_data()
    {
        // Columns in order: target, input so far, whether Caps Lock is on, layout variant (empty
        // for the default one), how much of the solution may be shown, then the expected key
        // description and the sentence.
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("feststell");
        QTest::addColumn<QString>("variante");
        QTest::addColumn<Loesung>("loesung");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("satz");
        // One target that needs a Shift letter, an umlaut key, a dead key and a digit; several
        // rows below reuse it at different points of the input.
        const QString kae = QStringLiteral("Kä^6");
        const Loesung vorlage = Loesung::Vorlage;
        QTest::newRow("empty: the first character")
            << kae << QString() << false << QString() << vorlage << QStringLiteral("Umschalttaste links und K")
            << QStringLiteral("Als Nächstes „K“: Umschalttaste links und K.");
        QTest::newRow("a beginning: the character after it")
            << kae << QStringLiteral("K") << false << QString() << vorlage << QStringLiteral("Ä")
            << QStringLiteral("Als Nächstes „ä“: Ä.");
        // With the default variant ^ is a dead key, so two strokes are named: Zirkumflex, then
        // Leertaste to make it appear on its own.
        QTest::newRow("dead key: both strokes in order")
            << kae << QStringLiteral("Kä") << false << QString() << vorlage
            << QStringLiteral("Zirkumflex, dann Leertaste")
            << QStringLiteral("Als Nächstes „^“: Zirkumflex, dann Leertaste.");
        // Counting goes from the first mismatch to the end of the input: "wiss" matches (4), the
        // input has 6 characters, so 2 must be deleted, not only the x.
        QTest::newRow("wrong: the way back first")
            << QStringLiteral("wissbegierig") << QStringLiteral("wissxb") << false << QString() << vorlage
            << QStringLiteral("Rücktaste")
            << QStringLiteral("Falsch getippt: Löschen Sie 2 Zeichen mit der Rücktaste.");
        // At index 2 "⁶" stands where "^" is expected; the input has 3 characters, so 3 − 2 = 1 to
        // delete.
        QTest::newRow("the superscript six a dead key makes is wrong")
            << kae << QStringLiteral("Kä⁶") << false << QString() << vorlage << QStringLiteral("Rücktaste")
            << QStringLiteral("Falsch getippt: Löschen Sie 1 Zeichen mit der Rücktaste.");
        // Input one character longer than the target counts as wrong too: only the trailing space
        // is deleted.
        QTest::newRow("past the end: the way back too")
            << kae << QStringLiteral("Kä^6 ") << false << QString() << vorlage << QStringLiteral("Rücktaste")
            << QStringLiteral("Falsch getippt: Löschen Sie 1 Zeichen mit der Rücktaste.");
        // "\n" sits at index 7 where a space is expected, giving 1 to delete, and the sentence
        // gains a note that lines wrap without Enter.
        QTest::newRow("a wrong Enter at a line's end")
            << QStringLiteral("Am Ende der Zeile") << QStringLiteral("Am Ende\n") << false << QString() << vorlage
            << QStringLiteral("Rücktaste")
            << QStringLiteral("Falsch getippt: Löschen Sie 1 Zeichen mit der Rücktaste. Die Zeilen brechen von selbst "
                              "um; die Eingabetaste braucht es dafür nicht.");
        // When input equals target, no keys are named, so the description is empty.
        QTest::newRow("complete: nothing lit")
            << kae << kae << false << QString() << vorlage << QString() << QStringLiteral("Alles richtig eingegeben.");

        // With a run of capitals ahead, the sentence adds that Caps Lock can be used instead.
        QTest::newRow("a run of capitals: Caps Lock offered")
            << QStringLiteral("UNESCO") << QString() << false << QString() << vorlage
            << QStringLiteral("Umschalttaste links und U")
            << QStringLiteral("Als Nächstes „U“: Umschalttaste links und U. Für mehrere Großbuchstaben können Sie "
                              "auch die Feststelltaste einschalten.");
        // With Caps Lock on, a capital takes no Shift and the sentence says the lock is on.
        QTest::newRow("Caps Lock on: a capital without Shift")
            << QStringLiteral("UNESCO") << QStringLiteral("U") << true << QString() << vorlage << QStringLiteral("N")
            << QStringLiteral("Als Nächstes „N“: N – die Feststelltaste ist eingeschaltet.");
        // With Caps Lock on, the small ä needs Shift instead.
        QTest::newRow("Caps Lock on: a small letter with Shift")
            << QStringLiteral("Kä") << QStringLiteral("K") << true << QString() << vorlage
            << QStringLiteral("Umschalttaste links und Ä")
            << QStringLiteral("Als Nächstes „ä“: Umschalttaste links und Ä – die Feststelltaste ist eingeschaltet.");
        // A digit is unaffected by Caps Lock, so here the sentence has no Caps Lock suffix.
        QTest::newRow("Caps Lock on: a digit as ever") << kae << QStringLiteral("Kä^") << true << QString() << vorlage
                                                       << QStringLiteral("6") << QStringLiteral("Als Nächstes „6“: 6.");
        // The capital É is made with the Akut dead key and then E, with no Shift while Caps Lock
        // is on.
        QTest::newRow("Caps Lock on: the accented capital without Shift")
            << QStringLiteral("É") << QString() << true << QString() << vorlage << QStringLiteral("Akut, dann E")
            << QStringLiteral("Als Nächstes „É“: Akut, dann E – die Feststelltaste ist eingeschaltet.");

        // With the nodeadkeys variant ^ takes one stroke, and the sentence says the character
        // appears at once.
        QTest::newRow("without dead keys: ^ at once")
            << kae << QStringLiteral("Kä") << false << QStringLiteral("nodeadkeys") << vorlage
            << QStringLiteral("Zirkumflex")
            << QStringLiteral("Als Nächstes „^“: Zirkumflex (auf Ihrer Tastatur kommt das Zeichen sofort).");
        QTest::newRow("without dead keys: ´ at once")
            << QStringLiteral("´") << QString() << false << QStringLiteral("nodeadkeys") << vorlage
            << QStringLiteral("Akut")
            << QStringLiteral("Als Nächstes „´“: Akut (auf Ihrer Tastatur kommt das Zeichen sofort).");
        // The key description is empty because the variant has no é; the sentence names the
        // variant in German and says to switch the computer's keyboard setting to German.
        QTest::newRow("a sign the variant cannot type")
            << QStringLiteral("René") << QStringLiteral("Ren") << false << QStringLiteral("nodeadkeys") << vorlage
            << QString()
            << QStringLiteral("Als Nächstes „é“: Dieses Zeichen gibt es mit Ihrer Tastatureinstellung „Deutsch (ohne "
                              "Akzenttasten)“ nicht. Stellen Sie in den Einstellungen Ihres Rechners unter „Tastatur“ "
                              "„Deutsch“ ein.");
        // The default layout has no key for "…", so no keys are named.
        QTest::newRow("a sign no key has")
            << QStringLiteral("a…") << QStringLiteral("a") << false << QString() << vorlage << QString()
            << QStringLiteral("Als Nächstes „…“: Das Zeichen hat keine eigene Taste.");

        // A target with "./." used by the rows on showing the solution.
        const QString schulze = QStringLiteral("Schulze ./. Schmidt");
        // Hidden solution and correct input so far: no key is named and the user is pointed to
        // "?".
        QTest::newRow("solution hidden: nothing of it lit")
            << schulze << QStringLiteral("Schulze ") << false << QString() << Loesung::Verborgen << QString()
            << QStringLiteral("Tippen Sie die Schreibweise nach der Regel ein. Mit „?“ sehen Sie die Lösung.");
        // Even with the solution hidden, the way back is given, since deleting reveals nothing of
        // the target.
        QTest::newRow("solution hidden, input wrong: the way back all the same")
            << schulze << QStringLiteral("Schulze g") << false << QString() << Loesung::Verborgen
            << QStringLiteral("Rücktaste")
            << QStringLiteral("Falsch getippt: Löschen Sie 1 Zeichen mit der Rücktaste.");
        // Once the solution has been shown, the next step is to repeat the input rather than to
        // press a key.
        QTest::newRow("solution shown after ?: the next step")
            << schulze << schulze << false << QString() << Loesung::Aufgedeckt << QString()
            << QStringLiteral("Klicken Sie auf „Eingabe wiederholen“ und tippen Sie die Lösung ab.");
        // After repeating, with Vorlage again, the next key is named as usual: the "." after
        // "Schulze ".
        QTest::newRow("solution seen, input repeated: key by key")
            << schulze << QStringLiteral("Schulze ") << false << QString() << vorlage << QStringLiteral("Punkt")
            << QStringLiteral("Als Nächstes „.“: Punkt.");
    }
    void nextKeysForTheInput()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, eingabe);
        QFETCH(bool, feststell);
        QFETCH(QString, variante);
        QFETCH(Loesung, loesung);
        QFETCH(QString, tasten);
        QFETCH(QString, satz);
        // Designated initializers; the layout field is left at its default, so only variant and
        // lock state vary.
        const guided_input::Tastaturlage lage{.variante = variante, .feststelltaste = feststell};
        // The step holds the key sequence, its description and the sentence.
        const auto schritt = naechsterSchritt(ziel, eingabe, lage, loesung);
        // Both checks use the same expected text, so the stored description must agree with the
        // key sequence put into words by inWorten.
        QCOMPARE(schritt.beschreibung, tasten);
        QCOMPARE(guided_input::inWorten(schritt.folge), tasten);
        QCOMPARE(schritt.satz, satz);
    }

    // What is said after a wrong key: the way back, then the expected keys, but none of a hidden solution.
    void wayBackInWords_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<Loesung>("loesung");
        QTest::addColumn<QString>("gesagt");
        const QString schulze = QStringLiteral("Schulze ./. Schmidt");
        QTest::newRow("input right so far: nothing")
            << QStringLiteral("Computer") << QStringLiteral("Co") << Loesung::Vorlage << QString();
        // "cx" differs from "Computer" at index 0 and has 2 characters, so 2 are deleted; then the
        // keys for C follow, with the right Shift key here where K and U use the left one.
        QTest::newRow("wrong capital: delete one, then Shift and C")
            << QStringLiteral("Computer") << QStringLiteral("cx") << Loesung::Vorlage
            << QStringLiteral("Löschen Sie 2 Zeichen mit der Rücktaste. Dann Umschalttaste rechts und C.");
        // "-" sits at index 8 where "." is expected, leaving 1 to delete, and nothing of the
        // hidden target follows.
        QTest::newRow("hidden solution: the way back only")
            << schulze << QStringLiteral("Schulze -") << Loesung::Verborgen
            << QStringLiteral("Löschen Sie 1 Zeichen mit der Rücktaste.");
    }
    void wayBackInWords()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, eingabe);
        QFETCH(Loesung, loesung);
        QFETCH(QString, gesagt);
        // The empty braces give a default layout state, so only target, input and solution mode
        // matter.
        QCOMPARE(guided_input::wegZurueckInWorten(ziel, eingabe, {}, loesung), gesagt);
    }

    // The notice follows the layout and its variant; the German layout as the picture shows it needs none.
    void noticeForTheLayoutInUse()
    {
        using guided_input::belegungsHinweis;
        // A default layout state, the German layout the picture shows, gives no notice at all.
        QCOMPARE(belegungsHinweis({}), QString());
        QVERIFY(belegungsHinweis({.belegung = QStringLiteral("us")}).contains(QStringLiteral("Englisch (USA)")));
        // Variant alone, with the layout left empty, is named as German without dead keys and told
        // that characters come at once.
        const QString ohne = belegungsHinweis({.variante = QStringLiteral("nodeadkeys")});
        QVERIFY(ohne.contains(QStringLiteral("„Deutsch (ohne Akzenttasten)“")));
        QVERIFY(ohne.contains(QStringLiteral("sofort")));
        // Layout and variant are named together in one German name.
        QVERIFY(belegungsHinweis({.belegung = QStringLiteral("at"), .variante = QStringLiteral("nodeadkeys")})
                    .contains(QStringLiteral("„Deutsch (Österreich, ohne Akzenttasten)“")));
    }

    void germanLayouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("deutsch");
        // Only de and at count as German here; Swiss German does not.
        QTest::newRow("German") << QStringLiteral("de") << true;
        QTest::newRow("Austrian German") << QStringLiteral("at") << true;
        QTest::newRow("Swiss German") << QStringLiteral("ch") << false;
        QTest::newRow("English (US)") << QStringLiteral("us") << false;
    }
    void germanLayouts()
    {
        QFETCH(QString, layout);
        QFETCH(bool, deutsch);
        QCOMPARE(guided_input::istDeutscheBelegung(layout), deutsch);
    }

    void noticeNamesTheLayoutInGerman()
    {
        // The notice for a foreign layout names it in German and mentions umlauts.
        const QString us = guided_input::hinweisFremdeBelegung(QStringLiteral("us"));
        QVERIFY(us.contains(QStringLiteral("Englisch (USA)")));
        QVERIFY(us.contains(QStringLiteral("Umlaute")));
        // A layout without a German name is named by its code.
        QVERIFY(guided_input::hinweisFremdeBelegung(QStringLiteral("sk")).contains(QStringLiteral("„sk“")));
    }
};

// Runs the tests with a core application and no widgets; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TastaturTest)
#include "test_tastatur.moc"
