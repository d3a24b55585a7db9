#include "klick_window.h"

#include <application.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Klick"), QStringLiteral("Klick"), klick::kFensterGroesse,
                               [] { return std::make_unique<klick::KlickFenster>(); });
}
