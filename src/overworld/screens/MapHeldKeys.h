#pragma once
// The map's keys as the tactical command set binds them: held movement commands move the map camera (one axis
// each, the later command of a frame winning). Without a command set (a map without the program's controls) no
// key does anything.

class MapCam;
class TacticalModeCommands;

class MapHeldKeys
{
public:
    MapHeldKeys(const TacticalModeCommands* commands, MapCam& camera) : commands(commands), camera(camera) {}

    // Once a frame on the map: the held camera commands drive the camera's axes for this frame.
    void poll();

private:
    const TacticalModeCommands* commands;
    MapCam& camera;
};
