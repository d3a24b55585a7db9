#include "auswahl_window.h"

#include <pultino/widgets/run_program.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Pultino"), QStringLiteral("pultino"),
                               auswahl::kFensterGroesse, [] { return std::make_unique<auswahl::AuswahlFenster>(); });
}
