#pragma once

class QApplication;

namespace pultino {

// Prepares fonts, style and palette for a QApplication that already exists (programs and tests): one
// look (Fusion with its standard palette, the suite's default font and font substitutes).
void setUpLook(QApplication& app);

} // namespace pultino
