#pragma once
// The flight HUD's hangar panel "HUD/Hangar", shown only for a ship with a main hangar: its fighters out and docked
// with their counts, the build of the next craft and the auto-launch box, refreshed every frame; its buttons launch
// one fighter or all of them.
// - The auto-launch box acts only when the player's click makes it differ from the hangar, so the refresh that keeps
//   it in step changes nothing and plays no cue.
// - No ship: the panel stays as it is and its controls do nothing.
#include "frontend/GuiConnections.h"

class InterfaceCuePlayer;
class Ship;

class HudHangarPanel
{
public:
    // No cues: silent.
    explicit HudHangarPanel(InterfaceCuePlayer* cues);

    void setShip(Ship* flown) { ship = flown; }
    void update();

private:
    void launchOne();
    void launchAll();
    void applyAutoLaunch();
    void confirm();

    InterfaceCuePlayer* cues;
    Ship* ship = nullptr;
    GuiConnections connections;
};
