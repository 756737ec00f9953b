#pragma once
// Window operations by path, mouse cursor looks, the standard list item look and the save-file
// list. Every operation looks its window up with the window-path resolver; a path that names no
// window raises the GUI library's UnknownObjectException. Texts go to windows byte for byte and
// come back UTF-8 encoded.
#include <string>

namespace CEGUI {
class GUIContext;
class Window;
class ListboxItem;
class ListboxTextItem;
} // namespace CEGUI
namespace Ogre {
class RenderWindow;
}

CEGUI::GUIContext& guiContext(); // the GUI system's default context
CEGUI::Window* getWindow(const std::string& path);
void setWindowText(const std::string& path, const std::string& text);    // shows the window too
void appendWindowText(const std::string& path, const std::string& text); // shows the window too
std::string getWindowText(const std::string& path);
void showWindow(const std::string& path);
void hideWindow(const std::string& path);
void toggleWindowVisible(const std::string& path);
void enableWindow(const std::string& path);
void setWindowEnabled(const std::string& path);
void disableWindow(const std::string& path);
void setWindowDisabled(const std::string& path);
bool isWindowDisabled(const std::string& path);
// True when the GUI knows an image of that name ("set/image"); false for an empty name. Setting an image
// the GUI does not know makes it throw.
bool isImageDefined(const std::string& name);
void setWindowAlpha(const std::string& path, float alpha);
void invalidateWindow(const std::string& path);
void refreshWindowSize(const std::string& path);
bool isCheckboxSelected(const std::string& path);
void setCheckboxSelected(const std::string& path, bool selected);
float getScrollbarPosition(const std::string& path);
void setScrollbarPosition(const std::string& path, float position);
void setProgressBar(const std::string& path, float progress);
CEGUI::ListboxTextItem* addComboboxItem(const std::string& path, const std::string& text);
void resetComboboxList(const std::string& path);
void resetListboxList(const std::string& path);
void clearListboxSelection(const std::string& path);
void selectListboxItemByUserData(const std::string& path, void* userData);
// Lists the saves of the folder, newest first, as "name     - date"; false when there are none.
bool fillSaveFileListbox(const std::string& path, const std::string& folder, const std::string& extension);

void hideGuiSheet();
void styleListboxItem(CEGUI::ListboxItem* item);
void showDefaultMouseCursor();
void showHoverMouseCursor();
void hideMouseCursor();
// Whether the GUI draws its cursor now.
bool isMouseCursorShown();
// Puts the GUI cursor at the centre of the window, in whole pixels.
void centreMouseCursor();
// Cursor position as fractions of the window size (0 to 1 inside the window).
void getMouseCursorFraction(float& x, float& y, Ogre::RenderWindow* renderWindow);
