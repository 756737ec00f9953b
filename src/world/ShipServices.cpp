/*
 * Carries out ship requests by looking the ships up through the world at the time of each call.
 * The object holds nothing but its reference to the world, so no ship pointer is remembered
 * between calls and the world must outlive it. Most of the work is handed on to the ship's own
 * parts (docks, weapons, formations) or to the world's formation list. Replacing the command ship
 * is the one operation here that deletes a ship, and its steps depend on their order.
 */
#include "world/ShipServices.h"

#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Hostile ships closer than this to one of the player's ships are weakened by the difficulty buttons.
constexpr float weakenHostilesRange = 2000;
// Where the replaced command ship waits out its removal, away from the new one.
const Ogre::Vector3 replacedShipOffset(10000, 10000, 10000);

// The comparison is strict, so an object at exactly the range does not count, and an empty list
// gives false.
bool isNearAnyOf(const PhysicalObject* object, const std::vector<PhysicalObject*>& others, float range)
{
    return std::any_of(others.begin(), others.end(), [object, range](const PhysicalObject* other) {
        return object->getPosition().distance(other->getPosition()) < range;
    });
}

} // namespace

void ShipServices::weakenHostilesNearPlayer(float fraction)
{
    const std::vector<PhysicalObject*> playerShips = world.getQueries().getPlayerShips();
    // Testing for any player ship in range, instead of looping over the pairs, applies the penalty
    // once per call to a hostile that is near several of them.
    for (PhysicalObject* hostile : world.getQueries().getHostileShips(world.getPlayerFaction()))
        if (isNearAnyOf(hostile, playerShips, weakenHostilesRange))
            hostile->applyMaxHealthPenalty(fraction);
}

Ship* ShipServices::replaceCommandShip(std::uint32_t definition, const std::string& displayName)
{
    Ship* old = world.getQueries().getCommandShip();
    if (!old)
        return nullptr;
    // These are read before the old ship is moved and loses its player mark, because the
    // replacement takes them over.
    const Ogre::Vector3 position = old->getPosition();
    const Ogre::Quaternion orientation = old->getOrientation();
    const bool playerShip = old->isPlayerShip();
    // The old ship leaves the list, the spot and the player's side before the new one is created,
    // so the two never share a position or both count as the player's ship.
    world.takeOutOfShipList(old);
    old->setPosition(position + replacedShipOffset);
    old->setPlayerShip(false);
    Ship* replacement = world.getFactories().createShip(old->getName() + "override", displayName, definition,
                                                        playerShip, orientation, position, old->getFactionIdHash());
    if (replacement)
        world.getGameRelays().setTarget(replacement, true);
    // The world is told while the pointer is still valid, and the deletion comes last. Once a
    // command ship was found it is deleted whatever the factory returned, so pointers to it held
    // elsewhere are dead after this call.
    world.onObjectRemoved(old, false, false);
    delete old;
    return replacement;
}

bool ShipServices::areCriticalShipsAlive() const
{
    const std::vector<Ship*>& ships = world.getShips();
    // A ship has to be both critical and dying to give false. A sector without critical ships
    // therefore gives true, and so does an empty one.
    return std::none_of(ships.begin(), ships.end(),
                        [](const Ship* ship) { return ship->isCritical() && ship->isDying(); });
}

bool ShipServices::hasShipNamed(const std::string& name) const
{
    return world.getQueries().findShipByName(name) != nullptr;
}

void ShipServices::offerOre(Ship* ship, Asteroid* asteroid)
{
    if (ship && asteroid)
        ship->getDocks().tryCollectOre(asteroid, false);
}

void ShipServices::orderMineNearest(Ship* ship)
{
    if (PhysicalObject* asteroid = ship ? world.getQueries().getNearestAsteroid(ship->getPosition()) : nullptr)
        ship->orderOnObject(asteroid, true, false);
}

void ShipServices::dockPodToShip(Ship* ship, CargoPod* pod)
{
    if (!ship || !pod)
        return;
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    // The orders are dropped whether or not the docking took place, as its outcome is not looked
    // at here.
    ship->cancelOrders();
}

Formation* ShipServices::createFormation(Ship* lead, FormationType formationType)
{
    return world.getFormations()->createFormation(lead, formationType);
}

void ShipServices::rejoinFormation(Ship* ship)
{
    // A null ship and a ship without a leader both end here with nothing done.
    if (Ship* leader = ship ? ship->formations().getFormationLeader() : nullptr)
        leader->formations().addToFormation(ship);
}

void ShipServices::resumeShipsAfterLoad()
{
    for (Ship* ship : world.getShips())
        ship->resumeAfterLoad();
}

void ShipServices::applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules)
{
    Ship* ship = world.getQueries().getCommandShip();
    if (!ship)
        return;
    // Nothing is cleared first, so a second call with the same list creates the turrets and
    // applies the upgrades again. The entries must not be null.
    for (ShipUpgrade_LibraryObject* module : modules) {
        for (const TurretMount& mount : module->turretMounts)
            ship->weapons().createTurret(mount, true);
        ship->applyUpgrade(*module);
        if (module->upgradeType == ShipUpgrade_LibraryObject::activeUpgradeType)
            ship->addInstalledUpgrade(module);
    }
}

std::vector<PhysicalOverworldObject*> ShipServices::getShipOverworldLinks(const Ship* ship) const
{
    return ship ? ship->getOverworldLinks() : std::vector<PhysicalOverworldObject*>{};
}

std::vector<TurretMount> ShipServices::getTurretMounts(Ship* ship) const
{
    if (!ship)
        return {};
    if (world.isSimulator())
        return ship->getShipDefinition()->turretMounts;
    // Either way the caller gets its own copy of the list and may change it freely.
    return world.getOverworld()->getFollowersOfPhysical(ship);
}

void ShipServices::forceFormationPositions(const Faction* faction)
{
    world.getFormations()->snapFaction(faction);
}

void ShipServices::placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object)
{
    if (!source || !object)
        return;
    object->setPosition(source->getLaunchPosition(object));
    object->setOrientation(source->getOrientation());
    // Both velocities are cleared so that motion from before the placement does not carry the
    // object off the launch point.
    object->setLinearVelocity(Ogre::Vector3::ZERO);
    object->setAngularVelocity(Ogre::Vector3::ZERO);
}
