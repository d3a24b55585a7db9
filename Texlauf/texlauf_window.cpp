#include "texlauf_window.h"

#include "texlauf_rules.h"

namespace texlauf {

std::unique_ptr<guided_input::Form1> makeForm1()
{
    return std::make_unique<guided_input::Form1>(guided_input::Gestalt::Texlauf, std::make_unique<TexlaufAblauf>());
}

} // namespace texlauf
