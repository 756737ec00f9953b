#pragma once
// Whether the program can open the graphical display it would draw on. The engine's window code
// dereferences a display it failed to open, so the start asks first and ends with a clear message.

#include <string>

namespace platform {

// True when the display named by DISPLAY accepts a connection (opened and closed again at once).
bool canOpenDisplay();

// The one line reported when no display can be opened, naming what DISPLAY holds.
std::string noDisplayMessage();

} // namespace platform
