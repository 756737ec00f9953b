#include "objects/ImpactCollisionObject.h"

#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

// An axis already turning faster than this gets no spin from an impact.
constexpr float impactSpinLimit = 0.2f;

} // namespace

ImpactCollisionObject::ImpactCollisionObject(WorldFactory* world, const Ogre::Vector3& size, float damage,
                                             float pushForce, float angularForce)
    : CollisionObject(world, nullptr, CollisionType::Impact), damage(damage), pushForce(pushForce),
      angularForce(angularForce)
{
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    if (scene)
        createNode(scene->getRootSceneNode());
    createBody(size.x, size.y, size.z, GroupVolume);
}

void ImpactCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    if (std::find(touched.begin(), touched.end(), solid) != touched.end())
        return;
    touched.push_back(solid);
    solid->takeDamage(damage, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                      WeaponType::None);
    // The spin is drawn for every object, pushed or not, so the random sequence does not depend on the push.
    const Ogre::Vector3 spin(randomReal(angularForce), randomReal(angularForce), randomReal(angularForce));
    if (pushForce > 0)
        push(solid, spin);
}

void ImpactCollisionObject::push(PhysicalObject* solid, const Ogre::Vector3& spin)
{
    // Straight away from the volume's centre, through the object's own centre (so it gains no spin from it).
    const Ogre::Vector3 away = solid->getPosition() - getPosition();
    if (!away.isZeroLength())
        solid->applyImpulse(away.normalisedCopy() * pushForce, solid->getPosition());
    solid->addAngularVelocityLimited(spin, impactSpinLimit);
}
