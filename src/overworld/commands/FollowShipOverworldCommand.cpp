/*
 * Holds a ship at a station fixed in its leader's own axes, so the station turns with the leader.
 * Each update turns the offset into a map position and runs followStep, which either matches the
 * leader's heading and speed or flies on. That step also records in inPosition whether the ship
 * was on station, and placeBesideTarget later relies on it when the ships enter space.
 */
#include "overworld/commands/FollowShipOverworldCommand.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"
#include "ships/Ship.h"

FollowShipOverworldCommand::FollowShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       ShipOverworldObject* leader)
    : FollowObjectOverworldCommand(overworld, ship, leader)
{
    setType(OverworldCommandType::FollowShip);
    setPrimary(true);
    drawStationOffset(false);
}

void FollowShipOverworldCommand::drawStationOffset(bool signedZ)
{
    if (!target)
        return;
    const int extent = static_cast<int>(target->getMaxExtent());
    const Ogre::Vector3 shipSize = ship.getScaledSize();
    const Ogre::Vector3 targetSize = target->getScaledSize();
    const float sideSign = static_cast<float>(randomSign());
    // Adding both sizes to the random part keeps the station outside the two ships. With sizes of
    // 10 and 20 and a draw of 12, x becomes 42 or -42.
    stationOffset.x = sideSign * (static_cast<float>(randomInt(extent)) + shipSize.x + targetSize.x);
    stationOffset.y = 0.0f;
    // Ships fly along negative z, so a positive z lies behind the leader.
    const float backSign = signedZ ? static_cast<float>(randomSign()) : 1.0f;
    stationOffset.z = backSign * (static_cast<float>(randomInt(extent)) + shipSize.z + targetSize.z);
}

ShipOverworldObject* FollowShipOverworldCommand::leader() const
{
    // The cast is unchecked and holds because the constructor accepts only a ship as leader;
    // setTargetObject must not be given another kind of map object here.
    return static_cast<ShipOverworldObject*>(target);
}

Ogre::Vector3 FollowShipOverworldCommand::getFollowPosition() const
{
    return target->getPosition() + target->getOrientation() * stationOffset;
}

bool FollowShipOverworldCommand::followStep()
{
    // Cleared on every step and set again only by keepStation, so the flag describes the latest
    // step alone.
    inPosition = false;
    if (hasArrived()) {
        keepStation();
        return true;
    }
    moveStep();
    return false;
}

void FollowShipOverworldCommand::keepStation()
{
    inPosition = true;
    // The heading is taken before the move, because the momentum set below points along the ship's
    // own forward axis.
    ship.setOrientation(target->getOrientation());
    const float speed = leader()->getCurrentSpeed();
    setSpeed(speed);
    ship.setMomentum(Ogre::Vector3(0.0f, 0.0f, -speed));
    ship.moveOnMap();
}

void FollowShipOverworldCommand::driftTowardStation(const Ogre::Vector3& station)
{
    const Ogre::Vector3 position = ship.getPosition();
    // Covers a share of the gap equal to the frame time: 100 units away with a frame of 0.02
    // seconds, the ship shifts 2 units. The shift therefore shrinks as the station nears.
    ship.setPosition(position + (station - position) * frameTime);
}

bool FollowShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    setTargetPosition(getFollowPosition());
    followStep();
    return false;
}

void FollowShipOverworldCommand::applyInSpace(bool entering)
{
    FollowObjectOverworldCommand::applyInSpace(entering);
    if (entering)
        placeBesideTarget();
}

void FollowShipOverworldCommand::placeBesideTarget()
{
    constexpr float spread = 1.55f;
    PhysicalObject* leader = targetInSpace();
    // A ship still on its way to its station keeps the place in space it was given. A non-null
    // leader also guarantees that own is not null below.
    if (!inPosition || !leader)
        return;
    Ship* own = ship.getShip();
    // With extents of 100 and 300, reach is 400, so the random part of x and y is drawn from 620,
    // on top of the summed sizes.
    const float reach = own->getMaxExtent() + leader->getMaxExtent();
    const Ogre::Vector3 sizes = leader->getSize() + own->getSize();
    const auto sideways = [reach](float size) {
        return static_cast<float>(randomSign()) *
               (size + static_cast<float>(randomInt(static_cast<int>(reach * spread))));
    };
    const Ogre::Vector3 offset(sideways(sizes.x), sideways(sizes.y),
                               sizes.z + randomReal(leader->getMaxExtent() * spread));
    own->setPosition(leader->getPosition() + offset);
    own->setOrientation(leader->getOrientation());
}
