/*
 * Runs the bay lift as a four-step state machine that update advances. A ship change goes through
 * Raise, Door, Wait and Lower, while docking enters at Wait; the end of the lowering or a refused
 * swap makes the lift inactive again. One timer serves both travelling steps and the pause after a
 * swap, so whatever enters Raise, Wait or Lower has to set it first.
 */
#include "docked/BayLift.h"

#include "docked/BayDoor.h"

void BayLift::startDocking()
{
    active = true;
    state = LiftState::Wait;
    // Zero skips the pause that follows a swap: the first update already looks at the door.
    timer = 0.0f;
    if (BayDoor* door = scene.bayDoor())
        door->open();
}

float BayLift::travelTime() const
{
    return scene.largeBayShip() ? scene.liftDistance() / hoverSpeed : armTravelTime;
}

Ogre::Vector3 BayLift::travel(float frameTime) const
{
    if (scene.largeBayShip())
        return Ogre::Vector3(0.0f, 0.0f, hoverSpeed * frameTime);
    return Ogre::Vector3(0.0f, armSpeed * frameTime, 0.0f);
}

void BayLift::startShipChange()
{
    if (!active) {
        active = true;
        state = scene.hasBayShip() ? LiftState::Raise : LiftState::Door;
        timer = travelTime();
        return;
    }
    if (state == LiftState::Wait) {
        state = LiftState::Door;
        return;
    }
    if (state == LiftState::Lower) {
        const float full = scene.largeBayShip() ? scene.largeLoweringTime() : armTravelTime;
        state = LiftState::Raise;
        // The timer holds the time left to come down. An arm ship with 2 of its 5 seconds left has
        // come down for 3, so it rises for 3.
        timer = full - timer;
    }
}

void BayLift::update(float frameTime)
{
    if (!active)
        return;
    switch (state) {
    case LiftState::Raise:
        raise(frameTime);
        break;
    case LiftState::Door:
        waitForClosedDoor(frameTime);
        break;
    case LiftState::Wait:
        waitForOpenDoor(frameTime);
        break;
    case LiftState::Lower:
        lower(frameTime);
        break;
    }
}

void BayLift::raise(float frameTime)
{
    scene.moveBayShip(travel(frameTime));
    scene.playLiftSound();
    timer -= frameTime;
    if (timer >= 0.0f)
        return;
    scene.fadeLiftSounds();
    if (BayDoor* door = scene.bayDoor())
        door->close();
    state = LiftState::Door;
}

void BayLift::waitForClosedDoor(float frameTime)
{
    BayDoor* door = scene.bayDoor();
    if (door) {
        door->update(frameTime);
        if (door->isOpen())
            return;
    }
    if (!scene.swapBayShip()) {
        active = false;
        return;
    }
    // The door is asked for again after the swap, since the new ship may need one of another size.
    if (BayDoor* newDoor = scene.bayDoor())
        newDoor->open();
    timer = swapWaitTime;
    state = LiftState::Wait;
}

void BayLift::waitForOpenDoor(float frameTime)
{
    timer -= frameTime;
    if (timer > 0.0f)
        return;
    BayDoor* door = scene.bayDoor();
    if (door) {
        door->update(frameTime);
        if (!door->isOpen())
            return;
    }
    timer = travelTime();
    state = LiftState::Lower;
}

void BayLift::lower(float frameTime)
{
    scene.moveBayShip(-travel(frameTime));
    scene.playLiftSound();
    timer -= frameTime;
    if (timer >= 0.0f)
        return;
    scene.fadeLiftSounds();
    active = false;
}
