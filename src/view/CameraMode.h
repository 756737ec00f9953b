#pragma once
// The modes of a camera rig, with the numbers other subsystems pass and test. Ship-switch (9) is only
// ever a return mode: the transition that ends in the chase view after a change of ship.

enum class CameraMode {
    Idle = 0,
    Fly = 1,
    FreeMove = 2,
    Orbit = 3,
    Cockpit = 4,
    Chase = 5,
    Turret = 6,
    AllTurrets = 7,
    Map = 8,
    ShipSwitch = 9,
    Follow = 10,
    MoveTo = 11,
    Death = 12,
    Drift = 14,
    Transition = 15,
};
