#pragma once

#include <guided_input_window.h>

#include <memory>

namespace zeichora {

// The main window of Zeichora, loaded and ready to show.
std::unique_ptr<guided_input::Form1> makeForm1();

} // namespace zeichora
