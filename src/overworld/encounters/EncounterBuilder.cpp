/*
 * Turns the map around the player into a space sector: it picks a place, creates its objects, the
 * player's ship and fleet, and then the ships, rocks, wrecks and pods that the chooser lets join.
 * buildSpaceFromMap starts a new sector, with empty space when no place is in reach, while
 * enterPlace adds a place to a sector in which the player already flies. The encounter record ties
 * map objects to their space objects, and its place must be set before objects join, because the
 * near-place flags and the solo check read it. Ships come in two steps: placeShipInSpace creates
 * and links one, then addShipToEncounter hands over its state.
 */
#include "overworld/encounters/EncounterBuilder.h"

#include "data/DustCloud_LibraryObject.h"
#include "data/Faction.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/encounters/MapSpaceConversion.h"
#include "overworld/encounters/MapWorldLink.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/GameRelays.h"
#include "world/ObjectFactories.h"
#include "world/WorldDifficulty.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <algorithm>

namespace {

// Kinds whose positions are plain offsets when they are the reference (11 is no kind's, but counts here).
bool isLooseReference(MapObjectKind kind)
{
    switch (kind) {
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
    case MapObjectKind::Ship:
    case MapObjectKind::Unused:
        return true;
    default:
        return false;
    }
}

// Missions whose ships are the player's targets: the bounties, the kill missions and the arena fights.
bool huntsShip(MissionType type)
{
    switch (type) {
    case MissionType::BountyCivilian:
    case MissionType::BountyPirate:
    case MissionType::KillScout:
    case MissionType::KillCourier:
    case MissionType::KillTransport:
    case MissionType::KillMilitaryTransport:
    case MissionType::OneOnTwo:
    case MissionType::OneOnThree:
    case MissionType::OneOnFour:
    case MissionType::FreeForAll:
        return true;
    default:
        return false;
    }
}

} // namespace

// An object without a definition gets the key 0.
std::uint32_t EncounterBuilder::definitionKey(const MapOverworldObject& object)
{
    const PhysicalObject_LibraryObject* definition = object.getDefinition();
    return definition ? definition->objectIDHash : 0;
}

EncounterBuilder::EncounterBuilder(MapObjectLists& lists, const MapQueries& queries, MapFactions& factions,
                                   MapWorldLink& worldLink, const GeneratedMissions& generated,
                                   const MapObjectRegistry& registry, MapLog log)
    : lists(lists), queries(queries), factions(factions), worldLink(worldLink), generated(generated),
      registry(registry), log(log), chooser(lists, queries)
{}

// Returns the place the sector was built around. Null means either that the world or the player
// was missing and nothing was built, or that empty space was built.
MapOverworldObject* EncounterBuilder::buildSpaceFromMap(int damageSetting)
{
    encounter.clear();
    WorldFactory* world = worldLink.getWorld();
    PlayerOverworldObject* player = lists.playerShip;
    if (!world || !player)
        return nullptr;
    world->getDifficulty().setDifficulty(damageSetting);
    MapOverworldObject* place = chooser.findPlace();
    // Set even when the place turns out to be null or out of reach; buildEmptySpace clears the
    // link again.
    player->setEncounterLink(place);
    // The place's map marker comes down while space is out; its next map frame puts it up again.
    if (place)
        place->removeKindMarker();
    if (!place || !chooser.isWithinReach(*place)) {
        buildEmptySpace(*world);
        return nullptr;
    }
    encounter.setPlace(place);
    // The answer is kept until the player's position is known, because the distant sun is placed
    // relative to it.
    const bool wantsDistantSun = createPlaceObjects(*world, *place);
    setBackground(*world, *place);
    const Ogre::Vector3 playerPosition = toSpacePosition(*player, *place);
    std::vector<std::uint32_t> clouds;
    for (const DustCloud_LibraryObject* cloud : place->getDustClouds())
        clouds.push_back(cloud->objectIDHash);
    world->getWorldServices().createDustClouds(clouds);
    // Also creates the fleet, so joinShips finds those members with a ship already and does not
    // make them twice.
    createPlayerShipInSpace(playerPosition, player->getOrientation());
    if (wantsDistantSun)
        createDistantSunFor(*place, playerPosition);
    joinEncounter(*world, place, *place);
    // Comes after the joining objects, since the player's order is handed over only if its target
    // already has a space object.
    bringPlayersGroupIn(*player);
    linkFactionScoresForSpace(place);
    return place;
}

// Adds a place to the running sector. The player's ship must exist already; background, dust
// clouds and faction scores are left as they are, and joining objects that are in space already
// are not created again.
bool EncounterBuilder::enterPlace(MapOverworldObject& place)
{
    WorldFactory* world = worldLink.getWorld();
    PlayerOverworldObject* player = lists.playerShip;
    if (!world || !player || !player->getShip())
        return false;
    encounter.setPlace(&place);
    createPlaceObjects(*world, place);
    // Debris near the place stays on the map: wrecks join only a sector built anew.
    joinShips(&place, place);
    for (const auto& joining : {chooser.asteroidsJoining(&place), chooser.cargoPodsJoining(&place)}) {
        for (const EncounterCandidate& candidate : joining)
            placeLooseObject(*world, candidate, place);
    }
    player->setEncounterLink(&place);
    return true;
}

// Without a place the player is the reference: the ship sits at the origin and the others are
// placed by their map offset from it.
void EncounterBuilder::buildEmptySpace(WorldFactory& world)
{
    PlayerOverworldObject& player = *lists.playerShip;
    player.clearEncounterLink();
    createPlayerShipInSpace(Ogre::Vector3::ZERO, player.getOrientation());
    createDistantSunFor(player, Ogre::Vector3::ZERO);
    joinEncounter(world, nullptr, player);
    bringPlayersGroupIn(player);
    world.setShipModeBackground(player.pickEncounterSky(nullptr));
    linkFactionScoresForSpace(nullptr);
}

Ogre::Vector3 EncounterBuilder::toSpacePosition(const MapOverworldObject& object,
                                                const MapOverworldObject& reference) const
{
    // The landmark nearest to the player marks the origin of space, whichever reference was
    // passed.
    if (lists.playerShip && queries.findNearestLandmarkTo(*lists.playerShip) == &object)
        return Ogre::Vector3::ZERO;
    const Ogre::Vector3 mapOffset = object.getPosition() - reference.getPosition();
    if (isLooseReference(reference.getKind()))
        return MapSpaceConversion::linearOffset(mapOffset);
    // Around a reference with real extent the offset depends on its radius, and the result is then
    // kept clear of the origin, where the landmark stands.
    return MapSpaceConversion::clearOfOrigin(MapSpaceConversion::lensOffset(mapOffset, reference.getRadius()));
}

Ogre::Vector3 EncounterBuilder::spreadPosition(const MapOverworldObject& object,
                                               const MapOverworldObject& reference) const
{
    Ogre::Vector3 position = toSpacePosition(object, reference);
    // Replaces the converted height with a random one above or below the plane, so two calls for
    // the same object can give different positions.
    position.y = static_cast<float>(randomSign() * randomInt(heightSpread));
    return position;
}

void EncounterBuilder::link(PhysicalOverworldObject& object, PhysicalObject* physical, bool nearPlace)
{
    // Both sides learn of each other here: the map object gets its space object, and the encounter
    // records the pair.
    object.setPhysicalObject(physical);
    encounter.add(object, physical, nearPlace);
}

// First half of bringing a ship in: creation, link and cargo. The rest waits for
// addShipToEncounter, so that joinShips can create a whole group before it sets up any member.
Ship* EncounterBuilder::placeShipInSpace(ShipOverworldObject& ship, const MapOverworldObject& reference)
{
    WorldFactory* world = worldLink.getWorld();
    if (!world)
        return nullptr;
    Ship* spaceShip = world->getFactories().createShip(ship.getName(), ship.getDisplayName(), definitionKey(ship),
                                                       false, ship.getOrientation(), spreadPosition(ship, reference),
                                                       ship.getFactionHash(), true, true);
    ship.setShip(spaceShip);
    // The second test matters when there is no place: a ship without a link would then match null
    // with null and count as near.
    encounter.add(ship, spaceShip, ship.getEncounterLink() == encounter.getPlace() && encounter.getPlace());
    ship.pushCargoToSpace();
    return spaceShip;
}

void EncounterBuilder::addShipToEncounter(ShipOverworldObject& ship)
{
    // The steps below write to the ship in space, so a ship that has none is left alone.
    if (!ship.getShip())
        return;
    ship.storeSpaceAnchor();
    ship.markTransportInSpace();
    createCarriedAsteroidInSpace(ship);
    ship.pushFleetHealthToSpace();
    ship.pushCanBeBribedToSpace();
    ship.pushCommsOverrideToSpace();
    ship.pushHiredToSpace();
    ship.pushUpgradesToSpace();
    ship.pushSmugglerFactionToSpace();
    resumeHiredMining(ship);
    ship.setHostilePostureInSpace();
    // Runs last, so that the posture a defence mission gives replaces the one set just above.
    applyMissionPart(ship);
}

// The rock rides in the ship's ore dock in space as it does on the map; it is linked before the dock takes it, so
// the dock's notice of the catch finds it carried already.
void EncounterBuilder::createCarriedAsteroidInSpace(ShipOverworldObject& ship)
{
    WorldFactory* world = worldLink.getWorld();
    AsteroidOverworldObject* rock = ship.getCarriedAsteroid();
    // A rock that already has a space object has been brought in before and must not be made
    // twice.
    if (!world || !rock || rock->getPhysicalObject())
        return;
    Asteroid* made = world->getFactories().addAsteroid(rock->getName(), rock->getDisplayName(), definitionKey(*rock),
                                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, false);
    if (!made)
        return;
    rock->setPhysicalObject(made);
    ship.getShip()->getDocks().tryCollectOre(made, false);
}

// A miner the player hired goes back to work when it comes to an asteroid field, unless it is at it already.
void EncounterBuilder::resumeHiredMining(ShipOverworldObject& ship)
{
    MapOverworldObject* field = ship.getEncounterLink();
    // The kind test also guards the cast to an asteroid field further down. The link may be null,
    // as it is for a ship that belongs to no place.
    if (!ship.isHiredByPlayer() || !field || field->getKind() != MapObjectKind::AsteroidField ||
        ship.getShipClass() != static_cast<int>(ShipClass::Mining))
        return;
    // A mining order that is already current is kept, since a new one would start the work over.
    const OverworldCommand* order = ship.commands().current();
    if (order && order->getType() == OverworldCommandType::MiningShip)
        return;
    ship.orderMining(static_cast<AsteroidFieldOverworldObject&>(*field));
}

// Gives the mission linked to the ship only while the player is running it; a generated mission
// the player has not taken counts as none.
const Mission_LibraryObject* EncounterBuilder::playersMissionOf(const ShipOverworldObject& ship) const
{
    const Mission_LibraryObject* mission = generated.findMissionLinkedTo(&ship);
    const PlayerOverworldObject* player = lists.playerShip;
    return mission && player && player->missions().isRunning(mission) ? mission : nullptr;
}

// The ship's part in the player's mission it belongs to; a ship that one of the player's bounties or kills
// names is its target even before the mission has linked it.
void EncounterBuilder::applyMissionPart(const ShipOverworldObject& ship)
{
    WorldFactory* world = worldLink.getWorld();
    const PlayerOverworldObject* player = lists.playerShip;
    Ship* inSpace = ship.getShip();
    if (!world || !player || !inSpace)
        return;
    const Mission_LibraryObject* linked = playersMissionOf(ship);
    // Ships of a defence mission seek a fight. Those whose faction differs from the base's are
    // also sent towards it, provided the base is in space; ships of the base's own faction get the
    // posture alone. The return keeps them from being marked as targets.
    if (linked && missionTypeOf(*linked) == MissionType::DefendBase) {
        inSpace->setAIPosture(AIPosture::SearchAndDestroy);
        const MapOverworldObject* base = registry.findObjectByName(linked->missionLocation);
        if (base && base->getFaction() != ship.getFaction() && base->getPhysicalObject())
            inSpace->orderGoToObject(base->getPhysicalObject(), false, 0.0f, false);
        return;
    }
    const std::vector<Mission_LibraryObject*>& missions = player->missions().getMissions();
    // In the hunting missions the location field is compared with the ship's own name, which is
    // how an unlinked target is recognised.
    const bool named = std::any_of(missions.begin(), missions.end(), [&ship](const Mission_LibraryObject* mission) {
        return huntsShip(missionTypeOf(*mission)) && mission->missionLocation == ship.getName();
    });
    if (named || (linked && huntsShip(missionTypeOf(*linked))))
        world->getGameRelays().markShipTarget(ship.getName());
}

// Brings in a single ship, with both halves run back to back. Unlike joinShips it does not apply
// the ship's orders in space; that is left to the caller.
Ship* EncounterBuilder::startEncounterAt(ShipOverworldObject& ship, const MapOverworldObject& place)
{
    Ship* spaceShip = placeShipInSpace(ship, place);
    addShipToEncounter(ship);
    return spaceShip;
}

void EncounterBuilder::placeDebrisInSpace(DebrisOverworldObject& debris, const MapOverworldObject& reference)
{
    WorldFactory* world = worldLink.getWorld();
    if (!world)
        return;
    const MapOverworldObject* place = encounter.getPlace();
    // Nearness is measured against the encounter's place, while the position comes from the
    // reference, which may be another object.
    placeLooseObject(*world, EncounterCandidate{&debris, place && debris.isNearRadiusOf(*place)}, reference);
}

void EncounterBuilder::createPlayerShipInSpace(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    WorldFactory* world = worldLink.getWorld();
    PlayerOverworldObject* player = lists.playerShip;
    if (!world || !player)
        return;
    player->setShip(world->getFactories().createShip(player->getName(), player->getDisplayName(),
                                                     definitionKey(*player), true, orientation, position,
                                                     player->getFactionHash(), true, true));
    // The link is taken again from the world's own record of the player's ship, and that result
    // decides whether the steps below run.
    player->setShip(world->getQueries().getPlayerShip());
    if (!player->getShip())
        return;
    encounter.add(*player, player->getShip(), false);
    player->pushCargoToSpace();
    addShipToEncounter(*player);
    // Needs the leader's ship linked, as the members copy its position and orientation.
    createPlayerFleet(*world);
}

// True when one of the player's missions demands a solo fight at the encounter's place. In empty
// space there is no place, so the fleet comes along.
bool EncounterBuilder::isSoloEncounter() const
{
    const MapOverworldObject* place = encounter.getPlace();
    if (!place || !lists.playerShip)
        return false;
    const std::vector<Mission_LibraryObject*> missions = lists.playerShip->missions().getMissions();
    return std::any_of(missions.begin(), missions.end(), [place](const Mission_LibraryObject* mission) {
        return mission->bSoloEnforced && mission->missionLocation == place->getName();
    });
}

// A group launching from the base it is docked at does not hop in: the base puts the ship at its launch point,
// from where a hop would carry it off at travel speed.
void EncounterBuilder::bringPlayersGroupIn(PlayerOverworldObject& player)
{
    // An order whose target did not come into space stays on the map. The handover goes first,
    // then the formation, then the placing of the whole group.
    const OverworldCommand* order = player.commands().current();
    const MapOverworldObject* target = order ? order->getTargetObject() : nullptr;
    if (target && target->getPhysicalObject())
        player.handOrderToShipInSpace();
    player.formUpFleetInSpace();
    if (!player.isDockedAtBase())
        player.placeGroupInSpace();
}

void EncounterBuilder::createPlayerFleet(WorldFactory& world)
{
    // In a solo encounter no member gets a ship here.
    if (isSoloEncounter())
        return;
    PlayerOverworldObject& player = *lists.playerShip;
    const Ship* leader = player.getShip();
    for (const ShipOverworldObject::FleetGroup& group : player.getFleetGroups()) {
        for (ShipOverworldObject* member : group.members) {
            // Members start at the leader's exact spot; bringPlayersGroupIn forms them up once the
            // other objects have joined.
            member->setShip(world.getFactories().createShip(
                member->getName(), member->getDisplayName(), definitionKey(*member), false, leader->getOrientation(),
                leader->getPosition(), member->getFactionHash(), true, true));
            if (!member->getShip())
                continue;
            encounter.add(*member, member->getShip(), false);
            member->pushCargoToSpace();
            addShipToEncounter(*member);
        }
    }
}

void EncounterBuilder::createDistantSunFor(const MapOverworldObject& reference, const Ogre::Vector3& position)
{
    WorldFactory* world = worldLink.getWorld();
    std::vector<SunOverworldObject*> suns = lists.suns;
    // The sun nearest to the reference on the map is used; a map without suns gets no distant sun.
    const SunOverworldObject* sun = MapQueries::findNearestInList(suns, reference.getPosition(), false);
    if (!world || !sun)
        return;
    // The map offset to the sun and the given space position, which is the player's, together fix
    // the spot.
    const Ogre::Vector3 spot =
        MapSpaceConversion::distantSunPosition(sun->getPosition() - reference.getPosition(), position);
    world->getFactories().createDistantSun(hashString(distantSunDefinition), spot, Ogre::Quaternion::IDENTITY,
                                           distantSunScale);
}

// Ships join before the loose objects. A null place stands for empty space, where the reference is
// the player's own map object.
void EncounterBuilder::joinEncounter(WorldFactory& world, MapOverworldObject* place,
                                     const MapOverworldObject& reference)
{
    joinShips(place, reference);
    for (const auto& joining :
         {chooser.asteroidsJoining(place), chooser.debrisJoining(place), chooser.cargoPodsJoining(place)}) {
        for (const EncounterCandidate& candidate : joining)
            placeLooseObject(world, candidate, reference);
    }
}

void EncounterBuilder::joinShips(MapOverworldObject* place, const MapOverworldObject& reference)
{
    std::vector<ShipOverworldObject*> made;
    for (const EncounterCandidate& candidate : chooser.shipsJoining(place)) {
        auto* ship = static_cast<ShipOverworldObject*>(candidate.object);
        // Must precede placeShipInSpace, which works out the near-place flag from this link. Ships
        // that are in space already are linked to the place too.
        if (candidate.nearPlace)
            ship->setEncounterLink(place);
        if (ship->getShip())
            continue;
        if (placeShipInSpace(*ship, reference))
            made.push_back(ship);
    }
    // A second pass, so that all the newly joined ships exist in space before the first one
    // applies its orders, which may concern another of them.
    for (ShipOverworldObject* ship : made) {
        addShipToEncounter(*ship);
        ship->applyOrdersInSpace();
    }
}

void EncounterBuilder::placeLooseObject(WorldFactory& world, const EncounterCandidate& candidate,
                                        const MapOverworldObject& reference)
{
    auto& object = static_cast<PhysicalOverworldObject&>(*candidate.object);
    // Done before the check below, so an object that is in space already still gets tied to the
    // place.
    if (candidate.nearPlace)
        object.setEncounterLink(encounter.getPlace());
    if (object.getPhysicalObject())
        return;
    const Ogre::Vector3 position = spreadPosition(object, reference);
    ObjectFactories& factories = world.getFactories();
    PhysicalObject* made = nullptr;
    switch (object.getKind()) {
    case MapObjectKind::Asteroid:
        made = factories.addAsteroid(object.getName(), object.getDisplayName(), definitionKey(object),
                                     object.getOrientation(), position, false);
        break;
    case MapObjectKind::Debris:
        made = factories.addDebris(object.getName(), definitionKey(object), object.getOrientation(), position,
                                   object.getFactionHash(), true, false);
        break;
    case MapObjectKind::CargoPod:
        made = factories.addCargoPod(object.getName(), object.getDisplayName(), object.getOrientation(), position,
                                     definitionKey(object), object.getFactionHash());
        break;
    // Other kinds have no loose form in space: nothing is made or recorded, though the link set
    // above remains.
    default:
        return;
    }
    // The link comes first because the pushes below pass the map object's state on to its space
    // object.
    link(object, made, candidate.nearPlace);
    object.pushHealthToSpace();
    object.storeSpaceAnchor();
    object.pushMomentumToSpace();
    // Rocks and wrecks tumble as they drift in; a pod carries its cargo instead.
    if (object.getKind() == MapObjectKind::CargoPod)
        static_cast<CargoPodOverworldObject&>(object).pushCargoToSpace();
    else
        object.spinPhysicalObject();
}

// Starts the score link of each faction, then adjusts it for the surroundings: a place of the
// Games type brings a truce among all the records, and a wanted player is reported to them as an
// aggressor.
void EncounterBuilder::linkFactionScoresForSpace(const MapOverworldObject* place)
{
    for (const auto& faction : factions.records())
        faction->startLinkedScore();
    PlayerOverworldObject* player = lists.playerShip;
    if (!player)
        return;
    if (place && place->getFactionType() == FactionType::Games) {
        for (const auto& faction : factions.records())
            faction->setTruce(true);
    }
    // The simulator leaves crimes out of account. Otherwise a wanted level of 3 is passed as 3 to
    // each faction, whichever one suffered the crimes.
    if (worldLink.isSimulator() || player->getWantedLevel() < 1)
        return;
    for (const auto& faction : factions.records())
        faction->onAttackedByPlayer(player->getWantedLevel());
}

// Clears the link flags on the same full set of records that linkFactionScoresForSpace goes
// through, whatever place the sector had.
void EncounterBuilder::unlinkFactionScores()
{
    for (const auto& faction : factions.records())
        faction->clearLinkFlags();
}
