#pragma once

#include <pultino/widgets/screen_fit.h>

#include <QString>

class QWidget;

namespace pultino {

inline constexpr auto kProductName = u"Pultino";
inline constexpr auto kVersionCode = u"QV7RN35";

// The dialog's client area: it has no menu bar.
inline constexpr WindowLayout kInfoDialogLayout{7110, 5265, false};

// The version text: its four parts joined by character 13 alone. The dialog shows each part on a
// line of its own.
QString composeVersionText(const QString& productName, const QString& versionCode);

// Opens the program's one information dialog, modeless and without an owner. A dialog that is open
// is only raised; a closed one is loaded afresh at its fixed place. When it closes, the focus goes back to
// the control that had it when the dialog was opened (or to ZURUECK, where it is given).
void showInfoDialog(QWidget* zurueck = nullptr);

// The dialog while it is open, else nullptr (for tests and for the end of the program).
QWidget* infoDialog();

// A credit for a picture a program shows, as the picture's licence asks. The legal notice of the
// information dialog names it in its short form after the software's licence, and shows every full line
// given so far as its tooltip, one line each. A line given twice, in full or short, is kept once. The
// dialog knows no picture of its own: a program that shows none has no credit in its notice.
void addPictureCredit(const QString& credit, const QString& shortCredit);

} // namespace pultino
