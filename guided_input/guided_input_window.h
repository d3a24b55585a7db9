#pragma once

#include "guided_input_rules.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pultino {
class CommandButton;
}

namespace guided_input {

class Vorlage;

// The three window layouts of the typing exercises.
enum class Gestalt { Texlauf, Zeichora, Normelo };

// The guided input window: the controls of one layout at their places, every event forwarded to its
// operation, and the operation's view copied onto the controls afterwards.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(Gestalt gestalt, std::unique_ptr<Uebungsablauf> ablauf, QWidget* parent = nullptr);
    ~Form1() override;

    Uebungsablauf& ablauf() { return *ablauf_; }
    const Ansicht& ansicht() const { return ablauf_->ansicht(); }

    // The text box: a QLineEdit, or for the copy-typing layout a QPlainTextEdit.
    QWidget* eingabe() const { return eingabe_; }
    QString eingabeText() const;

private:
    void baueTexlauf();
    void baueZeichoraNormelo();
    void verbinden();
    void zeigen();
    void eingabeGeaendert();
    void setzeEingabeText(const QString& text);
    QWidget* fokusWidget(FokusZiel ziel) const;

    Gestalt gestalt_;
    std::unique_ptr<Uebungsablauf> ablauf_;

    Vorlage* anzeige_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* anzahl_ = nullptr;
    QLabel* zeit_ = nullptr;
    QLabel* lachen_ = nullptr;
    QLabel* trauer_ = nullptr;
    QLineEdit* zeile_ = nullptr;
    QPlainTextEdit* feld_ = nullptr;
    QWidget* eingabe_ = nullptr;
    pultino::CommandButton* command1_ = nullptr;
    pultino::CommandButton* command2_ = nullptr;
    pultino::CommandButton* command3_ = nullptr;
    pultino::CommandButton* command4_ = nullptr;

    int angewandterFokuswechsel_ = 0;
    bool zeigt_ = false;
};

} // namespace guided_input
