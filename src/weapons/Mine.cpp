#include "weapons/Mine.h"

#include "data/Mine_LibraryObject.h"
#include "framework/Random.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

namespace {
constexpr float extraLifeShare = 0.099f;
constexpr int noShipClass = 19;
} // namespace

Mine::Mine(WorldFactory* world, const std::string& name, Mine_LibraryObject* definition)
    : PhysicalObject(world, name, name, ObjectType::Mine, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
{}

Mine_LibraryObject* Mine::getMineDefinition() const
{
    return static_cast<Mine_LibraryObject*>(definition);
}

float Mine::getDamage() const
{
    return definition ? getMineDefinition()->damage.damage : 0;
}
bool Mine::isAntiCapital() const
{
    return definition && getMineDefinition()->bAntiCapital;
}
int Mine::getWeaponPush() const
{
    return definition ? getMineDefinition()->damage.weaponPush : 0;
}
int Mine::getInstantKillShipClass() const
{
    return definition ? getMineDefinition()->damage.instantKillShipClass : noShipClass;
}

void Mine::startLife(PhysicalObject* newOwner, float newLife)
{
    clearRemovalFlags();
    owner = newOwner;
    target = nullptr;
    armed = false;
    armingTime = definition ? getMineDefinition()->timeTillActive : 0;
    life = newLife;
    if (owner)
        setFactionPointer(owner->getFaction());
}

void Mine::launch(PhysicalObject* launcher, PhysicalObject* aim, const Ogre::Vector3&,
                  const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    const float baseLife = definition ? getMineDefinition()->initialLife : 1;
    startLife(launcher, baseLife + randomReal(baseLife * extraLifeShare));
    if (definition && getMineDefinition()->bUseParentTarget)
        target = aim;
    const Ogre::Vector3 from =
        launcherNode ? launcherNode->_getDerivedPosition() : (launcher ? launcher->getPosition() : Ogre::Vector3::ZERO);
    const Ogre::Quaternion ownerOrientation = launcher ? launcher->getOrientation() : Ogre::Quaternion::IDENTITY;
    setPosition(from + ownerOrientation * offset);
    setOrientation(orientation);
}

void Mine::place(PhysicalObject* newOwner, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, float newLife)
{
    startLife(newOwner, newLife);
    setPosition(position);
    setOrientation(orientation);
    setLinearVelocity(velocity);
}

bool Mine::update(float seconds)
{
    if (PhysicalObject::update(seconds))
        return true;
    armingTime -= seconds;
    if (armingTime <= 0)
        armed = true;
    if (noLifeLimit)
        return false;
    life -= seconds;
    return life <= 0;
}

void Mine::createBody()
{
    if (!world || body)
        return;
    const Ogre::Vector3 size = definition ? getMineDefinition()->mineSize : Ogre::Vector3(5, 5, 5);
    body = world->getPhysics()->addBoxMover(this, size.x, size.y, size.z, false);
    SpacePhysics::clearCollisionFlags(body);
}

void Mine::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (target == object)
        target = nullptr;
    if (owner == object)
        owner = nullptr;
}
