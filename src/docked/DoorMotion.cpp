/*
 * Runs a door as a small state machine: open, close and checkProximity choose the direction, while
 * step moves the fraction and settles it at an end. open_ changes only when a movement completes,
 * so during a movement it still tells the side the door came from.
 */
#include "docked/DoorMotion.h"

DoorMotion::DoorMotion(float openTimeMultiplier, bool proximity, bool leavesMove)
    : openTimeMultiplier(openTimeMultiplier), proximity(proximity), leavesMove(leavesMove)
{}

void DoorMotion::open()
{
    if (open_)
        return;
    fraction = 0.0f;
    state = DoorState::Opening;
}

void DoorMotion::close()
{
    if (!open_)
        return;
    fraction = 1.0f;
    state = DoorState::Closing;
}

void DoorMotion::checkProximity(float cameraDistance)
{
    if (!proximity)
        return;
    switch (state) {
    case DoorState::Idle:
        if (cameraDistance < openDistance)
            open();
        else if (cameraDistance > closeDistance)
            close();
        break;
    case DoorState::Opening:
        // Only the direction flips and the fraction stays, so a door at 0.4 closes from 0.4.
        // Calling close would do nothing here, because open_ is still false.
        if (cameraDistance > closeDistance)
            state = DoorState::Closing;
        break;
    case DoorState::Closing:
        if (cameraDistance < openDistance)
            state = DoorState::Opening;
        break;
    }
}

DoorMotion::Step DoorMotion::step(float frameTime)
{
    switch (state) {
    case DoorState::Opening:
        return stepOpening(frameTime);
    case DoorState::Closing:
        return stepClosing(frameTime);
    case DoorState::Idle:
        break;
    }
    return Step::Rest;
}

DoorMotion::Step DoorMotion::stepOpening(float frameTime)
{
    fraction += frameTime * openTimeMultiplier;
    // Exactly 1 still counts as moving: at 0.5 a second and frames of 0.5 s the fraction goes
    // 0.25, 0.5, 0.75, 1, and the fifth step reports Opened.
    if (leavesMove && fraction <= 1.0f)
        return Step::Moved;
    fraction = 1.0f;
    state = DoorState::Idle;
    open_ = true;
    return Step::Opened;
}

DoorMotion::Step DoorMotion::stepClosing(float frameTime)
{
    fraction -= frameTime * openTimeMultiplier;
    if (leavesMove && fraction >= 0.0f)
        return Step::Moved;
    fraction = 0.0f;
    state = DoorState::Idle;
    open_ = false;
    return Step::Closed;
}
