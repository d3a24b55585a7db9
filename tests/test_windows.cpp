// Every window of the suite, built as its program builds it, at the screen scale the test runs with
// (QT_SCALE_FACTOR): the client area keeps its size in twips, every fixed caption fits its box with
// the font it really gets, and a screen reader finds a name for every control a person can reach.
#include <auswahl_window.h>
#include <beispiele.h>
#include <guided_input/guided_input_window.h>
#include <uebungsfenster.h>
#include <uebungskacheln.h>
#include <woerter.h>
#include <ziehen_window.h>

#include <guided_input/tastatur_tafel.h>
#include <pultino/core/random.h>
#include <pultino/widgets/controls.h>
#include <pultino/widgets/info_dialog.h>
#include <pultino/widgets/look.h>
#include <pultino/widgets/plattform_aussenwelt.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QAccessible>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The suite's programs with their windows' titles, as programme.txt lists them.
struct Programm {
    const char* name;
    const char16_t* fenstertitel;
};
constexpr Programm kProgramme[] = {
#include "programme_daten.inc"
};

// The client areas in twips of the exercises and of the information window, as they have always been.
// A new exercise need not be listed; the launcher's follows its tiles.
const std::pair<const char*, QSize> kBekannteGroessen[] = {
    {"Klick", QSize(11880, 8130)},      {"Doppelklick", QSize(9480, 6795)}, {"Ziehen", QSize(9480, 6510)},
    {"Zeichora", QSize(6600, 4305)},    {"Normelo", QSize(6600, 4305)},     {"Texlauf", QSize(7890, 4080)},
    {"Information", QSize(7110, 5265)},
};

// The program of the table named PROGRAMM among the exercises' windows, or none (the launcher).
const programme::Uebungsfenster* uebungsfenster(const QString& programm)
{
    for (const programme::Uebungsfenster& u : programme::kUebungsfenster) {
        if (programm == QLatin1String(u.programm))
            return &u;
    }
    return nullptr;
}

pultino::WindowLayout fenstergroesse(const QString& programm)
{
    if (const programme::Uebungsfenster* u = uebungsfenster(programm))
        return u->groesse;
    if (programm == u"Pultino")
        return auswahl::kFensterGroesse;
    return pultino::kInfoDialogLayout;
}

std::unique_ptr<QWidget> baue(const QString& programm)
{
    // As the program starts: the layout is fitted to the screen before the window is built.
    pultino::fitProgramToScreen(fenstergroesse(programm));
    // Ziehen needs its words and, so that its board comes out the same every time, a fixed generator.
    if (programm == u"Ziehen") {
        ziehen::Leseergebnis daten = ziehen::woerterDateiLesen(QStringLiteral(PULTINO_WOERTER_DAT));
        if (!daten.geladen())
            qFatal("the sample word list does not load");
        auto zahlen = std::make_shared<pultino::Random>();
        pultino::Aussenwelt welt = pultino::plattformAussenwelt();
        welt.zufall = [zahlen] { return zahlen->next(); };
        welt.zufallNeuSaeen = [] {};
        return std::make_unique<ziehen::ZiehenFenster>(daten.einstellungen, std::move(daten.woerter), std::move(welt));
    }
    if (const programme::Uebungsfenster* u = uebungsfenster(programm)) {
        if (u->bauen)
            return u->bauen();
        // A typing exercise poses the items of its sample file.
        for (const lehrstoff::Uebung uebung : lehrstoff::kAlleUebungen) {
            if (u->mitAufgaben && QFileInfo(lehrstoff::dateiname(uebung)).completeBaseName() == programm)
                return u->mitAufgaben(lehrstoff::testing::beispiel(uebung));
        }
        qFatal("%s needs something to build its window that this test does not give it", u->programm);
    }
    if (programm == u"Pultino")
        return std::make_unique<auswahl::AuswahlFenster>([](const QString&, QString*) { return true; });
    if (programm == u"Information") {
        pultino::showInfoDialog();
        return std::unique_ptr<QWidget>(pultino::infoDialog());
    }
    qFatal("unknown program %s", qPrintable(programm));
    return {};
}

// The area whose size each window gives in twips: below the menu bar where there is one.
QWidget* clientArea(QWidget& fenster)
{
    if (auto* main = qobject_cast<QMainWindow*>(&fenster))
        return main->centralWidget();
    return &fenster;
}

QString beschreibe(const QWidget* w, const QString& text, QSize braucht, QSize hat)
{
    return QStringLiteral("%1 „%2“ needs %3×%4 px, has %5×%6")
        .arg(w->objectName(), QString(text).replace(u'\n', u'|'))
        .arg(braucht.width())
        .arg(braucht.height())
        .arg(hat.width())
        .arg(hat.height());
}

// The height a label's text takes, laid out line by line as QLabel lays it out (a line is its
// ascent and descent apart from the next, plus the font's leading). A top-aligned text ends with the
// ink of its last line: where no letter of that line reaches below the baseline ("kleiner wird?"),
// the descent under it holds nothing that could be cut off.
qreal textHoehe(const QLabel* label, int breite, const QString& text)
{
    QString zeilen = text;
    zeilen.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(zeilen, label->font());
    const QFontMetricsF fm(label->font());
    qreal y = 0;
    QTextLine letzte;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(label->wordWrap() ? breite : 0x01000000);
        zeile.setPosition(QPointF(0, y));
        y += zeile.ascent() + zeile.descent() + fm.leading();
        letzte = zeile;
    }
    layout.endLayout();
    if (!letzte.isValid())
        return 0;
    if (!(label->alignment() & Qt::AlignTop))
        return letzte.y() + letzte.ascent() + letzte.descent();
    const QString letzterText = zeilen.mid(letzte.textStart(), letzte.textLength());
    return letzte.y() + letzte.ascent() + std::max<qreal>(0, fm.tightBoundingRect(letzterText).bottom());
}

// A label's text in its contents rectangle, with its alignment, wrapped at word ends if the label
// wraps: no line wider than the box, and the lines no higher.
QString passtLabel(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    const int m = label->margin();
    const QRect box = label->contentsRect().adjusted(m, m, -m, -m);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect umriss = label->fontMetrics().boundingRect(box, flags, text);
    const qreal hoehe = textHoehe(label, box.width(), text);
    if (umriss.width() <= box.width() && hoehe <= box.height())
        return {};
    return beschreibe(label, text, QSize(umriss.width(), int(std::ceil(hoehe))), box.size());
}

// The lines a wrapped label shows, laid out as QLabel lays them out.
QStringList gezeigteZeilen(const QLabel* label)
{
    QStringList zeilen;
    const int m = label->margin();
    const int breite = label->contentsRect().adjusted(m, m, -m, -m).width();
    for (const QString& absatz : label->text().split(u'\n')) {
        QTextLayout layout(absatz, label->font());
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(label->wordWrap() ? breite : 0x01000000);
            zeilen << absatz.mid(zeile.textStart(), zeile.textLength());
        }
        layout.endLayout();
    }
    return zeilen;
}

// A line break that makes a shown text hard to read: inside a key name in brackets ("[Alt" / "Gr]"),
// between a norm's or licence's name and its number ("DIN" / "676", "CC" / "BY 4.0"), or a short word alone
// on the last line of a paragraph ("[M].").
QString schlechterUmbruch(const QLabel* label)
{
    if (!label->wordWrap())
        return {};
    const QStringList zeilen = gezeigteZeilen(label);
    static const QRegularExpression nameAmEnde(QStringLiteral(R"((?:^|\s)[A-ZÄÖÜ]{2,}\s*$)"));
    static const QRegularExpression zahlOderNameAmAnfang(QStringLiteral(R"(^\s*(?:\d|[A-ZÄÖÜ]{2,}\b))"));
    int offen = 0; // brackets opened and not closed before the break
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const QString& naechste = zeilen.at(i + 1);
        offen += int(zeile.count(u'[') - zeile.count(u']'));
        const QString bruch =
            QStringLiteral("%1: „%2“ / „%3“").arg(label->objectName(), zeile.trimmed(), naechste.trimmed());
        if (offen > 0)
            return bruch;
        if (nameAmEnde.match(zeile).hasMatch() && zahlOderNameAmAnfang.match(naechste).hasMatch())
            return bruch;
        if (!naechste.trimmed().contains(u' ') && !naechste.trimmed().contains(QChar(0x00A0)) &&
            naechste.trimmed().size() < 5 && !naechste.trimmed().isEmpty())
            return bruch;
    }
    return {};
}

// A button's caption with the room the style takes around it: the frame and the button margin.
QString passtKnopf(const QPushButton* knopf)
{
    const QString text = knopf->text();
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = text;
    const QStyle* style = knopf->style();
    const int rand = style->pixelMetric(QStyle::PM_ButtonMargin, &option, knopf) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, knopf);
    const QSize braucht = knopf->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(rand, rand);
    if (braucht.width() <= knopf->width() && braucht.height() <= knopf->height())
        return {};
    return beschreibe(knopf, text, braucht, knopf->size());
}

// A frame's caption sits on its top edge, from 8 pixels in, and must end before the right edge.
QString passtRahmen(const pultino::Frame* rahmen)
{
    const QString text = rahmen->title();
    if (text.isEmpty())
        return {};
    const QSize braucht(8 + rahmen->fontMetrics().horizontalAdvance(text) + 2, rahmen->fontMetrics().height());
    if (braucht.width() <= rahmen->width() - 2 && braucht.height() <= rahmen->height())
        return {};
    return beschreibe(rahmen, text, braucht, rahmen->size());
}

// A target typed whole into its input box: nothing of it scrolled out of sight. A single-line box
// scrolls sideways when the text is wider than its room, a multi-line box scrolls up a line as soon as
// its lines do not fit.
QString passtEingabe(QWidget* eingabe, const QString& ziel)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(eingabe)) {
        zeile->clear();
        zeile->grab();
        const int anfang = zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        zeile->setText(ziel);
        zeile->end(false);
        // The box works out its scrolling when it paints.
        zeile->grab();
        const qreal breite = QFontMetricsF(zeile->font()).horizontalAdvance(ziel);
        if (zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() - anfang >= breite - 1)
            return {};
        return QStringLiteral("%1 „%2“ needs %3 px, the box scrolls")
            .arg(eingabe->objectName(), ziel)
            .arg(std::ceil(breite));
    }
    auto* feld = static_cast<QPlainTextEdit*>(eingabe);
    // Typed a character at a time, as a learner types it: the view never moves sideways, which would
    // cut the first letters off every line.
    feld->clear();
    int seitwaerts = 0;
    for (const QChar zeichen : ziel) {
        QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(feld, &taste);
        seitwaerts = std::max(seitwaerts, feld->horizontalScrollBar()->value());
    }
    if (seitwaerts > 0)
        return QStringLiteral("%1 „%2“ moves sideways by %3 px while it is typed")
            .arg(eingabe->objectName(), ziel.left(20))
            .arg(seitwaerts);
    feld->setPlainText(ziel);
    feld->moveCursor(QTextCursor::End);
    feld->ensureCursorVisible();
    if (feld->verticalScrollBar()->maximum() == 0 && feld->verticalScrollBar()->value() == 0)
        return {};
    return QStringLiteral("%1 „%2“ at %3 px scrolls by %4 lines")
        .arg(eingabe->objectName(), ziel.left(20))
        .arg(feld->font().pixelSize())
        .arg(feld->verticalScrollBar()->maximum());
}

QStringList abgeschnitteneBeschriftungen(QWidget& fenster)
{
    QStringList fehler;
    for (const QLabel* label : fenster.findChildren<QLabel*>())
        fehler << passtLabel(label) << schlechterUmbruch(label);
    for (const QPushButton* knopf : fenster.findChildren<QPushButton*>())
        fehler << passtKnopf(knopf);
    for (const pultino::Frame* rahmen : fenster.findChildren<pultino::Frame*>())
        fehler << passtRahmen(rahmen);
    fehler.removeAll(QString());
    return fehler;
}

QString zugaenglicherText(QWidget* w, QAccessible::Text art)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(art) : QString();
}

// The pictures of a window, which have no text of their own.
QStringList bilder(const QString& programm, QWidget& fenster)
{
    if (programm == u"Doppelklick")
        return {QStringLiteral("foto")};
    if (qobject_cast<guided_input::EingabeFenster*>(&fenster))
        return {QStringLiteral("lachen"), QStringLiteral("trauer")};
    if (programm == u"Pultino") {
        QStringList namen;
        for (const auswahl::Uebungskachel& k : auswahl::kUebungskacheln)
            namen << QStringLiteral("bild") + QString::fromLatin1(k.programm);
        return namen;
    }
    return {};
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    double skala_ = 1;
    QStringList meldungen_;

    std::unique_ptr<QWidget> gezeigt(const QString& programm)
    {
        std::unique_ptr<QWidget> fenster = baue(programm);
        fenster->show();
        if (!QTest::qWaitForWindowExposed(fenster.get()))
            return {};
        return fenster;
    }

private Q_SLOTS:
    void initTestCase()
    {
        pultino::setUpLook(*qApp);
        pultino::setMessageHandler([this](const QString& prompt, const QString&) { meldungen_ << prompt; });
        pultino::setEndHandler([] {});
        bool gelesen = false;
        skala_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gelesen);
        QVERIFY2(gelesen, "QT_SCALE_FACTOR names the scale under test");
    }

    void init() { meldungen_.clear(); }

    void cleanup()
    {
        if (QWidget* dialog = pultino::infoDialog())
            delete dialog;
    }

    void messung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("knopf");
        QTest::addColumn<bool>("umbruch");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("passt");
        const QFontMetricsF fm(pultino::defaultFont());
        const int zeile = int(std::ceil(fm.ascent() + fm.descent()));
        // The room above the baseline and a pixel below it: enough for letters that sit on the
        // baseline, not for a "g".
        const int oberlaenge = int(std::ceil(fm.ascent())) + 1;
        QTest::newRow("one line") << QStringLiteral("Hallo") << false << true << QSize(100, zeile) << true;
        QTest::newRow("too wide, no wrapping")
            << QStringLiteral("Hallo Welt") << false << false << QSize(30, zeile) << false;
        QTest::newRow("a word wider than the box")
            << QStringLiteral("Übungsprogramme") << false << true << QSize(40, 5 * zeile) << false;
        QTest::newRow("wrapped onto too many lines")
            << QStringLiteral("eins zwei drei vier") << false << true << QSize(40, zeile) << false;
        QTest::newRow("two lines, two lines high")
            << QStringLiteral("eins\nzwei") << false << false << QSize(100, 2 * zeile + 1) << true;
        QTest::newRow("last line on the baseline")
            << QStringLiteral("wird?") << false << true << QSize(100, oberlaenge) << true;
        QTest::newRow("last line below the baseline")
            << QStringLiteral("gejagt") << false << true << QSize(100, oberlaenge) << false;
        QTest::newRow("button wide enough")
            << QStringLiteral("Eingabe wiederholen") << true << false << QSize(200, 25) << true;
        QTest::newRow("button too narrow")
            << QStringLiteral("Eingabe wiederholen") << true << false << QSize(60, 25) << false;
        QTest::newRow("button too low") << QStringLiteral("Info") << true << false << QSize(60, zeile) << false;
    }

    // The measure itself, on controls of known size with the default font.
    void messung()
    {
        QFETCH(QString, text);
        QFETCH(bool, knopf);
        QFETCH(bool, umbruch);
        QFETCH(QSize, box);
        QFETCH(bool, passt);
        QWidget eltern;
        QString fehler;
        if (knopf) {
            auto* k = new pultino::CommandButton(text, &eltern);
            k->setFont(pultino::defaultFont());
            k->setGeometry(QRect(QPoint(0, 0), box));
            fehler = passtKnopf(k);
        } else {
            auto* l = pultino::makeLabel(&eltern, QStringLiteral("Probe"), text, 0, 0, 0, 0,
                                         pultino::LabelLook{.wordWrap = umbruch});
            l->setGeometry(QRect(QPoint(0, 0), box));
            fehler = passtLabel(l);
        }
        QCOMPARE(fehler.isEmpty(), passt);
    }

    // Every program of the table is built here, and its window has the title the table gives it
    // (the launcher and the tests of the installed suite find the windows by it).
    void jedesProgrammDerTabelle()
    {
        for (const Programm& p : kProgramme) {
            const std::unique_ptr<QWidget> fenster = baue(QString::fromLatin1(p.name));
            QCOMPARE(fenster->windowTitle(), QString::fromUtf16(p.fenstertitel));
        }
    }

    // The layouts keep the sizes the windows have always had.
    void bekannteGroessen()
    {
        for (const auto& [programm, twips] : kBekannteGroessen) {
            const pultino::WindowLayout layout = fenstergroesse(QString::fromLatin1(programm));
            QCOMPARE(QSize(qRound(layout.clientWidth), qRound(layout.clientHeight)), twips);
        }
    }

    void fenster_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QSize>("twips");
        // Each program of the table, and the information window, with the size its layout gives it.
        QStringList programme{QStringLiteral("Information")};
        for (const Programm& p : kProgramme)
            programme << QString::fromLatin1(p.name);
        for (const QString& programm : programme) {
            const pultino::WindowLayout layout = fenstergroesse(programm);
            QTest::newRow(qPrintable(programm))
                << programm << QSize(qRound(layout.clientWidth), qRound(layout.clientHeight));
        }
    }

    // Where the screen has room, the window is its size in twips turned into device-independent pixels
    // (15 to the pixel) at every scale, so on the screen it is exactly the scale times larger; the menu
    // bar adds only its own height. Where it has not, the whole window is laid out smaller, just enough
    // that it fits with room for the window manager's frame.
    void fenster()
    {
        QFETCH(QString, programm);
        QFETCH(QSize, twips);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        QCOMPARE(fenster->devicePixelRatioF(), skala_);
        QWidget* client = clientArea(*fenster);
        auto* main = qobject_cast<QMainWindow*>(fenster.get());
        const int menue = main ? main->menuBar()->height() : 0;
        QCOMPARE(fenster->height(), client->height() + menue);
        QCOMPARE(fenster->width(), client->width());

        const QSize entwurf(qRound(twips.width() / 15.0), qRound(twips.height() / 15.0));
        const QSize frei = fenster->screen()->availableGeometry().size();
        const auto passt = [&](QSize groesse) {
            const QSize mitRahmen = groesse.grownBy(pultino::kFrameAllowance);
            return mitRahmen.width() <= frei.width() && mitRahmen.height() <= frei.height();
        };
        // A typing exercise's window grows by its keyboard panel at "Start": the screen has room for both.
        const pultino::WindowLayout layout = fenstergroesse(programm);
        const QSize tafel(qRound(layout.panelWidth / 15.0), qRound(layout.panelHeight / 15.0));
        const QSize mitTafel(std::max(entwurf.width(), tafel.width()), entwurf.height() + tafel.height());
        if (passt(mitTafel + QSize(0, menue))) {
            QCOMPARE(client->size(), entwurf);
            return;
        }
        const QString wie = QStringLiteral("%1×%2 on %3×%4")
                                .arg(fenster->width())
                                .arg(fenster->height())
                                .arg(frei.width())
                                .arg(frei.height());
        QVERIFY2(passt(fenster->size()), qPrintable(wie));
        // Never smaller than needed: the frame reaches nearly across the screen one way or the other.
        const QSize mitRahmen = pultino::windowSize(layout).grownBy(pultino::kFrameAllowance);
        QVERIFY2(mitRahmen.width() >= 0.97 * frei.width() || mitRahmen.height() >= 0.97 * frei.height(),
                 qPrintable(wie));
        // The layout shrinks as one piece: the client area keeps the layout's proportions.
        QVERIFY2(std::abs(double(client->width()) / client->height() - double(entwurf.width()) / entwurf.height()) <
                     0.01,
                 qPrintable(wie));
    }

    // Every program shows an icon of its own in the task bar and the window list: two programs with
    // the same picture look like one to a learner.
    void symbole()
    {
        QHash<QByteArray, QString> vergeben;
        for (const Programm& p : kProgramme) {
            const char* programm = p.name;
            const std::unique_ptr<QWidget> fenster = baue(QString::fromLatin1(programm));
            const QImage bild = fenster->windowIcon().pixmap(32, 32).toImage();
            QVERIFY2(!bild.isNull(), programm);
            // Drawn for 200 % too, not blown up from 32 pixels.
            QVERIFY2(fenster->windowIcon().availableSizes().contains(QSize(64, 64)), programm);
            const QByteArray bytes(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
            QVERIFY2(!vergeben.contains(bytes),
                     qPrintable(QStringLiteral("%1 has the icon of %2").arg(programm, vergeben.value(bytes))));
            vergeben.insert(bytes, QString::fromLatin1(programm));
        }
    }

    void beschriftungen_data() { fenster_data(); }

    // Fixed captions, measured with the font each control really has.
    void beschriftungen()
    {
        QFETCH(QString, programm);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        const QStringList fehler = abgeschnitteneBeschriftungen(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(programm + QStringLiteral(": ") + fehler.join(QStringLiteral("; "))));
    }

    void tastatur_data()
    {
        QTest::addColumn<QString>("programm");
        for (const char* programm : {"Zeichora", "Normelo", "Texlauf"})
            QTest::newRow(programm) << QString::fromLatin1(programm);
    }

    // At "Start" the keyboard panel comes below the exercise: the window with it still fits the screen,
    // the keys are at least as tall as the input text is high, and every caption on them is whole.
    void tastatur()
    {
        QFETCH(QString, programm);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        auto& form = static_cast<guided_input::EingabeFenster&>(*fenster);
        form.findChild<QPushButton*>(QStringLiteral("weiterKnopf"))->click();
        QVERIFY(form.tastatur() && form.tastatur()->isVisible());
        const QSize mitRahmen = form.size().grownBy(pultino::kFrameAllowance);
        const QSize frei = form.screen()->availableGeometry().size();
        QVERIFY2(mitRahmen.width() <= frei.width() && mitRahmen.height() <= frei.height(),
                 qPrintable(QStringLiteral("%1×%2 on %3×%4")
                                .arg(form.width())
                                .arg(form.height())
                                .arg(frei.width())
                                .arg(frei.height())));
        const QSize bild = form.tastatur()->bild()->size();
        const double taste = guided_input::TastaturBild::tastenHoehe(bild);
        const double text = QFontMetricsF(form.eingabe()->font()).height();
        qInfo("%s: keys %.0f px high (%.0f device pixels), input text %.1f px", qPrintable(programm), taste,
              taste * skala_, text);
        QVERIFY2(taste >= text, qPrintable(QStringLiteral("keys %1 px, input text %2 px").arg(taste).arg(text)));
        QVERIFY(guided_input::TastaturBild::beschriftungenPassen(bild));
        const QStringList fehler = abgeschnitteneBeschriftungen(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    void aufgaben_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<bool>("mitHinweisen");
        // Every typing exercise; one whose items give hints shows them in a box of their own.
        for (const programme::Uebungsfenster& u : programme::kUebungsfenster) {
            const QString programm = QString::fromLatin1(u.programm);
            const std::unique_ptr<QWidget> fenster = baue(programm);
            auto* form = qobject_cast<guided_input::EingabeFenster*>(fenster.get());
            if (!form)
                continue;
            const auto& aufgaben = form->kurs().aufgaben();
            const bool mitHinweisen = std::any_of(aufgaben.begin(), aufgaben.end(),
                                                  [](const guided_input::Aufgabe& a) { return !a.hinweis.isEmpty(); });
            QTest::newRow(u.programm) << programm << mitHinweisen;
        }
    }

    // Item by item, what a learner must read and type: the shown text in its box, the hint in the
    // instruction's box, and the target typed whole into the input box without anything scrolled away.
    void aufgaben()
    {
        QFETCH(QString, programm);
        QFETCH(bool, mitHinweisen);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        auto& form = static_cast<guided_input::EingabeFenster&>(*fenster);
        auto* weiter = form.findChild<QPushButton*>(QStringLiteral("weiterKnopf"));
        auto* hinweis = form.findChild<QLabel*>(QStringLiteral("hinweis"));
        auto* vorlage = form.findChild<QLabel*>(QStringLiteral("vorlage"));
        QVERIFY(weiter && vorlage);
        QCOMPARE(hinweis != nullptr, mitHinweisen);
        QStringList fehler;
        // Texlauf's instruction stands in the same box before the first text.
        fehler << passtLabel(vorlage);
        const auto& aufgaben = form.kurs().aufgaben();
        for (qsizetype i = 0; i < aufgaben.size(); ++i) {
            weiter->click();
            QCOMPARE(pultino::caption(vorlage), aufgaben.at(i).vorlage);
            fehler << passtLabel(vorlage) << schlechterUmbruch(vorlage);
            if (hinweis) {
                QCOMPARE(pultino::caption(hinweis), aufgaben.at(i).hinweis);
                fehler << passtLabel(hinweis) << schlechterUmbruch(hinweis);
            }
            fehler << passtEingabe(form.eingabe(), aufgaben.at(i).ziel);
            if (auto* zeile = qobject_cast<QLineEdit*>(form.eingabe()))
                zeile->clear();
            else
                static_cast<QPlainTextEdit*>(form.eingabe())->clear();
        }
        // Still under way: the last item is on the screen, nothing has ended the exercise.
        QCOMPARE(meldungen_, QStringList());
        fehler.removeAll(QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(programm + QStringLiteral(": ") + fehler.join(QStringLiteral("; "))));
    }

    void gesichter_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::newRow("Zeichora") << QStringLiteral("Zeichora");
        QTest::newRow("Texlauf") << QStringLiteral("Texlauf");
    }

    // The faces come from their drawings at the screen's pixel density, as sharp as the drawing
    // itself, not as a small bitmap blown up.
    void gesichter()
    {
        QFETCH(QString, programm);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        const QList<std::pair<QString, QString>> gesichter{
            {QStringLiteral("lachen"), QStringLiteral(":/guided_input/lachen.svg")},
            {QStringLiteral("trauer"), QStringLiteral(":/guided_input/trauer.svg")}};
        for (const auto& [name, zeichnung] : gesichter) {
            QWidget* gesicht = fenster->findChild<QWidget*>(name);
            QVERIFY2(gesicht, qPrintable(name));
            const QImage gemalt = gesicht->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(gemalt.size(), (QSizeF(gesicht->size()) * skala_).toSize());

            QImage vorlage(gemalt.size(), QImage::Format_ARGB32);
            vorlage.fill(Qt::transparent);
            {
                QSvgRenderer renderer(zeichnung);
                QVERIFY(renderer.isValid());
                QPainter painter(&vorlage);
                renderer.render(&painter);
            }
            int deckend = 0;
            QStringList abweichend;
            for (int y = 0; y < vorlage.height(); ++y) {
                for (int x = 0; x < vorlage.width(); ++x) {
                    const QColor soll = vorlage.pixelColor(x, y);
                    if (soll.alpha() < 255)
                        continue;
                    ++deckend;
                    const QColor ist = gemalt.pixelColor(x, y);
                    if (std::abs(ist.red() - soll.red()) > 16 || std::abs(ist.green() - soll.green()) > 16 ||
                        std::abs(ist.blue() - soll.blue()) > 16)
                        abweichend << QStringLiteral("(%1,%2)").arg(x).arg(y);
                }
            }
            QVERIFY(deckend > vorlage.width() * vorlage.height() / 2);
            QVERIFY2(abweichend.isEmpty(), qPrintable(name + QStringLiteral(" differs from its drawing at ") +
                                                      abweichend.mid(0, 10).join(u' ')));
        }
    }

    void rollen_data()
    {
        QTest::addColumn<QString>("programm");
        for (const Programm& p : kProgramme)
            QTest::newRow(p.name) << QString::fromLatin1(p.name);
        QTest::newRow("Information") << QStringLiteral("Information");
    }

    // A screen reader finds every main window as a window ("frame" on the accessibility bus), so that it
    // reads its title, the information window as a dialog, and the pictures as pictures.
    void rollen()
    {
        QFETCH(QString, programm);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);
        const QAccessible::Role erwartet = programm == u"Information" ? QAccessible::Dialog : QAccessible::Window;
        QCOMPARE(QAccessible::queryAccessibleInterface(fenster.get())->role(), erwartet);
        for (const QString& name : bilder(programm, *fenster)) {
            QWidget* bild = fenster->findChild<QWidget*>(name);
            QVERIFY2(bild, qPrintable(name));
            QCOMPARE(QAccessible::queryAccessibleInterface(bild)->role(), QAccessible::Graphic);
        }
    }

    void namen_data()
    {
        QTest::addColumn<QString>("programm");
        for (const Programm& p : kProgramme)
            QTest::newRow(p.name) << QString::fromLatin1(p.name);
    }

    // Buttons, clickable labels, input boxes, tiles and pictures each have a name that says what they
    // are, different from every other's; the faces, hidden until the first check, also say what they
    // mean. (The information window has nothing to operate but its title bar.)
    void namen()
    {
        QFETCH(QString, programm);
        std::unique_ptr<QWidget> fenster = gezeigt(programm);
        QVERIFY(fenster);

        QList<QWidget*> bedienbar;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<pultino::ClickLabel*>(w) ||
                qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                qobject_cast<ziehen::Quadratanzeige*>(w))
                bedienbar << w;
        }
        for (const QString& name : bilder(programm, *fenster)) {
            QWidget* bild = fenster->findChild<QWidget*>(name);
            QVERIFY2(bild, qPrintable(name));
            // The launcher's pictures are clickable labels, and listed already.
            if (!bedienbar.contains(bild))
                bedienbar << bild;
        }
        QVERIFY(!bedienbar.isEmpty());

        QStringList fehler;
        QHash<QString, QWidget*> vergeben;
        for (QWidget* w : std::as_const(bedienbar)) {
            const QString name = zugaenglicherText(w, QAccessible::Name);
            if (!name.contains(QRegularExpression(QStringLiteral("\\p{L}")))) {
                fehler << QStringLiteral("%1 has the name „%2“").arg(w->objectName(), name);
                continue;
            }
            // The same letter may lie on two tiles.
            if (QWidget* anderer = vergeben.value(name); anderer && !qobject_cast<ziehen::Kachel*>(w))
                fehler << QStringLiteral("%1 and %2 are both „%3“").arg(anderer->objectName(), w->objectName(), name);
            vergeben.insert(name, w);
        }
        for (const char* gesicht : {"lachen", "trauer"}) {
            if (QWidget* w = fenster->findChild<QWidget*>(QString::fromLatin1(gesicht));
                w && zugaenglicherText(w, QAccessible::Description).isEmpty())
                fehler << QStringLiteral("%1 has no description").arg(w->objectName());
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(programm + QStringLiteral(": ") + fehler.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
