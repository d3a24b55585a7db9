#pragma once

#include <fortschritt/ergebnisablage.h>

#include <QWidget>

class QAction;
class QChart;
class QMainWindow;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace guided_input {
class TastaturBild;
}

namespace fortschritt {

// "Mein Fortschritt": what the exercises have kept, in words at the top, in charts with their numbers as
// text below each, and the keys most often missed on the keyboard picture of the typing exercises.
// The file is opened only once the window is on the screen. The teacher saves the results as a CSV
// table here, and the learner may delete them, after a question.
class FortschrittFenster : public QWidget {
    Q_OBJECT
public:
    explicit FortschrittFenster(QString datei = standardDatei(), QWidget* parent = nullptr);
    ~FortschrittFenster() override;

    static QString titel();

    // Reads the file afresh and shows what it holds (the first show does it by itself).
    void laden();
    bool geladen() const { return geladen_; }
    // Writes every result as CSV into the file, with a byte order mark so that spreadsheets take it as
    // UTF-8; false and a message when it cannot be written.
    bool alsTabelleSpeichern(const QString& ziel);
    // Deletes every result, without asking (the button asks first).
    bool ergebnisseLoeschen();

    QString zusammenfassung() const;
    // Why nothing is kept, or that a damaged file was put aside; empty when all is well.
    QString hinweis() const;
    QString verwechslungen() const;
    QTabWidget* reiter() const { return reiter_; }
    guided_input::TastaturBild* tastatur() const { return tastatur_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void speichernFragen();
    void loeschenFragen();
    QWidget* diagrammSeite(const QString& name, QChart* diagramm, QPlainTextEdit** zahlen);
    void zeigen(const QList<pultino::Ergebnis>& ergebnisse, const QList<pultino::Zeichenzaehlung>& zeichen);

    QString datei_;
    bool geladen_ = false;
    bool ladenGeplant_ = false;
    QLabel* zusammenfassung_;
    QLabel* hinweis_;
    QTabWidget* reiter_;
    QChart* texlauf_;
    QChart* mausLaeufe_;
    QChart* ersterVersuch_;
    QPlainTextEdit* texlaufZahlen_ = nullptr;
    QPlainTextEdit* mausZahlen_ = nullptr;
    QPlainTextEdit* ersterVersuchZahlen_ = nullptr;
    guided_input::TastaturBild* tastatur_;
    QLabel* verwechslungen_;
    QPushButton* speichern_;
    QPushButton* loeschen_;
};

// The menu "Fortschritt" with "Mein Fortschritt …" at the end of a main window's menu bar (after the
// launcher's "Info", which keeps its place): it opens the progress window, or brings the open one to the
// front with what was kept since. The window closes with the main window.
QAction* addFortschrittMenue(QMainWindow* fenster);

} // namespace fortschritt
