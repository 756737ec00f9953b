#pragma once
// What the docked missions screen asks of the strategic map: the generated missions the docked base
// offers, the player's held missions (running, then accepted during this docking), the acceptance rule and
// the mission changes the screen makes. The docked map link hands it out (DockedMapLink::missionBoard).
// Without a docked base the offers are empty and every change does nothing.
#include <vector>

class Faction;
class Mission_LibraryObject;

// Why the player may not take a mission, in the order the rule asks; None: it may be taken.
enum class MissionRefusal { None, ListFull, AlreadyHeld, NeedShip, Duplicate, MaxOneEscort };

class DockedMissionBoard
{
public:
    // The base's offers in its order, without the completed ones, those whose required mission is not
    // completed and those that need a larger ship than the one flown.
    virtual std::vector<Mission_LibraryObject*> offeredMissions() = 0;
    virtual std::vector<Mission_LibraryObject*> heldMissions() const = 0;
    virtual MissionRefusal refusalOf(const Mission_LibraryObject& mission) const = 0;
    // Into the missions accepted during this docking (the caller asks refusalOf first).
    virtual void acceptMission(Mission_LibraryObject& mission) = 0;
    // A mission accepted during this docking is only dropped; an earlier one is given up on the map.
    virtual void cancelMission(Mission_LibraryObject& mission) = 0;
    // What the mission pays at its present difficulty.
    virtual int missionReward(const Mission_LibraryObject& mission) const = 0;
    // One step up or down, with the mission's texts rewritten for the new difficulty.
    virtual void raiseMissionDifficulty(Mission_LibraryObject& mission) = 0;
    virtual void lowerMissionDifficulty(Mission_LibraryObject& mission) = 0;
    // The docked base's faction; null without one.
    virtual const Faction* baseFaction() const = 0;

protected:
    ~DockedMissionBoard() = default;
};
