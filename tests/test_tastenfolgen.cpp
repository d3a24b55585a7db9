// The keys that type each character on a German keyboard, written down from the keyboard itself, against
// the key table the keyboard window lights its keys from. Every character that a learner types in one of
// the three typing programs must be in this list: a new item with a new sign fails here until someone
// has looked up its keys.
#include "normelo_rules.h"
#include "texlauf_texte.h"
#include "zeichora_rules.h"

#include <beispiele.h>
#include <guided_input/tastatur.h>

#include <QHash>
#include <QTest>

namespace {

// Character → the keys in words, one stroke after another.
QHash<QChar, QString> tastenVonDerTastatur()
{
    QHash<QChar, QString> t;
    const auto zeile = [&t](char16_t c, const char16_t* tasten) { t.insert(QChar(c), QString::fromUtf16(tasten)); };

    // Letters: small ones alone, capitals with the Shift key of the other hand.
    for (const char16_t c : u"qwertasdfgyxcvbzuiophjklnmäöü") {
        if (c == 0)
            break;
        const QString gross = QString(QChar(c)).toUpper();
        const bool links = QStringLiteral("QWERTASDFGYXCVB").contains(gross);
        t.insert(QChar(c), gross);
        t.insert(gross.at(0),
                 (links ? QStringLiteral("Umschalttaste rechts und ") : QStringLiteral("Umschalttaste links und ")) +
                     gross);
    }
    for (char16_t c = u'0'; c <= u'9'; ++c)
        t.insert(QChar(c), QString(QChar(c)));

    zeile(u' ', u"Leertaste");
    zeile(u'ß', u"ß");
    // The digit row with Shift: 1 to 5 are keys of the left hand, 6 to ß of the right.
    zeile(u'!', u"Umschalttaste rechts und 1");
    zeile(u'"', u"Umschalttaste rechts und 2");
    zeile(u'§', u"Umschalttaste rechts und 3");
    zeile(u'$', u"Umschalttaste rechts und 4");
    zeile(u'%', u"Umschalttaste rechts und 5");
    zeile(u'&', u"Umschalttaste links und 6");
    zeile(u'/', u"Umschalttaste links und 7");
    zeile(u'(', u"Umschalttaste links und 8");
    zeile(u')', u"Umschalttaste links und 9");
    zeile(u'=', u"Umschalttaste links und 0");
    zeile(u'?', u"Umschalttaste links und ß");
    zeile(u'°', u"Umschalttaste rechts und Zirkumflex");
    // The keys right of the letters and in the bottom row.
    zeile(u'+', u"Plus");
    zeile(u'*', u"Umschalttaste links und Plus");
    zeile(u'#', u"Raute");
    zeile(u'\'', u"Umschalttaste links und Raute");
    zeile(u'<', u"Kleiner-als");
    zeile(u'>', u"Umschalttaste rechts und Kleiner-als");
    zeile(u',', u"Komma");
    zeile(u';', u"Umschalttaste links und Komma");
    zeile(u'.', u"Punkt");
    zeile(u':', u"Umschalttaste links und Punkt");
    zeile(u'-', u"Minus");
    zeile(u'_', u"Umschalttaste links und Minus");
    // The signs at the bottom right of the caps, with Alt Gr.
    zeile(u'²', u"Alt Gr und 2");
    zeile(u'³', u"Alt Gr und 3");
    zeile(u'{', u"Alt Gr und 7");
    zeile(u'[', u"Alt Gr und 8");
    zeile(u']', u"Alt Gr und 9");
    zeile(u'}', u"Alt Gr und 0");
    zeile(u'\\', u"Alt Gr und ß");
    zeile(u'@', u"Alt Gr und Q");
    zeile(u'€', u"Alt Gr und E");
    zeile(u'~', u"Alt Gr und Plus");
    zeile(u'|', u"Alt Gr und Kleiner-als");
    zeile(u'µ', u"Alt Gr und M");
    zeile(u'–', u"Alt Gr und Minus");
    // Dead keys: their own sign comes with the space bar, but the acute accent's with the key twice (the
    // space bar after it gives an apostrophe); an accented letter with the letter.
    zeile(u'^', u"Zirkumflex, dann Leertaste");
    zeile(u'´', u"Akut, dann Akut");
    zeile(u'`', u"Umschalttaste links und Akut, dann Leertaste");
    zeile(u'é', u"Akut, dann E");
    zeile(u'É', u"Akut, dann Umschalttaste rechts und E");
    zeile(u'è', u"Umschalttaste links und Akut, dann E");
    zeile(u'ê', u"Zirkumflex, dann E");
    return t;
}

// Everything a learner types: the items of Zeichora, the solutions of Normelo, the texts of Texlauf.
QStringList alleZiele()
{
    QStringList ziele;
    for (const lehrstoff::Uebung uebung : lehrstoff::kAlleUebungen)
        for (const auto& aufgabe : lehrstoff::testing::beispiel(uebung))
            ziele << aufgabe.ziel;
    return ziele;
}

} // namespace

class TastenfolgenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTypedCharacterHasItsKeys()
    {
        const QHash<QChar, QString> erwartet = tastenVonDerTastatur();
        QString ohneEintrag;
        for (const QString& ziel : alleZiele()) {
            for (const QChar c : ziel) {
                if (!erwartet.contains(c) && !ohneEintrag.contains(c))
                    ohneEintrag += c;
            }
        }
        QVERIFY2(ohneEintrag.isEmpty(), qPrintable(QStringLiteral("no keys written down for „%1“").arg(ohneEintrag)));
    }

    void keysAsOnTheKeyboard()
    {
        const QHash<QChar, QString> erwartet = tastenVonDerTastatur();
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
            const auto folge = guided_input::tastenFuer(it.key());
            QVERIFY2(folge, qPrintable(QStringLiteral("no keys for „%1“").arg(it.key())));
            QCOMPARE(guided_input::inWorten(*folge), it.value());
        }
    }

    // The strokes themselves, for the signs a beginner looks for longest.
    void strokesOfTheHardSigns_data()
    {
        using enum guided_input::Taste;
        QTest::addColumn<QChar>("zeichen");
        QTest::addColumn<guided_input::Tastenfolge>("folge");
        QTest::newRow("a") << QChar(u'a') << guided_input::Tastenfolge{{A}};
        QTest::newRow("A: right Shift") << QChar(u'A') << guided_input::Tastenfolge{{UmschaltRechts, A}};
        QTest::newRow("@") << QChar(u'@') << guided_input::Tastenfolge{{AltGr, Q}};
        QTest::newRow("^: then space") << QChar(u'^') << guided_input::Tastenfolge{{Zirkumflex}, {Leertaste}};
        QTest::newRow("é: accent, then E") << QChar(u'é') << guided_input::Tastenfolge{{Akut}, {E}};
        QTest::newRow("€") << QChar(u'€') << guided_input::Tastenfolge{{AltGr, E}};
        QTest::newRow("µ") << QChar(u'µ') << guided_input::Tastenfolge{{AltGr, M}};
        QTest::newRow("|") << QChar(u'|') << guided_input::Tastenfolge{{AltGr, Kleiner}};
        QTest::newRow("backslash") << QChar(u'\\') << guided_input::Tastenfolge{{AltGr, Eszett}};
        QTest::newRow("~") << QChar(u'~') << guided_input::Tastenfolge{{AltGr, Plus}};
    }
    void strokesOfTheHardSigns()
    {
        QFETCH(QChar, zeichen);
        QFETCH(guided_input::Tastenfolge, folge);
        QCOMPARE(guided_input::tastenFuer(zeichen), std::optional(folge));
    }

    void noKeyForASignTheKeyboardLacks()
    {
        QVERIFY(!guided_input::tastenFuer(u'\n'));
        QVERIFY(!guided_input::tastenFuer(QChar(0x2026))); // the ellipsis
        QVERIFY(!guided_input::tastenFuer(u'ñ'));
    }
};

QTEST_GUILESS_MAIN(TastenfolgenTest)
#include "test_tastenfolgen.moc"
