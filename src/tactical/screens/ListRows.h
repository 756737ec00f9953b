#pragma once
// Rows of the management screens' list boxes: text items styled as every list of the game, with a
// pointer as user data that the list does not own. A remembered position is chosen again only when the
// list still has a row there.
#include <string>

namespace CEGUI {
class ListboxTextItem;
}

class ListRows
{
public:
    static CEGUI::ListboxTextItem* add(const std::string& listPath, const std::string& text, const void* userData);
    // The position of the chosen row, or -1.
    static int chosenIndex(const std::string& listPath);
    // Chooses the row at the position; nothing for -1 or a position past the end.
    static void choose(const std::string& listPath, int index);
    // The user data of the chosen row, or null.
    static void* chosenData(const std::string& listPath);
};
