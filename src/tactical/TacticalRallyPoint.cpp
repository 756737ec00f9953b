// Tactical: the rally point of the selection shipyard on the map. A right click on empty space while an own
// shipyard host is selected places it, a click on its marker picks it up to be moved, a right click on the
// marker clears it, and a right click on an own ship makes that ship the rally ship.
#include "tactical/Tactical.h"

#include "data/Faction.h"
#include "game/SpaceHost.h"
#include "ships/Ship.h"
#include "stations/Shipyard.h"
#include "tactical/ShipyardRallyPointTacticalObject.h"
#include "tactical/screens/BuildScreen.h"

namespace {

using Cue = InterfaceSoundCues::Cue;

} // namespace

Shipyard* Tactical::getSelectionShipyard() const
{
    return shipyardScreen ? shipyardScreen->getSelectionShipyard() : nullptr;
}

void Tactical::createRallyPoint()
{
    if (!rallyPoint)
        rallyPoint = std::make_unique<ShipyardRallyPointTacticalObject>(*this);
}

void Tactical::dropRallyPoint()
{
    if (!rallyPoint)
        return;
    forgetTacticalObject(*rallyPoint);
    rallyPoint.reset();
}

bool Tactical::isRallyPointSelected() const
{
    return rallyPoint && selected.master() == rallyPoint.get();
}

void Tactical::placeRallyPointAtCursor(Shipyard& shipyard, float height)
{
    if (rallyPoint) {
        rallyPoint->setShipyard(&shipyard);
        rallyPoint->setRallyPoint(planePointAtCursor(height));
    }
    setMouseModeGui();
}

void Tactical::pickUpRallyPoint()
{
    if (!rallyPoint)
        return;
    Shipyard* shipyard = rallyPoint->getShipyard();
    selected.clearSelection();
    if (shipyardScreen)
        shipyardScreen->selectShipyard(shipyard, false);
    rallyPoint->setShipyard(shipyard);
    selected.select(rallyPoint.get(), false);
    showRallyPointMovePanel();
}

void Tactical::showRallyPointMovePanel()
{
    if (!isRallyPointSelected())
        return;
    returnToMainScreen();
    setMouseMode(TacticalMouseMode::Move, "Mouse mode set to MOVE...");
    previousScreen = TacticalScreen::Main;
    // The point under the cursor while it moves is never the marker itself.
    rallyPoint->makeUnpickable();
    if (buildScreen)
        BuildScreen::showRallyPointWindows();
    screen = TacticalScreen::MoveObject;
}

void Tactical::dragRallyPoint(const PointerMotion& motion)
{
    if (isRallyPointSelected())
        dragMarker(*rallyPoint, motion);
}

// The rally point is set where the marker was let go; the shipyard's owner is selected again, or, when it
// has no proxy, nothing is.
void Tactical::releaseRallyPoint()
{
    if (!isRallyPointSelected())
        return;
    rallyPoint->makePickable();
    rallyPoint->onMoved();
    if (TacticalObject* owner = proxies.find(rallyPoint->getOwner())) {
        selected.select(owner, false);
        returnToMainScreen();
        return;
    }
    selected.clearMasterSelection(false);
    cancelOrderMode(false, true);
}

void Tactical::clearRallyPointByClick()
{
    if (!rallyPoint)
        return;
    const bool wasSelected = isRallyPointSelected();
    rallyPoint->clearRallyPoint();
    if (wasSelected)
        selected.clearMasterSelection(true);
}

bool Tactical::onRallyTargetClicked(PhysicalObject* target)
{
    const TacticalObject* master = selected.master();
    if (master && master->getPhysicalObject() == target) {
        clearRallyPoint();
        return true;
    }
    return getSelectionShipyard() && setRallyShip(target);
}

bool Tactical::setRallyShip(PhysicalObject* object)
{
    Shipyard* shipyard = getSelectionShipyard();
    auto* ship = dynamic_cast<Ship*>(object);
    if (!shipyard || !ship || ship->getFactionType() != FactionType::Player)
        return false;
    shipyard->setRallyShip(ship);
    if (rallyPoint)
        rallyPoint->setShipyard(shipyard);
    host.playCue(Cue::Confirm02);
    return true;
}

void Tactical::clearRallyPoint()
{
    Shipyard* shipyard = getSelectionShipyard();
    if (!shipyard)
        return;
    shipyard->clearRally();
    if (rallyPoint)
        rallyPoint->setShipyard(nullptr);
}
