/*
 * Applies one action across the world's kind lists, or turns a request into a call on a factory or
 * on the player's gate. The wide operations that cross kinds share one walk, which hands each
 * object to a callable as it goes through the lists in a fixed order. Nothing is cached here, so a
 * result reflects the lists at the moment of the call. A request with a missing object, definition
 * or gate ends with nothing done.
 */
#include "world/ListServices.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/StationType.h"
#include "framework/Hash.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DustCloud.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {

template <class Object, class Each>
void forEachOfList(const std::vector<Object*>& list, Each each)
{
    // The list is walked in place, so the callable must not add to it or remove from it; that
    // could invalidate the loop's iterators.
    for (Object* object : list)
        each(object);
}

} // namespace

template <class Each>
void ListServices::forEachListedObject(Each each) const
{
    // The callable is copied for each list. State it holds by value would start afresh with every
    // kind, so callers that collect results capture them by reference. The order of these lines is
    // also the order of the objectives in getObjectives.
    forEachOfList(world.getSuns(), each);
    forEachOfList(world.getPlanets(), each);
    forEachOfList(world.getGates(), each);
    forEachOfList(world.getStations(), each);
    forEachOfList(world.getAsteroidBases(), each);
    forEachOfList(world.getShips(), each);
    forEachOfList(world.getOtherObjects(), each);
    forEachOfList(world.getCargoPods(), each);
    forEachOfList(world.getAsteroids(), each);
    forEachOfList(world.getDebris(), each);
    forEachOfList(world.getAttachments(), each);
}

std::vector<PhysicalObject*> ListServices::getObjectives() const
{
    std::vector<PhysicalObject*> objectives;
    forEachListedObject([&objectives](PhysicalObject* object) {
        if (object->isObjective())
            objectives.push_back(object);
    });
    return objectives;
}

void ListServices::placeAttachments()
{
    for (PhysicalAttachment* attachment : world.getAttachments())
        attachment->followParent();
}

void ListServices::setStationsPlayerCommanded(StationType type)
{
    for (Station* station : world.getStations())
        if (station->getStationType() == type)
            station->setPlayerCommanded(true);
}

void ListServices::placeDustClouds(const Ogre::Vector3& /*position*/, const Ogre::Quaternion& /*orientation*/)
{
    // The billboards live in the followed camera's frame, so the camera's place is where they are dealt.
    for (DustCloud* cloud : world.getDustClouds())
        cloud->spreadBillboards();
}

void ListServices::toggleBoundingBoxes()
{
    const std::vector<Ship*>& ships = world.getShips();
    // Read once before the walk, so that every object gets the same new value even if their boxes
    // differed, and so that changing the first ship does not affect the rest.
    const bool shown = !ships.empty() && ships.front()->getNode() && ships.front()->getNode()->getShowBoundingBox();
    forEachListedObject([shown](PhysicalObject* object) { object->setNodeFlag(!shown); });
}

AreaOfEffectObject* ListServices::spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned)
{
    // A null library or object leads to the same null result as an unknown definition; testing the
    // object here also covers the position read below.
    AreaOfEffect_LibraryObject* definition = library && object ? library->getAreaOfEffect(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    AreaOfEffectObject* field =
        world.getFactories().addAreaOfEffect(definition, object->getPosition(), definition->fieldSize);
    if (field && owned)
        field->setOwner(object);
    return field;
}

AreaOfEffectObject* ListServices::spawnFrigateSelfDestruct(PhysicalObject* object, bool owned)
{
    // The definition is fixed by its identifier, so a library without that entry makes this return
    // null.
    return spawnAreaOfEffectAt(object, hashString("frigateSD00"), owned);
}

void ListServices::deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName,
                                    const std::string& targetName, int cargoType)
{
    Gate* gate = world.getPlayerGate();
    if (!gate)
        return;
    // The cue comes after the gate check, so it does not sound when there is nowhere to deliver
    // the ship.
    world.getStationServices().playShipBuiltCue();
    gate->queueSpawnRecord(definition, baseName, targetName, cargoType);
}

void ListServices::deliverBuiltShipById(Ship_LibraryObject* definition)
{
    Gate* gate = world.getPlayerGate();
    if (!gate)
        return;
    world.getStationServices().playShipBuiltCue();
    gate->queueSpawn(definition);
}
