/*
 * Carries out small jobs that span several parts of the world, reaching formations, factories,
 * queries and notices through the world reference and keeping no state beyond that and the library
 * pointer. Both cargo dispatches follow one path: find a pod definition by cargo type, make the
 * pod at podStore, load it, aim it at the ship, dock it, then mark the ship as a temporary
 * transport. If the definition or the pod is missing, the ship is left untouched.
 */
#include "world/WorldServices.h"

#include "ai/FormationList.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "objects/CargoPod.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipWeapons.h"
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

// Up to a full bay of the base's stock goes into the pod.
void loadPodFrom(Base& base, CargoPod* pod, const CargoPod_LibraryObject& definition)
{
    // The type comes from the pod definition's own bay, so the stock taken and the cargo added
    // always agree. With a maxAmount of 40, takeResource is called with 40.
    const int type = definition.cargoBay.cargoBayType;
    int amount = definition.cargoBay.maxAmount;
    base.takeResource(type, amount);
    pod->addCargo(type, amount, 1.0f);
}

} // namespace

void WorldServices::disbandFormationsOfFaction(const Faction* faction)
{
    world.getFormations()->disbandFaction(faction);
}

void WorldServices::disbandPlayerFormations()
{
    world.getFormations()->disbandPlayerSide();
}

void WorldServices::forgetPlayerHostility(PhysicalObject* object)
{
    // Without a player faction there is no hostility to forget, so the object stays as it is.
    const Faction* player = world.getPlayerFaction();
    if (!object || !player)
        return;
    if (object->getObjectType() == ObjectType::Station) {
        auto* station = static_cast<Station*>(object);
        station->dropTargetOfFaction(player);
        // Turrets are told one by one, in addition to the station's own target being dropped
        // above.
        for (Turret* turret : station->getTurrets())
            turret->forgetFaction(player);
        return;
    }
    if (object->getObjectType() == ObjectType::Ship)
        static_cast<Ship*>(object)->dropHostilityToFaction(player);
}

void WorldServices::createDustClouds(const std::vector<std::uint32_t>& definitions)
{
    // The library is tested for each identifier, so a null library and an unknown identifier end
    // the same way: that entry is skipped and the loop goes on.
    for (std::uint32_t id : definitions)
        if (DustCloud_LibraryObject* definition = library ? library->getDustCloud(id) : nullptr)
            world.getFactories().createDustCloud(definition);
}

void WorldServices::setDustCamera(const DustCloudCamera& camera)
{
    for (DustCloud* cloud : world.getDustClouds())
        cloud->setCamera(camera);
}

void WorldServices::resetDustClouds()
{
    for (DustCloud* cloud : world.getDustClouds())
        cloud->resetBillboards();
}

void WorldServices::followCameraWithDistantSuns()
{
    for (DistantSun* sun : world.getDistantSuns())
        sun->resetCameraTracking();
}

void WorldServices::dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName)
{
    CargoPod_LibraryObject* definition = library ? library->getCargoPodByType(cargoType) : nullptr;
    if (!ship || !source || !definition)
        return;
    // The pod carries the source's faction, not the ship's.
    CargoPod* pod = world.getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, podStore, definition->objectIDHash,
                                                        source->getFactionIdHash());
    if (!pod)
        return;
    // The object type makes the cast valid. A source of another kind skips the loading, and its
    // pod is docked as it was made.
    if (source->getObjectType() == ObjectType::AsteroidBase)
        loadPodFrom(static_cast<AsteroidBase*>(source)->getBase(), pod, *definition);
    // A ship takes in only a pod that heads for it; a pod left outside would wait far off the sector for good.
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    ship->setAIActive(true);
    // An unmatched name gives no dock order, yet the ship keeps its active AI and still gets the
    // mark below.
    if (PhysicalObject* destination = world.getQueries().findObjectByName(destinationName))
        ship->orderDock(destination, false);
    ship->setTemporaryTransport(true);
}

void WorldServices::dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType)
{
    // Base and definition are both looked up before anything is made, so a failed lookup leaves no
    // stray pod at podStore.
    OutOfSectorBase* base = world.getLookups().findOutOfSectorBaseByName(baseName);
    CargoPod_LibraryObject* definition = library ? library->getCargoPodByType(cargoType) : nullptr;
    if (!base || !definition)
        return;
    CargoPod* pod = world.getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, podStore, definition->objectIDHash,
                                                        ship->getFactionIdHash());
    if (!pod)
        return;
    loadPodFrom(base->getBase(), pod, *definition);
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    ship->setTemporaryTransport(true);
}

void WorldServices::greetAsHiredShip(Ship* ship)
{
    world.getNotices().sendComms(ship, greetingHiredShip, true);
}
