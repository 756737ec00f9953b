// Services the world gives the stations and bases: deliveries of resources by transport and the interface cues of
// what they build.
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

namespace {
// Far from anything, so that the pod never shows before the transport has taken it in.
const Ogre::Vector3 deliveryPodPosition(50000, 50000, 50000);
} // namespace

void WorldFactory::startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target)
{
    CargoPod_LibraryObject* podDefinition = library ? library->getCargoPodByType(resource) : nullptr;
    if (!ship || !owner || !podDefinition)
        return;
    CargoPod* pod = createCargoPod(Ogre::Quaternion::IDENTITY, deliveryPodPosition, podDefinition->objectIDHash,
                                   owner->getFactionIdHash());
    if (!pod)
        return;
    if (owner->getObjectType() == ObjectType::AsteroidBase) {
        int amount = pod->getCargoBay().getCapacity();
        static_cast<AsteroidBase*>(owner)->getBase().takeResource(resource, amount);
        pod->addCargo(resource, amount, 1);
    }
    // A pod that heads for the ship is one it takes in.
    pod->setTarget(ship);
    ship->getDocks().tryDockObject(pod);
    ship->setAIActive(true);
    if (PhysicalObject* destination = findObjectByName(target))
        ship->orderDock(destination, false);
    ship->setTemporaryTransport(true);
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
