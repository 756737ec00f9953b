// The sector world's face of the map. Races and the factions' standing records answer with the map's faction
// parts; until those exist these reports change nothing on the map.
#include "overworld/encounters/MapWorldLink.h"

#include "overworld/MapFrame.h"
#include "overworld/MapNameCounters.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/MapUnits.h"
#include "overworld/economy/MapEconomy.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/encounters/MapSpawnedShips.h"
#include "overworld/links/MapDockReply.h"
#include "overworld/missions/MissionStatusLines.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/Faction.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "world/MessageLines.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

// Wanted time for a first attack on a member of a lawful faction: seconds added and the ceiling above which
// nothing more is added.
struct WantedForAttack
{
    FactionType type;
    float seconds;
    float ceiling;
};

constexpr WantedForAttack wantedForAttacks[] = {
    {FactionType::Military, 30.0f, 180.0f},
    {FactionType::Civilian, 30.0f, 120.0f},
    {FactionType::BountyHunter, 20.0f, 60.0f},
};

// Returns a pointer into the constant table, so it stays valid for the whole run. Null means the
// type has no rule and an attack on it adds no wanted time.
const WantedForAttack* wantedForAttackOn(FactionType type)
{
    for (const WantedForAttack& rule : wantedForAttacks)
        if (rule.type == type)
            return &rule;
    return nullptr;
}

// Shown in space when the player may not dock at a base the player defends.
const char* const lockDownMessage = "[colour='FFFF0000']Base is on lock down...";
constexpr float lockDownSeconds = 10.0f;

} // namespace

MapWorldLink::MapWorldLink(MapObjectLists& lists, MapFactions& factions, MapNameCounters& names, MapFrame& frame,
                           MapObjectRegistry& registry, MapQueries& queries, const Services& services)
    : lists(lists), factions(factions), names(names), frame(frame), registry(registry), queries(queries),
      economy(services.economy), foldBack(services.foldBack), spawnedShips(services.spawnedShips),
      missionLife(services.missionLife), missionStatus(services.missionStatus)
{}

// On null the links are forgotten first, while the economy and the fold-back service still hold
// the old world; only then do all three pointers change. Setting a world that is not null leaves
// existing links as they are.
void MapWorldLink::setWorld(WorldFactory* newWorld)
{
    if (!newWorld)
        foldBack.forgetAllLinks();
    world = newWorld;
    economy.setWorld(newWorld);
    foldBack.setWorld(newWorld);
}

Faction* MapWorldLink::findFaction(std::uint32_t factionIdHash)
{
    return factions.findFaction(factionIdHash);
}

Faction* MapWorldLink::findFactionByName(const std::string& name)
{
    // The name is hashed to the same kind of key that findFaction takes, so both lookups search by
    // one identifier.
    return factions.findFaction(hashString(name));
}

Faction* MapWorldLink::getDefaultFaction()
{
    return factions.getDefaultFaction();
}

Faction* MapWorldLink::getPlayerFaction()
{
    return factions.getPlayerFaction(lists.playerShip);
}

PhysicalObject* MapWorldLink::getPlayerPhysicalObject()
{
    return lists.playerShip ? lists.playerShip->getPhysicalObject() : nullptr;
}

bool MapWorldLink::isSimulator() const
{
    return frame.isSimulator();
}

void MapWorldLink::payBounty(PhysicalObject* object)
{
    economy.payBounty(object);
}

// The world reports an object it removes (destroyed, or taken by a dock): the map keeps its last health and
// then loses its map object.
void MapWorldLink::onSpaceObjectUpdate(PhysicalObject* object)
{
    MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object);
    // The cast gives null both for no map object and for one that is not physical, and then there
    // is no health to take back.
    if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(mapObject))
        physical->pullHealthFromSpace();
    // Runs whatever the lookup above found, and must come after the health was read, since this
    // call may take the map object off the map.
    foldBack.onSpaceObjectLeftWorld(object);
}

bool MapWorldLink::isSunLightPermitted() const
{
    return !lists.playerShip || lists.playerShip->isCameraLightPermitted();
}

int MapWorldLink::nextAsteroidNumber()
{
    // The counter is raised before it is returned: at 7 this gives 8 and leaves 8 behind, so the
    // next call cannot repeat the number. Cargo pods and debris count the same way, each on its
    // own counter.
    return ++names.asteroids;
}

int MapWorldLink::nextCargoPodNumber()
{
    return ++names.cargoPods;
}

int MapWorldLink::nextDebrisNumber()
{
    return ++names.debris;
}

// Unlike onSpaceObjectUpdate, this only cuts the link: health is not read back and the fold-back
// service is not told of a loss. An object without a physical map object is passed on to
// releaseHoldPod instead.
void MapWorldLink::onPhysicalObjectRemoved(PhysicalObject* object)
{
    if (frame.isSimulator())
        return;
    MapOverworldObject* mapObject = queries.findMapObjectForPhysical(object);
    if (auto* physical = dynamic_cast<PhysicalOverworldObject*>(mapObject)) {
        physical->clearPhysicalObject();
        return;
    }
    releaseHoldPod(object);
}

void MapWorldLink::onFactionTurnedOnPlayer(Faction& /*faction*/) {}

// One of the player's objects became a new hostile of an object of the faction: the faction's working standing
// falls by one, and a first attack on a lawful faction makes the player wanted for a while.
void MapWorldLink::onPlayerSideMadeHostile(Faction& faction)
{
    // The standing falls before the guard below, so it also drops in the simulator and without a
    // player's ship; only the wanted time depends on those two.
    faction.decrementLinkedScore();
    if (frame.isSimulator() || !lists.playerShip)
        return;
    // For a military faction this asks for 30 seconds with a ceiling of 180. A faction whose type
    // is not in the table costs standing only.
    if (const WantedForAttack* rule = wantedForAttackOn(faction.getType()))
        lists.playerShip->account().addWantedTime(rule->seconds, rule->ceiling);
}

void MapWorldLink::addLinkedScore(std::uint32_t factionIdHash, int amount)
{
    // A hash that matches no faction drops the amount without any report.
    if (Faction* faction = factions.findExactFaction(factionIdHash))
        faction->addLinkedScore(amount);
}

void MapWorldLink::payPlayerForRepair(Faction& customer, float amount)
{
    economy.payCredits(&customer, amount);
}

void MapWorldLink::chargePlayerForRepair(Faction& repairer, PhysicalObject* repaired, float amount)
{
    economy.chargeCredits(&repairer, repaired, amount);
}

void MapWorldLink::onRaceStart(PhysicalObject* /*station*/)
{
    reportRaceGate(RaceGateKind::Start);
}

void MapWorldLink::onRaceGate(PhysicalObject* /*station*/)
{
    reportRaceGate(RaceGateKind::Middle);
}

void MapWorldLink::onRaceEnd(PhysicalObject* /*station*/)
{
    reportRaceGate(RaceGateKind::Finish);
}

void MapWorldLink::reportRaceGate(RaceGateKind kind)
{
    // Calling an empty std::function throws, so each optional callback in this class is tested
    // before use. The three race reports all end here and pass on only the kind of gate, not the
    // station.
    if (raceReport)
        raceReport(kind);
}

Faction* MapWorldLink::getRandomFactionOfType(int type)
{
    return factions.getRandomFactionOfType(static_cast<FactionType>(type));
}

bool MapWorldLink::canDockAtBase(PhysicalObject* base)
{
    const BaseOverworldObject* mapBase = registry.findBaseOfSpaceObject(base);
    if (frame.isSimulator() || !mapBase || !lists.playerShip)
        return false;
    // Lock down is tested before the dock reply so that the player is told the reason. This makes
    // the question more than a plain query: each call during a lock down sets the message again
    // for 10 seconds.
    if (isBaseOnLockDown(*mapBase, *lists.playerShip)) {
        if (world)
            world->getMessages().set(MessageLines::GuiLine, lockDownMessage, lockDownSeconds);
        return false;
    }
    // Only a plain Yes lets the player dock; every other reply counts as a refusal, and no message
    // is set for it here.
    return dockReplyOf(*mapBase, *lists.playerShip) == DialogType::Yes;
}

// Does not repeat the tests of canDockAtBase, so a caller that has to respect a lock down or a
// refusal must ask that first. The autosave comes after the docking step so that it is written
// once the step has run.
void MapWorldLink::dockPlayerAtBase(PhysicalObject* base)
{
    BaseOverworldObject* mapBase = registry.findBaseOfSpaceObject(base);
    if (!mapBase || !lists.playerShip)
        return;
    if (dockingStep)
        dockingStep(*mapBase);
    if (hostCalls.saveLastDockAutoSave)
        hostCalls.saveLastDockAutoSave();
}

void MapWorldLink::addPlayerCredits(int amount, bool countAsEarned)
{
    economy.addPlayerCredits(amount, countAsEarned);
}

void MapWorldLink::onMissionObjectiveDone(const std::string& missionId)
{
    if (missionCompletion)
        missionCompletion(missionId);
}

void MapWorldLink::setOverworldPermitted(bool permitted)
{
    // This permit is not stored here: without the host call it is dropped, whereas the two permits
    // below are kept in the player's account.
    if (hostCalls.setLeaveSpaceAllowed)
        hostCalls.setLeaveSpaceAllowed(permitted);
}

void MapWorldLink::setShipChangePermitted(bool permitted)
{
    if (lists.playerShip)
        lists.playerShip->account().setShipChangePermitted(permitted);
}

void MapWorldLink::setTacticalModePermitted(bool permitted)
{
    if (lists.playerShip)
        lists.playerShip->account().setTacticalModePermitted(permitted);
}

bool MapWorldLink::isShipChangePermitted() const
{
    return isPermitted(&PlayerAccount::isShipChangePermitted);
}

bool MapWorldLink::isTacticalModePermitted() const
{
    return isPermitted(&PlayerAccount::isTacticalModePermitted);
}

// Takes the account's getter as a member pointer so that both permits share the same guards. The
// simulator is tested first, which grants the permit there even when no player's ship exists.
bool MapWorldLink::isPermitted(bool (PlayerAccount::*permit)() const) const
{
    if (frame.isSimulator())
        return true;
    return lists.playerShip && (lists.playerShip->account().*permit)();
}

void MapWorldLink::addSpaceShipToMap(PhysicalObject* ship)
{
    spawnedShips.addMapShipForSpawnedShip(ship);
}

// Stations and asteroid bases alike are answered only by a repair platform (any other platform refuses).
bool MapWorldLink::requestRepairInSpace(PhysicalObject* ship, PhysicalObject* platform)
{
    if (!ship || !platform || ship->getObjectType() != ObjectType::Ship)
        return false;
    const ObjectType kind = platform->getObjectType();
    if (kind != ObjectType::Station && kind != ObjectType::AsteroidBase)
        return false;
    // Both lookups go by name and not by link, so an in-space object must bear the same name as
    // its map object to be found. A station whose name belongs to no map platform ends in false.
    ShipOverworldObject* mapShip = registry.findShipByName(ship->getName());
    PlatformOverworldObject* mapPlatform = registry.findPlatformByName(platform->getName());
    if (!mapShip || !mapPlatform)
        return false;
    return mapPlatform->assignRepairShips(*mapShip);
}

namespace {

// Map objects farther from the player's map ship than this have no direction marker.
constexpr float markerReach = 3000.0f;

// Markers point along the map's plain scale, not the lens of the encounter's place.
MapMarker markerFrom(const MapOverworldObject& player, const MapOverworldObject& object, int code)
{
    // An object 2 map units from the player along +X gets the offset (2000, 0, 0).
    return {(object.getPosition() - player.getPosition()) * MapUnits::unitScale, code};
}

} // namespace

std::vector<MapMarker> MapWorldLink::getMapObjectMarkers() const
{
    const PlayerOverworldObject* player = lists.playerShip;
    if (!player || frame.isSimulator())
        return {};
    std::vector<MapMarker> markers;
    for (const MapOverworldObject* landmark : queries.getDiscoveredLandmarks()) {
        // The player itself stands at its encounter's place, so a marker to it would give no
        // useful direction.
        if (landmark == player->getEncounterLink() || landmark->getKind() == MapObjectKind::Sun)
            continue;
        // The comparison is strict: a landmark at exactly 3000 map units gets no marker. The
        // marker's code is the landmark's kind as a number.
        if (landmark->getPosition().distance(player->getPosition()) < markerReach)
            markers.push_back(markerFrom(*player, *landmark, static_cast<int>(landmark->getKind())));
    }
    return markers;
}

std::vector<MapMarker> MapWorldLink::getMissionMarkers() const
{
    const PlayerOverworldObject* player = lists.playerShip;
    if (!player)
        return {};
    std::vector<MapMarker> markers;
    // Mission markers have no distance limit and no simulator test, unlike the landmark markers
    // above. The list is that of all map objects, so the player's own ship has to be left out, and
    // the code is the mission marker type instead of the object's kind.
    for (const MapOverworldObject* object : lists.all())
        if (object != player && object->hasMissionMarker() && !object->isHidden() && !player->isInsideRadiusOf(*object))
            markers.push_back(markerFrom(*player, *object, object->getMissionMarkerType()));
    return markers;
}

void MapWorldLink::recentreWorld(const Ogre::Vector3& offset)
{
    if (world)
        world->recentre(offset);
}

void MapWorldLink::rollRandomEvent()
{
    if (world && !frame.isSimulator())
        world->spawnEncounterProps();
}

void MapWorldLink::watchObject(PhysicalObject* object) const
{
    if (watchRequest && object)
        watchRequest(object);
}

std::vector<std::string> MapWorldLink::getMissionStatusLines()
{
    // The mines are counted in the sector world, so without a world the status lines are built
    // with a count of 0.
    const int nonPlayerMines = world ? world->getQueries().countNonPlayerMines() : 0;
    return missionStatus.getMissionStatusLines(lists.playerShip, frame.isSimulator(), nonPlayerMines);
}

float MapWorldLink::getPlayerEncounterFactor()
{
    const PlayerOverworldObject* player = lists.playerShip;
    const MapOverworldObject* link = player ? player->getEncounterLink() : nullptr;
    // This test covers a missing player, a missing link and any other kind of place. It also
    // guards the static_cast below, which is unchecked and relies on this kind belonging to
    // asteroid field objects alone.
    if (!link || link->getKind() != MapObjectKind::AsteroidField)
        return 1.0f;
    const float yield = static_cast<const AsteroidFieldOverworldObject*>(link)->getFieldYield();
    // A yield of 2 gives a factor from 2 up to 2.5. The share is drawn anew on each call, so two
    // calls at the same field can differ.
    return yield + randomReal(yield * 0.25f);
}
