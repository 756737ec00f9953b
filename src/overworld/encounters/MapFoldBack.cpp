#include "overworld/encounters/MapFoldBack.h"

#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapUnits.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/encounters/EncounterList.h"
#include "overworld/encounters/PlaceWorldFile.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/SceneResources.h"
#include "world/WorldFactory.h"

#include <utility>

MapFoldBack::MapFoldBack(MapObjectLists& lists, MapObjectRegistry& registry, MapFrame& frame, EncounterBuilder& builder,
                         MapLog log)
    : lists(lists), registry(registry), frame(frame), encounter(builder.list()), builder(builder), log(std::move(log))
{}

void MapFoldBack::detachFromSpace(MapOverworldObject& object)
{
    encounter.remove(&object);
    switch (object.getKind()) {
    case MapObjectKind::Sun:
        detachSun(object);
        break;
    case MapObjectKind::Gate:
        removeFromWorld(static_cast<PhysicalOverworldObject&>(object));
        closePlace(object);
        break;
    case MapObjectKind::AsteroidField:
    case MapObjectKind::DebrisField:
        detachField(static_cast<FieldOverworldObject&>(object));
        break;
    case MapObjectKind::Radiation:
        closePlace(object);
        break;
    case MapObjectKind::Misc:
        detachMisc(object);
        break;
    case MapObjectKind::Base:
        detachBase(static_cast<PhysicalOverworldObject&>(object));
        break;
    case MapObjectKind::Platform:
        detachPlatform(static_cast<PhysicalOverworldObject&>(object));
        break;
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
        detachLoose(static_cast<PhysicalOverworldObject&>(object));
        break;
    case MapObjectKind::Ship:
        detachShip(static_cast<ShipOverworldObject&>(object));
        break;
    default:
        break;
    }
}

// Away from the sun the player sees it again as the distant sun of the space left behind.
void MapFoldBack::detachSun(MapOverworldObject& object)
{
    auto& sun = static_cast<SunOverworldObject&>(object);
    for (const auto& gate : sun.getGates())
        detachFromSpace(*gate);
    PhysicalObject* spaceSun = sun.getSpaceSun();
    sun.setSpaceSun(nullptr);
    if (world && spaceSun)
        world->removeObject(spaceSun, true, true);
    if (lists.playerShip)
        builder.createDistantSunFor(*lists.playerShip, Ogre::Vector3::ZERO);
    closePlace(sun);
}

void MapFoldBack::detachMisc(const MapOverworldObject& misc)
{
    closePlace(misc);
    XmlDocument document;
    if (world && PlaceWorldFile::read(misc, document, log))
        world->removeMissionSpaceObjects(document.document());
}

// The field keeps what is left of its planned rocks: the ones lost in space have already left its layout, the
// others leave the world here (unlinked first, so their removal is no loss).
void MapFoldBack::detachField(FieldOverworldObject& field)
{
    // The zones' fields leave the sector before its rocks, while the world still holds them all.
    for (RadiationOverworldObject* zone : field.getRadiationChildren()) {
        if (world && zone->getAreaEffect())
            world->removeAreaOfEffect(zone->getAreaEffect());
    }
    field.clearRadiationEffects();
    for (AsteroidOverworldObject* asteroid : field.getAsteroidChildren())
        detachFromSpace(*asteroid);
    // The world keeps the planned rocks that hold other objects (below); their entries stay linked to them.
    field.getSpaceContents().unlinkUnless([](const PhysicalObject& rock) { return rock.hasAttachedObjects(); });
    if (world && field.getKind() == MapObjectKind::DebrisField)
        world->removeWorldDebris();
    else if (world)
        world->removeBonusAsteroids();
    closePlace(field);
}

void MapFoldBack::detachLoose(PhysicalOverworldObject& object)
{
    if (!object.getLinkedPhysicalObject())
        return;
    if (object.getKind() == MapObjectKind::CargoPod)
        static_cast<CargoPodOverworldObject&>(object).pullCargoFromSpace();
    object.pullHealthFromSpace();
    object.pullMomentumFromSpace();
    removeFromWorld(object);
}

// The ship's fleet folds back with it: a member left linked in space would stand there as a second object of
// its name at the next encounter. Its rock leaves space before the ship does, so the ore dock has nothing to
// launch and the rock stays the ship's on the map.
void MapFoldBack::detachShip(ShipOverworldObject& ship)
{
    detachFleet(ship);
    if (AsteroidOverworldObject* rock = ship.getCarriedAsteroid())
        detachLoose(*rock);
    if (!ship.getLinkedPhysicalObject())
        return;
    ship.pullHealthFromSpace();
    ship.pullCanBeBribedFromSpace();
    ship.pullCommsOverrideFromSpace();
    removeFromWorld(ship);
}

void MapFoldBack::detachFleet(ShipOverworldObject& ship)
{
    for (const auto& group : ship.getFleetGroups()) {
        for (ShipOverworldObject* member : group.members)
            detachShip(*member);
    }
}

// The base's crew and the ships docked at it fold back too, for the same reason as a ship's fleet: one left in
// space unlinked would stand beside the one the next encounter makes.
void MapFoldBack::detachDockedShips(const BaseOverworldObject& base)
{
    for (const auto* crew : {&base.getDefenseShips(), &base.getMiningShips()}) {
        for (const auto& ship : *crew)
            detachFromSpace(*ship);
    }
    MapObjectLists::walk(lists.ships, [&](ShipOverworldObject* ship) {
        if (ship->getDockedBase() == &base)
            detachFromSpace(*ship);
    });
}

void MapFoldBack::detachBase(PhysicalOverworldObject& object)
{
    auto& base = static_cast<BaseOverworldObject&>(object);
    for (const auto& platform : base.getPlatformChildren())
        detachFromSpace(*platform);
    for (const auto& asteroid : base.getAsteroidChildren())
        detachFromSpace(*asteroid);
    detachDockedShips(base);
    base.pullHealthFromSpace();
    removeFromWorld(base);
    closePlace(base);
}

void MapFoldBack::detachPlatform(PhysicalOverworldObject& object)
{
    if (!object.getLinkedPhysicalObject())
        return;
    auto& platform = static_cast<PlatformOverworldObject&>(object);
    for (const auto& child : platform.getChildren())
        detachFromSpace(*child);
    platform.pullHealthFromSpace();
    removeFromWorld(platform);
    if (!platform.hasParent())
        closePlace(platform);
}

void MapFoldBack::removeFromWorld(PhysicalOverworldObject& object)
{
    PhysicalObject* physical = object.getLinkedPhysicalObject();
    object.clearPhysicalObject();
    encounter.remove(&object);
    if (!physical || !world)
        return;
    switch (physical->getObjectType()) {
    case ObjectType::Ship:
        world->removeShip(static_cast<Ship*>(physical));
        break;
    case ObjectType::Asteroid:
        world->removeAsteroid(static_cast<Asteroid*>(physical));
        break;
    case ObjectType::CargoPod:
        world->removeCargoPod(static_cast<CargoPod*>(physical));
        break;
    case ObjectType::Gate:
        world->removeGate(static_cast<Gate*>(physical));
        break;
    case ObjectType::Station:
        world->removeStation(static_cast<Station*>(physical));
        break;
    default:
        world->removeObject(physical, true, true);
        break;
    }
}

// A place that folds back lets go of the encounter: no map ship keeps it as its link, and the ships at the place
// that have flown out of reach fold back with it.
void MapFoldBack::closePlace(const MapOverworldObject& place)
{
    if (world)
        world->getSceneResources().destroyNearRangeMarker();
    MapObjectLists::walk(lists.ships, [](ShipOverworldObject* ship) { ship->clearEncounterLink(); });
    detachFarShipsOfPlace(place);
}

void MapFoldBack::detachFarShipsOfPlace(const MapOverworldObject& place)
{
    PlayerOverworldObject* player = lists.playerShip;
    const PhysicalObject* playerShip = player ? player->getLinkedPhysicalObject() : nullptr;
    if (!playerShip)
        return;
    std::vector<ShipOverworldObject*> far;
    for (ShipOverworldObject* ship : lists.ships) {
        const PhysicalObject* physical = ship->getLinkedPhysicalObject();
        if (ship == player || !physical || ship->isDocked() || !ship->isInsideRadiusOf(place))
            continue;
        if (physical->getPosition().distance(playerShip->getPosition()) >= MapUnits::leaveDistance)
            far.push_back(ship);
    }
    for (ShipOverworldObject* ship : far)
        detachFromSpace(*ship);
}

void MapFoldBack::returnFromSpace()
{
    // Ships still waiting in a base or a platform to launch into space take to the map instead (a platform lets
    // them out only while it is in space, so they would wait there for good).
    for (BaseOverworldObject* base : lists.bases)
        base->clearLaunchQueue();
    forEachLinked([](PhysicalOverworldObject& object) {
        if (object.getKind() == MapObjectKind::Platform)
            static_cast<PlatformOverworldObject&>(object).clearLaunchQueue();
    });
    pullStateFromSpace();
    forgetAllLinks();
    if (lists.playerShip)
        lists.playerShip->returnFromSpace();
}

void MapFoldBack::pullStateFromSpace()
{
    forEachLinked([](PhysicalOverworldObject& object) { object.pullHealthFromSpace(); });
}

void MapFoldBack::forgetAllLinks()
{
    // The sector world goes with its fields: no zone may keep pointing at one.
    forEachField([](FieldOverworldObject& field) {
        field.getSpaceContents().unlinkAll();
        field.clearRadiationEffects();
    });
    forEachLinked([](PhysicalOverworldObject& object) {
        object.clearPhysicalObject();
        object.clearEncounterLink();
    });
    encounter.clear();
}

bool MapFoldBack::onSpaceObjectLeftWorld(const PhysicalObject* object)
{
    if (!object || frame.isSimulator())
        return false;
    if (loseLayoutObject(object))
        return false;
    if (loseListed(lists.platforms, object) || loseListed(lists.asteroids, object) ||
        loseListed(lists.debris, object) || loseListed(lists.cargoPods, object))
        return true;
    const bool lostMember = loseFleetMember(object);
    for (ShipOverworldObject* ship : lists.ships) {
        if (ship->getLinkedPhysicalObject() == object)
            ship->releaseCarriedToMap();
    }
    if (!loseListed(lists.ships, object))
        return lostMember || loseCrewShip(object);
    return true;
}

bool MapFoldBack::loseLayoutObject(const PhysicalObject* object)
{
    bool lost = false;
    forEachField([&](FieldOverworldObject& field) { lost = lost || field.getSpaceContents().loseObject(object); });
    return lost;
}

bool MapFoldBack::loseCrewShip(const PhysicalObject* object)
{
    for (BaseOverworldObject* base : lists.bases) {
        ShipOverworldObject* lost = base->releaseCrewShip(object);
        if (!lost)
            continue;
        // The map object is deleted with its removal; its in-space link stands until then, so that the missions
        // it decides can tell a kill by the player.
        encounter.remove(lost);
        registry.removeObject(lost);
        return true;
    }
    return false;
}

template <class T>
bool MapFoldBack::loseListed(std::vector<T*>& list, const PhysicalObject* object)
{
    for (T* candidate : list) {
        if (candidate->getLinkedPhysicalObject() != object)
            continue;
        encounter.remove(candidate);
        MapObjectLists::take(list, candidate);
        if (static_cast<MapOverworldObject*>(candidate) == lists.playerShip)
            lists.playerShip = nullptr;
        registry.removeObject(candidate);
        return true;
    }
    return false;
}

// A fleet member destroyed in space leaves its fleet: unregistering it takes it out of its leader's group.
bool MapFoldBack::loseFleetMember(const PhysicalObject* object)
{
    ShipOverworldObject* lost = nullptr;
    for (ShipOverworldObject* ship : lists.ships) {
        forEachFleetMember(*ship, [&](ShipOverworldObject& member) {
            if (!lost && member.getLinkedPhysicalObject() == object)
                lost = &member;
        });
    }
    if (!lost)
        return false;
    encounter.remove(lost);
    registry.removeObject(lost);
    return true;
}

void MapFoldBack::forEachFleetMember(ShipOverworldObject& ship, const std::function<void(ShipOverworldObject&)>& step)
{
    for (const auto& group : ship.getFleetGroups()) {
        for (ShipOverworldObject* member : group.members) {
            step(*member);
            forEachFleetMember(*member, step);
        }
    }
}

void MapFoldBack::forEachLinked(const std::function<void(PhysicalOverworldObject&)>& step) const
{
    for (MapOverworldObject* object : lists.all()) {
        if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(object))
            step(*physical);
    }
    for (SunOverworldObject* sun : lists.suns) {
        for (const auto& gate : sun->getGates())
            step(*gate);
    }
    for (BaseOverworldObject* base : lists.bases) {
        for (const auto& platform : base->getPlatformChildren())
            forEachPlatform(*platform, step);
        for (const auto& asteroid : base->getAsteroidChildren())
            step(*asteroid);
        for (const auto* crew : {&base->getDefenseShips(), &base->getMiningShips()}) {
            for (const auto& ship : *crew)
                step(*ship);
        }
    }
    for (PlatformOverworldObject* platform : lists.platforms) {
        for (const auto& child : platform->getChildren())
            forEachPlatform(*child, step);
    }
    for (ShipOverworldObject* ship : lists.ships) {
        stepCarriedRock(*ship, step);
        forEachFleetMember(*ship, [&step](ShipOverworldObject& member) {
            step(member);
            stepCarriedRock(member, step);
        });
    }
}

void MapFoldBack::stepCarriedRock(const ShipOverworldObject& ship,
                                  const std::function<void(PhysicalOverworldObject&)>& step)
{
    if (AsteroidOverworldObject* rock = ship.getCarriedAsteroid())
        step(*rock);
}

void MapFoldBack::forEachField(const std::function<void(FieldOverworldObject&)>& step) const
{
    for (AsteroidFieldOverworldObject* field : lists.asteroidFields)
        step(*field);
    for (DebrisFieldOverworldObject* field : lists.debrisFields)
        step(*field);
}

void MapFoldBack::forEachPlatform(PlatformOverworldObject& platform,
                                  const std::function<void(PhysicalOverworldObject&)>& step)
{
    step(platform);
    for (const auto& child : platform.getChildren())
        forEachPlatform(*child, step);
}
