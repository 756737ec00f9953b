// Services the world gives the stations and bases: deliveries of resources by transport and the interface cues of
// what they build.
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Station_LibraryObject.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {
// Far from anything, so that the pod never shows before the transport has taken it in.
const Ogre::Vector3 deliveryPodPosition(50000, 50000, 50000);
} // namespace

void WorldFactory::startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target)
{
    // All inputs are checked before a pod is made, so a call that ends here leaves no pod behind.
    CargoPod_LibraryObject* podDefinition = library ? library->getCargoPodByType(resource) : nullptr;
    if (!ship || !owner || !podDefinition)
        return;
    CargoPod* pod = createCargoPod(Ogre::Quaternion::IDENTITY, deliveryPodPosition, podDefinition->objectIDHash,
                                   owner->getFactionIdHash());
    if (!pod)
        return;
    if (owner->getObjectType() == ObjectType::AsteroidBase) {
        // The pod's capacity is the amount asked for, and the same variable goes on to addCargo
        // after the withdrawal. With another kind of owner the pod is docked without cargo being
        // loaded here.
        int amount = pod->getCargoBay().getCapacity();
        static_cast<AsteroidBase*>(owner)->getBase().takeResource(resource, amount);
        pod->addCargo(resource, amount, 1);
    }
    // A pod that heads for the ship is one it takes in.
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    ship->setAIActive(true);
    // A target name that matches nothing leaves out the dock order; the ship is marked as a
    // temporary transport all the same.
    if (PhysicalObject* destination = findObjectByName(target))
        ship->orderDock(destination, false);
    ship->setTemporaryTransport(true);
}

void WorldFactory::announceStationBuilt(Station* station)
{
    if (!station || !gameState)
        return;
    // Missions are told by type code, definition hash and faction hash, not by pointer, so what
    // reaches them is the kind of station and its side.
    gameState->notifyMissionsObjectCreated(objectTypeCode(ObjectType::Station),
                                           station->getStationDefinition()->objectIDHash, station->getFactionIdHash());
    gameState->ensureTacticalObject(station);
}

void WorldFactory::onStationBuilt(AsteroidBase* base)
{
    // Bases of other factions, and null, are passed over.
    if (base && base->getFactionType() == FactionType::Player)
        addResearchToBase(base);
}

void WorldFactory::onPlayerStationLost(AsteroidBase* base)
{
    if (base && base->getFactionType() == FactionType::Player)
        addRewardsToBase(base);
}

void WorldFactory::ensureTransportsOf(std::uint32_t factionIdHash)
{
    // Goes through all asteroid bases, so a faction with several gets the call on each one.
    for (AsteroidBase* base : asteroidBases)
        if (base->getFactionIdHash() == factionIdHash)
            base->ensureTransport();
}

bool WorldFactory::canDockAtBase(PhysicalObject*, PhysicalObject* base)
{
    // Without an overworld the answer is no. The overworld is asked about the base alone.
    return overworld && overworld->canDockAtBase(base);
}

void WorldFactory::handleSpaceObjectEvent(PhysicalObject* object)
{
    if (overworld)
        overworld->handleSpaceObjectEvent(object);
}

void WorldFactory::playShipBuiltCue()
{
    if (gameState)
        gameState->playShipBuiltCue();
}

void WorldFactory::playPlatformBuiltCue()
{
    if (gameState)
        gameState->playPlatformBuiltCue();
}
