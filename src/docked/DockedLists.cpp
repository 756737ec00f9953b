/*
 * Fills list boxes found by window path and reads their selection back; the casts are unchecked,
 * so a path must name a Listbox.
 */
#include "docked/DockedLists.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxTextItem.h>

#include "framework/GuiHelpers.h"

CEGUI::ListboxTextItem* addListItem(const std::string& path, const std::string& text, const void* data)
{
    auto* item = new CEGUI::ListboxTextItem(text);
    // CEGUI stores a plain void pointer; selectedListData gives the const back.
    item->setUserData(const_cast<void*>(data));
    styleListboxItem(item);
    // The list box now owns the item, so the returned pointer is only borrowed.
    static_cast<CEGUI::Listbox*>(getWindow(path))->addItem(item);
    return item;
}

bool selectedListData(const std::string& path, const void*& data)
{
    data = nullptr;
    const CEGUI::ListboxItem* item = static_cast<CEGUI::Listbox*>(getWindow(path))->getFirstSelectedItem();
    if (!item)
        return false;
    data = item->getUserData();
    return true;
}

void setEnabled(const std::string& path, bool enabled)
{
    if (enabled)
        enableWindow(path);
    else
        disableWindow(path);
}
