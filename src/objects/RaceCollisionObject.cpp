/*
 * Turns contact with a gate's box into one race notice and, at an accelerator, one push, until the
 * passed flag is cleared.
 */
#include "objects/RaceCollisionObject.h"

#include "objects/PhysicalObject.h"

namespace {

const Ogre::Vector3 acceleratorBoost(0, 0, -800);

} // namespace

RaceCollisionObject::RaceCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size,
                                         bool accelerator, PhysicalObject* station)
    : CollisionObject(world, station, CollisionType::Race), accelerator(accelerator)
{
    placeBox(offset, size);
}

void RaceCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    if (passed)
        return;
    passed = true;
    if (getWorld())
        getWorld()->getNotices().raceGatePassed(getOwner());
    // An unrotated object moving at (0, 0, -100) leaves at (0, 0, -900).
    if (accelerator)
        solid->setLinearVelocity(solid->getLinearVelocity() + solid->getOrientation() * acceleratorBoost);
}
