/*
 * Carries a mission through acceptance, start, per-step running and end, and keeps the player's
 * mission lists, the map markers and the generated mission records in step. Accepted missions wait
 * on a docked list until launch, when they are set up, put on the running list and marked.
 * Endings, whether reported by docking, an arrival, a cleared field or an object's removal, meet
 * in endMission, which settles the place, the linked ships and the payout before cleanUpMission
 * deletes a generated record. That order matters, because the earlier steps still read the mission
 * and its links.
 */
#include "overworld/missions/MissionLifeCycle.h"

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/missions/MissionPayout.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include <algorithm>

namespace {

// A mission with this location type has its mission space looked up by the mission itself when it
// ends, besides the lookup by name.
constexpr int missionSpaceLocationType = 12;

MissionSpaceOverworldObject* missionSpaceOf(const MapObjectLists& lists, const Mission_LibraryObject* mission)
{
    // Compares addresses without reading the mission, and gives null when no space belongs to it.
    for (MissionSpaceOverworldObject* space : lists.missionSpaces) {
        if (space->getMission() == mission)
            return space;
    }
    return nullptr;
}

bool isPlayerKill(const MapOverworldObject& object)
{
    // An object that exists on the map but not in space counts as not killed by the player, so a
    // bounty on it fails when it is removed.
    const PhysicalObject* inSpace = object.getPhysicalObject();
    return inSpace && inSpace->isPlayerKill();
}

} // namespace

MissionLifeCycle::MissionLifeCycle(MapObjectLists& lists, MapObjectRegistry& registry, MapFactions& factions,
                                   GeneratedMissions& generated)
    : lists(lists), registry(registry), factions(factions), generated(generated)
{}

PlayerOverworldObject* MissionLifeCycle::player() const
{
    return lists.playerShip;
}

bool MissionLifeCycle::canAcceptMission(const Mission_LibraryObject& mission) const
{
    return player() && refusalOf(mission) == MissionRefusal::None;
}

MissionRefusal MissionLifeCycle::refusalOf(const Mission_LibraryObject& mission) const
{
    const PlayerOverworldObject* ship = player();
    if (!ship)
        return MissionRefusal::ListFull;
    // The faction comes from the ship's definition, not from the faction the ship currently flies
    // for.
    const Faction* shipFaction = factions.findExactFaction(ship->getShipDefinition().faction);
    // The docked base takes precedence over the mission's origin. If neither is found, the rules
    // are asked with a null base faction.
    const MapOverworldObject* base = ship->getDockedBase();
    if (!base)
        base = registry.findObjectByName(mission.missionOriginLocation);
    const Faction* baseFaction = base ? base->getFaction() : nullptr;
    return ship->missions().refusalOf(mission, shipFaction, baseFaction);
}

bool MissionLifeCycle::acceptMission(Mission_LibraryObject& mission)
{
    if (!canAcceptMission(mission))
        return false;
    // Acceptance just queues the mission; startDockedAcceptedMissions later sets it up and makes
    // it run.
    player()->missions().addDockedAcceptedMission(&mission);
    refreshList();
    return true;
}

void MissionLifeCycle::startMission(Mission_LibraryObject& mission)
{
    PlayerOverworldObject* ship = player();
    if (!ship)
        return;
    // Set-up comes first, so that objects it makes and a location it fills in are there when
    // markMissionTarget looks for the target.
    if (startSetUp)
        startSetUp(mission);
    ship->missions().addMission(&mission);
    markMissionTarget(mission);
}

void MissionLifeCycle::startDockedAcceptedMissions()
{
    PlayerOverworldObject* ship = player();
    if (!ship)
        return;
    // Ends when the queue gives null, so it relies on the call taking the mission off the queue,
    // not just reading it.
    while (Mission_LibraryObject* mission = ship->missions().takeFirstDockedAcceptedMission())
        startMission(*mission);
}

// Safe to call with null. The caller must not use the pointer of a generated mission afterwards,
// since the last step here deletes it.
void MissionLifeCycle::endMission(Mission_LibraryObject* mission, bool success)
{
    if (!mission)
        return;
    if (MapOverworldObject* location = registry.findObjectByName(mission->missionLocation)) {
        location->clearMissionMarker();
        if (auto* space = dynamic_cast<MissionSpaceOverworldObject*>(location))
            space->markDone();
    }
    // The name may lead to no object or to a different one, so the space is also found through the
    // mission it holds.
    if (mission->missionLocationType == missionSpaceLocationType) {
        if (MissionSpaceOverworldObject* space = missionSpaceOf(lists, mission))
            space->markDone();
    }
    // Must come before the clean-up, which removes the generated mission that the ship links are
    // looked up by.
    releaseMissionShips(*mission);
    endPlayerMission(*mission, success);
    cleanUpMission(mission);
}

void MissionLifeCycle::endPlayerMission(Mission_LibraryObject& mission, bool success)
{
    PlayerOverworldObject* ship = player();
    if (!ship)
        return;
    // Reached also for missions that were never started by the player, which earn nothing and may
    // just be recorded as completed.
    if (!ship->missions().isRunning(&mission)) {
        recordPlaceMission(*ship, mission);
        return;
    }
    if (isGeneratedMissionType(missionTypeOf(mission))) {
        resolveGeneratedMission(mission, success);
        ship->missions().removeMission(&mission);
        return;
    }
    // A scripted mission pays its reward however it ended.
    ship->account().addCredits(mission.creditReward, true);
    // Shown after the credits are added, so the balance in the message already includes the
    // reward.
    showMissionReward(mission.creditReward);
    ship->missions().removeMission(&mission);
    if (!mission.bRepeatable)
        ship->missions().addCompletedMission(&mission);
}

void MissionLifeCycle::recordPlaceMission(PlayerOverworldObject& ship, const Mission_LibraryObject& mission)
{
    // A hidden or event mission its place started is never on the player's list and its file pays its own
    // rewards; only its end is recorded, or the place would start it again at every visit.
    const MissionType type = missionTypeOf(mission);
    // Skips repeatable missions, other types and those already recorded, so a second end adds no
    // duplicate entry.
    if (mission.bRepeatable || (type != MissionType::Hidden && type != MissionType::Event) ||
        ship.missions().isCompleted(mission.objectIDHash))
        return;
    ship.missions().addCompletedMission(&mission);
}

// Uses the player without a test; endPlayerMission has checked that a player ship exists before
// calling.
void MissionLifeCycle::resolveGeneratedMission(Mission_LibraryObject& mission, bool success)
{
    PlayerOverworldObject& ship = *player();
    if (mission.waypointMarker != 0 && cues)
        cues->removeWaypointMarker(mission.waypointMarker);
    // Cleared even when there are no cues, so the mission does not keep the number of a marker
    // that was already taken away.
    mission.waypointMarker = 0;
    // A failure stops here: no payout, no effect on the place and no change to the issuer or
    // wanted time.
    if (!success) {
        if (cues) {
            cues->postWorldMessage("Mission Failed: " + missionTypeDisplayName(mission.missionType), messageSeconds);
            cues->playMissionFailed();
        }
        return;
    }
    if (cues)
        cues->playMissionCompleted();
    const int payout = MissionPayout::getMissionReward(&mission);
    ship.account().addCredits(payout, true);
    if (missionTypeOf(mission) == MissionType::Courier)
        ship.setDockedNotice("Courier Reward: " + std::to_string(payout));
    applyPlaceEffects(mission);
    showMissionReward(payout);
    applyIssuerEffects(mission);
}

void MissionLifeCycle::applyPlaceEffects(const Mission_LibraryObject& mission)
{
    // A name that finds nothing is harmless: the casts then give null and each case does nothing.
    MapOverworldObject* place = registry.findObjectByName(mission.missionLocation);
    auto* base = dynamic_cast<BaseOverworldObject*>(place);
    switch (missionTypeOf(mission)) {
    case MissionType::DefendBase:
        if (base)
            base->timers().endDefenceAlert();
        break;
    case MissionType::ScoutField:
        if (auto* field = dynamic_cast<FieldOverworldObject*>(place))
            field->markScouted();
        break;
    case MissionType::ScoutBase:
        if (base)
            base->timers().markScouted();
        break;
    default:
        break;
    }
}

void MissionLifeCycle::applyIssuerEffects(const Mission_LibraryObject& mission)
{
    Faction* issuer = factions.findFaction(mission.missionFactionID);
    if (!issuer)
        return;
    // Runs before the score is read below, so the ransom decision uses the standing as it is after
    // this success.
    issuer->onMissionSuccess(mission.missionType, mission.missionDifficulty);
    if (!issuer->isPirate())
        return;
    PlayerOverworldObject& ship = *player();
    ship.account().addWantedTime(pirateWantedSeconds, pirateWantedThreshold);
    // With a score equal to the friendly threshold no ransom is paid; it has to be below.
    if (issuer->getScore() < Faction::getFriendlyThreshold())
        ship.payRansomTo(*issuer);
}

void MissionLifeCycle::showMissionReward(int amount)
{
    const PlayerOverworldObject* ship = player();
    if (amount < 1 || !ship || !cues)
        return;
    cues->postWorldMessage("Mission Reward: " + std::to_string(amount) + " (" + ship->account().getCreditsText() + ")",
                           messageSeconds);
}

// Unlike endMission, this pays nothing, marks no mission space as done and does not make linked
// ships surrender.
void MissionLifeCycle::cancelMission(Mission_LibraryObject* mission)
{
    if (!mission)
        return;
    if (PlayerOverworldObject* ship = player())
        ship->missions().removeMission(mission);
    cleanUpMission(mission);
}

// Does not take the mission off the running list. A caller must have done that first, as
// endMission and cancelMission do, or the list would keep a pointer to a deleted generated
// mission.
void MissionLifeCycle::cleanUpMission(const Mission_LibraryObject* mission)
{
    if (!mission)
        return;
    // Orders hold a pointer to their mission, so ships let go of it before the record can be
    // deleted below.
    for (ShipOverworldObject* ship : lists.ships)
        ship->dropMissionOrders(mission);
    if (MapOverworldObject* target = findMissionTarget(*mission))
        target->clearMissionMarker();
    if (generated.holds(mission)) {
        // The space outlives its mission until the map step removes it: it must not keep the deleted record.
        // Clearing its marker lets go of the mission.
        if (MissionSpaceOverworldObject* space = missionSpaceOf(lists, mission))
            space->clearMissionMarker();
        if (PlayerOverworldObject* ship = player())
            ship->missions().removeDockedAcceptedMission(mission);
        // Last use of the pointer: the order, space and docked-list references were dropped above,
        // and the refreshes that follow do not need the mission.
        generated.removeGeneratedMission(mission);
    }
    refreshList();
    if (cues)
        cues->refreshControlPanels();
}

void MissionLifeCycle::dropUnacceptedMissions()
{
    const PlayerOverworldObject* ship = player();
    // Gathered first and removed afterwards, because removing while walking the generated missions
    // would change the list under the loop. Without a player ship every generated mission is
    // dropped.
    std::vector<const Mission_LibraryObject*> unaccepted;
    for (const auto& mission : generated.missions()) {
        if (!ship || !ship->missions().isHeld(mission.get()))
            unaccepted.push_back(mission.get());
    }
    for (const Mission_LibraryObject* mission : unaccepted)
        generated.removeGeneratedMission(mission);
}

void MissionLifeCycle::completeMissionsOnDock()
{
    const PlayerOverworldObject* ship = player();
    if (!ship)
        return;
    // endMission takes missions off the player's list and may delete them, so this walk needs a
    // list that such a removal leaves alone.
    for (Mission_LibraryObject* mission : ship->missions().getAllMissions()) {
        if (mission->bCompleteOnNextDock)
            endMission(mission, true);
    }
}

void MissionLifeCycle::endFirstOfTypesAt(std::initializer_list<MissionType> types, const std::string& location)
{
    const PlayerOverworldObject* ship = player();
    if (!ship)
        return;
    // The order of the types sets the priority. One report ends one mission: if two escorts name
    // the same ship, the first found ends and the other keeps running.
    for (const MissionType type : types) {
        for (Mission_LibraryObject* mission : ship->missions().getMissionsOfType(type)) {
            if (mission->missionLocation != location)
                continue;
            endMission(mission, true);
            return;
        }
    }
}

void MissionLifeCycle::onEscortArrived(const std::string& objectName)
{
    // An Escort mission for this ship is preferred to a CommsEscort one.
    endFirstOfTypesAt({MissionType::Escort, MissionType::CommsEscort}, objectName);
}

void MissionLifeCycle::onFieldCleared(const std::string& fieldName)
{
    endFirstOfTypesAt({MissionType::ClearAsteroidField}, fieldName);
}

Mission_LibraryObject* MissionLifeCycle::findPlayerMissionById(int missionId) const
{
    const PlayerOverworldObject* ship = player();
    if (!ship)
        return nullptr;
    for (Mission_LibraryObject* mission : ship->missions().getGeneratedActiveMissions()) {
        if (mission->overworldMissionID == missionId)
            return mission;
    }
    return nullptr;
}

MapOverworldObject* MissionLifeCycle::findMissionTarget(const Mission_LibraryObject& mission) const
{
    // The name wins; the mission space is the fallback when the location names no object on the
    // map.
    if (MapOverworldObject* location = registry.findObjectByName(mission.missionLocation))
        return location;
    return missionSpaceOf(lists, &mission);
}

void MissionLifeCycle::markMissionTarget(const Mission_LibraryObject& mission)
{
    if (MapOverworldObject* target = findMissionTarget(mission))
        target->setMissionMarker(mission.missionType);
    // Runs even when no target was found, since a newly started mission still has to appear in the
    // list.
    refreshList();
}

void MissionLifeCycle::refreshList()
{
    if (cues)
        cues->refreshMissionList();
}

void MissionLifeCycle::stepMissions(float dt)
{
    PlayerOverworldObject* ship = player();
    if (!ship || !missionStep)
        return;
    // A step may end any mission, deleting a generated one: each entry of the copy is stepped only while it is
    // still running.
    const std::vector<Mission_LibraryObject*> running = ship->missions().getMissions();
    // A mission that a step adds is not in the copy and gets its first step on the next call.
    for (Mission_LibraryObject* mission : running) {
        if (ship->missions().isRunning(mission))
            missionStep(*mission, dt);
    }
}

bool MissionLifeCycle::isAtMissionLocation(const Mission_LibraryObject& mission) const
{
    const PlayerOverworldObject* ship = player();
    // Without a physical object the player is not flying in space, so the answer is no even if a
    // link is set.
    if (!ship || !ship->getPhysicalObject())
        return false;
    const MapOverworldObject* link = ship->getEncounterLink();
    return link && link->getName() == mission.missionLocation;
}

void MissionLifeCycle::surrender(ShipOverworldObject& ship, const Mission_LibraryObject& mission)
{
    BaseOverworldObject* origin = registry.findBaseByName(mission.missionOriginLocation);
    if (!origin) {
        // In this branch the ship's orders are left as they are; just its faction changes.
        ship.setFaction(factions.findFaction(ship.getShipDefinition().faction));
        return;
    }
    ship.setFaction(origin->getFaction());
    ship.orderGoToObject(*origin);
}

void MissionLifeCycle::releaseMissionShips(const Mission_LibraryObject& mission)
{
    for (MapOverworldObject* object : generated.getMissionLinkedObjects(&mission)) {
        auto* ship = dynamic_cast<ShipOverworldObject*>(object);
        // Linked ships that are not hostile to the player, and linked objects that are not ships,
        // keep their faction and orders.
        if (ship && ship->getFactionType() == FactionType::EnemyToPlayer)
            surrender(*ship, mission);
    }
}

// The test receives a success flag that starts false and returns whether to end the mission. It
// runs for each mission of the type, so one removed object can end several. The player must exist,
// which resolveMissionsOnRemoval checks.
template <class Decide>
void MissionLifeCycle::endMatching(MissionType type, Decide decide)
{
    // Each end may delete its mission; the list is a copy and each entry is read before its end.
    for (Mission_LibraryObject* mission : player()->missions().getMissionsOfType(type)) {
        bool success = false;
        if (decide(*mission, success))
            endMission(mission, success);
    }
}

// Must run while the object's name, links and physical object are still intact, as the tests below
// read them. The calls pair mission types with a test, and the links are cleared near the end
// because several tests depend on them.
void MissionLifeCycle::resolveMissionsOnRemoval(MapOverworldObject& object)
{
    if (!player())
        return;
    const std::string& name = object.getName();
    const bool kill = isPlayerKill(object);
    const auto atObject = [&](bool result) {
        // The result is copied because the outer parameter is gone by the time the returned test
        // runs; the name and the object outlive both and are taken by reference.
        return [&, result](const Mission_LibraryObject& mission, bool& success) {
            success = result;
            return mission.missionLocation == name;
        };
    };
    const auto lastLinked = [&](bool result) {
        return [&, result](const Mission_LibraryObject& mission, bool& success) {
            success = result;
            // This test changes state: it unlinks the object from the mission and ends the mission
            // when the call returns true. The outcome comes from that removal alone, so with kill
            // as the result, earlier kills by the player do not count.
            return generated.removeLinkedObject(&mission, &object);
        };
    };
    const auto linkedShip = [&](const Mission_LibraryObject& mission, bool& success) {
        success = kill;
        // Matches by link instead of by name, and leaves the link in place for the unlinking
        // further down.
        return object.getKind() == MapObjectKind::Ship && generated.findMissionLinkedTo(&object) == &mission;
    };
    const auto defended = [&](const Mission_LibraryObject& mission, bool& success) {
        // The player has to be at the defended place when the deciding attacker goes; being
        // elsewhere at that moment fails the mission.
        success = isAtMissionLocation(mission);
        return generated.removeLinkedObject(&mission, &object);
    };
    const bool bothInSpace = object.getPhysicalObject() && player()->getPhysicalObject();
    // Removal counts as losing the escorted ship. An arrival must therefore be reported through
    // onEscortArrived before the ship leaves the map, so that its mission is no longer running
    // here.
    for (const MissionType type : {MissionType::Escort, MissionType::CommsEscort})
        endMatching(type, atObject(false));
    // A target that goes without being the player's kill fails the bounty.
    for (const MissionType type : {MissionType::BountyCivilian, MissionType::BountyPirate})
        endMatching(type, atObject(kill));
    for (const MissionType type : {MissionType::KillScout, MissionType::KillCourier})
        endMatching(type, linkedShip);
    for (const MissionType type : {MissionType::KillTransport, MissionType::KillMilitaryTransport})
        endMatching(type, atObject(kill));
    for (const MissionType type : {MissionType::DefendBase, MissionType::DefendPlatform})
        endMatching(type, defended);
    // Success asks whether the platform and the player were both in space, not who destroyed the
    // platform.
    for (const MissionType type : {MissionType::DestroyDefensePlatformSpawned, MissionType::DestroyOldPlatformSpawned})
        endMatching(type, atObject(bothInSpace));
    for (const MissionType type :
         {MissionType::DestroyDebris, MissionType::DestroyAsteroid, MissionType::DestroyMilitaryDebris})
        endMatching(type, lastLinked(kill));
    // Won when the deciding linked object goes, whoever removed it.
    endMatching(MissionType::FreeForAll, lastLinked(true));
    // Comes after the link-based tests, which would find nothing if the object were unlinked
    // first.
    generated.unlinkFromMissions(&object);
    // DefendPlatform is tested twice: above for an attacker that leaves, here for the platform
    // itself. This test goes by name, so the unlinking does not affect it.
    if (object.getKind() == MapObjectKind::Platform)
        endMatching(MissionType::DefendPlatform, atObject(false));
}
