#pragma once
// The docked screens' list boxes, whose items carry a definition or a record as their user data, and
// their buttons' enabled state.
#include <string>

namespace CEGUI {
class ListboxTextItem;
}

// Adds an item with the shared list-item style; returns it so its colour can be set.
CEGUI::ListboxTextItem* addListItem(const std::string& path, const std::string& text, const void* data);
// The user data of the first selected item; false when no item is selected (data is then null).
bool selectedListData(const std::string& path, const void*& data);
// Enables or disables a window.
void setEnabled(const std::string& path, bool enabled);
