/*
 * Gives the rest of the program a path-based way to work with CEGUI windows, so callers need no
 * widget types for common tasks. Each call resolves its path again and acts on the window found,
 * keeping no pointers between calls. The listbox functions also join the GUI to the save files,
 * and the cursor functions act on the default GUI context.
 */
#include "framework/GuiHelpers.h"

#include <CEGUI/CEGUI.h>
#include <OgreRenderWindow.h>

#include "framework/FileHelpers.h"
#include "framework/WindowPath.h"

namespace {

const char* const widgetImageset = "ewkGUIWidgets/";
const CEGUI::Sizef kCursorSize(21.0f, 29.0f);

// The cast is unchecked: the path must name a window of the requested widget type. The functions
// below use the result without a null test, so the path must also resolve.
template <class Widget>
Widget* getWidget(const std::string& path)
{
    return static_cast<Widget*>(resolveWindowPath(path));
}

void showMouseCursorImage(const char* image)
{
    CEGUI::MouseCursor& cursor = guiContext().getMouseCursor();
    const CEGUI::String name = CEGUI::String(widgetImageset) + image;
    cursor.show();
    cursor.setDefaultImage(name);
    cursor.setExplicitRenderSize(kCursorSize);
    // The GUI ignores a zero mouse move, so the new look is made current here rather than on the
    // next movement.
    cursor.setImage(name);
}

} // namespace

CEGUI::GUIContext& guiContext()
{
    return CEGUI::System::getSingleton().getDefaultGUIContext();
}

CEGUI::Window* getWindow(const std::string& path)
{
    return resolveWindowPath(path);
}

// Also makes the window visible, so setting the text of a hidden window brings it back.
void setWindowText(const std::string& path, const std::string& text)
{
    CEGUI::Window* window = getWindow(path);
    window->show();
    // Panels refresh their texts every frame; a set text, even the same one, makes CEGUI lay out and draw
    // the window again, so only a changed text is set.
    const CEGUI::String value(text);
    if (window->getText() != value)
        window->setText(value);
}

// Every call adds to the text, so repeating it each frame makes the text grow. Like setWindowText,
// it shows the window.
void appendWindowText(const std::string& path, const std::string& text)
{
    CEGUI::Window* window = getWindow(path);
    window->show();
    window->appendText(CEGUI::String(text));
}

std::string getWindowText(const std::string& path)
{
    return getWindow(path)->getText().c_str();
}

void showWindow(const std::string& path)
{
    getWindow(path)->show();
}
void hideWindow(const std::string& path)
{
    getWindow(path)->hide();
}

// Effective visibility includes the parents. A window that is switched on inside a hidden parent
// counts as hidden, so toggling leaves it switched on.
void toggleWindowVisible(const std::string& path)
{
    CEGUI::Window* window = getWindow(path);
    window->setVisible(!window->isEffectiveVisible());
}

void enableWindow(const std::string& path)
{
    getWindow(path)->enable();
}
void setWindowEnabled(const std::string& path)
{
    enableWindow(path);
}
void disableWindow(const std::string& path)
{
    getWindow(path)->disable();
}
void setWindowDisabled(const std::string& path)
{
    disableWindow(path);
}
// Also true when the window itself is enabled but one of its parents is disabled.
bool isWindowDisabled(const std::string& path)
{
    return getWindow(path)->isEffectiveDisabled();
}
bool isImageDefined(const std::string& name)
{
    return !name.empty() && CEGUI::ImageManager::getSingleton().isDefined(name);
}
void setWindowAlpha(const std::string& path, float alpha)
{
    getWindow(path)->setAlpha(alpha);
}
// Passing true redraws the child windows as well.
void invalidateWindow(const std::string& path)
{
    getWindow(path)->invalidate(true);
}

// Sends the window through a different size and back, so that it is laid out again while ending at
// the size it had. The interim size is the parent's full size plus one pixel, 801 in a parent 800
// wide.
void refreshWindowSize(const std::string& path)
{
    CEGUI::Window* window = getWindow(path);
    const CEGUI::USize size = window->getSize();
    const CEGUI::UDim stretched(1.0f, 1.0f);
    window->setSize(CEGUI::USize(stretched, stretched));
    window->setSize(size);
}

bool isCheckboxSelected(const std::string& path)
{
    return getWidget<CEGUI::ToggleButton>(path)->isSelected();
}

void setCheckboxSelected(const std::string& path, bool selected)
{
    getWidget<CEGUI::ToggleButton>(path)->setSelected(selected);
}

// The position is in the scrollbar's document units, not a fraction from 0 to 1.
float getScrollbarPosition(const std::string& path)
{
    return getWidget<CEGUI::Scrollbar>(path)->getScrollPosition();
}

void setScrollbarPosition(const std::string& path, float position)
{
    getWidget<CEGUI::Scrollbar>(path)->setScrollPosition(position);
}

// Progress runs from 0 to 1; CEGUI limits values outside that range.
void setProgressBar(const std::string& path, float progress)
{
    getWidget<CEGUI::ProgressBar>(path)->setProgress(progress);
}

CEGUI::ListboxTextItem* addComboboxItem(const std::string& path, const std::string& text)
{
    // The last argument marks the item as auto-deleted: the combobox frees it when it is removed
    // or the list is reset. The returned pointer is valid only until then.
    auto* item = new CEGUI::ListboxTextItem(CEGUI::String(text), 0, nullptr, false, true);
    getWidget<CEGUI::Combobox>(path)->addItem(item);
    return item;
}

void resetComboboxList(const std::string& path)
{
    getWidget<CEGUI::Combobox>(path)->resetList();
}
void resetListboxList(const std::string& path)
{
    getWidget<CEGUI::Listbox>(path)->resetList();
}
void clearListboxSelection(const std::string& path)
{
    getWidget<CEGUI::Listbox>(path)->clearAllSelections();
}

// Leaves the list alone if its first selected item already carries this data. Otherwise the old
// selection is cleared and the first match is selected; without a match nothing remains selected.
void selectListboxItemByUserData(const std::string& path, void* userData)
{
    auto* list = getWidget<CEGUI::Listbox>(path);
    if (CEGUI::ListboxItem* selected = list->getFirstSelectedItem()) {
        if (selected->getUserData() == userData)
            return;
        list->clearAllSelections();
    }
    for (size_t i = 0; i < list->getItemCount(); ++i) {
        CEGUI::ListboxItem* item = list->getListboxItemFromIndex(i);
        if (item->getUserData() == userData) {
            item->setSelected(true);
            // Setting the flag on the item does not redraw the list, so that is requested here.
            list->invalidate();
            return;
        }
    }
}

// Returns false, with the list already emptied, when no file matches. Each matching save is loaded
// for its date, so the cost grows with the number of saves.
bool fillSaveFileListbox(const std::string& path, const std::string& folder, const std::string& extension)
{
    auto* list = getWidget<CEGUI::Listbox>(path);
    list->resetList();
    std::vector<FileRecord> records = listFilesByWriteTime(folder, extension);
    if (records.empty())
        return false;
    // The records come oldest first, so walking them backwards puts the newest save on top.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        std::string date = readDateSaved(folder, record->name, extension);
        // A save "slot1" with date "D" is shown as "slot1     - D"; one without a readable date
        // shows only its name.
        if (!date.empty())
            date = "     - " + date;
        auto* item = new CEGUI::ListboxTextItem(CEGUI::String(record->name + date));
        // The tooltip holds the bare name without the date.
        item->setTooltipText(CEGUI::String(record->name));
        styleListboxItem(item);
        list->addItem(item);
    }
    return true;
}

void hideGuiSheet()
{
    // There may be no root window yet, in which case there is nothing to hide.
    if (CEGUI::Window* sheet = guiContext().getRootWindow())
        sheet->hide();
}

// The item must have been made with new, because the list it is added to will delete it.
void styleListboxItem(CEGUI::ListboxItem* item)
{
    item->setSelectionBrushImage(CEGUI::String(widgetImageset) + "MultiListSelectionBrush");
    item->setAutoDeleted(true);
}

void showDefaultMouseCursor()
{
    showMouseCursorImage("mouseCursor");
}
void showHoverMouseCursor()
{
    showMouseCursorImage("mouseCursorOver");
}
void hideMouseCursor()
{
    guiContext().getMouseCursor().hide();
}

bool isMouseCursorShown()
{
    return guiContext().getMouseCursor().isVisible();
}

void centreMouseCursor()
{
    const CEGUI::Sizef size = guiContext().getSurfaceSize();
    // Integer division keeps the cursor on a whole pixel: a width of 1367 gives 683.
    guiContext().getMouseCursor().setPosition(CEGUI::Vector2f(static_cast<float>(static_cast<int>(size.d_width) / 2),
                                                              static_cast<float>(static_cast<int>(size.d_height) / 2)));
}

// Gives the position as a share of the render window: x 480 in a window 1920 wide becomes 0.25.
void getMouseCursorFraction(float& x, float& y, Ogre::RenderWindow* renderWindow)
{
    const CEGUI::Vector2f position = guiContext().getMouseCursor().getPosition();
    x = position.d_x / static_cast<float>(renderWindow->getWidth());
    y = position.d_y / static_cast<float>(renderWindow->getHeight());
}
