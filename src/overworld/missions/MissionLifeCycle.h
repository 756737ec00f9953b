#pragma once
// A mission from the player's acceptance to its end: the acceptance test against the player's ship and base,
// the start at launch, the end with success or failure and its payout, the cancellation, the clean-up after
// every end, the completions that the map reports (docking, an escort's arrival, a cleared field) and the
// per-step walk of the running missions.
//
// Rules the callers rely on:
// - A generated mission (types 3 to 35 but 27) pays only through its resolution: the payout of MissionPayout on
//   success, nothing on failure. Any other mission always pays its `creditReward` when it ends while running,
//   whatever the flag, and a non-repeatable one is remembered as completed.
// - A mission that is not among the player's missions pays nothing, but its clean-up still runs: ships drop its
//   orders, its target loses its marker and a generated mission is deleted. After endMission or cancelMission a
//   generated mission's pointer is dangling.
// - stepMissions walks a copy of the running missions; a mission that an earlier step ended (and so deleted) is
//   skipped, and a step stops as soon as its own mission has ended.
// - Payout and reward message: nothing shown for an amount below 1; pirate issuers add 120 s of wanted time
//   (unless above 180 s) and take a ransom while the player's standing with them is below their friendly
//   threshold.

#include "data/MissionType.h"
#include "game/DockedMissionBoard.h"

#include <functional>
#include <string>
#include <vector>

class GeneratedMissions;
class MapFactions;
class MapObjectLists;
class MapObjectRegistry;
class MapOverworldObject;
class MissionCues;
class Mission_LibraryObject;
class PlayerOverworldObject;
class ShipOverworldObject;

class MissionLifeCycle
{
public:
    static constexpr float messageSeconds = 10.0f;
    static constexpr float pirateWantedSeconds = 120.0f;
    static constexpr float pirateWantedThreshold = 180.0f;

    // The per-type step of a running mission; returns nothing, ends the mission through endMission when due.
    using MissionStep = std::function<void(Mission_LibraryObject& mission, float dt)>;
    // The set-up of a starting mission's objects on the map.
    using StartSetUp = std::function<void(Mission_LibraryObject& mission)>;

    MissionLifeCycle(MapObjectLists& lists, MapObjectRegistry& registry, MapFactions& factions,
                     GeneratedMissions& generated);

    // Null: nobody is told (messages, cues, markers, list refreshes).
    void setCues(MissionCues* missionCues) { cues = missionCues; }
    MissionCues* getCues() const { return cues; }
    void setStartSetUp(StartSetUp setUp) { startSetUp = std::move(setUp); }
    void setMissionStep(MissionStep step) { missionStep = std::move(step); }

    // The acceptance test with the ship the player flies and the base docked at (else the mission's origin).
    bool canAcceptMission(const Mission_LibraryObject& mission) const;
    // The rule that refuses it (ListFull without a player's ship), None when it may be taken.
    MissionRefusal refusalOf(const Mission_LibraryObject& mission) const;
    // Accepted while docked; false (and nothing added) when the test refuses.
    bool acceptMission(Mission_LibraryObject& mission);
    void startMission(Mission_LibraryObject& mission);
    void startDockedAcceptedMissions();
    void endMission(Mission_LibraryObject* mission, bool success);
    void cancelMission(Mission_LibraryObject* mission);
    void cleanUpMission(const Mission_LibraryObject* mission);
    // Deletes the generated missions offered and not taken (neither running nor accepted while docked).
    void dropUnacceptedMissions();
    void completeMissionsOnDock();
    void onEscortArrived(const std::string& objectName);
    void onFieldCleared(const std::string& fieldName);
    // The player's running generated mission of that number, or null.
    Mission_LibraryObject* findPlayerMissionById(int missionId) const;
    // Gives the target object of the mission its marker and refreshes the list.
    void markMissionTarget(const Mission_LibraryObject& mission);
    // The object the mission points at: its location, else its mission space; null when neither exists.
    MapOverworldObject* findMissionTarget(const Mission_LibraryObject& mission) const;
    void showMissionReward(int amount);
    void stepMissions(float dt);
    // A map object leaves the map: the running missions it decides end (an escorted ship lost, a bounty or
    // transport target or the last attacker or wreck gone, a platform destroyed), success by the table of kinds
    // (a kill by the player's side where it counts), then the object leaves every mission's links; a lost
    // platform fails the missions that defend it.
    void resolveMissionsOnRemoval(MapOverworldObject& object);
    // While an encounter is flown, the player's ship is linked to the object named by the mission's location.
    bool isAtMissionLocation(const Mission_LibraryObject& mission) const;
    // A beaten or released opponent takes the faction of the mission's origin base and heads there, or without
    // that base takes back the faction its hull was built for.
    void surrender(ShipOverworldObject& ship, const Mission_LibraryObject& mission);
    // Every ship linked to the mission that is still set against the player surrenders; run as a mission ends.
    void releaseMissionShips(const Mission_LibraryObject& mission);

private:
    PlayerOverworldObject* player() const;
    void endPlayerMission(Mission_LibraryObject& mission, bool success);
    void resolveGeneratedMission(Mission_LibraryObject& mission, bool success);
    void recordPlaceMission(PlayerOverworldObject& ship, const Mission_LibraryObject& mission);
    void applyIssuerEffects(const Mission_LibraryObject& mission);
    // What a won defend-base, scout-field or scout-base mission does to its place: the base's defence alert
    // ends, or the field or base is marked scouted (a cool-down before it is offered for scouting again).
    void applyPlaceEffects(const Mission_LibraryObject& mission);
    void endFirstOfTypesAt(std::initializer_list<MissionType> types, const std::string& location);
    // Ends every running mission of the type that the test picks, with the success the test gives.
    template <class Decide>
    void endMatching(MissionType type, Decide decide);
    void refreshList();

    MapObjectLists& lists;
    MapObjectRegistry& registry;
    MapFactions& factions;
    GeneratedMissions& generated;
    MissionCues* cues = nullptr;
    StartSetUp startSetUp;
    MissionStep missionStep;
};
