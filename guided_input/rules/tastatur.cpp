/*
 * Holds the main block of a German keyboard as a table of key caps and turns a character into the
 * key strokes that type it, for each dead-key variant of the German layout and with or without
 * Caps Lock. The key table and the four character tables are built once, on first use, in
 * function-local statics; `kappe` finds a cap by the enum's value, so the table's order has to
 * stay that of `Taste`. `naechsterSchritt` compares the input with the target and picks the keys
 * to light and the sentence under the keyboard. `wegZurueckInWorten` calls it twice, once for the
 * way back and once for the character that follows. The remaining functions name the layout and
 * build the notices about it.
 */
#include <guided_input/tastatur.h>

#include <QHash>

namespace guided_input {

namespace {

using enum Taste;
using enum Finger;

// Each entry must stand at the index of its `Taste`, because `kappe` reads the list by
// `int(taste)`. Entries that give only three signs leave both dead flags false.
QList<TastenKappe> alleKappen()
{
    // Turns a UTF-16 literal into a QString, so that signs such as ß, ² and € need no further
    // encoding.
    const auto s = [](const char16_t* text) { return QString::fromUtf16(text); };
    // Taste, name, finger, signs: without a further key, with Shift, with Alt Gr.
    QList<TastenKappe> k{
        {Zirkumflex, s(u"Zirkumflex"), KleinLinks, s(u"^"), s(u"°"), {}, true, false},
        {Eins, s(u"1"), KleinLinks, s(u"1"), s(u"!"), {}},
        {Zwei, s(u"2"), RingLinks, s(u"2"), s(u"\""), s(u"²")},
        {Drei, s(u"3"), MittelLinks, s(u"3"), s(u"§"), s(u"³")},
        {Vier, s(u"4"), ZeigeLinks, s(u"4"), s(u"$"), {}},
        {Fuenf, s(u"5"), ZeigeLinks, s(u"5"), s(u"%"), {}},
        {Sechs, s(u"6"), ZeigeRechts, s(u"6"), s(u"&"), {}},
        {Sieben, s(u"7"), ZeigeRechts, s(u"7"), s(u"/"), s(u"{")},
        {Acht, s(u"8"), MittelRechts, s(u"8"), s(u"("), s(u"[")},
        {Neun, s(u"9"), RingRechts, s(u"9"), s(u")"), s(u"]")},
        {Null, s(u"0"), KleinRechts, s(u"0"), s(u"="), s(u"}")},
        {Eszett, s(u"ß"), KleinRechts, s(u"ß"), s(u"?"), s(u"\\")},
        {Akut, s(u"Akut"), KleinRechts, s(u"´"), s(u"`"), {}, true, true},
        {Ruecktaste, s(u"Rücktaste"), KleinRechts, {}, {}, {}},

        {Tabulator, s(u"Tabulatortaste"), KleinLinks, {}, {}, {}},
        {Q, s(u"Q"), KleinLinks, s(u"q"), s(u"Q"), s(u"@")},
        {W, s(u"W"), RingLinks, s(u"w"), s(u"W"), {}},
        {E, s(u"E"), MittelLinks, s(u"e"), s(u"E"), s(u"€")},
        {R, s(u"R"), ZeigeLinks, s(u"r"), s(u"R"), {}},
        {T, s(u"T"), ZeigeLinks, s(u"t"), s(u"T"), {}},
        {Z, s(u"Z"), ZeigeRechts, s(u"z"), s(u"Z"), {}},
        {U, s(u"U"), ZeigeRechts, s(u"u"), s(u"U"), {}},
        {I, s(u"I"), MittelRechts, s(u"i"), s(u"I"), {}},
        {O, s(u"O"), RingRechts, s(u"o"), s(u"O"), {}},
        {P, s(u"P"), KleinRechts, s(u"p"), s(u"P"), {}},
        {Ue, s(u"Ü"), KleinRechts, s(u"ü"), s(u"Ü"), {}},
        {Plus, s(u"Plus"), KleinRechts, s(u"+"), s(u"*"), s(u"~")},
        {Eingabe, s(u"Eingabetaste"), KleinRechts, {}, {}, {}},

        {Feststell, s(u"Feststelltaste"), KleinLinks, {}, {}, {}},
        {A, s(u"A"), KleinLinks, s(u"a"), s(u"A"), {}},
        {S, s(u"S"), RingLinks, s(u"s"), s(u"S"), {}},
        {D, s(u"D"), MittelLinks, s(u"d"), s(u"D"), {}},
        {F, s(u"F"), ZeigeLinks, s(u"f"), s(u"F"), {}},
        {G, s(u"G"), ZeigeLinks, s(u"g"), s(u"G"), {}},
        {H, s(u"H"), ZeigeRechts, s(u"h"), s(u"H"), {}},
        {J, s(u"J"), ZeigeRechts, s(u"j"), s(u"J"), {}},
        {K, s(u"K"), MittelRechts, s(u"k"), s(u"K"), {}},
        {L, s(u"L"), RingRechts, s(u"l"), s(u"L"), {}},
        {Oe, s(u"Ö"), KleinRechts, s(u"ö"), s(u"Ö"), {}},
        {Ae, s(u"Ä"), KleinRechts, s(u"ä"), s(u"Ä"), {}},
        {Raute, s(u"Raute"), KleinRechts, s(u"#"), s(u"'"), {}},

        {UmschaltLinks, s(u"Umschalttaste links"), KleinLinks, {}, {}, {}},
        {Kleiner, s(u"Kleiner-als"), KleinLinks, s(u"<"), s(u">"), s(u"|")},
        {Y, s(u"Y"), KleinLinks, s(u"y"), s(u"Y"), {}},
        {X, s(u"X"), RingLinks, s(u"x"), s(u"X"), {}},
        {C, s(u"C"), MittelLinks, s(u"c"), s(u"C"), {}},
        {V, s(u"V"), ZeigeLinks, s(u"v"), s(u"V"), {}},
        {B, s(u"B"), ZeigeLinks, s(u"b"), s(u"B"), {}},
        {N, s(u"N"), ZeigeRechts, s(u"n"), s(u"N"), {}},
        {M, s(u"M"), ZeigeRechts, s(u"m"), s(u"M"), s(u"µ")},
        {Komma, s(u"Komma"), MittelRechts, s(u","), s(u";"), {}},
        {Punkt, s(u"Punkt"), RingRechts, s(u"."), s(u":"), {}},
        {Minus, s(u"Minus"), KleinRechts, s(u"-"), s(u"_"), s(u"–")},
        {UmschaltRechts, s(u"Umschalttaste rechts"), KleinRechts, {}, {}, {}},

        {StrgLinks, s(u"Strg links"), KleinLinks, {}, {}, {}},
        {WindowsLinks, s(u"Windows-Taste links"), Keiner, {}, {}, {}},
        {Alt, s(u"Alt"), Daumen, {}, {}, {}},
        {Leertaste, s(u"Leertaste"), Daumen, s(u" "), {}, {}},
        {AltGr, s(u"Alt Gr"), Daumen, {}, {}, {}},
        {WindowsRechts, s(u"Windows-Taste rechts"), Keiner, {}, {}, {}},
        {Menue, s(u"Menütaste"), Keiner, {}, {}, {}},
        {StrgRechts, s(u"Strg rechts"), KleinRechts, {}, {}, {}},
    };
    return k;
}

// Thumbs and the keys of no finger count as right-handed here, so `umschaltFuer` gives them the
// left Shift.
bool linkeHand(Finger f)
{
    return f == KleinLinks || f == RingLinks || f == MittelLinks || f == ZeigeLinks;
}

// The Shift key of the other hand: a key of the left hand is shifted with the right one.
Taste umschaltFuer(Taste taste)
{
    // Example: Q belongs to KleinLinks, so "Q" is typed as {UmschaltRechts, Q}. The space bar
    // (Daumen) and the Akut key (KleinRechts) take UmschaltLinks.
    return linkeHand(kappe(taste).finger) ? UmschaltRechts : UmschaltLinks;
}

// Which signs of the German layout come from dead keys, by its variant.
enum class TotTasten {
    Alle,       // ^, ´ and ` are dead keys
    GravisAkut, // ^ comes at once; ´ and ` are dead keys, and the circumflex is Alt Gr and Ä
    Akut,       // ^ and ` come at once; ´ is a dead key, the grave accent Alt Gr, Shift and #
    Keine,      // ^, ´ and ` come at once; there are no letters with an accent
};

// Any other variant, the empty standard one included, counts as all dead keys. Example:
// "deadacute" gives Akut, so only ´ waits for the next key.
TotTasten totTastenVon(const QString& variante)
{
    if (variante == u"nodeadkeys" || variante == u"mac_nodeadkeys")
        return TotTasten::Keine;
    if (variante == u"deadgraveacute")
        return TotTasten::GravisAkut;
    if (variante == u"deadacute")
        return TotTasten::Akut;
    return TotTasten::Alle;
}

// Letters with an accent: the dead key first, then the letter (with Shift for a capital).
struct Akzent {
    std::optional<Anschlag> totTaste;
    const char16_t* klein; // the accented forms of a, e, i, o, u
    const char16_t* gross;
};

// Maps each single character to its strokes for one dead-key variant. The first entry for a
// character wins: the signs of each key come in enum order, the sign without a further key first,
// then Shift, then Alt Gr, and the accented vowels last.
QHash<QChar, Tastenfolge> alleFolgen(TotTasten tot)
{
    QHash<QChar, Tastenfolge> folgen;
    const auto eintragen = [&folgen](const QString& zeichen, const Tastenfolge& folge) {
        // Keys without a sign, such as Rücktaste, have empty strings and are skipped. A later way
        // to the same character never replaces an earlier one.
        if (zeichen.size() == 1 && !folgen.contains(zeichen.at(0)))
            folgen.insert(zeichen.at(0), folge);
    };
    // Example: with GravisAkut only `akutTot` and `gravisTot` are true, so ^ is a single stroke.
    const bool zirkumflexTot = tot == TotTasten::Alle;
    const bool akutTot = tot != TotTasten::Keine;
    const bool gravisTot = tot == TotTasten::Alle || tot == TotTasten::GravisAkut;
    for (const TastenKappe& k : tastenKappen()) {
        const Anschlag mitUmschalt{umschaltFuer(k.taste), k.taste};
        Tastenfolge unten{{k.taste}};
        Tastenfolge oben{mitUmschalt};
        // A dead key's own sign comes with the space bar after it; the acute accent with the key twice,
        // as the space bar after it gives an apostrophe.
        if (k.taste == Zirkumflex && zirkumflexTot)
            unten.append({Leertaste});
        if (k.taste == Akut && akutTot)
            unten.append({Akut});
        // Shift and Akut give the grave accent, and it waits for the space bar only where it is a
        // dead key.
        if (k.taste == Akut && gravisTot)
            oben.append({Leertaste});
        eintragen(k.unten, unten);
        eintragen(k.oben, oben);
        eintragen(k.altGr, {{AltGr, k.taste}});
    }
    // The five vowels line up by index with the five characters of each `klein` and `gross`
    // string.
    const Taste vokale[] = {A, E, I, O, U};
    // In the Akut variant the grave accent is Shift, Alt Gr and #, with the modifiers first.
    // Otherwise it is left Shift and the Akut key, which the right little finger presses.
    const auto gravis = tot == TotTasten::Akut ? Anschlag{UmschaltLinks, AltGr, Raute} : Anschlag{UmschaltLinks, Akut};
    // Where ^ is not a dead key, the circumflex is Alt Gr and Ä.
    const auto zirkumflex = zirkumflexTot ? Anschlag{Zirkumflex} : Anschlag{AltGr, Ae};
    const Akzent akzente[] = {
        {akutTot ? std::optional(Anschlag{Akut}) : std::nullopt, u"áéíóú", u"ÁÉÍÓÚ"},
        {tot != TotTasten::Keine ? std::optional(gravis) : std::nullopt, u"àèìòù", u"ÀÈÌÒÙ"},
        {tot != TotTasten::Keine ? std::optional(zirkumflex) : std::nullopt, u"âêîôû", u"ÂÊÎÔÛ"},
    };
    // Under Keine no accent has a dead key, so no accented letter gets an entry and `tastenFuer`
    // returns none for é.
    for (const Akzent& a : akzente) {
        if (!a.totTaste)
            continue;
        for (int i = 0; i < 5; ++i) {
            const Taste v = vokale[i];
            eintragen(QString(QChar(a.klein[i])), {*a.totTaste, {v}});
            // Example: "É" with all dead keys is {Akut}, then {UmschaltRechts, E}, because E
            // belongs to the left middle finger.
            eintragen(QString(QChar(a.gross[i])), {*a.totTaste, {umschaltFuer(v), v}});
        }
    }
    return folgen;
}

// A letter key: Caps Lock turns its small letter into its capital.
bool buchstabenTaste(Taste taste)
{
    // A letter key has a letter without a further key and that letter's capital with Shift. So Ü
    // is one, and ß is not, because its Shift sign is "?".
    const TastenKappe& k = kappe(taste);
    return !k.unten.isEmpty() && k.unten.at(0).isLetter() && k.oben == k.unten.toUpper();
}

// With Caps Lock on, a stroke on a letter key takes Shift away or adds it.
Tastenfolge mitFeststelltaste(Tastenfolge folge)
{
    // The last key of a stroke is the one that types, because modifiers come first. Dead-key
    // strokes such as {Akut} are left as they are, since Akut is no letter key.
    for (Anschlag& anschlag : folge) {
        const Taste taste = anschlag.last();
        if (!buchstabenTaste(taste))
            continue;
        const bool umschalt = anschlag.contains(UmschaltLinks) || anschlag.contains(UmschaltRechts);
        // Example with Caps Lock: "A" loses Shift and becomes {A}, while "a" becomes
        // {UmschaltRechts, A}.
        if (umschalt) {
            anschlag.removeAll(UmschaltLinks);
            anschlag.removeAll(UmschaltRechts);
        } else {
            // Prepending keeps the modifier ahead of the typing key.
            anschlag.prepend(umschaltFuer(taste));
        }
    }
    return folge;
}

QString zeichenName(QChar c)
{
    // A space would be invisible inside quotation marks, so it is named instead.
    if (c == u' ')
        return QStringLiteral("Leerzeichen");
    return QStringLiteral("„%1“").arg(c);
}

// A run of capitals, where Caps Lock saves holding Shift.
bool grossbuchstabenFolge(const QString& ziel, qsizetype ab)
{
    // Counts the capitals from `ab` onwards. It is true only at the start of a run of three or
    // more: in "ABCd" position 0 gives true, and position 1 gives false because "A" stands before
    // it. So the tip shows once per run.
    qsizetype n = 0;
    while (ab + n < ziel.size() && ziel.at(ab + n).isUpper())
        ++n;
    return n >= 3 && (ab == 0 || !ziel.at(ab - 1).isUpper());
}

} // namespace

const QList<TastenKappe>& tastenKappen()
{
    // Built on first call; the static keeps one shared list for the rest of the program.
    static const QList<TastenKappe> kappen = alleKappen();
    return kappen;
}

const TastenKappe& kappe(Taste taste)
{
    // Reads by the enum's value, so this depends on `alleKappen` keeping the enum's order.
    return tastenKappen().at(int(taste));
}

std::optional<Tastenfolge> tastenFuer(QChar zeichen, const Tastaturlage& lage)
{
    // The array is indexed by the `TotTasten` value, so its order must match that enum.
    static const QHash<QChar, Tastenfolge> folgen[] = {
        alleFolgen(TotTasten::Alle),
        alleFolgen(TotTasten::GravisAkut),
        alleFolgen(TotTasten::Akut),
        alleFolgen(TotTasten::Keine),
    };
    // An unknown variant falls back to all dead keys by way of `totTastenVon`.
    const QHash<QChar, Tastenfolge>& tabelle = folgen[int(totTastenVon(lage.variante))];
    const auto it = tabelle.constFind(zeichen);
    if (it == tabelle.cend())
        return std::nullopt;
    // The table entry is passed by value, so Caps Lock changes a copy and never the stored table.
    return lage.feststelltaste ? mitFeststelltaste(*it) : *it;
}

// Example: {{AltGr, Q}} gives "Alt Gr und Q", and {{Zirkumflex}, {Leertaste}} gives "Zirkumflex,
// dann Leertaste".
QString inWorten(const Tastenfolge& folge)
{
    QStringList schritte;
    for (const Anschlag& anschlag : folge) {
        QStringList tasten;
        for (const Taste t : anschlag)
            tasten << kappe(t).name;
        schritte << tasten.join(QStringLiteral(" und "));
    }
    return schritte.join(QStringLiteral(", dann "));
}

namespace {

QString loeschenSatz(qsizetype anzahl)
{
    return QStringLiteral("Löschen Sie %1 Zeichen mit der Rücktaste.").arg(anzahl);
}

} // namespace

NaechsterSchritt naechsterSchritt(const QString& ziel, const QString& eingabe, const Tastaturlage& lage,
                                  Loesung loesung)
{
    NaechsterSchritt schritt;
    // Nothing is lit, so `folge` and `beschreibung` stay empty.
    if (loesung == Loesung::Aufgedeckt) {
        // The solution stands in the box to be looked at; typing comes after the repeat.
        schritt.satz = QStringLiteral("Klicken Sie auf „Eingabe wiederholen“ und tippen Sie die Lösung ab.");
        return schritt;
    }
    // `gleich` is the length of the common beginning of input and target.
    qsizetype gleich = 0;
    while (gleich < eingabe.size() && gleich < ziel.size() && eingabe.at(gleich) == ziel.at(gleich))
        ++gleich;
    // Example: with target "Haus", input "Hux" gives `gleich` 1 and two characters to delete, and
    // input "Hausx" gives one. Only the backspace key is lit, even where the solution is hidden.
    if (gleich < eingabe.size()) {
        // The way back first: whatever is typed on a wrong beginning stays wrong.
        schritt.eingabeFalsch = true;
        schritt.zuLoeschen = eingabe.size() - gleich;
        schritt.folge = {{Ruecktaste}};
        schritt.beschreibung = inWorten(schritt.folge);
        schritt.satz = QStringLiteral("Falsch getippt: ") + loeschenSatz(schritt.zuLoeschen);
        // A line break in the wrong part means Enter was pressed, so the sentence adds that lines
        // wrap by themselves.
        if (eingabe.mid(gleich).contains(u'\n'))
            schritt.satz +=
                QStringLiteral(" Die Zeilen brechen von selbst um; die Eingabetaste braucht es dafür nicht.");
        return schritt;
    }
    // Input and target are equal here, because a longer input already returned above.
    if (gleich == ziel.size()) {
        schritt.satz = QStringLiteral("Alles richtig eingegeben.");
        return schritt;
    }
    // Checked only after a wrong input has been handled, so the way back is shown even for a
    // hidden solution.
    if (loesung == Loesung::Verborgen) {
        schritt.satz = QStringLiteral("Tippen Sie die Schreibweise nach der Regel ein. Mit „?“ sehen Sie die Lösung.");
        return schritt;
    }
    const QChar zeichen = ziel.at(gleich);
    schritt.zeichen = zeichen;
    // Three cases follow: keys exist for the variant in use, only for the standard German layout,
    // or for no layout at all.
    if (const auto folge = tastenFuer(zeichen, lage)) {
        schritt.folge = *folge;
        schritt.beschreibung = inWorten(*folge);
        schritt.satz = QStringLiteral("Als Nächstes %1: %2").arg(zeichenName(zeichen), schritt.beschreibung);
        // The designated initializer leaves `variante` empty, so this is the layout with all dead
        // keys. Example: "^" under nodeadkeys takes one stroke here and two there, so the note
        // that the sign comes at once is added.
        const auto standard = tastenFuer(zeichen, {.belegung = lage.belegung, .feststelltaste = lage.feststelltaste});
        if (standard && standard->size() > folge->size())
            schritt.satz += QStringLiteral(" (auf Ihrer Tastatur kommt das Zeichen sofort)");
        // The Caps Lock remark is made only when the character's typing key is a letter key. The
        // capitals tip is added only with Caps Lock off.
        if (lage.feststelltaste && buchstabenTaste(folge->last().last()))
            schritt.satz += QStringLiteral(" – die Feststelltaste ist eingeschaltet");
        else if (!lage.feststelltaste && grossbuchstabenFolge(ziel, gleich))
            schritt.satz +=
                QStringLiteral(". Für mehrere Großbuchstaben können Sie auch die Feststelltaste einschalten");
        // The period closes whichever remark was added above.
        schritt.satz += u'.';
    } else if (tastenFuer(zeichen)) {
        // The German keyboard has it, the variant in use has not.
        schritt.satz = QStringLiteral("Als Nächstes %1: Dieses Zeichen gibt es mit Ihrer Tastatureinstellung %2 nicht. "
                                      "Stellen Sie in den Einstellungen Ihres Rechners unter „Tastatur“ „Deutsch“ ein.")
                           .arg(zeichenName(zeichen), belegungsName(lage.belegung, lage.variante));
    } else {
        schritt.satz = QStringLiteral("Als Nächstes %1: Das Zeichen hat keine eigene Taste.").arg(zeichenName(zeichen));
    }
    return schritt;
}

bool istDeutscheBelegung(const QString& layout)
{
    // German and Austrian German share the keyboard; any other code, "ch" included, counts as
    // foreign.
    return layout == u"de" || layout == u"at";
}

QString belegungsName(const QString& layout, const QString& variante)
{
    if (istDeutscheBelegung(layout)) {
        // For "at" the opening parenthesis is left open, so a variant can be added inside it.
        // Examples: "at" without a variant gives „Deutsch (Österreich)“; "at" nodeadkeys gives
        // „Deutsch (Österreich, ohne Akzenttasten)“; "de" nodeadkeys gives „Deutsch (ohne
        // Akzenttasten)“.
        const QString land = layout == u"at" ? QStringLiteral("Deutsch (Österreich") : QStringLiteral("Deutsch");
        if (variante.isEmpty())
            return QStringLiteral("„%1“").arg(layout == u"at" ? land + u')' : land);
        if (totTastenVon(variante) == TotTasten::Keine)
            return QStringLiteral("„%1%2ohne Akzenttasten)“")
                .arg(land, layout == u"at" ? QStringLiteral(", ") : QStringLiteral(" ("));
        return QStringLiteral("„%1“ (Variante „%2“)").arg(layout == u"at" ? land + u')' : land, variante);
    }
    static const QHash<QString, QString> namen{
        {QStringLiteral("us"), QStringLiteral("Englisch (USA)")},
        {QStringLiteral("gb"), QStringLiteral("Englisch (Großbritannien)")},
        {QStringLiteral("ch"), QStringLiteral("Schweizerdeutsch")},
        {QStringLiteral("fr"), QStringLiteral("Französisch")},
        {QStringLiteral("be"), QStringLiteral("Belgisch")},
        {QStringLiteral("it"), QStringLiteral("Italienisch")},
        {QStringLiteral("es"), QStringLiteral("Spanisch")},
        {QStringLiteral("nl"), QStringLiteral("Niederländisch")},
        {QStringLiteral("pl"), QStringLiteral("Polnisch")},
        {QStringLiteral("tr"), QStringLiteral("Türkisch")},
        {QStringLiteral("ru"), QStringLiteral("Russisch")},
        {QStringLiteral("ua"), QStringLiteral("Ukrainisch")},
        {QStringLiteral("ara"), QStringLiteral("Arabisch")},
    };
    // A code missing from the table is shown as itself in quotation marks, for example „xy“.
    return namen.value(layout, QStringLiteral("„%1“").arg(layout));
}

QString hinweisFremdeBelegung(const QString& layout)
{
    return QStringLiteral("Ihre Tastatur ist auf %1 eingestellt, nicht auf Deutsch. Dann liegen die Umlaute und "
                          "einige Zeichen auf anderen Tasten als im Bild oder fehlen ganz. Stellen Sie in den "
                          "Einstellungen Ihres Rechners unter „Tastatur“ die Sprache Deutsch ein.")
        .arg(belegungsName(layout));
}

QString belegungsHinweis(const Tastaturlage& lage)
{
    // A foreign layout gets its notice whatever the variant.
    if (!istDeutscheBelegung(lage.belegung))
        return hinweisFremdeBelegung(lage.belegung);
    switch (totTastenVon(lage.variante)) {
    case TotTasten::Alle:
        return {};
    case TotTasten::Keine:
        return QStringLiteral("Ihre Tastatur ist auf %1 eingestellt: ^, ´ und ` kommen sofort, ohne Leertaste. "
                              "Buchstaben mit Akzent wie é gibt es damit nicht.")
            .arg(belegungsName(lage.belegung, lage.variante));
    case TotTasten::GravisAkut:
    case TotTasten::Akut:
        break;
    }
    // GravisAkut and Akut share this notice, because in both ^ comes at once.
    return QStringLiteral("Ihre Tastatur ist auf %1 eingestellt: ^ kommt sofort, ohne Leertaste.")
        .arg(belegungsName(lage.belegung, lage.variante));
}

QString wegZurueckInWorten(const QString& ziel, const QString& eingabe, const Tastaturlage& lage, Loesung loesung)
{
    // The first call finds how much to delete. The second, on the input cut back to the common
    // beginning, gives the keys for the expected character.
    const NaechsterSchritt zurueck = naechsterSchritt(ziel, eingabe, lage, loesung);
    // Empty also while the solution stands in the box, because then `naechsterSchritt` never sets
    // `eingabeFalsch`.
    if (!zurueck.eingabeFalsch)
        return {};
    QString text = loeschenSatz(zurueck.zuLoeschen);
    const NaechsterSchritt danach =
        naechsterSchritt(ziel, eingabe.left(eingabe.size() - zurueck.zuLoeschen), lage, loesung);
    // Example: with target "Haus" and input "Hux", the text is the sentence about deleting 2
    // characters, then " Dann A." While the solution is hidden, the description is empty and only
    // the deleting is said.
    if (!danach.beschreibung.isEmpty())
        text += QStringLiteral(" Dann ") + danach.beschreibung + u'.';
    return text;
}

} // namespace guided_input
