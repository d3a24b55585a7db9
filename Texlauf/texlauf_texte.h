#pragma once

#include <QString>

namespace texlauf {

// The instruction shown before the first start; the texts to copy come from Texlauf.txt.
QString anleitung();

} // namespace texlauf
