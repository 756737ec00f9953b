#pragma once
// The race missions, flown at the place of their race track while the player is in space there. The sector's
// race-track stations are the gates; the sector world reports which gate the player's ship passed (the start
// gate, the finish gate, or one between) and the map counts them here.
//
// A race at the track:
// - Reset (on entering the track and after a failed race): not started, no time flown, no gate passed; the
//   stations' gates count again; the way points are the stations' positions in the world's order, with the
//   HUD's marker at the first one.
// - The start gate starts every race of the track not started yet: the gates needed are the stations' count,
//   two fewer at difficulty 0 and one fewer at difficulty 1; from difficulty 2 the stations turn hostile to the
//   player; the race music plays and the start gate counts as passed.
// - Each gate between counts for every race of the track, started or not.
// - While started, each step adds the frame time; a way point within three of the player's map radii plus
//   `gateReachPadding` space units is taken off with the gate cue and the marker moves to the next one.
// - Flown beyond `timeOutFactor` of the time limit, the race loses a gate and ends as at the finish gate.
// - The finish gate ends the first started race of the track: the stations turn neutral, the finish counts as
//   a gate, and the race succeeds with at least the gates needed within the time limit. Otherwise the player
//   is told for `failMessageSeconds` seconds and the race is reset, still running, to be flown again.
//
// Edge cases: reports and steps away from the track, or with no race of the track, change nothing; without a
// sector world the race has no way points and no gates needed beyond what the difficulty takes off.
#include "overworld/encounters/MapWorldLink.h"

#include <OgreVector.h>

#include <vector>

class MapOverworldObject;
class MissionLifeCycle;
class Mission_LibraryObject;
class Overworld;

class MissionRaces
{
public:
    static constexpr float gateReachRadii = 3.0f;
    static constexpr float gateReachPadding = 150.0f; // space units
    static constexpr float timeOutFactor = 1.33f;     // of the time limit
    static constexpr float failMessageSeconds = 15.0f;

    explicit MissionRaces(Overworld& map);

    // The step of one running race, every frame with the player's frame time.
    void stepRace(Mission_LibraryObject& mission, float dt);
    // The sector world's report that the player's ship passed a gate of that kind.
    void onGatePassed(RaceGateKind kind);
    // The races of the place start afresh (the encounter at that place was just built).
    void resetRacesAt(const MapOverworldObject& place);
    void resetRace(Mission_LibraryObject& mission);

private:
    void onStartGate();
    void onMiddleGate();
    void onRaceFinished();
    void startRace(Mission_LibraryObject& mission);
    void takeReachedGate(Mission_LibraryObject& mission);
    void placeMarkerAtNextGate(Mission_LibraryObject& mission);
    // The player's running races at the place the player's ship is linked to in space.
    std::vector<Mission_LibraryObject*> racesHere() const;
    std::vector<Mission_LibraryObject*> racesAt(const std::string& place) const;
    std::vector<Ogre::Vector3> gatePositions() const;
    void setTracksHostile(bool hostile);

    Overworld& map;
    MissionLifeCycle& lifeCycle;
};
