/*
 * Collects a base's ship names and mission names as plain rows, puts them into the sheet's two
 * list boxes and makes the sheet the GUI's root window. Filling and showing are separate steps, so
 * the sheet can return without the base at hand.
 */
#include "overworld/screens/BaseInfoSheet.h"

#include <CEGUI/CEGUI.h>

#include "data/Mission_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

namespace {

const char* const sheetName = "OverworldBaseInfo";
const char* const shipList = "OverworldBaseInfo/BaseFrame/tabCtrl/Ships/lstShips";
const char* const missionList = "OverworldBaseInfo/BaseFrame/tabCtrl/Missions/lstMissions";

void fillList(const std::string& path, const std::vector<std::string>& rows)
{
    resetListboxList(path);
    // The cast is unchecked: the layout must have a Listbox at this path.
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    for (const std::string& row : rows) {
        // Not deleted here, because a CEGUI list box deletes the items it holds by default.
        auto* item = new CEGUI::ListboxTextItem(row);
        styleListboxItem(item);
        list->addItem(item);
    }
}

} // namespace

// Rows follow the order defence, mining, spawned, without headings or a check for equal names.
std::vector<std::string> BaseInfoSheet::shipRows(const BaseOverworldObject& base)
{
    std::vector<std::string> rows;
    for (const auto& ship : base.getDefenseShips())
        rows.push_back(ship->getDisplayName());
    for (const auto& ship : base.getMiningShips())
        rows.push_back(ship->getDisplayName());
    for (const ShipOverworldObject* ship : base.getSpawnedShips())
        rows.push_back(ship->getDisplayName());
    return rows;
}

std::vector<std::string> BaseInfoSheet::missionRows(const BaseOverworldObject& base)
{
    std::vector<std::string> rows;
    for (const Mission_LibraryObject* mission : base.getListedMissions())
        rows.push_back(mission->missionName);
    return rows;
}

bool BaseInfoSheet::show(const BaseOverworldObject& base)
{
    // Checked before filling, since fillList uses its window without a null test.
    if (!findLayoutRoot(sheetName))
        return false;
    fillList(shipList, shipRows(base));
    fillList(missionList, missionRows(base));
    return showAgain();
}

bool BaseInfoSheet::showAgain()
{
    CEGUI::Window* sheet = findLayoutRoot(sheetName);
    if (!sheet)
        return false;
    guiContext().setRootWindow(sheet);
    sheet->show();
    return true;
}
