// Services that act on every object of one or more kind lists: attachments, race tracks, player-commanded
// stations, dust clouds and the debug bounding boxes; fields spawned at an object; ships delivered through the
// player's gate.

#include "world/WorldFactory.h"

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

#include <OgreSceneNode.h>

namespace {

// The callable must not add to or erase from the list it is walking, since either could invalidate
// the loop's iterators.
template <class Object, class Each>
void forEach(const std::vector<Object*>& list, Each each)
{
    for (Object* object : list)
        each(object);
}

} // namespace

// Walks the kind lists one after another in this fixed order. Dust clouds, area effects and
// departing ships are not among them. The callable is passed by value to each walk, so anything it
// gathers must live behind a captured reference, as in getObjectives.
template <class Each>
void WorldFactory::forEachListedObject(Each each) const
{
    forEach(suns, each);
    forEach(planets, each);
    forEach(gates, each);
    forEach(stations, each);
    forEach(asteroidBases, each);
    forEach(ships, each);
    forEach(otherObjects, each);
    forEach(cargoPods, each);
    forEach(asteroids, each);
    forEach(debris, each);
    forEach(attachments, each);
}

// The result follows the order of the kind lists, suns first and attachments last. It holds plain
// pointers, so an entry is good only until that object is removed.
std::vector<PhysicalObject*> WorldFactory::getObjectives() const
{
    std::vector<PhysicalObject*> objectives;
    forEachListedObject([&objectives](PhysicalObject* object) {
        if (object->isObjective())
            objectives.push_back(object);
    });
    return objectives;
}

void WorldFactory::placeAttachments()
{
    for (PhysicalAttachment* attachment : attachments)
        attachment->followParent();
}

// Only switches the flag on: stations of other types keep what they have, and nothing here takes
// command away again.
void WorldFactory::setStationsPlayerCommanded(StationType type)
{
    for (Station* station : stations)
        if (station->getStationType() == type)
            station->setPlayerCommanded(true);
}

void WorldFactory::placeDustClouds(const Ogre::Vector3& /*position*/, const Ogre::Quaternion& /*orientation*/)
{
    // The billboards live in the followed camera's frame, so the camera's place is where they are dealt.
    for (DustCloud* cloud : dustClouds)
        cloud->spreadBillboards();
}

void WorldFactory::toggleBoundingBoxes()
{
    // The first ship stands for the whole world: its box decides the new state of every object, so
    // mixed states become uniform. With no ships, or a first ship without a node, shown is false
    // and all the boxes are turned on.
    const bool shown = !ships.empty() && ships.front()->getNode() && ships.front()->getNode()->getShowBoundingBox();
    forEachListedObject([shown](PhysicalObject* object) {
        if (object->getNode())
            object->getNode()->showBoundingBox(!shown);
    });
}

AreaOfEffectObject* WorldFactory::spawnAreaOfEffectAt(PhysicalObject* object, std::uint32_t definitionHash, bool owned)
{
    // A null library, a null object and an unknown hash all end in a null definition, so the one
    // test below covers the three cases.
    AreaOfEffect_LibraryObject* definition = library && object ? library->getAreaOfEffect(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // The field takes the object's position at this moment and the size from its definition. When
    // owned is false no owner is set here.
    AreaOfEffectObject* field = addAreaOfEffect(definition, object->getPosition(), definition->fieldSize);
    if (field && owned)
        field->setOwner(object);
    return field;
}

AreaOfEffectObject* WorldFactory::spawnFrigateSelfDestruct(PhysicalObject* object, bool owned)
{
    return spawnAreaOfEffectAt(object, hashString("frigateSD00"), owned);
}

void WorldFactory::deliverBuiltShip(Ship_LibraryObject* definition, const std::string& baseName,
                                    const std::string& targetName, int cargoType)
{
    // The gate is looked up before the cue is played: without a player gate the ship is dropped
    // silently, and the player hears of no delivery that will not come.
    Gate* gate = getPlayerGate();
    if (!gate)
        return;
    playShipBuiltCue();
    gate->queueSpawnRecord(definition, baseName, targetName, cargoType);
}

void WorldFactory::deliverBuiltShipById(Ship_LibraryObject* definition)
{
    Gate* gate = getPlayerGate();
    if (!gate)
        return;
    playShipBuiltCue();
    gate->queueSpawn(definition);
}
