/*
 * Runs the fetch trip as a chain of legs, with at most one leg set at a time: an object leg out to
 * the field, a point leg to the loading spot, then a new object leg home. The object leg serves
 * both directions, so whether the ship carries a rock is what tells an arrival at the base from
 * one at the field. Speed, waypoints and in-space orders are answered from the leg that is set, so
 * each change of stage frees the old leg as it makes the next.
 */
#include "overworld/commands/work/GetAsteroidOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

// The field leg stops within three quarters of the field's radius.
constexpr float fieldArrivalShare = 0.75f;

// The sign is drawn before the size, in separate statements, which fixes the order of the random
// draws.
float signedPointOffset(int limit)
{
    const int sign = randomSign();
    return static_cast<float>(sign * randomInt(limit));
}

} // namespace

GetAsteroidOverworldCommand::GetAsteroidOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                         MapOverworldObject* returnBase)
    : OverworldCommand(overworld, ship, OverworldCommandType::GetRoid), returnBase(returnBase)
{
    setPrimary(true);
    setDeactivateOnEnd(true);
    AsteroidFieldOverworldObject* field = overworld.queries().pickClearedFieldNear(ship);
    if (!field)
        return;
    leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, field);
    // A field of radius 400 gives an arrival distance of 300.
    leg->setArrivalDistance(field->getRadius() * fieldArrivalShare);
}

bool GetAsteroidOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (leg && leg->update(frameTime)) {
        if (ship.hasCarriedAsteroid()) {
            // Back at the base: the rock is delivered.
            ship.deleteCarriedAsteroid();
            return true;
        }
        headForLoadingPoint();
    }
    // Not an else branch: when the field leg has just arrived, the new point leg already moves in
    // this same step.
    if (pointLeg && pointLeg->update(frameTime)) {
        miningTimer -= frameTime;
        // The timer runs only in steps where the point leg reports arrival, and it must fall below
        // zero: steps of 0.5 s take it from 1.0 to 0.5, 0.0 and -0.5, so the third one loads.
        if (miningTimer < 0.0f)
            loadAndReturn();
    }
    return false;
}

void GetAsteroidOverworldCommand::headForLoadingPoint()
{
    // The target has to be read before the reset frees the leg that holds it.
    MapOverworldObject* field = leg->getTargetObject();
    leg.reset();
    if (!field)
        return;
    // Each axis gets its own draw, so the spots form a square around the field's position: radius
    // 400 gives offsets of up to 200 on x and on z, with the height unchanged.
    const int reach = static_cast<int>(field->getRadius() * 0.5f);
    const float x = signedPointOffset(reach);
    const float z = signedPointOffset(reach);
    pointLeg = std::make_unique<GoToPositionOverworldCommand>(overworld, ship,
                                                              field->getPosition() + Ogre::Vector3(x, 0.0f, z));
    pointLeg->setArrivalDistance(pointArrivalDistance);
    miningTimer = 1.0f;
}

void GetAsteroidOverworldCommand::loadAndReturn()
{
    ship.loadOreRock();
    pointLeg.reset();
    leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, returnBase);
}

float GetAsteroidOverworldCommand::getSpeed() const
{
    if (leg)
        return leg->getSpeed();
    return pointLeg ? pointLeg->getSpeed() : 0.0f;
}

std::vector<Ogre::Vector3> GetAsteroidOverworldCommand::getWaypoints() const
{
    if (leg)
        return leg->getWaypoints();
    if (pointLeg)
        return pointLeg->getWaypoints();
    return {Ogre::Vector3::ZERO};
}

bool GetAsteroidOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // The base is remembered apart from the leg's target, so it is forgotten here even while the
    // ship is still flying to the field. The result depends on the leg alone.
    if (&object == returnBase)
        returnBase = nullptr;
    return leg && leg->onObjectRemoved(object);
}

MapOverworldObject* GetAsteroidOverworldCommand::getTargetObject() const
{
    return leg ? leg->getTargetObject() : nullptr;
}

void GetAsteroidOverworldCommand::clearTarget()
{
    if (leg)
        leg->clearTarget();
}

void GetAsteroidOverworldCommand::applyInSpace(bool entering)
{
    if (leg) {
        leg->applyInSpace(entering);
        return;
    }
    Ship* inSpace = ship.getShip();
    if (!pointLeg || !inSpace)
        return;
    inSpace->orderMineAllowedAsteroid();
    // Queued behind the pick-up, which a replacing order would drop before it starts.
    if (returnBase)
        inSpace->orderGoToPositions({overworld.encounter().toSpacePosition(*returnBase, ship)}, false, true, true);
}

void GetAsteroidOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (returnBase)
        writeXmlString(out, "goToObject", returnBase->getName(), 2);
}
