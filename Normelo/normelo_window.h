#pragma once

#include <guided_input_window.h>

#include <memory>

namespace normelo {

// The main window of Normelo, loaded and ready to show.
std::unique_ptr<guided_input::Form1> makeForm1();

} // namespace normelo
