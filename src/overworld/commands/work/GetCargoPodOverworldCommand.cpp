/*
 * Chases a pod with the target and stepping logic of the base class. A step without a target is
 * spent on the timed search, so flight towards a pod found there begins with the next step. The
 * map search and the in-space step share one way of taking the nearest pod, and only the map
 * search waits for its timer.
 */
#include "overworld/commands/work/GetCargoPodOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "ships/Ship.h"

GetCargoPodOverworldCommand::GetCargoPodOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                         CargoPodOverworldObject* pod)
    : GoToObjectOverworldCommand(overworld, ship, pod)
{
    setType(OverworldCommandType::GetCargoPod);
}

bool GetCargoPodOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target) {
        searchCargoPod();
        return false;
    }
    // Refreshed at every step, so a pod that moves is followed.
    setTargetPosition(target->getPosition());
    if (!stepToTarget())
        return false;
    // The cast needs the target to be a pod, which holds for what the constructor and
    // takeNearestPod set.
    ship.pickUpCargoPod(static_cast<CargoPodOverworldObject*>(target));
    return true;
}

void GetCargoPodOverworldCommand::searchCargoPod()
{
    searchTimer -= frameTime;
    // Counts the stored frame time, so update stores it first. With steps of 0.25 s the timer
    // reaches 0 on the fourth step, and that step searches.
    if (searchTimer > 0.0f)
        return;
    searchTimer = searchSeconds;
    takeNearestPod();
}

bool GetCargoPodOverworldCommand::takeNearestPod()
{
    CargoPodOverworldObject* pod = overworld.queries().findNearestCargoPod(ship);
    if (!pod)
        return false;
    setTargetObject(pod);
    // A pod with a largest extent of 8 is reached at a distance of 12. A pod given to the
    // constructor does not get this distance.
    setArrivalDistance(pod->getMaxExtent() * podArrivalExtentFactor);
    return true;
}

void GetCargoPodOverworldCommand::applyInSpace(bool /*entering*/)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace || !target)
        return;
    if (PhysicalObject* podInSpace = overworld.queries().getPhysicalObjectOf(*target))
        inSpace->orderOnObject(podInSpace, false, false);
}

void GetCargoPodOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    // The search runs only with an in-space ship and no target, because the conditions stop at the
    // first that settles the result.
    if (!ship.getShip() || (!target && !takeNearestPod()))
        return;
    checkMissionGreeting();
    reapplyWhenIdleInSpace();
}
