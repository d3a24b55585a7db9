// The 21 texts of the sample Texlauf.txt, checked against figures written down independently of them:
// for each text its length, its capitals, the other characters that need Shift or AltGr, the characters
// above the ASCII range and the keystroke count the program shows for it. Whoever rewords a text has to
// keep these figures, and the wording has to keep the rules a learner relies on.
#include "texlauf_rules.h"
#include "texlauf_texte.h"

#include <beispiele.h>

#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using Zaehlung = QMap<QChar, int>;

namespace {

Zaehlung z(std::initializer_list<std::pair<char16_t, int>> l)
{
    Zaehlung m;
    for (const auto& [c, n] : l)
        m.insert(QChar(c), n);
    return m;
}

QStringList beispielTexte()
{
    QStringList texte;
    for (const guided_input::Aufgabe& a : lehrstoff::testing::beispiel(lehrstoff::Uebung::Texlauf))
        texte << a.ziel;
    return texte;
}

bool istGrossbuchstabe(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

class TexlaufTexteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresOfEachText_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<int>("grossbuchstaben");
        QTest::addColumn<Zaehlung>("zweitasten"); // characters other than A to Z that count two keystrokes
        QTest::addColumn<QString>("ueber127");    // each character above the ASCII range, once
        QTest::addColumn<int>("anschlaege");

        const auto row = [](int nr, const char* thema, int zeichen, int gross, const Zaehlung& zwei,
                            const QString& hoch, int ansch) {
            QTest::addRow("%d %s: %d characters, %d keystrokes", nr, thema, zeichen, ansch)
                << nr << zeichen << gross << zwei << hoch << ansch;
        };
        row(0, "how the exercise works", 293, 23, z({{u'!', 2}, {u'"', 2}}), QStringLiteral("ä"), 320);
        row(1, "why typing without errors", 309, 16, {}, QStringLiteral("ü"), 325);
        row(2, "levels of the keyboard", 323, 20, {}, QStringLiteral("äöü"), 343);
        row(3, "second level, Shift", 333, 18, z({{u'(', 3}, {u')', 3}, {u'%', 1}, {u'$', 1}}), QStringLiteral("ß§ä"),
            359);
        row(4, "Caps Lock", 320, 13, z({{u'[', 1}, {u']', 1}, {u'(', 1}, {u')', 1}, {u'!', 1}}), QStringLiteral("ßöü"),
            338);
        row(5, "trouble with Caps Lock", 347, 17, z({{u'[', 1}, {u']', 1}}), QStringLiteral("äü"), 366);
        row(6, "third level, AltGr", 349, 23, z({{u'[', 1}, {u']', 1}, {u'@', 1}, {u'(', 1}, {u')', 1}}),
            QStringLiteral("öü"), 377);
        row(7, "Ctrl and Alt", 335, 21, z({{u'[', 3}, {u']', 3}, {u'(', 1}, {u')', 1}}), QStringLiteral("öü"), 364);
        row(8, "Enter", 296, 23, {}, QStringLiteral("ßü"), 319);
        row(9, "Esc", 302, 18, z({{u'[', 2}, {u']', 2}, {u'(', 1}, {u')', 1}, {u'=', 1}, {u'"', 2}}),
            QStringLiteral("ä"), 329);
        row(10, "function keys", 323, 24, z({{u'(', 1}, {u')', 1}, {u'[', 1}, {u']', 1}}), QString(), 351);
        row(11, "Tab", 334, 17, z({{u'\'', 1}}), QStringLiteral("äöü"), 352);
        row(12, "Backspace and Del", 352, 19, z({{u'(', 2}, {u')', 2}, {u':', 2}, {u'[', 1}, {u']', 1}}),
            QStringLiteral("äöü"), 379);
        row(13, "Insert", 329, 18, z({{u'[', 2}, {u']', 2}, {u'(', 1}, {u')', 1}, {u':', 1}}), QStringLiteral("ßäüÜ"),
            354);
        row(14, "Page Up and Page Down", 333, 15, {}, QStringLiteral("ö"), 348);
        row(15, "Home and End", 265, 16, z({{u'[', 6}, {u']', 6}}), QString(), 293);
        row(16, "cursor keys", 319, 14, {}, QStringLiteral("öü"), 333);
        row(17, "cursor keys with Ctrl", 323, 15, z({{u'[', 1}, {u']', 1}}), QStringLiteral("öü"), 340);
        row(18, "numeric keypad", 334, 15, {}, QStringLiteral("öü"), 349);
        row(19, "keypad without Num", 339, 14, {}, QStringLiteral("öü"), 353);
        row(20, "spelling and DIN 5008", 343, 20, z({{u'(', 1}, {u')', 1}}), QStringLiteral("äü"), 365);
    }
    void figuresOfEachText()
    {
        QFETCH(int, nr);
        QFETCH(int, zeichen);
        QFETCH(int, grossbuchstaben);
        QFETCH(Zaehlung, zweitasten);
        QFETCH(QString, ueber127);
        QFETCH(int, anschlaege);

        // The row itself must add up: one keystroke per character, one more per capital and per
        // other two-keystroke character.
        int weitere = 0;
        for (const int n : zweitasten)
            weitere += n;
        QCOMPARE(zeichen + grossbuchstaben + weitere, anschlaege);

        const QStringList texte = beispielTexte();
        QCOMPARE(texte.size(), 21);
        const QString text = texte.at(nr);
        QCOMPARE(text.size(), zeichen);

        int gross = 0;
        Zaehlung zwei;
        QString hoch;
        QString unerwartet;
        for (const QChar c : text) {
            if (istGrossbuchstabe(c))
                ++gross;
            else if (zweitasten.contains(c))
                ++zwei[c];
            else if (c.unicode() > 127) {
                if (!hoch.contains(c))
                    hoch += c;
            } else if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && !QStringLiteral(" ,.-").contains(c))
                unerwartet += c;
        }
        QCOMPARE(gross, grossbuchstaben);
        QCOMPARE(zwei, zweitasten);
        std::sort(hoch.begin(), hoch.end());
        std::sort(ueber127.begin(), ueber127.end());
        QCOMPARE(hoch, ueber127);
        // Everything else is small letters, digits, spaces, commas, periods and hyphens: no line break,
        // no sign the row does not name.
        QCOMPARE(unerwartet, QString());

        QCOMPARE(texlauf::TexlaufUebung::anschlaegeVon(text), anschlaege);
    }

    void textsReadAsALearnerTypesThem()
    {
        // The keys as the hints of the keyboard exercise and the key caps of a German keyboard name them.
        const QStringList tastenNamen{QStringLiteral("Alt Gr"),        QStringLiteral("Alt"),  QStringLiteral("Strg"),
                                      QStringLiteral("Esc"),           QStringLiteral("F1"),   QStringLiteral("Entf"),
                                      QStringLiteral("Einfg"),         QStringLiteral("Pos1"), QStringLiteral("Ende"),
                                      QStringLiteral("Feststelltaste")};
        const QRegularExpression taste(QStringLiteral("\\[([^\\]]*)\\]"));
        const QRegularExpression leerzeichenVorSatzzeichen(QStringLiteral(" [,.!?:;)]"));

        const QStringList texte = beispielTexte();
        for (int nr = 0; nr < texte.size(); ++nr) {
            const QString& text = texte.at(nr);
            const QByteArray wo = "text " + QByteArray::number(nr);
            // A space the learner cannot see at either end, or a doubled one, is a trap.
            QVERIFY2(!text.startsWith(u' ') && !text.endsWith(u' '), wo);
            QVERIFY2(!text.contains(QStringLiteral("  ")), wo);
            QVERIFY2(text.endsWith(u'.') || text.endsWith(u'!'), wo);
            QVERIFY2(!leerzeichenVorSatzzeichen.match(text).hasMatch(), wo);
            for (const auto& m : taste.globalMatch(text))
                QVERIFY2(tastenNamen.contains(m.captured(1)), wo + ": [" + m.captured(1).toUtf8() + "]");
            // Written apart everywhere, as on the hints, and the paragraph sign's name as the DIN
            // exercise writes it.
            QVERIFY2(!text.contains(QStringLiteral("AltGr")), wo);
            QVERIFY2(!text.contains(QStringLiteral("Paragraf")), wo);
        }
        QVERIFY(texte.at(6).contains(QStringLiteral("[Alt Gr]")));
        QVERIFY(texte.at(3).contains(QStringLiteral("Paragraphenzeichen (§)")));
    }

    void instructionAndFirstTextQuoteTheirButtons()
    {
        // The quotation marks around the buttons' names are typed: plain ones, character code 34.
        const QString anleitung = texlauf::anleitung();
        QCOMPARE(anleitung.size(), 326);
        QVERIFY(anleitung.endsWith(QStringLiteral("Drücken Sie auf \"Start\"!")));
        const QString text0 = beispielTexte().at(0);
        QCOMPARE(text0.count(u'"'), 2);
        QVERIFY(text0.contains(QStringLiteral("der Schalter \"Weiter\". ")));
    }
};

QTEST_GUILESS_MAIN(TexlaufTexteTest)
#include "test_texlauf_texte.moc"
