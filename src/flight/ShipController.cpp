#include "flight/ShipController.h"

#include "flight/ShipHud.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

namespace {

Ship* findPlayerShip(const WorldFactory* world)
{
    if (!world)
        return nullptr;
    for (Ship* candidate : world->getShips())
        if (candidate->isPlayerShip())
            return candidate;
    return nullptr;
}

} // namespace

ShipController::ShipController(GameState& owner, bool) : gameState(owner), world(owner.getWorld())
{
    ship = findPlayerShip(world);
    if (ship)
        ship->setPlayerControlled(true);
    if (world && owner.getShell().hasGui())
        hud = std::make_unique<ShipHud>(*world, ship, owner.getShipCamera());
}

ShipController::~ShipController() = default;

void ShipController::update(float seconds)
{
    if (defeated || !controlEnabled)
        return;
    if (hud)
        hud->update(seconds);
}

void ShipController::showHud()
{
    hudShown = true;
    gameState.getShell().setGuiSheet(GuiSheet::Hud);
    if (hud)
        hud->show();
}

void ShipController::hideHud()
{
    hudShown = false;
    if (hud)
        hud->hide();
}

void ShipController::enterShipMode(bool, Ogre::Camera*, bool)
{
    flying = true;
    if (world)
        world->setMessage(WorldFactory::GuiLine, "Now in SHIP mode...", 5.0f);
    if (ship)
        resumeFlightView();
    else
        hideHud();
}

void ShipController::resumeFlightView()
{
    if (defeated || !ship)
        return;
    showHud();
}

void ShipController::leaveShipMode(bool applyOverworldEffects)
{
    suspendShipMode(applyOverworldEffects);
}

void ShipController::suspendShipMode(bool)
{
    flying = false;
    hideHud();
}

void ShipController::declareDefeat(PhysicalObject*)
{
    controlEnabled = false;
    hideHud();
    gameState.showDefeatScreen();
    defeated = true;
}

void ShipController::onKeyPressed(int) {}
void ShipController::onKeyReleased(int) {}
void ShipController::onMouseMoved(float, float, float, float, float) {}
void ShipController::onMouseButtonPressed(int) {}
void ShipController::onMouseButtonReleased(int) {}
void ShipController::onJoystickButtonPressed(int, int) {}
void ShipController::onJoystickAxisMoved(int, int, int) {}
void ShipController::onJoystickSliderMoved(int, int, int, int) {}
void ShipController::onJoystickPovMoved(int, int, int) {}
void ShipController::pollHeldKeys() {}
void ShipController::pollHeldMouseCommands() {}
void ShipController::pollHeldJoystickCommands() {}

void ShipController::onObjectRemoved(PhysicalObject* object)
{
    if (hud)
        hud->onObjectRemoved(object);
    if (object == ship)
        ship = nullptr;
}

Ogre::Vector3 ShipController::getCameraPosition() const
{
    return ship ? ship->getPosition() : Ogre::Vector3::ZERO;
}
