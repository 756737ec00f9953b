// Services the world gives other subsystems: ships arriving after gate travel, the damage setting of the
// player's ships, formation disbanding and forgetting the player's hostility.
#include "ai/FormationList.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/Faction.h"
#include "objects/CargoPod.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "weapons/Turret.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

namespace {

// Dispatched pods are made far outside the sector and go straight into the transport's dock.
const Ogre::Vector3 podStore(50000, 50000, 50000);
constexpr int greetingHiredShip = 3;

// Up to a full bay of the base's stock goes into the pod, which then flies after the ship.
void loadPodFrom(Base& base, CargoPod* pod, const CargoPod_LibraryObject& definition, Ship* ship)
{
    // The definition fixes both what is loaded and how much is asked for: with maxAmount at 200,
    // amount starts at 200. The same variable then goes through takeResource into addCargo, so the
    // pod gets whatever amount holds after the withdrawal.
    const int type = definition.cargoBay.cargoBayType;
    int amount = definition.cargoBay.maxAmount;
    base.takeResource(type, amount);
    pod->addCargo(type, amount, 1.0f);
    // Set before the callers hand the pod to the ship's docks, so the pod already heads for the
    // ship when docking is tried.
    pod->setTarget(ship);
}

} // namespace

void WorldFactory::applyDamageSetting()
{
    difficulty.applyToPlayerShips();
}

void WorldFactory::disbandFormationsOfFaction(const Faction* faction)
{
    formations->disbandFaction(faction);
}

void WorldFactory::disbandPlayerFormations()
{
    formations->disbandPlayerSide();
}

void WorldFactory::forgetPlayerHostility(PhysicalObject* object)
{
    const Faction* player = getPlayerFaction();
    if (!object || !player)
        return;
    // The type code decides the cast, so it has to match the object's real class. A station drops
    // its own target as well as what its turrets hold; a ship is cleared through its turrets
    // alone, and other kinds of object are left as they are.
    if (object->getObjectType() == ObjectType::Station) {
        auto* station = static_cast<Station*>(object);
        station->dropTargetOfFaction(player);
        for (Turret* turret : station->getTurrets())
            turret->forgetFaction(player);
        return;
    }
    if (object->getObjectType() == ObjectType::Ship)
        static_cast<Ship*>(object)->forgetFactionOnTurrets(player);
}

void WorldFactory::createDustClouds(const std::vector<std::uint32_t>& definitions)
{
    // An id the library does not know is skipped and the rest are still made; without a library
    // the loop creates nothing.
    for (std::uint32_t id : definitions)
        if (DustCloud_LibraryObject* definition = library ? library->getDustCloud(id) : nullptr)
            createDustCloud(definition);
}

void WorldFactory::setDustCamera(const DustCloudCamera& camera)
{
    for (DustCloud* cloud : dustClouds)
        cloud->setCamera(camera);
}

void WorldFactory::resetDustClouds()
{
    for (DustCloud* cloud : dustClouds)
        cloud->resetBillboards();
}

void WorldFactory::followCameraWithDistantSuns()
{
    for (DistantSun* sun : distantSuns)
        sun->resetCameraTracking();
}

void WorldFactory::dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName)
{
    // Looked up before anything is created, so an unknown cargo type leaves the ship and the
    // source untouched.
    CargoPod_LibraryObject* definition = library ? library->getCargoPodByType(cargoType) : nullptr;
    if (!definition)
        return;
    CargoPod* pod =
        createCargoPod(Ogre::Quaternion::IDENTITY, podStore, definition->objectIDHash, source->getFactionIdHash());
    if (!pod)
        return;
    // Stock is drawn from an asteroid base alone. A pod from another kind of source goes to the
    // docks without cargo being loaded here.
    if (source->getObjectType() == ObjectType::AsteroidBase)
        loadPodFrom(static_cast<AsteroidBase*>(source)->getBase(), pod, *definition, ship);
    ship->getDocks().tryDockObject(pod);
    ship->setAIActive(true);
    // An unknown name gives no dock order, but the pod has been offered to the docks by then and
    // the ship still becomes a temporary transport.
    if (PhysicalObject* destination = findObjectByName(destinationName))
        ship->orderDock(destination, false);
    ship->setTemporaryTransport(true);
}

void WorldFactory::dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType)
{
    OutOfSectorBase* base = findOutOfSectorBaseByName(baseName);
    CargoPod_LibraryObject* definition = library ? library->getCargoPodByType(cargoType) : nullptr;
    if (!base || !definition)
        return;
    // The pod takes the ship's faction here, while dispatchCargo uses the source's. The ship gets
    // no dock order and its AI is not switched on, so its travel is left to the caller.
    CargoPod* pod =
        createCargoPod(Ogre::Quaternion::IDENTITY, podStore, definition->objectIDHash, ship->getFactionIdHash());
    if (!pod)
        return;
    loadPodFrom(base->getBase(), pod, *definition, ship);
    ship->getDocks().tryDockObject(pod);
    ship->setTemporaryTransport(true);
}

void WorldFactory::greetAsHiredShip(Ship* ship)
{
    sendComms(ship, greetingHiredShip, true);
}
