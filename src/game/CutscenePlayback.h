#pragma once
// What the game state asks of the cutscene player (which comes with the cutscenes' own code). Owned
// by the game state from `enter` to `exit`.
#include <OgreVector.h>

#include <string>
#include <vector>

class OmniCam;
class PhysicalObject;

class CutscenePlayback
{
public:
    virtual ~CutscenePlayback() = default;

    // Queues the cutscenes by name; the oldest queued one starts when none runs.
    virtual void playCutscenes(const std::vector<std::string>& names) = 0;
    // Steps the running cutscene; it calls back GameState::stepWorldForCutscene.
    virtual void update(float seconds) = 0;
    // The comms window opened over the cutscene / closed again.
    virtual void pause() = 0;
    virtual void unpause() = 0;
    // Escape in cutscene mode: the first press of a shot shows the note, the second skips the shot.
    virtual void escapePressed() = 0;
    // Ends the running cutscene at once (a map change); the shots still pending are dropped.
    virtual void finish() = 0;
    // The camera lets go of an object the world removed.
    virtual void onObjectRemoved(PhysicalObject* object) = 0;
    // The cutscene camera's own light, for scenes the map's sun does not light; off removes it.
    virtual void setCameraLight(bool on) = 0;
    // Where the cutscene camera is in the world.
    virtual Ogre::Vector3 getCameraPosition() const = 0;
    // The cutscene camera's rig, which the dust follows while a cutscene runs.
    virtual OmniCam* getCameraRig() = 0;
};
