#include "zeichora_window.h"

#include <application.h>

int main(int argc, char** argv)
{
    return pultino::runProgram(argc, argv, QStringLiteral("Zeichora"), QStringLiteral("Zeichora"),
                               zeichora::kFensterGroesse, [] { return std::make_unique<zeichora::ZeichoraFenster>(); });
}
