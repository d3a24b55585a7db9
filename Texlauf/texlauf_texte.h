#pragma once

#include <QStringList>

namespace texlauf {

// The instruction shown before the first start, and the 21 texts to copy (index 0..20).
QString anleitung();
QStringList vorgabeTexte();

} // namespace texlauf
