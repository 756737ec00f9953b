#pragma once
// The player's missions: the running ones (scripted and generated, in the order they were started, no
// duplicates), the ones accepted at the base where the player is docked (started at launch) and the scripted
// ones that are done for good. The lists point at missions; none owns them (the library owns the scripted ones,
// the map's GeneratedMissions the generated ones).
//
// Acceptance (canAcceptMission), first refusing rule decides: 3 missions running and accepted together; the
// mission already held; a faction ship required and the ship flown built by another faction than the base's
// (a missing faction on either side refuses nothing); a second courier to the same base; a second escort of
// either kind; a second race on the same track.

#include "data/MissionType.h"
#include "game/DockedMissionBoard.h"

#include <cstddef>
#include <string>
#include <vector>

class DataLibrary;
class Faction;
class Mission_LibraryObject;

class PlayerMissions
{
public:
    static constexpr std::size_t missionLimit = 3;

    const std::vector<Mission_LibraryObject*>& getMissions() const { return missions; }
    const std::vector<Mission_LibraryObject*>& getDockedAcceptedMissions() const { return dockedAccepted; }
    const std::vector<const Mission_LibraryObject*>& getCompletedMissions() const { return completed; }

    // shipFaction: the faction of the ship flown; baseFaction: of the base docked at (else of the origin).
    bool canAcceptMission(const Mission_LibraryObject& mission, const Faction* shipFaction,
                          const Faction* baseFaction) const;
    // The first rule that refuses it, None when it may be taken.
    MissionRefusal refusalOf(const Mission_LibraryObject& mission, const Faction* shipFaction,
                             const Faction* baseFaction) const;
    bool isAtMissionLimit() const;
    bool hasCourierMissionTo(const std::string& baseName) const;
    bool hasMissionOfType(MissionType type) const;
    bool hasEscortMission() const;
    bool hasEscortMissionAnywhere() const;
    // Whether a running escort mission guards the object of that name.
    bool isEscortTarget(const std::string& objectName) const;
    bool isRunning(const Mission_LibraryObject* mission) const;
    // Whether the mission of that identifier hash is on the completed list.
    bool isCompleted(std::uint32_t missionIdHash) const;
    // Whether a definition's mission may be offered to the player: not completed, not waiting for an uncompleted
    // mission the library has, and with no minimum ship class (19) or one up to the flown ship's size class.
    bool isAvailable(const Mission_LibraryObject& mission, const DataLibrary& library, int flownSizeClass) const;
    bool isHeld(const Mission_LibraryObject* mission) const;

    // Appends without a duplicate test: the caller tests acceptance first.
    void addDockedAcceptedMission(Mission_LibraryObject* mission) { dockedAccepted.push_back(mission); }
    bool removeDockedAcceptedMission(const Mission_LibraryObject* mission);
    // Takes the first mission accepted while docked out of its list; null when there is none.
    Mission_LibraryObject* takeFirstDockedAcceptedMission();
    // Appends unless already running.
    void addMission(Mission_LibraryObject* mission);
    // Erases the first equal entry of the running missions; false when it was not there.
    bool removeMission(const Mission_LibraryObject* mission);
    void addCompletedMission(const Mission_LibraryObject* mission) { completed.push_back(mission); }

    // Running, then accepted while docked.
    std::vector<Mission_LibraryObject*> getAllMissions() const;
    std::vector<Mission_LibraryObject*> getMissionsOfType(MissionType type) const;
    std::vector<Mission_LibraryObject*> getBountyMissions() const;
    std::vector<Mission_LibraryObject*> getVersusMissions() const;
    std::vector<Mission_LibraryObject*> getRaceMissions() const;
    // The running missions of every kind but the scripted ones (0 to 2) and the unknown kind.
    std::vector<Mission_LibraryObject*> getGeneratedActiveMissions() const;
    bool hasActiveMissions() const { return !missions.empty(); }

private:
    template <class Test>
    std::vector<Mission_LibraryObject*> runningWhere(Test test) const;
    template <class Test>
    bool anyHeldWhere(Test test) const;

    std::vector<Mission_LibraryObject*> missions;
    std::vector<Mission_LibraryObject*> dockedAccepted;
    std::vector<const Mission_LibraryObject*> completed;
};
