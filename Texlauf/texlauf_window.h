#pragma once

#include <guided_input_window.h>

#include <memory>

namespace texlauf {

// The main window of Texlauf, loaded and ready to show.
std::unique_ptr<guided_input::Form1> makeForm1();

} // namespace texlauf
