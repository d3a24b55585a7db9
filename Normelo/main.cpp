#include "normelo_window.h"

#include <application.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Normelo"), QStringLiteral("Normelo"),
                               normelo::kFensterGroesse, [] { return std::make_unique<normelo::NormeloFenster>(); });
}
