#include "normelo_window.h"

#include "normelo_rules.h"

namespace normelo {

std::unique_ptr<guided_input::Form1> makeForm1()
{
    return std::make_unique<guided_input::Form1>(guided_input::Gestalt::Normelo, std::make_unique<NormeloAblauf>());
}

} // namespace normelo
