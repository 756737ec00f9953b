#pragma once
// The one resolver from window paths to GUI windows. A window path names a window as the screens
// address it: "Options/Main/TabCtrl/Ship/btnOk". Its first segment is the name of a kept layout
// root (every layout root the game loads is registered here), the rest is the child path below
// that root; panes that the GUI inserts itself (a tab control's) are looked through.
// Who calls: the GUI helpers and every screen; the framework and the guide register the roots.
#include <string>

namespace CEGUI {
class Window;
}

// Makes a layout root reachable by its window name; a later root of the same name replaces it. The GUI's owner
// clears the roots before it destroys the GUI, so a root found means the GUI is up.
void registerLayoutRoot(CEGUI::Window* root);
void unregisterLayoutRoot(const std::string& rootName);
void clearLayoutRoots();
CEGUI::Window* findLayoutRoot(const std::string& rootName);

// The window at the path, or null when no kept root or child has that path.
CEGUI::Window* findWindowByPath(const std::string& path);

// The window at the path; a missing window raises the GUI library's UnknownObjectException
// naming the path.
CEGUI::Window* resolveWindowPath(const std::string& path);
