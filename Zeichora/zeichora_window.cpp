#include "zeichora_window.h"

#include "zeichora_rules.h"

namespace zeichora {

std::unique_ptr<guided_input::Form1> makeForm1()
{
    return std::make_unique<guided_input::Form1>(guided_input::Gestalt::Zeichora, std::make_unique<ZeichoraAblauf>());
}

} // namespace zeichora
