/*
 * Works out what the player has in front of them from the game's mode and the GUI's windows, and
 * keeps no state of its own, so each answer holds only for the current frame. where() relies on
 * shownDockedScreen() to tell a docked screen from other sheets, and objectsInView() on
 * windowPoint() to drop what lies out of view. Those last two go through mapMode() and need the
 * game to be on the map.
 */
#include "journeys/PlayerView.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>

#include "framework/GuiHelpers.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"
#include "journeys/JourneyGame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

namespace {

// The docked screens, each a layout root with the same row of buttons to the others.
const std::vector<std::string> dockedScreens = {"DockedMain",   "DockedShipPurchase", "DockedCommerce",
                                                "DockedHangar", "DockedCurrentShip",  "DockedMission"};

} // namespace

const char* whereName(Where where)
{
    switch (where) {
    case Where::Map:
        return "map";
    case Where::Space:
        return "space";
    case Where::Docked:
        return "docked";
    case Where::Elsewhere:
        return "elsewhere";
    case Where::Anywhere:
        return "anywhere";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

Where PlayerView::where() const
{
    if (game.isOnMap() && game.isWindowShown("Overworld"))
        return Where::Map;
    if (game.isInSpace() && game.game().getGameMode() == GameMode::Ship)
        return Where::Space;
    if (game.isDocked() && !shownDockedScreen().empty())
        return Where::Docked;
    // Being on the map, in space or docked is not enough: with its screen not on show, each falls
    // through to here. Anywhere is never returned.
    return Where::Elsewhere;
}

bool PlayerView::inSimulator() const
{
    const StrategicMap* map = game.game().getOverworld();
    return map && map->isSimulator();
}

OverworldMode* PlayerView::mapMode() const
{
    // Null when the current map is missing or of another type; callers here dereference it
    // unchecked.
    return dynamic_cast<OverworldMode*>(game.map());
}

// A sheet left behind stays visible, but it is not the root.
std::string PlayerView::shownDockedScreen() const
{
    const CEGUI::Window* root = guiContext().getRootWindow();
    if (!game.isDocked() || !root)
        return "";
    const std::string name = root->getName().c_str();
    return std::find(dockedScreens.begin(), dockedScreens.end(), name) != dockedScreens.end() ? name : "";
}

std::optional<Ogre::Vector2> PlayerView::windowPoint(const MapOverworldObject& object) const
{
    // Ogre divides by w in this product, so x and y run from -1 to 1 across the window. Stopping
    // at 0.9 keeps points off the border, within shares 0.05 to 0.95.
    const Ogre::Vector3 clip = mapMode()->getViewProjection() * object.getPosition();
    if (std::abs(clip.x) > 0.9f || std::abs(clip.y) > 0.9f)
        return std::nullopt;
    // Clip y points up and window y down, hence the flip: (0.5, 0.5) becomes (0.75, 0.25).
    return Ogre::Vector2((clip.x + 1.0f) / 2.0f, (1.0f - clip.y) / 2.0f);
}

std::vector<MapOverworldObject*> PlayerView::objectsInView() const
{
    std::vector<MapOverworldObject*> shown;
    // The result holds plain pointers and owns none of the objects.
    for (MapOverworldObject* object : mapMode()->map().lists().all())
        if (object->isDiscovered() && object != mapMode()->map().getPlayerShip() && windowPoint(*object))
            shown.push_back(object);
    return shown;
}
