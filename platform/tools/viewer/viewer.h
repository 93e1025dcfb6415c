// devsim view: the device's screen in a desktop window; the mouse is the pen and the keyboard
// the hardware keys. Just another client: it reads the shared screen and sends the same input
// requests as the command line.
#pragma once

#include <string>

namespace devsim::viewer {

// Runs until the window is closed or the device shuts down. Returns the devsim exit status.
int RunViewer(const std::string& root);

}  // namespace devsim::viewer
