#pragma once
// The lift that carries the player's ship out of the hangar bay and the flown ship into it: the old ship
// rises, the bay door closes, the flown ship is swapped in above the bay, the door opens and the ship
// comes down. Ordinary ships ride the lift arm up and down at 10 a second; ships for the large bay hover
// in along the bay at 25 a second. On docking the lift starts at the waiting step, so the arriving ship
// comes down as soon as the door is open.
//
// Edge cases: a missing bay door holds nothing up (the lift goes on as if it had closed and opened);
// without a ship in the bay there is nothing to raise, so a ship change starts at the door step; a ship
// that only docks at large docks ends the sequence at the swap; a ship change while the new ship waits
// above the bay swaps it again, and one during the lowering raises it for about the time it came down.
#include <OgreVector.h>

class BayDoor;

// What the lift moves and swaps in the hangar scene.
class BayLiftScene
{
public:
    virtual bool hasBayShip() const = 0;
    // The bay ship's definition wants the large bay.
    virtual bool largeBayShip() const = 0;
    // The bay door of the bay ship's size; null when its definition is missing.
    virtual BayDoor* bayDoor() = 0;
    virtual void moveBayShip(const Ogre::Vector3& offset) = 0;
    // The flown ship's model replaces the bay ship above the bay; false when the flown ship only docks at
    // large docks and never enters the bay.
    virtual bool swapBayShip() = 0;
    // How far a large ship hovers in: half its length plus 50.
    virtual float liftDistance() const = 0;
    // How long a large ship took to come down to where it is now.
    virtual float largeLoweringTime() const = 0;
    virtual void playLiftSound() = 0;
    virtual void fadeLiftSounds() = 0;

protected:
    ~BayLiftScene() = default;
};

enum class LiftState { Raise = 0, Door = 1, Wait = 2, Lower = 3 };

class BayLift
{
public:
    static constexpr float armSpeed = 10.0f;
    static constexpr float hoverSpeed = 25.0f;
    static constexpr float armTravelTime = 5.0f;
    static constexpr float swapWaitTime = 3.0f;

    explicit BayLift(BayLiftScene& scene) : scene(scene) {}

    // The arriving ship above the bay comes down once the door is open.
    void startDocking();
    // The flown ship changed: the sequence starts, or a running one turns back.
    void startShipChange();
    void update(float frameTime);

    bool isActive() const { return active; }
    LiftState getState() const { return state; }
    float getTimer() const { return timer; }

private:
    float travelTime() const;
    Ogre::Vector3 travel(float frameTime) const;
    bool doorOpen();
    void raise(float frameTime);
    void waitForClosedDoor(float frameTime);
    void waitForOpenDoor(float frameTime);
    void lower(float frameTime);

    BayLiftScene& scene;
    bool active = false;
    LiftState state = LiftState::Raise;
    float timer = 0.0f;
};
