// EncounterBuilder: the in-space objects of the encounter's place, by the place's kind.
#include "overworld/encounters/EncounterBuilder.h"

#include "data/AIPosture.h"
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Music_LibraryObject.h"
#include "data/ObjectType.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/UnlockManager.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "game/MusicControl.h"
#include "objects/Asteroid.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "objects/Sun.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapUnits.h"
#include "overworld/encounters/PlaceWorldFile.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/ObjectFactories.h"
#include "world/SceneResources.h"
#include "world/SectorLoader.h"
#include "world/WorldFactory.h"

namespace {

const char* const asteroidFieldIntro = "roidFieldIntro00";
// The docked ships stand this far from the station's centre at most, on each axis.
constexpr int dockedSpread = 500;

} // namespace

// The answer is false only for a sun place, since that place supplies the sun itself. Every other
// kind answers true, even when its helper made nothing or when the kind falls to the default
// branch. Each helper casts the place to the type it needs and returns quietly if the cast fails.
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

void EncounterBuilder::createSunObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* sun = dynamic_cast<SunOverworldObject*>(&place);
    if (!sun)
        return;
    // The place is the origin of the encounter's space, so the sun stands at zero and all else is
    // measured from it. The sun keeps its in-space object through setSpaceSun and is entered in
    // the list directly, not through link.
    PhysicalObject* spaceSun =
        world.getFactories().createSun(sun->getName(), sun->getDisplayName(), definitionKey(*sun), Ogre::Vector3::ZERO);
    sun->setSpaceSun(spaceSun);
    encounter.add(*sun, spaceSun, true);
    for (const auto& gate : sun->getGates())
        createGate(world, *gate);
}

// Used both for a gate that is the place and for each gate of a sun place. Either way the factory
// is given the origin as position; of the gate's placement on the map only its orientation is
// handed on.
void EncounterBuilder::createGate(WorldFactory& world, PhysicalOverworldObject& gate)
{
    link(gate,
         world.getFactories().createGate(gate.getName(), gate.getDisplayName(), gate.getFactionHash(),
                                         Ogre::Vector3::ZERO, gate.getOrientation(), definitionKey(gate)),
         true);
}

void EncounterBuilder::createFieldObjects(WorldFactory& world, MapOverworldObject& place)
{
    auto* field = dynamic_cast<FieldOverworldObject*>(&place);
    if (!field)
        return;
    // The layout's rocks or wrecks have no map objects, while the asteroid children below do and
    // are therefore linked one by one.
    createFieldLayout(world, *field);
    for (AsteroidOverworldObject* asteroid : field->getAsteroidChildren())
        createNestedAsteroid(world, *asteroid);
    for (RadiationOverworldObject* zone : field->getRadiationChildren())
        createRadiationZone(world, *zone);
    // Debris fields share this method but not the intro screen, and a world may come without
    // unlocks.
    if (place.getKind() == MapObjectKind::AsteroidField && world.getUnlocks())
        world.getUnlocks()->unlockIntroScreenByText(asteroidFieldIntro);
}

// The field's planned rocks (or wrecks) become real ones with no map object of their own; each stays linked to
// its entry, so that the field hears of the ones destroyed in space.
void EncounterBuilder::createFieldLayout(WorldFactory& world, FieldOverworldObject& field)
{
    // The layout has to be filled before the loop reads it. Entries already in space are skipped,
    // so a rock or wreck that exists is not made a second time.
    field.populateSpaceContents();
    FieldSpaceLayout& layout = field.getSpaceContents();
    ObjectFactories& factories = world.getFactories();
    const bool debrisField = field.getKind() == MapObjectKind::DebrisField;
    for (std::size_t index = 0; index < layout.getObjects().size(); ++index) {
        const FieldSpaceObject& entry = layout.getObjects()[index];
        if (FieldSpaceLayout::isInSpace(entry))
            continue;
        // An entry without a definition gets the hash 0, for which nothing is made in space.
        const std::uint32_t definition = entry.definition ? entry.definition->objectIDHash : 0;
        PhysicalObject* made = nullptr;
        if (debrisField) {
            Debris* piece = factories.createDebris(definition, entry.orientation, entry.position,
                                                   field.getFactionHash(), true, false);
            if (piece)
                piece->markWorldCreated();
            made = piece;
        } else {
            made = factories.createAsteroid(definition, entry.orientation, entry.position, true);
        }
        // The index ties the new object to its own entry, which is why the loop counts instead of
        // iterating over the objects. A null result is passed on too.
        layout.link(index, made);
    }
}

void EncounterBuilder::createNestedAsteroid(WorldFactory& world, PhysicalOverworldObject& asteroid)
{
    // The offset is scaled but not turned by the parent's orientation, unlike that of a child
    // platform. A relative position of (2, 0, -1) becomes (200, 0, -100) in space. This counts
    // from the origin, so it holds only for children of the place itself.
    const Ogre::Vector3 position = asteroid.getRelativePosition() * nestedScale;
    link(asteroid,
         world.getFactories().addAsteroid(asteroid.getName(), asteroid.getDisplayName(), definitionKey(asteroid),
                                          Ogre::Quaternion::IDENTITY, position, false),
         true);
    asteroid.pushHealthToSpace();
}

// A zone whose identifier named no definition has no effect in space either.
void EncounterBuilder::createRadiationZone(WorldFactory& world, RadiationOverworldObject& zone)
{
    const AreaOfEffect_LibraryObject* definition = zone.getAreaEffectDefinition();
    if (!definition)
        return;
    // The zone holds its effect itself and does not go through link as rocks and platforms do. Its
    // offset is scaled by the same factor of 100 as theirs.
    zone.setAreaEffect(world.getFactories().createAreaOfEffect(
        definition->objectIDHash, zone.getRelativePosition() * nestedScale, Ogre::Vector3::ZERO));
}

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
    // Without its station the base has nothing to hang its platforms and crew on; its music plays all the same.
    if (base->getPhysicalObject())
        createStationSurroundings(world, *base);
    playBaseMusic(world);
}

// Call this only once the base has its in-space station: the two crew steps use the station
// without testing it for null. The rocks are made before the docked ships because each of those is
// at once ordered to mine the nearest one, and could not pick a rock made later.
void EncounterBuilder::createStationSurroundings(WorldFactory& world, BaseOverworldObject& base)
{
    base.pushHealthToSpace();
    createChildPlatforms(world, base.getPlatformChildren(), base);
    for (const auto& asteroid : base.getAsteroidChildren())
        createNestedAsteroid(world, *asteroid);
    createBaseDefenders(world, base);
    createBaseDockedShips(world, base);
}

void EncounterBuilder::playBaseMusic(const WorldFactory& world) const
{
    const DataLibrary* library = world.getLibrary();
    if (!music || !library)
        return;
    // The lookup may find no track of the base kind, and then whatever is playing is left alone.
    if (const Music_LibraryObject* track = library->randomMusicForKind(objectTypeCode(ObjectType::AsteroidBase)))
        music->playTrack(track->objectIDHash);
}

// The map ship is told the result even when it is null, but only a ship that was really made
// enters the encounter list, marked as near the place. Callers must test the answer before giving
// orders or pushing health.
Ship* EncounterBuilder::createCrewShip(WorldFactory& world, ShipOverworldObject& ship, const Ogre::Vector3& position,
                                       const Ogre::Quaternion& orientation)
{
    Ship* spaceShip = world.getFactories().createShip(ship.getName(), ship.getDisplayName(), definitionKey(ship), false,
                                                      orientation, position, ship.getFactionHash(), true, true);
    ship.setShip(spaceShip);
    if (spaceShip)
        encounter.add(ship, spaceShip, true);
    return spaceShip;
}

void EncounterBuilder::createBaseDefenders(WorldFactory& world, BaseOverworldObject& base)
{
    PhysicalObject* station = base.getPhysicalObject();
    const float extent = station->getMaxExtent();
    const int spread = static_cast<int>(extent);
    // Each call draws anew, so the three axes differ. With an extent of 250.5 the spread is cut to
    // 250, and a draw of 40 gives 290.5 on that axis. The station's position is not added, because
    // the base was created at the origin.
    const auto offAxis = [&]() { return extent + static_cast<float>(randomInt(spread)); };
    const Ogre::Quaternion orientation = station->getOrientation();
    const Ogre::Vector3 fighterSpot(offAxis(), offAxis(), offAxis());
    Ship* firstFighter = nullptr;
    // Other classes wait here until the fighters are done. The pointers are borrowed from the
    // base's own list, which must not change before the second loop ends.
    std::vector<ShipOverworldObject*> others;
    for (const auto& defender : base.getDefenseShips()) {
        if (defender->getShipClass() != static_cast<int>(ShipClass::Fighter)) {
            others.push_back(defender.get());
            continue;
        }
        Ship* ship = createCrewShip(world, *defender, fighterSpot, orientation);
        if (!ship)
            continue;
        // The leader is the first fighter actually made: if the first defender yields no ship, the
        // second one gets the patrol. The test must come before the assignment below, or the
        // leader would be ordered onto itself.
        if (firstFighter)
            ship->orderOnObject(firstFighter, true, false);
        else
            ship->orderPatrolObject(station, false);
        firstFighter = firstFighter ? firstFighter : ship;
        defender->pushFleetHealthToSpace();
        ship->setAIPosture(AIPosture::SearchAndDestroy);
    }
    for (ShipOverworldObject* defender : others) {
        // One sign applies to all three axes, so the spot lies in one of two opposite corners. A
        // sign of -1 with draws giving 300, 320 and 350 yields (-300, -320, -350).
        const float sign = static_cast<float>(randomSign());
        Ship* ship =
            createCrewShip(world, *defender, sign * Ogre::Vector3(offAxis(), offAxis(), offAxis()), orientation);
        if (!ship)
            continue;
        world.getShipServices().placeAtLaunchPoint(station, ship);
        defender->pushFleetHealthToSpace();
        ship->setAIPosture(AIPosture::SearchAndDestroy);
    }
}

void EncounterBuilder::createBaseDockedShips(WorldFactory& world, BaseOverworldObject& base)
{
    // Drawn once, outside the loop, so all docked ships share the spot. They get a mining order
    // and, unlike the defenders, no posture here.
    const Ogre::Vector3 spot(static_cast<float>(randomInt(dockedSpread)), static_cast<float>(randomInt(dockedSpread)),
                             static_cast<float>(randomInt(dockedSpread)));
    const Ogre::Quaternion orientation = base.getPhysicalObject()->getOrientation();
    for (const auto& docked : base.getMiningShips()) {
        Ship* ship = createCrewShip(world, *docked, spot, orientation);
        if (!ship)
            continue;
        world.getShipServices().orderMineNearest(ship);
        docked->pushFleetHealthToSpace();
    }
}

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
    // Both the health and the child platforms depend on the platform's in-space object, so the
    // place stays bare without it.
    if (!platform->getPhysicalObject())
        return;
    platform->pushHealthToSpace();
    createChildPlatforms(world, platform->getChildren(), *platform);
}

// Walks the platform tree depth first, each child serving as parent for its own children. A child
// that gets no in-space object cuts off its own branch only; its siblings are still made.
void EncounterBuilder::createChildPlatforms(WorldFactory& world,
                                            const std::vector<std::unique_ptr<PlatformOverworldObject>>& children,
                                            const PhysicalOverworldObject& parent)
{
    const PhysicalObject* parentInSpace = parent.getPhysicalObject();
    if (!parentInSpace)
        return;
    const Ogre::Quaternion orientation = parentInSpace->getOrientation();
    for (const auto& child : children) {
        // The scaled offset is turned with the parent and then moved to it. A relative position of
        // (1, 0, 0) becomes (100, 0, 0); a parent turned 90 degrees about Y makes it (0, 0, -100),
        // and one standing at (500, 0, 0) puts the child at (500, 0, -100). The child also takes
        // the parent's orientation, not its own.
        const Ogre::Vector3 position =
            orientation * (child->getRelativePosition() * nestedScale) + parentInSpace->getPosition();
        link(*child,
             world.getFactories().createStation(nullptr, child->getName(), child->getDisplayName(), true,
                                                definitionKey(*child), orientation, position, child->getFactionHash()),
             true);
        if (!child->getPhysicalObject())
            continue;
        child->pushHealthToSpace();
        createChildPlatforms(world, child->getChildren(), *child);
    }
}

void EncounterBuilder::loadWorldFile(WorldFactory& world, const MapOverworldObject& place)
{
    XmlDocument document;
    if (!PlaceWorldFile::read(place, document, log))
        return;
    // All four passes read the same document, which lives only until this method returns, and
    // finishSectorLoad closes the load after the last of them. An unreadable file returns before
    // the loader is touched. What is loaded gets no link to a map object here.
    SectorLoader& loader = world.getLoader();
    loader.loadStations(document.document());
    loader.loadDebris(document.document());
    loader.loadAsteroids(document.document());
    loader.loadMines(document.document());
    loader.finishSectorLoad();
}

void EncounterBuilder::setBackground(WorldFactory& world, MapOverworldObject& place)
{
    const PhysicalObject* placeInSpace = place.getPhysicalObject();
    // A place without an in-space object, such as one built from a world file, may reach this
    // point, so the marker then falls back to no rotation.
    const Ogre::Quaternion orientation = placeInSpace ? placeInSpace->getOrientation() : Ogre::Quaternion::IDENTITY;
    world.setShipModeBackground(lists.playerShip->pickEncounterSky(place.getFaction()));
    // The marker's size is twice the arrival distance, converted to space units: an arrival
    // distance of 5 gives 10 times scaledUnit.
    world.getSceneResources().createNearRangeMarker(2.0f * place.getArrivalDistance() * MapUnits::scaledUnit,
                                                    orientation);
}
