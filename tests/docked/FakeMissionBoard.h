/*
 * Lets a test fill offers and refusals, then see what was accepted or cancelled. refusalOf() only
 * reports: acceptMission() adds the mission without asking it, so the caller has to check first.
 * The lists hold plain pointers, so the missions must outlive the board's use of them.
 */
#pragma once
// The mission face of the fake map: the base's offers, the held missions and a settable refusal per
// mission; difficulty steps only count the difficulty up or down.
#include <algorithm>
#include <map>
#include <vector>

#include "data/Mission_LibraryObject.h"
#include "game/DockedMissionBoard.h"

class FakeMissionBoard : public DockedMissionBoard
{
public:
    std::vector<Mission_LibraryObject*> offeredMissions() override { return offers; }
    std::vector<Mission_LibraryObject*> heldMissions() const override { return held; }
    MissionRefusal refusalOf(const Mission_LibraryObject& mission) const override
    {
        // The full list is tested first, so with three missions held even one of those three gives
        // ListFull, not AlreadyHeld. The refusals set by the test come last.
        if (held.size() >= 3)
            return MissionRefusal::ListFull;
        if (std::find(held.begin(), held.end(), &mission) != held.end())
            return MissionRefusal::AlreadyHeld;
        const auto found = refusals.find(&mission);
        return found == refusals.end() ? MissionRefusal::None : found->second;
    }
    void acceptMission(Mission_LibraryObject& mission) override { held.push_back(&mission); }
    // Removes every copy of the mission, and records the call even if it was not held.
    void cancelMission(Mission_LibraryObject& mission) override
    {
        held.erase(std::remove(held.begin(), held.end(), &mission), held.end());
        cancelled.push_back(&mission);
    }
    // A creditReward of 500 gives 1000, which tells this figure apart from the raw field.
    int missionReward(const Mission_LibraryObject& mission) const override { return mission.creditReward * 2; }
    void raiseMissionDifficulty(Mission_LibraryObject& mission) override { ++mission.missionDifficulty; }
    void lowerMissionDifficulty(Mission_LibraryObject& mission) override { --mission.missionDifficulty; }
    const Faction* baseFaction() const override { return faction; }

    std::vector<Mission_LibraryObject*> offers;
    std::vector<Mission_LibraryObject*> held;
    std::map<const Mission_LibraryObject*, MissionRefusal> refusals;
    std::vector<Mission_LibraryObject*> cancelled;
    const Faction* faction = nullptr;
};
