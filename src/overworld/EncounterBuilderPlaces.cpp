// EncounterBuilder: the in-space objects of the encounter's place, by the place's kind.
#include "overworld/EncounterBuilder.h"

#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/Gate.h"
#include "objects/Sun.h"
#include "overworld/AsteroidOverworldObject.h"
#include "overworld/BaseOverworldObject.h"
#include "overworld/FieldOverworldObject.h"
#include "overworld/GateOverworldObject.h"
#include "overworld/MapUnits.h"
#include "overworld/PlatformOverworldObject.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/SunOverworldObject.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/ObjectFactories.h"
#include "world/SceneResources.h"
#include "world/SectorLoader.h"
#include "world/WorldFactory.h"

namespace {

const char* const worldFileFolder = "Data/MainGame";
const char* const asteroidFieldIntro = "roidFieldIntro00";

} // namespace

// Picks the builder by the place's kind. The result is false only for a sun. The other kinds give
// true even when nothing was created, so true is no proof that an object exists.
bool EncounterBuilder::createPlaceObjects(WorldFactory& world, MapOverworldObject& place)
{
    switch (place.getKind()) {
    case MapObjectKind::Sun:
        createSunObjects(world, place);
        return false;
    case MapObjectKind::Gate:
        if (auto* gate = dynamic_cast<PhysicalOverworldObject*>(&place))
            createGate(world, *gate);
        return true;
    case MapObjectKind::AsteroidField:
    case MapObjectKind::DebrisField:
        createFieldObjects(world, place);
        return true;
    case MapObjectKind::Base:
        createBaseObjects(world, place);
        return true;
    case MapObjectKind::Platform:
        createPlatformObjects(world, place);
        return true;
    case MapObjectKind::Misc:
        loadWorldFile(world, place);
        return true;
    default:
        return true;
    }
}

// Creates the sun at the origin, then each gate the sun holds. The sun is registered with the
// encounter directly and told its space object through setSpaceSun, while the gates go through
// createGate and link.
void EncounterBuilder::createSunObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* sun = dynamic_cast<SunOverworldObject*>(&place);
    if (!sun)
        return;
    PhysicalObject* spaceSun =
        world.getFactories().createSun(sun->getName(), sun->getDisplayName(), definitionKey(*sun), Ogre::Vector3::ZERO);
    sun->setSpaceSun(spaceSun);
    encounter.add(*sun, spaceSun, true);
    for (const auto& gate : sun->getGates())
        createGate(world, *gate);
}

void EncounterBuilder::createGate(WorldFactory& world, PhysicalOverworldObject& gate)
{
    link(gate,
         world.getFactories().createGate(gate.getName(), gate.getDisplayName(), gate.getFactionHash(),
                                         Ogre::Vector3::ZERO, gate.getOrientation(), definitionKey(gate)),
         true);
}

// A field has no space object of its own here; only its nested asteroids are created.
void EncounterBuilder::createFieldObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* field = dynamic_cast<FieldOverworldObject*>(&place);
    if (!field)
        return;
    for (AsteroidOverworldObject* asteroid : field->getAsteroidChildren())
        createNestedAsteroid(world, *asteroid);
    // The unlock manager may be absent, and a debris field does not unlock the asteroid intro
    // screen.
    if (place.getKind() == MapObjectKind::AsteroidField && world.getUnlocks())
        world.getUnlocks()->unlockIntroScreenByText(asteroidFieldIntro);
}

// Serves fields and bases alike. The offset from the parent is only scaled, not rotated, and no
// parent position is added, so the rock is placed relative to the origin, where createBaseObjects
// puts the base itself.
void EncounterBuilder::createNestedAsteroid(WorldFactory& world, PhysicalOverworldObject& asteroid)
{
    const Ogre::Vector3 position = asteroid.getRelativePosition() * nestedScale;
    link(asteroid,
         world.getFactories().addAsteroid(asteroid.getName(), asteroid.getDisplayName(), definitionKey(asteroid),
                                          Ogre::Quaternion::IDENTITY, position, false),
         true);
    asteroid.pushHealthToSpace();
}

// The station goes to the origin with the base's map orientation and must be linked before
// anything else, because the platforms read their parent's position and orientation from its space
// object. Health is pushed over after that link too. A base without a station also gets no nested
// asteroids.
void EncounterBuilder::createBaseObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* base = dynamic_cast<BaseOverworldObject*>(&place);
    if (!base)
        return;
    link(*base,
         world.getFactories().createAsteroidBase(base->getName(), base->getDisplayName(), definitionKey(*base),
                                                 base->getOrientation(), Ogre::Vector3::ZERO, true,
                                                 base->getFactionHash()),
         true);
    // Without its station the base has nothing to hang its platforms on.
    if (!base->getPhysicalObject())
        return;
    base->pushHealthToSpace();
    createChildPlatforms(world, base->getPlatformChildren(), *base);
    for (const auto& asteroid : base->getAsteroidChildren())
        createNestedAsteroid(world, *asteroid);
}

// Handles a platform that is itself the encounter's place: it stands at the origin like a base,
// and its nested platforms are then built around it.
void EncounterBuilder::createPlatformObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* platform = dynamic_cast<PlatformOverworldObject*>(&place);
    if (!platform)
        return;
    link(*platform,
         world.getFactories().createStation(nullptr, platform->getName(), platform->getDisplayName(), true,
                                            definitionKey(*platform), platform->getOrientation(), Ogre::Vector3::ZERO,
                                            platform->getFactionHash()),
         true);
    if (!platform->getPhysicalObject())
        return;
    platform->pushHealthToSpace();
    createChildPlatforms(world, platform->getChildren(), *platform);
}

// Builds a tree of platforms depth first. Each level is placed from the space transform of its
// parent, so a parent has to be created and linked before its children. An empty list ends the
// recursion.
void EncounterBuilder::createChildPlatforms(WorldFactory& world,
                                            const std::vector<std::unique_ptr<PlatformOverworldObject>>& children,
                                            const PhysicalOverworldObject& parent)
{
    const PhysicalObject* parentInSpace = parent.getPhysicalObject();
    if (!parentInSpace)
        return;
    // Every child is given its parent's orientation, so the whole tree is created facing the way
    // its root does.
    const Ogre::Quaternion orientation = parentInSpace->getOrientation();
    for (const auto& child : children) {
        // The scaled offset is turned into the parent's axes before the parent's position is
        // added. With the parent at (10, 0, 0) and a scaled offset of (0, 0, 5), an unrotated
        // parent gives (10, 0, 5), while one turned 90 degrees about y gives (15, 0, 0).
        const Ogre::Vector3 position =
            orientation * (child->getRelativePosition() * nestedScale) + parentInSpace->getPosition();
        link(*child,
             world.getFactories().createStation(nullptr, child->getName(), child->getDisplayName(), true,
                                                definitionKey(*child), orientation, position, child->getFactionHash()),
             true);
        // A platform that was not created takes its own nested platforms with it, but its siblings
        // are still built.
        if (!child->getPhysicalObject())
            continue;
        child->pushHealthToSpace();
        createChildPlatforms(world, child->getChildren(), *child);
    }
}

void EncounterBuilder::loadWorldFile(WorldFactory& world, const MapOverworldObject& place)
{
    // Only a plain name under the fixed folder is read, whatever set it.
    const std::string& fileName = place.getWorldFile();
    XmlDocument document;
    try {
        // The name is checked before the load, so a name that fails the check never reaches the
        // file system. A bad name or a failed load leaves quietly; only a parse error is logged.
        // In each case the place simply stays without these objects.
        if (!isPlainFileName(fileName) || !document.load(worldFileFolder, fileName + ".xml"))
            return;
    } catch (const XmlParseError& error) {
        log.line(std::string("world file not read: ") + error.what());
        return;
    }
    SectorLoader& loader = world.getLoader();
    // All four loaders read the same document, and finishSectorLoad has to come after the last of
    // them.
    loader.loadStations(document.document());
    loader.loadDebris(document.document());
    loader.loadAsteroids(document.document());
    loader.loadMines(document.document());
    loader.finishSectorLoad();
}

// Needs a player ship on the map, since the background is taken from it. A place without a space
// object gets an unrotated marker.
void EncounterBuilder::setBackground(WorldFactory& world, MapOverworldObject& place)
{
    const PhysicalObject* placeInSpace = place.getPhysicalObject();
    const Ogre::Quaternion orientation = placeInSpace ? placeInSpace->getOrientation() : Ogre::Quaternion::IDENTITY;
    world.setShipModeBackground(lists.playerShip->getShipModeBackground());
    // The arrival distance is in map units, hence the scaling; a distance of 5 gives a marker size
    // of 10 scaled units.
    world.getSceneResources().createNearRangeMarker(2.0f * place.getArrivalDistance() * MapUnits::scaledUnit,
                                                    orientation);
}
