/*
 * Steers a target by rewriting its body's gravity on each update, and marks it as held from
 * construction until release. Losing the target or anchor only sets the ended flag; the next
 * update then clears the gravity and reports the end.
 */
#include "world/physics/ForceEffect.h"

#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace {
constexpr float rockPullerDamping = 0.95f;
}

ForceEffect::ForceEffect(WorldFactory* world, PhysicalObject* target, PhysicalObject* anchor,
                         const Ogre::Vector3& offset, float strength, int kind)
    : world(world), kind(kind), target(target), anchor(anchor), offset(offset), strength(strength)
{
    if (target)
        target->setHeld(true);
}

Ogre::Vector3 ForceEffect::getTargetDelta() const
{
    Ogre::Vector3 attach = offset;
    // With an anchor the offset is in the anchor's local axes; without one it is a world position.
    if (anchor)
        attach = anchor->getOrientation() * offset + anchor->getPosition();
    return attach - target->getPosition();
}

void ForceEffect::setTargetGravity(const Ogre::Vector3& gravity)
{
    // Bullet takes this as an acceleration, so the pull does not depend on the target's mass.
    if (target && target->getBody())
        target->getBody()->setGravity(platform::toBullet(gravity));
}

bool ForceEffect::update(float)
{
    if (ended || !target) {
        setTargetGravity(Ogre::Vector3::ZERO);
        ended = true;
        return true;
    }
    // The pull grows with distance: 20 units away at strength 0.5 gives 10.
    const Ogre::Vector3 pull = getTargetDelta() * strength;
    if (kind == GravityRockPuller)
        scaleTargetVelocity(rockPullerDamping);
    setTargetGravity(pull);
    return false;
}

void ForceEffect::release()
{
    if (!target)
        return;
    setTargetGravity(Ogre::Vector3::ZERO);
    target->setHeld(false);
}

void ForceEffect::scaleTargetVelocity(float factor)
{
    if (target)
        target->setLinearVelocity(target->getLinearVelocity() * factor);
}

void ForceEffect::forgetObject(PhysicalObject* object)
{
    if (target == object) {
        target = nullptr;
        ended = true;
    }
    if (anchor == object) {
        anchor = nullptr;
        ended = true;
    }
}
