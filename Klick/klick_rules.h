#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace klick {

// Everything the exercise reads and writes: the two counters and the eight properties of the window
// and its controls that the operations change.
struct Zustand {
    int Treffer = 0;
    int Zaehler = 0;
    int Timer1_Interval = 1000;
    double Klick_Width = 1000;
    double Klick_Height = 1000;
    double Klick_Left = 5000;
    double Klick_Top = 3500;
    QString Klick_Caption = QStringLiteral("Klick mich!");
    QString Form1_Caption = QStringLiteral("Maus-Klick-Übung");
    std::uint32_t Form1_BackColor = 0x00FFFFFF;
};

// What the exercise needs from outside.
struct Aufrufe {
    std::function<void(const QString& prompt)> meldung; // message box; returns once acknowledged
    std::function<void()> beenden;                       // ends the program
    std::function<double()> zufallszahl;                 // next number in [0, 1)
};

inline constexpr int kTrefferZiel = 50;

// The click exercise: a button that counts down, jumps, shrinks and speeds up with every hit.
class KlickUebung {
public:
    explicit KlickUebung(Aufrufe aufrufe);

    const Zustand& zustand() const { return z_; }

    void Form_Load();
    void Timer1_Timer();
    void Klick_Click(); // a hit
    void Form_Click();  // a miss
    void Zufall();

    // The prompt shown after a miss with the given number of hits.
    static QString fehlschlagMeldung(int treffer);

private:
    Zustand z_;
    Aufrufe aufrufe_;
};

} // namespace klick
