// The 21 texts to copy: each row says how long the text is, which characters need two keystrokes
// and which lie above the ASCII range, and the keystroke count that follows.
#include "texlauf_rules.h"
#include "texlauf_texte.h"

#include <text.h>

#include <QMap>
#include <QTest>

using Zaehlung = QMap<QChar, int>;

class TexlaufTexteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void instructionAndFirstTextAreLiteral() {
        const QString anleitung = QStringLiteral("Dieses Programm hilft Ihnen, Ihre Fähigkeiten im Maschine "
                                                 "schreiben zu testen bzw. zu verbessern. Der "
                                                 "angezeigte Text muss ohne Abweichungen eingegeben werden. "
                                                 "Bei Fehlern wird der Text rot! Achten Sie dabei "
                                                 "vor allem darauf, dass Sie ohne Enter-Taste arbeiten und "
                                                 "die Leertasten immer richtig setzen! Drücken Sie "
                                                 "auf \"Start\"!");
        QCOMPARE(anleitung.size(), 326);
        QCOMPARE(texlauf::anleitung(), anleitung);

        const QString text0 = QStringLiteral(
            "Das ist der erste Beispieltext. Schreiben Sie die Sätze genau ab. Benutzen Sie den "
            "automatischen Umbruch "
            "- nicht die Enter-Taste! Wenn Sie keine Fehler begehen, erscheint am Ende der Schalter "
            "\"Weiter\". Wenn "
            "der Text rot wird, haben Sie einen Fehler getippt. Suchen Sie ihn und korrigieren Sie!");
        QCOMPARE(texlauf::vorgabeTexte().size(), 21);
        QCOMPARE(texlauf::vorgabeTexte().at(0), text0);
    }

    void texts_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<int>("grossbuchstaben");
        QTest::addColumn<Zaehlung>("zweitasten"); // two-keystroke characters other than A to Z
        QTest::addColumn<QString>("ueber127");
        QTest::addColumn<int>("anschlaege");

        const auto z = [](std::initializer_list<std::pair<char16_t, int>> l) {
            Zaehlung m;
            for (const auto& [c, n] : l)
                m.insert(QChar(c), n);
            return m;
        };
        const auto row = [](int nr, int zeichen, int gross, const Zaehlung& zwei, const QString& hoch,
                            int ansch) {
            QTest::addRow("text %d", nr) << nr << zeichen << gross << zwei << hoch << ansch;
        };
        row(0, 293, 23, z({{u'!', 2}, {u'"', 2}}), QStringLiteral("ä"), 320);
        row(1, 309, 16, {}, QStringLiteral("ü"), 325);
        row(2, 323, 20, {}, QStringLiteral("äöü"), 343);
        row(3, 333, 18, z({{u'(', 3}, {u')', 3}, {u'%', 1}, {u'$', 1}}), QStringLiteral("ß§ä"), 359);
        row(4, 320, 13, z({{u'[', 1}, {u']', 1}, {u'(', 1}, {u')', 1}, {u'!', 1}}), QStringLiteral("ßöü"),
            338);
        row(5, 347, 17, z({{u'[', 1}, {u']', 1}}), QStringLiteral("äü"), 366);
        row(6, 349, 23, z({{u'[', 1}, {u']', 1}, {u'@', 1}, {u'(', 1}, {u')', 1}}), QStringLiteral("öü"),
            377);
        row(7, 335, 21, z({{u'[', 3}, {u']', 3}, {u'(', 1}, {u')', 1}}), QStringLiteral("öü"), 364);
        row(8, 296, 23, {}, QStringLiteral("ßü"), 319);
        row(9, 302, 18, z({{u'[', 2}, {u']', 2}, {u'(', 1}, {u')', 1}, {u'=', 1}, {u'"', 2}}),
            QStringLiteral("ä"), 329);
        row(10, 323, 24, z({{u'(', 1}, {u')', 1}, {u'[', 1}, {u']', 1}}), QString(), 351);
        row(11, 334, 17, z({{u'\'', 1}}), QStringLiteral("äöü"), 352);
        row(12, 352, 19, z({{u'(', 2}, {u')', 2}, {u':', 2}, {u'[', 1}, {u']', 1}}), QStringLiteral("äöü"),
            379);
        row(13, 329, 18, z({{u'[', 2}, {u']', 2}, {u'(', 1}, {u')', 1}, {u':', 1}}), QStringLiteral("ßäüÜ"),
            354);
        row(14, 333, 15, {}, QStringLiteral("ö"), 348);
        row(15, 265, 16, z({{u'[', 6}, {u']', 6}}), QString(), 293);
        row(16, 319, 14, {}, QStringLiteral("öü"), 333);
        row(17, 323, 15, z({{u'[', 1}, {u']', 1}}), QStringLiteral("öü"), 340);
        row(18, 334, 15, {}, QStringLiteral("öü"), 349);
        row(19, 339, 14, {}, QStringLiteral("öü"), 353);
        row(20, 343, 20, z({{u'(', 1}, {u')', 1}}), QStringLiteral("äü"), 365);
    }
    void texts() {
        QFETCH(int, nr);
        QFETCH(int, zeichen);
        QFETCH(int, grossbuchstaben);
        QFETCH(Zaehlung, zweitasten);
        QFETCH(QString, ueber127);
        QFETCH(int, anschlaege);

        const QString text = texlauf::vorgabeTexte().value(nr);
        QCOMPARE(text.size(), zeichen);

        int gross = 0;
        Zaehlung zwei;
        QString hoch;
        QString sonstige;
        for (const QChar c : text) {
            const int code = pultino::ansiCode(c);
            if (c >= u'A' && c <= u'Z')
                ++gross;
            else if (texlauf::TexlaufUebung::istZweitaste(code))
                ++zwei[c];
            else if (code > 127 && c != u'?') {
                if (!hoch.contains(c))
                    hoch += c;
            } else if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') &&
                       !QStringLiteral(" ,.-").contains(c))
                sonstige += c;
        }
        QCOMPARE(gross, grossbuchstaben);
        QCOMPARE(zwei, zweitasten);
        std::sort(hoch.begin(), hoch.end());
        std::sort(ueber127.begin(), ueber127.end());
        QCOMPARE(hoch, ueber127);
        // Everything else is small letters, digits, spaces, commas, periods and hyphens: no line break,
        // no character outside Windows-1252.
        QCOMPARE(sonstige, QString());
        QCOMPARE(texlauf::TexlaufUebung::anschlaegeVon(text), anschlaege);
    }
};

QTEST_GUILESS_MAIN(TexlaufTexteTest)
#include "test_texlauf_texte.moc"
