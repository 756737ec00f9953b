/*
 * Cues, marker calls and mission loads append lines to one list, so a test can check their order
 * against each other; the two refresh requests only raise counters and leave no trace in that
 * order.
 */
#pragma once
// Records what the mission life cycle tells the game, in call order, as readable lines.

#include "data/Mission_LibraryObject.h"
#include "overworld/missions/MissionCues.h"

#include <string>
#include <vector>

class RecordingMissionCues : public MissionCues
{
public:
    void postWorldMessage(const std::string& text, float seconds) override
    {
        // The cast drops the fraction, so 2.9 seconds is logged as "for 2".
        calls.push_back("message " + text + " for " + std::to_string(static_cast<int>(seconds)));
    }
    void playMissionCompleted() override { calls.emplace_back("completed cue"); }
    void playMissionFailed() override { calls.emplace_back("failed cue"); }
    void playRaceGatePass() override { calls.emplace_back("gate cue"); }
    void playRaceMusic() override { calls.emplace_back("race music"); }
    int createWaypointMarker(const Ogre::Vector3& /*position*/) override
    {
        calls.emplace_back("create marker");
        // Removing a marker does not lower the count, so handles are not reused: create, remove,
        // create returns 1, then 2.
        return ++markers;
    }
    void removeWaypointMarker(int marker) override { calls.push_back("remove marker " + std::to_string(marker)); }
    void moveWaypointMarker(int marker, const Ogre::Vector3& position) override
    {
        // Only z is logged, cut toward zero: -0.5 reads "z 0", and a move along x or y alone
        // repeats the line.
        calls.push_back("move marker " + std::to_string(marker) + " to z " +
                        std::to_string(static_cast<int>(position.z)));
    }
    void refreshMissionList() override { ++listRefreshes; }
    void refreshControlPanels() override { ++panelRefreshes; }
    void requestEncounter() override { calls.emplace_back("encounter request"); }
    void loadMissionFile(const Mission_LibraryObject& mission) override { calls.push_back("load " + mission.objectID); }

    std::vector<std::string> calls;
    int markers = 0;
    int listRefreshes = 0;
    int panelRefreshes = 0;
};
