#pragma once
// What the game state and the ship controller ask of the ship-switch panel (the fleet list of the flight
// mode, which comes with its own code). Owned by the game state from `enter` to `exit` (and rebuilt by
// loading); the ship controller borrows it and skips it when there is none.
class PhysicalObject;
class Ship;
class TacticalMode;
class WorldFactory;

class ShipSwitchPanel
{
public:
    virtual ~ShipSwitchPanel() = default;

    // The ship the player flies, or none.
    virtual void setControlledShip(Ship* ship) = 0;
    // The panel opens over the flight view with the fleet as it is now, and closes again.
    virtual void rebuild() = 0;
    virtual void closePanel() = 0;
    // The ship picked in the fleet list is let go (a click on empty map in the tactical fleet screen).
    virtual void clearSelection() = 0;
    // One frame while the panel is open.
    virtual void update(float seconds) = 0;
    virtual void onObjectRemoved(PhysicalObject* object) = 0;
    // The sector world and the tactical controller the fleet list works with while they exist; none
    // once they are gone.
    virtual void setWorld(WorldFactory* world) = 0;
    virtual void setTactical(TacticalMode* tactical) = 0;
    // Whether the open panel slows the world's time (the player's setting).
    virtual void setAutoPause(bool on) = 0;
};
