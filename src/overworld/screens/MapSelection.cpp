/*
 * Keeps track of the selected and the hovered map object and makes the selection window, its
 * control buttons and the preview follow them. A pick enters through selectByKind, which sets the
 * buttons for the object's kind and then hands over to setSelected. A selection outranks hovering:
 * the hovered object fills the window only while nothing is selected. The fleet buttons act on a
 * selected ship of the player's side; separating only marks the ship, and it leaves the fleet
 * later, when the fleet screen closes. Both pointers are borrowed, so onMapObjectUnregistered must
 * be called before an object goes away.
 */
#include "overworld/screens/MapSelection.h"

#include <CEGUI/widgets/ProgressBar.h>

#include "data/Faction.h"
#include "framework/GuiHelpers.h"
#include "framework/Random.h"
#include "overworld/MapObjectLists.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

namespace {

const char* const selectionWindow = "Overworld/Selection";
const char* const selectionName = "Overworld/Selection/txtName";
const char* const statusBar = "Overworld/Selection/prgsStatus";
const char* const controlWindow = "Overworld/SelectionControl";
const char* const goToButton = "Overworld/SelectionControl/btnGoTo";
const char* const baseInfoButton = "Overworld/SelectionControl/btnBaseInfo";
const char* const reJoinButton = "Overworld/SelectionControl/Ship/btnReJoin";
const char* const separateButton = "Overworld/SelectionControl/Ship/btnSeperate";
const char* const disbandButton = "Overworld/SelectionControl/Ship/btnDisband";

bool isCarriedKind(MapObjectKind kind)
{
    return kind == MapObjectKind::Asteroid || kind == MapObjectKind::Debris || kind == MapObjectKind::CargoPod;
}

// Platforms, asteroids, debris, cargo pods and ships show their health.
bool showsHealth(MapObjectKind kind)
{
    return kind == MapObjectKind::Platform || isCarriedKind(kind) || kind == MapObjectKind::Ship;
}

} // namespace

// Either callback may be empty; each is tested before it is called.
MapSelection::MapSelection(MapObjectLists& lists, MapFactions& factions, CuePlayer playCue, Preview preview)
    : lists(lists), factions(factions), cuePlayer(std::move(playCue)), preview(std::move(preview))
{}

void MapSelection::selectByKind(MapOverworldObject& object)
{
    const MapObjectKind kind = object.getKind();
    // A carried object stands for its carrier: picking an asteroid that has a parent selects the
    // parent. The call repeats up the chain until it meets an object of another kind or one
    // without a parent, which is selected itself.
    if (isCarriedKind(kind) && object.getParent()) {
        selectByKind(*object.getParent());
        return;
    }
    if (kind == MapObjectKind::Ship) {
        selectShip(static_cast<ShipOverworldObject&>(object));
        return;
    }
    showSelectionControl();
    // Comes after showSelectionControl, which has just disabled this button.
    if (kind == MapObjectKind::Base)
        enableWindow(baseInfoButton);
    setSelected(object, true);
    if (kind != MapObjectKind::Base)
        playCue(InterfaceCue::Select);
}

void MapSelection::selectShip(ShipOverworldObject& ship)
{
    showSelectionControl();
    // The player's own ship cannot be selected this way; picking it clears the selection, which
    // also hides the control window opened just above.
    if (&ship == static_cast<ShipOverworldObject*>(lists.playerShip)) {
        deselect();
        return;
    }
    // Ships of other sides keep the starting state, with go-to as the only enabled button.
    if (ship.getFactionType() == FactionType::Player)
        updateFleetButtons(ship);
    setSelected(ship, true);
}

// The common starting state for a new pick: it wipes the buttons of the previous object, so
// callers enable theirs afterwards.
void MapSelection::showSelectionControl()
{
    showWindow(controlWindow);
    enableWindow(goToButton);
    disableWindow(baseInfoButton);
    disableWindow(reJoinButton);
    disableWindow(separateButton);
    disableWindow(disbandButton);
}

// Having a parent counts as being in the fleet. A ship without one may rejoin or disband, and
// go-to is left alone. A ship in the fleet loses go-to and gets separate, or rejoin once it is
// marked as separated, beside disband.
void MapSelection::updateFleetButtons(ShipOverworldObject& ship)
{
    disableWindow(reJoinButton);
    disableWindow(separateButton);
    enableWindow(disbandButton);
    if (!ship.getParent()) {
        enableWindow(reJoinButton);
        return;
    }
    disableWindow(goToButton);
    enableWindow(ship.isSeparatedFromFleet() ? reJoinButton : separateButton);
}

void MapSelection::setSelected(MapOverworldObject& object, bool playSound)
{
    // An object without a definition cannot be shown, so picking one also drops whatever was
    // selected before.
    if (!object.getDefinition()) {
        deselect();
        return;
    }
    // Picking the same object again does not deselect it first.
    if (selected && selected != &object)
        selected->deselect();
    selected = &object;
    object.select();
    if (playSound)
        playCue(InterfaceCue::Select);
    if (preview)
        preview(object.getDefinition());
    setWindowText(selectionName, object.getDisplayName());
    showWindow(selectionWindow);
    updateSelectionStatus(&object);
}

void MapSelection::deselect()
{
    if (selected)
        selected->deselect();
    selected = nullptr;
    hideWindow(selectionWindow);
    hideWindow(controlWindow);
}

// Restores the preview after hovering ends. Name and status bar need no rewrite, because
// previewHovered leaves them alone while something is selected.
void MapSelection::refreshSelectionWindow()
{
    if (!selected) {
        hideWindow(selectionWindow);
        return;
    }
    showWindow(selectionWindow);
    if (preview)
        preview(selected->getDefinition());
}

void MapSelection::previewHovered(MapOverworldObject* object)
{
    // The object hovered before loses its highlight.
    if (hovered && hovered != object)
        hovered->applyFactionColour();
    hovered = object;
    // With nothing to show under the pointer, the window goes back to the selected object, or is
    // hidden when there is none.
    if (!hovered || !hovered->getDefinition()) {
        refreshSelectionWindow();
        return;
    }
    if (selected)
        return;
    if (preview)
        preview(hovered->getDefinition());
    setWindowText(selectionName, hovered->getDisplayName());
    showWindow(selectionWindow);
    updateSelectionStatus(hovered);
}

void MapSelection::updateSelectionStatus(MapOverworldObject* object)
{
    if (!object)
        return;
    // A base, for example, has no health to show, so the bar left over from an earlier object must
    // be hidden.
    if (!showsHealth(object->getKind())) {
        hideWindow(statusBar);
        return;
    }
    showWindow(statusBar);
    setProgressBar(statusBar, object->getHealthFraction());
}

// The kind test is what makes the cast valid. Null covers both no selection and a selection that
// is not a ship of the player's side.
ShipOverworldObject* MapSelection::getSelectedPlayerSideShip() const
{
    if (!selected || selected->getKind() != MapObjectKind::Ship || selected->getFactionType() != FactionType::Player)
        return nullptr;
    return static_cast<ShipOverworldObject*>(selected);
}

void MapSelection::onGoToClicked()
{
    if (!selected || !lists.playerShip)
        return;
    lists.playerShip->orderOnObject(*selected, true);
    playCue(InterfaceCue::GoToPoint);
}

void MapSelection::onReJoinClicked()
{
    ShipOverworldObject* ship = getSelectedPlayerSideShip();
    if (!ship || !lists.playerShip)
        return;
    // The button has two meanings: a ship that is not marked as separated is ordered to fly to the
    // fleet, while a marked one just has its mark taken back.
    if (!ship->isSeparatedFromFleet()) {
        ship->orderRejoinFleet(*lists.playerShip);
        return;
    }
    ship->setSeparatedFromFleet(false);
    // Called after the flag has changed, because the buttons are chosen from it.
    updateFleetButtons(*ship);
    const Ogre::Vector3 position = ship->getPosition();
    // Undoes the drop made by onSeparateClicked: with the player's ship lifted to 300, the ship
    // goes from 0 back up to 300, keeping x and z.
    ship->setPosition(Ogre::Vector3(position.x, lists.playerShip->getPosition().y, position.z));
}

void MapSelection::onSeparateClicked()
{
    ShipOverworldObject* ship = getSelectedPlayerSideShip();
    if (!ship)
        return;
    // Only a mark: the ship stays in the fleet until releaseSeparatedShips takes it out, so rejoin
    // can still reverse it.
    ship->setSeparatedFromFleet(true);
    updateFleetButtons(*ship);
    const Ogre::Vector3 position = ship->getPosition();
    ship->setPosition(Ogre::Vector3(position.x, 0.0f, position.z));
}

void MapSelection::onDisbandClicked()
{
    ShipOverworldObject* ship = getSelectedPlayerSideShip();
    if (!ship || !lists.playerShip)
        return;
    // Only a ship that really left the fleet joins the map's ships: one that was not in it stays where it is
    // and is not listed twice.
    if (!lists.playerShip->takeFromFleet(*ship))
        return;
    const std::vector<Faction*> civilians = factions.getFactionsOfType(FactionType::Civilian);
    // The new faction is drawn at random from the civilian ones; without any, the ship keeps its
    // own, as there is no index to draw.
    if (!civilians.empty())
        ship->setFaction(civilians[static_cast<std::size_t>(randomIntBelow(static_cast<int>(civilians.size())))]);
    lists.ships.push_back(ship);
}

// Only forgets the pointers and makes no call on the object, which is on its way out. Without
// this, the next deselect or hover would use a stale pointer.
void MapSelection::onMapObjectUnregistered(MapOverworldObject& object)
{
    if (selected == &object)
        selected = nullptr;
    if (hovered == &object)
        hovered = nullptr;
}

void MapSelection::playCue(InterfaceCue cue)
{
    // Calling an empty std::function would throw.
    if (cuePlayer)
        cuePlayer(cue);
}
