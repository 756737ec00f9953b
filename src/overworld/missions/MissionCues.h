#pragma once
// What the map's mission life cycle asks of the game around it: the sector world's message line, the interface
// cues of a mission's end and of a race, the race music, the flight HUD's way point markers, the map's mission
// list, the game state's control panels and its move from the map into space. The strategic map's host
// implements it; without one (a map in a test, a map still loading) the life cycle tells nobody.

#include <OgreVector.h>

#include <string>

class Mission_LibraryObject;

class MissionCues
{
public:
    virtual ~MissionCues() = default;
    virtual void postWorldMessage(const std::string& text, float seconds) = 0;
    virtual void playMissionCompleted() = 0;
    virtual void playMissionFailed() = 0;
    // A race's way point reached, and the race under way.
    virtual void playRaceGatePass() = 0;
    virtual void playRaceMusic() = 0;
    // The HUD's marker at the position; 0 when no flight is running.
    virtual int createWaypointMarker(const Ogre::Vector3& position) = 0;
    virtual void removeWaypointMarker(int marker) = 0;
    // The marker points at the position from now on.
    virtual void moveWaypointMarker(int marker, const Ogre::Vector3& position) = 0;
    virtual void refreshMissionList() = 0;
    // The flight HUD's and the tactical view's mission lines show the missions as they now stand (only while an
    // encounter is flown outside the simulator).
    virtual void refreshControlPanels() = 0;
    // From the map into space at the player's place (an escorted ship under attack close by).
    virtual void requestEncounter() = 0;
    // The scripted file of a definition's mission that an encounter took up.
    virtual void loadMissionFile(const Mission_LibraryObject& mission) = 0;
};
