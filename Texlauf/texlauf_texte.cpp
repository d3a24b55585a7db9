#include "texlauf_texte.h"

// The texts must be copied character for character, so every space, quotation
// mark and umlaut below matters. The keystroke count shown in the caption is
// derived from them at run time; whoever edits a text changes that count too.

namespace texlauf {

QString anleitung()
{
    return QStringLiteral("Dieses Programm hilft Ihnen, Ihre Fähigkeiten im Maschine schreiben zu testen bzw. "
                          "zu verbessern. Der angezeigte Text muss ohne Abweichungen eingegeben werden. Bei "
                          "Fehlern wird der Text rot! Achten Sie dabei vor allem darauf, dass Sie ohne "
                          "Enter-Taste arbeiten und die Leertasten immer richtig setzen! Drücken Sie auf "
                          "\"Start\"!");
}

QStringList vorgabeTexte()
{
    return {
        // 0: how the exercise works
        QStringLiteral("Das ist der erste Beispieltext. Schreiben Sie die Sätze genau ab. Benutzen Sie den "
                       "automatischen Umbruch - nicht die Enter-Taste! Wenn Sie keine Fehler begehen, "
                       "erscheint am Ende der Schalter \"Weiter\". Wenn der Text rot wird, haben Sie einen "
                       "Fehler getippt. Suchen Sie ihn und korrigieren Sie!"),
        // 1: why error-free typing matters
        QStringLiteral("Wer einen PC benutzt, schreibt fast immer auch Texte, etwa eine E-Mail oder einen "
                       "Brief. Ein falscher Buchstabe macht eine Adresse unbrauchbar, deshalb müssen "
                       "Eingaben fehlerfrei sein. Am besten schreibt, wer das Zehnfingersystem beherrscht "
                       "und die Tasten blind findet, denn so bleibt sein Blick auf dem Text."),
        // 2: levels of the keyboard, first level
        QStringLiteral("Eine Tastatur hat mehr als 100 Tasten. Viele Tasten tragen mehrere Zeichen auf "
                       "verschiedenen Ebenen. Die erste Ebene enthält z. B. die Kleinbuchstaben, die "
                       "Ziffern und einige Satzzeichen. Gewöhnlich schlägt man eine Taste nur kurz an. Hält "
                       "man sie länger gedrückt, wiederholt der PC das Zeichen, bis man die Taste loslässt."),
        // 3: second level and the Shift keys
        QStringLiteral("Auf der zweiten Ebene liegen die Großbuchstaben A bis Z und Zeichen wie das "
                       "Paragraphenzeichen (§), das Prozentzeichen (%) und das Dollarzeichen ($). Dazu hält "
                       "man eine Umschalttaste fest und tippt die Zeichentaste an. Liegt die Taste links, "
                       "nimmt man die rechte Umschalttaste, sonst die linke. So teilen sich beide Hände die "
                       "Arbeit."),
        // 4: Caps Lock
        QStringLiteral("Wer mehrere Großbuchstaben hintereinander schreiben will, benutzt die Feststelltaste "
                       "(Caps Lock). Ist die [Feststelltaste] eingerastet, schreibt man nur noch groß, ohne "
                       "dauernd eine Umschalttaste gedrückt zu halten. Nur ein zweiter Druck auf die "
                       "Feststelltaste selbst löst sie wieder. Probieren Sie es gleich einmal aus!"),
        // 5: trouble with Caps Lock
        QStringLiteral("Die Feststelltaste drückt man oft versehentlich. Wer danach hallo tippen will, erhält "
                       "HALLO. Ob sie eingeschaltet ist, zeigt eine kleine Lampe auf der Tastatur an. Falsch "
                       "ist es, jetzt die Umschalttaste zu halten, denn dann kommen kleine Buchstaben heraus. "
                       "Richtig ist ein zweiter Druck auf die [Feststelltaste], damit schaltet man sie "
                       "wieder aus."),
        // 6: third level, AltGr and the at sign
        QStringLiteral("Die deutsche Tastatur kennt sogar noch eine dritte Ebene. Ihre Zeichen stehen rechts "
                       "unten auf den Tasten und werden mit der Taste [Alt Gr] (Alt Graph) direkt rechts neben "
                       "der Leertaste erreicht. Besonders wichtig ist heute das At-Zeichen, das jede "
                       "E-Mail-Adresse benötigt, etwa name@beispiel.de. Dazu drückt man Alt Gr und "
                       "gleichzeitig die Taste Q."),
        // 7: Ctrl, Alt and menus
        QStringLiteral("Die Tasten [Strg] (Steuerung) und [Alt] liegen unten links von der Leertaste. Strg "
                       "wirkt nur gemeinsam mit anderen Tasten. Alt allein öffnet in den meisten Programmen "
                       "die Menüleiste im Fenster. In jedem Menünamen ist ein Buchstabe unterstrichen. "
                       "Drückt man ihn zusammen mit [Alt], klappt das Menü auf, etwa mit Alt und D das "
                       "Dateimenü."),
        // 8: Enter
        QStringLiteral("Die Enter-Taste heißt auch Eingabe- oder Return-Taste. In Dialogen wirkt Enter wie "
                       "ein Klick auf den markierten Schalter, meist OK. Dann schließt sich das Fenster. In "
                       "der Textverarbeitung beginnt sie einen neuen Absatz. Am Ende der Zeile drückt man "
                       "sie nicht, denn den Umbruch macht das Programm."),
        // 9: Esc
        QStringLiteral("Die Taste [Esc] (Escape = Flucht) liegt links oben auf der Tastatur. In einem "
                       "Dialog hat sie dieselbe Wirkung wie die Schaltfläche \"Abbrechen\". Das Fenster "
                       "verschwindet, und die Eingaben werden nicht gespeichert. Wer einen Dialog aus "
                       "Versehen aufgerufen hat, kann ihn daher einfach mit [Esc] verlassen."),
        // 10: function keys
        QStringLiteral("Ganz oben auf der Tastatur liegen die Funktionstasten F1 bis F12, in Gruppen zu je "
                       "vier Tasten. Was sie bewirken, legt jedes Programm selbst fest. So aktualisiert F5 "
                       "im Browser die Seite. Nur die Taste [F1] hat fast immer dieselbe Aufgabe. Sie ruft "
                       "die Hilfe (englisch Help) des Programms auf. Bei Fragen lohnt ein Versuch."),
        // 11: Tab
        QStringLiteral("Mit der Tabulatortaste springt man in der Textverarbeitung zum nächsten Tabstopp. "
                       "Damit rückt man Zeilen ein oder ordnet Angaben in Spalten an, was mit Leerzeichen kaum "
                       "möglich ist. In Formularen gelangt man mit ihr ins nächste Feld, zusammen mit der "
                       "Umschalttaste zurück. So geht's im Nu durch ein Formular, ohne zur Maus zu greifen."),
        // 12: Backspace and Del
        QStringLiteral("Zum Löschen gibt es zwei Tasten: die Rücktaste (Backspace) über der Eingabetaste "
                       "und die Taste [Entf] (Entfernen). Der Unterschied ist wesentlich: Die Rücktaste "
                       "löscht das Zeichen links vom Cursor, und er rückt dabei nach links. Entf löscht "
                       "dagegen das Zeichen rechts davon, während der Cursor stehen bleibt und der "
                       "restliche Text von rechts nachrückt."),
        // 13: Insert and overwrite
        QStringLiteral("Die Taste [Einfg] (Einfügen) schaltet zwischen Einfügen und Überschreiben um. Meist "
                       "werden neue Zeichen eingefügt: Der Text rechts vom Cursor rückt weiter. Beim "
                       "Überschreiben ersetzt jedes neue Zeichen das alte. Wer aus Versehen an [Einfg] "
                       "gestoßen ist, bemerkt das oft erst spät. Ein zweiter Druck auf die Taste schaltet "
                       "zurück."),
        // 14: Page Up and Page Down
        QStringLiteral("Mit den Tasten Bild auf und Bild ab bewegt man sich in einem langen Text um jeweils "
                       "eine Bildschirmseite nach oben oder nach unten. Das Gleiche erreicht man mit der "
                       "Maus, wenn man in der Bildlaufleiste oberhalb oder unterhalb des Schiebers klickt. "
                       "Wer die Hand nicht von der Tastatur lösen möchte, ist mit den Tasten meist "
                       "schneller."),
        // 15: Home and End
        QStringLiteral("Die Taste [Pos1] bringt den Cursor an den Zeilenanfang, die Taste [Ende] an das "
                       "Zeilenende. Mit [Strg] und [Pos1] springt er ganz nach oben, mit [Strg] und [Ende] "
                       "ganz nach unten. So erreicht man selbst in sehr langen Texten schnell die erste "
                       "oder die letzte Zeile."),
        // 16: cursor keys and selections
        QStringLiteral("Die vier Pfeiltasten bewegen den Cursor schrittweise nach links, rechts, oben oder "
                       "unten. Ist ein Textteil markiert, hebt ein Druck auf eine Pfeiltaste die Markierung "
                       "auf, ohne dass dabei etwas gelöscht wird. Mit gedrückter Umschalttaste erweitert "
                       "jede Pfeiltaste hingegen die Markierung um ein Zeichen oder eine Zeile."),
        // 17: cursor keys with Ctrl, mouse and keyboard
        QStringLiteral("Mit [Strg] und den Pfeiltasten springt der Cursor um ganze Wörter nach links und "
                       "rechts sowie absatzweise nach oben und unten. Wer Maus und Tastatur geschickt "
                       "verknüpft, arbeitet am schnellsten. So klickt man etwa mit der Maus an den Anfang "
                       "eines Absatzes und markiert ihn dann mit Umschalttaste, Strg und Pfeil nach unten."),
        // 18: numeric keypad
        QStringLiteral("Rechts auf der Tastatur liegt der Ziffernblock. Seine Tasten sind wie bei einem "
                       "Taschenrechner angeordnet, und mit ihm können geübte Schreiber viele Zahlen blind und "
                       "schnell eintippen. Die Ziffern funktionieren aber nur, wenn die Kontrollleuchte Num "
                       "leuchtet. Ist sie aus, schaltet man sie mit der Taste Num ein, die über der 7 liegt."),
        // 19: keypad without Num
        QStringLiteral("Ist die Num-Leuchte aus, hat der Ziffernblock seine zweite Belegung. Die 2, 4, 6 "
                       "und 8 wirken dann als Pfeiltasten, die 7 und die 1 als Pos1 und Ende, mit der 9 und "
                       "der 3 geht es seitenweise nach oben und unten, und das Komma löscht nach rechts. "
                       "Wer Zahlen eingeben möchte und stattdessen den Cursor bewegt, sollte also einmal "
                       "Num drücken."),
        // 20: orthography and DIN 5008
        QStringLiteral("Wer Texte eingibt, muss nicht nur fehlerfrei tippen, sondern auch Rechtschreibung, "
                       "Zeichensetzung und Grammatik beherrschen. Wie Briefe und andere Schriftstücke "
                       "gestaltet werden, etwa wo Leerzeichen stehen und wie man Datum und Uhrzeit notiert, "
                       "regelt die Norm DIN 5008. Die DIN 676 (Geschäftsbriefvordrucke) ist inzwischen in "
                       "ihr aufgegangen."),
    };
}

} // namespace texlauf
