// Services on the sector's ships that the game state, the overworld, triggers and ships ask for: the difficulty
// buttons' weakening of hostiles, the docked purchase of a new command ship, formations, pods and ore, and
// questions about critical and named ships.

#include "world/WorldFactory.h"

#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"

#include <algorithm>

namespace {

// Hostile ships closer than this to one of the player's ships are weakened by the difficulty buttons.
constexpr float weakenRange = 2000;
// Where the replaced command ship waits out its removal, away from the new one.
const Ogre::Vector3 replacedShipOffset(10000, 10000, 10000);

// An empty list gives false.
bool isNearAny(const PhysicalObject* object, const std::vector<PhysicalObject*>& others, float range)
{
    return std::any_of(others.begin(), others.end(), [object, range](const PhysicalObject* other) {
        return object->getPosition().distance(other->getPosition()) < range;
    });
}

} // namespace

void WorldFactory::weakenHostilesNearPlayer(float fraction)
{
    // Fetched once for the whole loop. A hostile is penalised at most once per call however many
    // player ships are close: at 1500 from one and 1900 from another it takes a single penalty,
    // and at exactly 2000 from the nearest it takes none.
    const std::vector<PhysicalObject*> playerShips = queries.getPlayerShips();
    for (PhysicalObject* hostile : queries.getHostileShips(getPlayerFaction()))
        if (isNearAny(hostile, playerShips, weakenRange))
            hostile->applyMaxHealthPenalty(fraction);
}

// The old ship is deleted before this returns, so pointers to it kept by a caller are dead
// afterwards. Null comes back when there was no command ship or when createShip gave none.
Ship* WorldFactory::replaceCommandShip(std::uint32_t definition, const std::string& displayName)
{
    Ship* old = getCommandShip();
    if (!old)
        return nullptr;
    // Place, orientation and player flag are copied first, because the old ship is moved and loses
    // its flag before the new one is created from them.
    const Ogre::Vector3 position = old->getPosition();
    const Ogre::Quaternion orientation = old->getOrientation();
    const bool playerShip = old->isPlayerShip();
    // erase needs a valid position, so the command ship must be in ships. It leaves the list
    // before createShip runs, which keeps it out of the way while the new one is made.
    ships.erase(std::find(ships.begin(), ships.end(), old));
    old->setPosition(position + replacedShipOffset);
    old->setPlayerShip(false);
    // The suffix keeps the new name apart from that of the old ship, which still exists at this
    // point: "Vanguard" becomes "Vanguardoverride". Replacing that ship in turn adds the suffix
    // again.
    Ship* replacement = createShip(old->getName() + "override", displayName, definition, playerShip, orientation,
                                   position, old->getFactionIdHash());
    if (replacement)
        setTarget(replacement, true);
    // Must come before the delete, while the pointer handed over is still valid.
    onObjectRemoved(old, false, false);
    delete old;
    return replacement;
}

bool WorldFactory::areCriticalShipsAlive() const
{
    // A single ship that is both critical and dying makes this false. An empty list gives true,
    // and a critical ship already gone from the list does not count against it.
    return std::none_of(ships.begin(), ships.end(),
                        [](const Ship* ship) { return ship->isCritical() && ship->isDying(); });
}

bool WorldFactory::hasShipNamed(const std::string& name) const
{
    return queries.findShipByName(name) != nullptr;
}

void WorldFactory::offerOre(Ship* ship, Asteroid* asteroid)
{
    if (ship && asteroid)
        ship->getDocks().tryCollectOre(asteroid, false);
}

void WorldFactory::orderMineNearest(Ship* ship)
{
    if (PhysicalObject* asteroid = ship ? queries.getNearestAsteroid(ship->getPosition()) : nullptr)
        ship->orderOnObject(asteroid, true, false);
}

void WorldFactory::dockPodToShip(Ship* ship, CargoPod* pod)
{
    if (!ship || !pod)
        return;
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    ship->cancelOrders();
}

Formation* WorldFactory::createFormation(Ship* lead, int formationType)
{
    return formations->createFormation(lead, formationType);
}

void WorldFactory::rejoinFormation(Ship* ship)
{
    if (Ship* leader = ship ? ship->getFormationLeader() : nullptr)
        leader->addToFormation(ship);
}

void WorldFactory::resumeShipsAfterLoad()
{
    for (Ship* ship : ships)
        ship->resumeAfterLoad();
}

void WorldFactory::applyShipModules(const std::vector<ShipUpgrade_LibraryObject*>& modules)
{
    Ship* ship = getCommandShip();
    if (!ship)
        return;
    // A module's turrets are made before its upgrade is applied. Every module is applied, but only
    // those of the active type are recorded as installed.
    for (ShipUpgrade_LibraryObject* module : modules) {
        for (const TurretMount& mount : module->turretMounts)
            ship->createTurret(mount, true);
        ship->applyUpgrade(*module);
        if (module->upgradeType == ShipUpgrade_LibraryObject::activeUpgradeType)
            ship->addInstalledUpgrade(module);
    }
}

std::vector<PhysicalOverworldObject*> WorldFactory::getShipOverworldLinks(const Ship* ship) const
{
    return ship ? ship->getOverworldLinks() : std::vector<PhysicalOverworldObject*>{};
}

std::vector<TurretMount> WorldFactory::getTurretMounts(Ship* ship) const
{
    if (!ship)
        return {};
    // isSimulator is also true when there is no overworld, so the last return is reached only with
    // one to ask.
    if (isSimulator())
        return ship->getShipDefinition()->turretMounts;
    return overworld->getFollowersOfPhysical(ship);
}

void WorldFactory::forceFormationPositions(const Faction* faction)
{
    formations->snapFaction(faction);
}

void WorldFactory::placeAtLaunchPoint(PhysicalObject* source, PhysicalObject* object)
{
    if (!source || !object)
        return;
    // The source works out the place for this particular object. Clearing both velocities makes it
    // start at rest instead of carrying over earlier motion.
    object->setPosition(source->getLaunchPosition(object));
    object->setOrientation(source->getOrientation());
    object->setLinearVelocity(Ogre::Vector3::ZERO);
    object->setAngularVelocity(Ogre::Vector3::ZERO);
}
