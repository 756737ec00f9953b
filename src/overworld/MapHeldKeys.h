#pragma once
// The map's keys as the tactical command set binds them: held movement commands move the map camera (one axis
// each, the later command of a frame winning), and the key bound to "hold" stops the commanded ship. Without a
// command set (a map without the program's controls) no key does anything.

#include <OIS/OISKeyboard.h>

class MapCam;
class TacticalModeCommands;

class MapHeldKeys
{
public:
    MapHeldKeys(const TacticalModeCommands* commands, MapCam& camera) : commands(commands), camera(camera) {}

    // Once a frame on the map: the held camera commands drive the camera's axes for this frame.
    void poll();
    // The key, with the modifier held now, is bound to the hold command.
    bool isHoldKey(OIS::KeyCode key) const;

private:
    const TacticalModeCommands* commands;
    MapCam& camera;
};
