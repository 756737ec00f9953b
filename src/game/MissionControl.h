#pragma once
// What the game state asks of the mission manager of the current map (which comes with the missions' own
// code). Owned by the game state while the player is in space. The game state drops the events marked
// "guarded" while the game is lost; removals, departures and origin shifts always arrive.
#include <OgreVector.h>

#include "game/GameMode.h"
#include "world/GameEvent.h"

class Mission_LibraryObject;
class PhysicalObject;

class MissionControl
{
public:
    virtual ~MissionControl() = default;

    virtual void update(float scaledSeconds) = 0;
    virtual bool hasPendingCutscene() const = 0;
    virtual void startPendingMission() = 0;
    // The strategic map's standard mission whose mission file the manager runs next.
    virtual void loadMissionFile(const Mission_LibraryObject* mission) = 0;
    // The guide topic of the mission file.
    virtual int getGuideTopic() const = 0;
    // The mission screen is open (events are ignored) / closed.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // Guarded: a game event of the world, handed to the missions' objectives of its kind.
    virtual void onGameEvent(const GameEvent& event) = 0;
    // Guarded: an object entered the world.
    virtual void onObjectAdded(PhysicalObject* object) = 0;
    // Guarded: an object was destroyed; a quiet removal counts for no kill.
    virtual void onDestroyed(PhysicalObject* object, bool quiet) = 0;
    // Guarded: a key went down (the tutorial listener), in the mode the game is in.
    virtual void onKey(int key, GameMode mode, bool shift, bool ctrl, bool alt) = 0;
    // Guarded: the player gave a command of a command set (0 common, 1 ship, 2 tactical).
    virtual void onPlayerCommand(int commandId, int commandSetKind) = 0;
    // Guarded: the player hails the object; true when a mission answered (no comms window then).
    virtual bool onComms(PhysicalObject* object) = 0;
    virtual void onObjectRemoved(PhysicalObject* object) = 0;
    virtual void onObjectLeftSector(PhysicalObject* object) = 0;
    virtual void shiftOrigin(const Ogre::Vector3& offset) = 0;
};
