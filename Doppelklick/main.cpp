#include "application.h"
#include "doppelklick_window.h"

#include <memory>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Doppelklick"), QStringLiteral("Doppelklick"),
                               doppelklick::kFensterGroesse,
                               [] { return std::make_unique<doppelklick::DoppelklickFenster>(); });
}
