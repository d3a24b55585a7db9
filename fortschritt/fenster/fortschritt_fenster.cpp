/*
 * Builds the learner's progress window: a summary, a notice line for store problems, three chart
 * tabs each with a text field of numbers, a keyboard heat map with the most frequent confusions,
 * and buttons to save, delete and close. The constructor only lays out widgets; the file is read
 * by laden, which showEvent schedules after the window appears and which deleting and reopening
 * from the menu call again. laden gathers results and character counts and hands them to zeigen,
 * which rebuilds every series, axis, number field and key colour from scratch, so it must cope
 * with running many times on the same charts. Saving reads the file anew.
 */
#include <fortschritt/fortschritt_fenster.h>

#include <fortschritt/auswertung.h>
#include <guided_input/tastatur.h>
#include <guided_input/tastatur_bild.h>
#include <pultino/widgets/services.h>
#include <pultino/widgets/twips.h>

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace fortschritt {

namespace {

// The numbers under a chart list the newest results; the chart shows them all.
constexpr int kZahlenZeilen = 100;

QString datumText(const QDateTime& zeitpunkt)
{
    return zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// QDateTimeAxis takes its x values as milliseconds since the epoch, so every point's x goes
// through this.
qreal ms(const QDateTime& zeitpunkt)
{
    return qreal(zeitpunkt.toMSecsSinceEpoch());
}

// The series is parented to the chart; up to 60 points show markers, more show only the line.
QLineSeries* linie(QChart* diagramm, const QString& name, const QList<QPointF>& punkte)
{
    auto* serie = new QLineSeries(diagramm);
    serie->setName(name);
    serie->replace(punkte);
    // Single results are points, a line alone would not show them.
    serie->setPointsVisible(punkte.size() <= 60);
    diagramm->addSeries(serie);
    return serie;
}

// A time axis at the bottom over the range of the results, a value axis at the side for each series.
void achsen(QChart* diagramm, const QList<QPair<QLineSeries*, QString>>& serien, const QDateTime& von,
            const QDateTime& bis)
{
    // Old axes are removed and deleted, since removeAxis gives up the chart's ownership; without
    // this each call of zeigen would add another set of axes.
    for (QAbstractAxis* achse : diagramm->axes())
        diagramm->removeAxis(achse), delete achse;
    auto* zeit = new QDateTimeAxis;
    zeit->setFormat(QStringLiteral("dd.MM."));
    zeit->setTitleText(QStringLiteral("Datum"));
    // A day either side, so that the results of a single day do not sit on the edge.
    zeit->setRange(von.addDays(-1), bis.addDays(1));
    zeit->setTickCount(8);
    diagramm->addAxis(zeit, Qt::AlignBottom);
    // The first series gets its axis on the left, every later one on the right: in Texlauf
    // keystrokes left and errors right.
    bool links = true;
    for (const auto& [serie, titel] : serien) {
        auto* wert = new QValueAxis;
        wert->setTitleText(titel);
        wert->setLabelFormat(QStringLiteral("%d"));
        // Starting at 1 keeps an empty or all-zero series from a 0 to 0 range; the factor 1.1 adds
        // headroom, so a maximum of 250 gives 275 before applyNiceNumbers rounds it.
        double hoechst = 1;
        for (const QPointF& p : serie->points())
            hoechst = std::max(hoechst, p.y());
        wert->setRange(0, hoechst * 1.1);
        wert->applyNiceNumbers();
        diagramm->addAxis(wert, links ? Qt::AlignLeft : Qt::AlignRight);
        serie->attachAxis(zeit);
        serie->attachAxis(wert);
        links = false;
    }
}

QChart* neuesDiagramm(const QString& titel)
{
    auto* diagramm = new QChart;
    diagramm->setTitle(titel);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    return diagramm;
}

// From "always right" to "often wrong": green to red over a share of wrong keystrokes from 0 to one in
// three; keys not typed yet stay light grey.
QColor heizFarbe(double fehleranteil)
{
    // The colour is interpolated linearly in RGB: a share of 0.1 gives t = 0.3, a share of one in
    // three or more gives full red.
    const double t = std::clamp(fehleranteil * 3, 0.0, 1.0);
    const QColor richtig(0x7c, 0xc6, 0x7e);
    const QColor falsch(0xd3, 0x2f, 0x2f);
    return QColor::fromRgbF(float(richtig.redF() + t * (falsch.redF() - richtig.redF())),
                            float(richtig.greenF() + t * (falsch.greenF() - richtig.greenF())),
                            float(richtig.blueF() + t * (falsch.blueF() - richtig.blueF())));
}

// zeilen come oldest first; the newest 100 are shown in reverse, and with 150 lines a header "Die
// neuesten 100 von 150:" stands above them.
void setzeZahlen(QPlainTextEdit* feld, const QStringList& zeilen, const QString& leer)
{
    if (zeilen.isEmpty()) {
        feld->setPlainText(leer);
        return;
    }
    // The newest first, in view without scrolling.
    QStringList neueste;
    for (auto z = zeilen.crbegin(); z != zeilen.crend() && neueste.size() < kZahlenZeilen; ++z)
        neueste << *z;
    if (zeilen.size() > kZahlenZeilen)
        neueste.prepend(QStringLiteral("Die neuesten %1 von %2:").arg(kZahlenZeilen).arg(zeilen.size()));
    feld->setPlainText(neueste.join(u'\n'));
}

} // namespace

FortschrittFenster::FortschrittFenster(QString datei, QWidget* parent)
    : QWidget(parent)
    , datei_(std::move(datei))
{
    setObjectName(QStringLiteral("fortschrittFenster"));
    setWindowTitle(titel());
    // Closing only hides the window, so addFortschrittMenue can find this instance again with
    // findChild and reload it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* spalte = new QVBoxLayout(this);
    zusammenfassung_ = new QLabel(QStringLiteral("Die Ergebnisse werden gelesen …"), this);
    zusammenfassung_->setObjectName(QStringLiteral("zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    zusammenfassung_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets keyboard and screen-reader users reach and select the summary text.
    zusammenfassung_->setFocusPolicy(Qt::StrongFocus);
    // A quarter larger than the rest: the suite's fonts have pixel sizes.
    QFont gross = zusammenfassung_->font();
    // pixelSize() is -1 for a font set in points, so whichever size is set is scaled: 16 px
    // becomes 20 px.
    if (gross.pixelSize() > 0)
        gross.setPixelSize(int(std::lround(gross.pixelSize() * 1.25)));
    else
        gross.setPointSizeF(gross.pointSizeF() * 1.25);
    zusammenfassung_->setFont(gross);
    spalte->addWidget(zusammenfassung_);

    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("hinweis"));
    hinweis_->setWordWrap(true);
    hinweis_->setStyleSheet(QStringLiteral("color: #8b0000;"));
    hinweis_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hinweis_->setFocusPolicy(Qt::StrongFocus);
    hinweis_->hide();
    spalte->addWidget(hinweis_);

    reiter_ = new QTabWidget(this);
    reiter_->setObjectName(QStringLiteral("reiter"));
    texlauf_ = neuesDiagramm(QStringLiteral("Texlauf: Anschläge pro Minute und Fehler je Text"));
    // diagrammSeite stores the new numbers field through the pointer, so texlaufZahlen_ and the
    // other fields are set before zeigen uses them.
    reiter_->addTab(diagrammSeite(QStringLiteral("texlauf"), texlauf_, &texlaufZahlen_), QStringLiteral("&Texlauf"));
    ersterVersuch_ = neuesDiagramm(QStringLiteral("Zeichora und Normelo: Anteil der Aufgaben, die beim ersten "
                                                  "Versuch richtig waren, je Tag"));
    reiter_->addTab(diagrammSeite(QStringLiteral("ersterVersuch"), ersterVersuch_, &ersterVersuchZahlen_),
                    QStringLiteral("&Zeichora und Normelo"));
    mausLaeufe_ = neuesDiagramm(QStringLiteral("Klick und Doppelklick: Zeit je geschafftem Durchgang"));
    reiter_->addTab(diagrammSeite(QStringLiteral("maus"), mausLaeufe_, &mausZahlen_),
                    QStringLiteral("&Klick und Doppelklick"));

    // The page has no parent until addTab hands it to the tab widget.
    auto* tastenSeite = new QWidget;
    tastenSeite->setObjectName(QStringLiteral("tastenSeite"));
    auto* tastenSpalte = new QVBoxLayout(tastenSeite);
    auto* legende = new QLabel(QStringLiteral("Die Tasten, bei denen Sie sich am häufigsten vertippen: grün heißt "
                                              "„immer richtig“, rot „oft falsch“, grau „noch nicht getippt“."),
                               tastenSeite);
    legende->setWordWrap(true);
    tastenSpalte->addWidget(legende);
    tastatur_ = new guided_input::TastaturBild(tastenSeite);
    tastatur_->setObjectName(QStringLiteral("tastenHaeufigkeit"));
    tastatur_->setAccessibleName(QStringLiteral("Tastatur mit den Tasten, die oft falsch getippt werden"));
    tastenSpalte->addWidget(tastatur_, 1);
    verwechslungen_ = new QLabel(tastenSeite);
    verwechslungen_->setObjectName(QStringLiteral("verwechslungen"));
    verwechslungen_->setWordWrap(true);
    verwechslungen_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verwechslungen_->setFocusPolicy(Qt::StrongFocus);
    tastenSpalte->addWidget(verwechslungen_);
    reiter_->addTab(tastenSeite, QStringLiteral("T&asten"));
    spalte->addWidget(reiter_, 1);

    auto* knoepfe = new QHBoxLayout;
    speichern_ = new QPushButton(QStringLiteral("Als Tabelle &speichern …"), this);
    speichern_->setObjectName(QStringLiteral("speichern"));
    connect(speichern_, &QPushButton::clicked, this, &FortschrittFenster::speichernFragen);
    loeschen_ = new QPushButton(QStringLiteral("Meine Ergebnisse &löschen …"), this);
    loeschen_->setObjectName(QStringLiteral("loeschen"));
    connect(loeschen_, &QPushButton::clicked, this, &FortschrittFenster::loeschenFragen);
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    schliessen->setObjectName(QStringLiteral("schliessen"));
    // With WA_DeleteOnClose off, this close only hides the window.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(loeschen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);

    // 900 × 680 pixels at scale 1, smaller on a smaller screen; the layout takes any size.
    QSize groesse = pultino::pxSize(13500, 10200);
    // screen() may be null; otherwise the size is bounded by the available screen size less 16 by
    // 48 pixels.
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 48));
    resize(groesse);
}

FortschrittFenster::~FortschrittFenster() = default;

QString FortschrittFenster::titel()
{
    return QStringLiteral("Mein Fortschritt");
}

// The chart view takes ownership of the chart; the chart gets three parts of the height and the
// numbers field one.
QWidget* FortschrittFenster::diagrammSeite(const QString& name, QChart* diagramm, QPlainTextEdit** zahlen)
{
    auto* seite = new QWidget;
    seite->setObjectName(name + QStringLiteral("Seite"));
    auto* spalte = new QVBoxLayout(seite);
    auto* ansicht = new QChartView(diagramm, seite);
    ansicht->setObjectName(name + QStringLiteral("Diagramm"));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setAccessibleName(diagramm->title());
    ansicht->setAccessibleDescription(QStringLiteral("Die Zahlen stehen im Feld darunter."));
    spalte->addWidget(ansicht, 3);
    auto* feld = new QPlainTextEdit(seite);
    feld->setObjectName(name + QStringLiteral("Zahlen"));
    feld->setReadOnly(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feld->setAccessibleName(QStringLiteral("Zahlen: ") + diagramm->title());
    spalte->addWidget(feld, 1);
    *zahlen = feld;
    return seite;
}

void FortschrittFenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The file is read once the window is on the screen, so it shows at once however much it holds.
    if (!geladen_ && !ladenGeplant_) {
        ladenGeplant_ = true;
        // A zero timer runs after the show event returns, so the window is painted with "werden
        // gelesen" first; geladen_ is checked again because laden may have run directly in the
        // meantime.
        QTimer::singleShot(0, this, [this] {
            if (!geladen_)
                laden();
        });
    }
}

void FortschrittFenster::laden()
{
    QStringList hinweise;
    QList<pultino::Ergebnis> ergebnisse;
    QList<pultino::Zeichenzaehlung> zeichen;
    {
        // Opened for writing, so that this window finds out, and says, when nothing can be kept.
        Ergebnisablage ablage(datei_, Ergebnisablage::Zugriff::Schreiben);
        if (ablage.oeffnen()) {
            // The characters summed up by the file itself: it holds a row for each of each item.
            ergebnisse = ablage.alle(Ergebnisablage::Zeichen::Keine);
            zeichen = ablage.zeichenSummen();
            if (!ablage.beiseiteGelegt().isEmpty())
                hinweise << QStringLiteral("Die Ergebnisdatei war beschädigt. Sie ist als „%1“ aufgehoben; "
                                           "neue Ergebnisse kommen in eine neue Datei.")
                                .arg(QDir::toNativeSeparators(ablage.beiseiteGelegt()));
        } else {
            hinweise << ablage.fehler();
        }
        // Deleting is offered only while the file could be opened for writing.
        loeschen_->setEnabled(ablage.offen());
    }
    // After a notice with nothing read, a read-only attempt recovers what it can; its own errors
    // are not shown.
    if (!hinweise.isEmpty() && ergebnisse.isEmpty()) {
        // What was kept before, if the file can still be read.
        Ergebnisablage lesen(datei_, Ergebnisablage::Zugriff::Lesen);
        ergebnisse = lesen.alle(Ergebnisablage::Zeichen::Keine);
        zeichen = lesen.zeichenSummen();
    }
    hinweis_->setText(hinweise.join(u'\n'));
    hinweis_->setVisible(!hinweise.isEmpty());
    zeigen(ergebnisse, zeichen);
    geladen_ = true;
}

void FortschrittFenster::zeigen(const QList<pultino::Ergebnis>& ergebnisse,
                                const QList<pultino::Zeichenzaehlung>& zeichen)
{
    zusammenfassung_->setText(fortschritt::zusammenfassung(ergebnisse, QDateTime::currentDateTime()));
    zusammenfassung_->setAccessibleName(zusammenfassung_->text());
    speichern_->setEnabled(!ergebnisse.isEmpty());

    // One time span over all results is shared by all three charts, so their date axes line up;
    // without results it is the current moment.
    QDateTime von, bis;
    for (const pultino::Ergebnis& e : ergebnisse) {
        if (!von.isValid() || e.zeitpunkt < von)
            von = e.zeitpunkt;
        if (!bis.isValid() || e.zeitpunkt > bis)
            bis = e.zeitpunkt;
    }
    if (!von.isValid())
        von = bis = QDateTime::currentDateTime();

    // Texlauf: keystrokes per minute and errors of each text.
    QList<QPointF> anschlaege, fehler;
    QStringList texlaufZeilen;
    // Klick and Doppelklick: the time of each completed run.
    QList<QPointF> klick, doppelklick;
    QStringList mausZeilen;
    for (const pultino::Ergebnis& e : ergebnisse) {
        // A Texlauf result without keystrokes per minute is skipped entirely, its errors too.
        if (e.programm == QStringLiteral("Texlauf") && e.anschlaegeProMinute) {
            anschlaege.append({ms(e.zeitpunkt), qreal(*e.anschlaegeProMinute)});
            fehler.append({ms(e.zeitpunkt), qreal(e.fehler)});
            texlaufZeilen << datumText(e.zeitpunkt) + QStringLiteral(": ") + QString::number(*e.anschlaegeProMinute) +
                                 QStringLiteral(" Anschläge pro Minute, ") + QString::number(e.fehler) +
                                 QStringLiteral(" Fehler");
        } else if ((e.programm == QStringLiteral("Klick") || e.programm == QStringLiteral("Doppelklick")) && e.dauer) {
            (e.programm == QStringLiteral("Klick") ? klick : doppelklick).append({ms(e.zeitpunkt), *e.dauer});
            mausZeilen << datumText(e.zeitpunkt) + QStringLiteral(": ") + e.programm + QStringLiteral(" in ") +
                              zahlText(*e.dauer, 0) + QStringLiteral(" Sekunden, ") + QString::number(e.fehler) +
                              (e.fehler == 1 ? QStringLiteral(" Fehlklick") : QStringLiteral(" Fehlklicks"));
        }
    }
    // removeAllSeries also deletes the old series, so each reload starts with an empty chart.
    texlauf_->removeAllSeries();
    achsen(
        texlauf_,
        {{linie(texlauf_, QStringLiteral("Anschläge pro Minute"), anschlaege), QStringLiteral("Anschläge pro Minute")},
         {linie(texlauf_, QStringLiteral("Fehler"), fehler), QStringLiteral("Fehler")}},
        von, bis);
    setzeZahlen(texlaufZahlen_, texlaufZeilen, QStringLiteral("Noch kein Text von Texlauf geschafft."));

    mausLaeufe_->removeAllSeries();
    QLineSeries* klickLinie = linie(mausLaeufe_, QStringLiteral("Klick"), klick);
    QLineSeries* doppelLinie = linie(mausLaeufe_, QStringLiteral("Doppelklick"), doppelklick);
    // achsen sizes the axis for Klick only; Doppelklick is attached to the same axes, and the
    // maximum is raised to its largest value plus a tenth: Klick up to 20 and Doppelklick 30 give
    // at least 33.
    achsen(mausLaeufe_, {{klickLinie, QStringLiteral("Sekunden")}}, von, bis);
    for (QAbstractAxis* achse : klickLinie->attachedAxes())
        doppelLinie->attachAxis(achse);
    if (!doppelklick.isEmpty()) {
        // value(0) is null when no vertical axis exists; the cast then yields null and the
        // fallback of 1 applies.
        auto* wert = qobject_cast<QValueAxis*>(mausLaeufe_->axes(Qt::Vertical).value(0));
        double hoechst = wert ? wert->max() : 1;
        for (const QPointF& p : doppelklick)
            hoechst = std::max(hoechst, p.y() * 1.1);
        if (wert) {
            wert->setMax(hoechst);
            wert->applyNiceNumbers();
        }
    }
    setzeZahlen(mausZahlen_, mausZeilen, QStringLiteral("Noch kein Durchgang von Klick oder Doppelklick geschafft."));

    // Zeichora and Normelo: the share right at the first try, per day, in percent.
    ersterVersuch_->removeAllSeries();
    QList<QPair<QLineSeries*, QString>> anteile;
    QStringList anteilZeilen;
    QLineSeries* erste = nullptr;
    for (const QString& programm : {QStringLiteral("Zeichora"), QStringLiteral("Normelo")}) {
        QList<QPointF> punkte;
        for (const Tagesanteil& t : ersterVersuchJeTag(ergebnisse, programm)) {
            // Each day's point is placed at noon of that day; 8 of 10 items right at the first try
            // give 80.
            punkte.append({ms(t.tag.startOfDay().addSecs(12 * 3600)), 100 * t.anteil()});
            anteilZeilen << t.tag.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(": ") + programm +
                                QStringLiteral(" ") + QString::number(t.ersterVersuch) + QStringLiteral(" von ") +
                                QString::number(t.aufgaben) + QStringLiteral(" beim ersten Versuch richtig (") +
                                QString::number(std::lround(100 * t.anteil())) + QStringLiteral(" %)");
        }
        QLineSeries* serie = linie(ersterVersuch_, programm, punkte);
        // The loop always creates both series, Zeichora's first, so erste is set even when it has
        // no points.
        if (!erste)
            erste = serie;
    }
    achsen(ersterVersuch_, {{erste, QStringLiteral("Prozent")}}, von, bis);
    // The range computed by achsen is replaced by a fixed 0 to 100 percent.
    if (auto* prozent = qobject_cast<QValueAxis*>(ersterVersuch_->axes(Qt::Vertical).value(0))) {
        prozent->setRange(0, 100);
        prozent->setTickCount(5);
    }
    // Normelo's series is attached to Zeichora's axes, so both share one percent scale.
    for (QAbstractSeries* serie : ersterVersuch_->series())
        if (serie != erste)
            for (QAbstractAxis* achse : erste->attachedAxes())
                serie->attachAxis(achse);
    anteilZeilen.sort();
    setzeZahlen(ersterVersuchZahlen_, anteilZeilen, QStringLiteral("Noch keine Aufgabe von Zeichora oder Normelo."));

    // The keys: each expected character on the key that types it (the last key of its first stroke:
    // for "A" the A key, for "^" the circumflex key).
    QMap<guided_input::Taste, std::pair<int, int>> jeTaste; // right, wrong
    for (const Tastenbilanz& b : tastenbilanz(zeichen)) {
        // Only single-character expected characters can be placed on a key; longer ones are left
        // out.
        if (b.zeichen.size() != 1)
            continue;
        const std::optional<guided_input::Tastenfolge> folge = guided_input::tastenFuer(b.zeichen.front());
        if (!folge || folge->isEmpty() || folge->front().isEmpty())
            continue;
        // Characters typed on the same key add up, so "a" and "A" both count for the A key.
        auto& [richtig, falsch] = jeTaste[folge->front().back()];
        richtig += b.richtig;
        falsch += b.falsch;
    }
    QMap<guided_input::Taste, QColor> farben;
    // Every keycap starts light grey; only keys with counts are recoloured below.
    for (const guided_input::TastenKappe& k : guided_input::tastenKappen())
        farben.insert(k.taste, QColor(0xe4, 0xe4, 0xe4));
    for (auto i = jeTaste.cbegin(); i != jeTaste.cend(); ++i) {
        const auto [richtig, falsch] = i.value();
        if (richtig + falsch == 0)
            continue;
        // 3 wrong out of 12 give 0.25, which heizFarbe turns into t = 0.75, mostly red.
        const double anteil = double(falsch) / (richtig + falsch);
        farben.insert(i.key(), heizFarbe(anteil));
    }
    tastatur_->setzeTastenFarben(farben);

    // At most five confusions, the default of haeufigsteVerwechslungen.
    const QList<Verwechslung> haeufigste = haeufigsteVerwechslungen(zeichen);
    if (haeufigste.isEmpty()) {
        verwechslungen_->setText(QStringLiteral("Noch keine Verwechslungen: Jede getippte Taste war richtig, oder es "
                                                "wurde noch nichts getippt."));
    } else {
        QStringList zeilen;
        for (const Verwechslung& v : haeufigste)
            zeilen << verwechslungText(v);
        verwechslungen_->setText(QStringLiteral("Am häufigsten verwechselt: ") + zeilen.join(QStringLiteral("; ")) +
                                 u'.');
    }
    // The same text serves as the keyboard's description, so screen readers hear what the colours
    // show.
    verwechslungen_->setAccessibleName(verwechslungen_->text());
    tastatur_->setAccessibleDescription(verwechslungen_->text());
}

bool FortschrittFenster::alsTabelleSpeichern(const QString& ziel)
{
    // The table is read from the file again, with only the wrong characters, independent of what
    // the window shows.
    Ergebnisablage lesen(datei_, Ergebnisablage::Zugriff::Lesen);
    const QByteArray inhalt =
        QByteArray("\xEF\xBB\xBF") + csv(lesen.alle(Ergebnisablage::Zeichen::NurFalsche)).toUtf8();
    QFile datei(ziel);
    // The whole buffer must be written and flushed; a short write counts as failure and is
    // reported with QFile's error text.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(inhalt) != inhalt.size() ||
        !datei.flush()) {
        pultino::messageBox(QStringLiteral("Die Tabelle ließ sich nicht speichern:\n") +
                                QDir::toNativeSeparators(ziel) + u'\n' + datei.errorString(),
                            titel());
        return false;
    }
    return true;
}

bool FortschrittFenster::ergebnisseLoeschen()
{
    bool geloescht = false;
    QString fehler;
    {
        // The block closes the store before laden opens the file again.
        Ergebnisablage ablage(datei_, Ergebnisablage::Zugriff::Schreiben);
        geloescht = ablage.loeschen();
        fehler = ablage.fehler();
    }
    if (!geloescht)
        pultino::messageBox(QStringLiteral("Die Ergebnisse ließen sich nicht löschen.\n") + fehler, titel());
    // laden runs after a failure too, so the window shows what the file now holds.
    laden();
    return geloescht;
}

QString FortschrittFenster::zusammenfassung() const
{
    return zusammenfassung_->text();
}

QString FortschrittFenster::hinweis() const
{
    return hinweis_->text();
}

QString FortschrittFenster::verwechslungen() const
{
    return verwechslungen_->text();
}

void FortschrittFenster::speichernFragen()
{
    // The suggestion lies in the home folder and carries today's date in ISO form; an empty ziel
    // means the dialog was cancelled.
    const QString vorschlag = QDir::home().filePath(
        QStringLiteral("pultino-ergebnisse-") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv"));
    const QString ziel = QFileDialog::getSaveFileName(this, QStringLiteral("Als Tabelle speichern"), vorschlag,
                                                      QStringLiteral("Tabelle (*.csv)"));
    if (!ziel.isEmpty())
        alsTabelleSpeichern(ziel);
}

void FortschrittFenster::loeschenFragen()
{
    QMessageBox frage(QMessageBox::Question, titel(),
                      QStringLiteral("Wollen Sie wirklich alle Ihre Ergebnisse löschen? Das lässt sich nicht "
                                     "rückgängig machen."),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(QStringLiteral("Ja, alle löschen"), QMessageBox::DestructiveRole);
    QPushButton* nein = frage.addButton(QStringLiteral("Nein, behalten"), QMessageBox::RejectRole);
    // "Nein" is the default, so pressing Enter keeps the results.
    frage.setDefaultButton(nein);
    frage.exec();
    // Any other way of closing the question, such as Escape, deletes nothing.
    if (frage.clickedButton() == ja)
        ergebnisseLoeschen();
}

// Each main window gets a single progress window, found again through findChild; the first use
// creates it as a separate top-level window parented to the main window, later uses reload it.
QAction* addFortschrittMenue(QMainWindow* fenster)
{
    auto* menu = new QMenu(QStringLiteral("&Fortschritt"), fenster->menuBar());
    menu->setObjectName(QStringLiteral("fortschrittMenu"));
    fenster->menuBar()->addMenu(menu);
    QAction* oeffnen = menu->addAction(QStringLiteral("&Mein Fortschritt …"));
    oeffnen->setObjectName(QStringLiteral("meinFortschritt"));
    QObject::connect(oeffnen, &QAction::triggered, fenster, [fenster] {
        auto* offen = fenster->findChild<FortschrittFenster*>();
        if (!offen) {
            offen = new FortschrittFenster(standardDatei(), fenster);
            offen->setWindowFlag(Qt::Window);
        } else {
            // Opened again: what the exercises have kept since.
            offen->laden();
        }
        offen->show();
        offen->raise();
        offen->activateWindow();
    });
    return oeffnen;
}

} // namespace fortschritt
