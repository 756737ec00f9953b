#pragma once
// What the map's screens ask of the map mode and the game state behind it: the time dilation that a proximity
// alert switches off and on, the switch into space, the interface cues, the return to the plain map, the object
// details screen, the planned route's markers, the camera on the player's ship, and the note that a window took a mouse
// event (the map then ignores the button's release). The map mode implements it; tests record the calls.
#include "frontend/InterfaceCue.h"

class MapScreensHost
{
public:
    virtual ~MapScreensHost() = default;

    virtual bool isTimeDilationActive() const = 0;
    virtual void startTimeDilation(float length, bool force) = 0;
    virtual void changeTimeDilation(float length, bool force) = 0;
    virtual void toggleTimeDilation() = 0;
    // The game state switches from the map into space (the flag as the game state takes it).
    virtual void switchFromMapToSpace(bool flag) = 0;
    virtual void playCue(InterfaceCue cue) = 0;
    // The "Overworld" sheet comes back and the sub-state becomes the plain map; the cue plays when asked.
    virtual void returnToMap(bool returnCue) = 0;
    virtual void openObjectDetails() = 0;
    virtual void closeObjectDetails() = 0;
    // Destroys the planned route: its line, way-point nodes and their scene objects.
    virtual void clearRouteMarker() = 0;
    // The map camera follows the player's ship wherever it stands (the fleet screen lifts it above the map).
    virtual void viewPlayerShip() = 0;
    virtual void guiEventHandled() = 0;
};
