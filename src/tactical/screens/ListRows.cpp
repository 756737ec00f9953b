/*
 * Helpers for list box rows that carry a pointer: one adds a row, the others read or set the
 * selection by position or by pointer.
 */
#include "tactical/screens/ListRows.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"

namespace {

CEGUI::Listbox* rowsListbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

} // namespace

CEGUI::ListboxTextItem* ListRows::add(const std::string& listPath, const std::string& text, const void* userData)
{
    auto* row = new CEGUI::ListboxTextItem(text);
    styleListboxItem(row);
    // CEGUI stores user data as a plain void*, hence the cast; data passed in as const must still
    // be treated as const when read back.
    row->setUserData(const_cast<void*>(userData));
    rowsListbox(listPath)->addItem(row);
    return row;
}

int ListRows::chosenIndex(const std::string& listPath)
{
    CEGUI::Listbox* list = rowsListbox(listPath);
    CEGUI::ListboxItem* row = list->getFirstSelectedItem();
    return row ? static_cast<int>(list->getItemIndex(row)) : -1;
}

void ListRows::choose(const std::string& listPath, int index)
{
    CEGUI::Listbox* list = rowsListbox(listPath);
    // Ignores -1 from chosenIndex and positions past a shortened list: with 3 rows, only 0 to 2
    // select.
    if (index >= 0 && static_cast<std::size_t>(index) < list->getItemCount())
        list->setItemSelectState(static_cast<std::size_t>(index), true);
}

void* ListRows::chosenData(const std::string& listPath)
{
    CEGUI::ListboxItem* row = rowsListbox(listPath)->getFirstSelectedItem();
    return row ? row->getUserData() : nullptr;
}
