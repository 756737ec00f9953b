/*
 * Hangs a shield mesh on a ship's scene node and keeps a collision body of the same shape in step
 * with it. The constructor builds node, entity, orientation and body in that order, and a missing
 * node or mesh leaves a shield without a body, which update then skips. Projectiles are judged
 * through stopsProjectile, while missiles and mines arrive in onContact, which destroys those the
 * shield stops. All three tests let through what belongs to the shield's own ship.
 */
#include "objects/HardShield.h"

#include "data/DataTables.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Shield_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/WorldFactory.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/SpacePhysics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace {

// Facing codes of the direction table that turn the shield before its own angles.
enum ShieldFacing {
    FacingTop = 0,
    FacingBottom = 1,
    FacingRight = 2,
    FacingLeft = 3,
    FacingUp = 4,
    FacingDown = 5,
    FacingBack = 8,
};
constexpr Ogre::uint32 shieldVisibilityFlag = 8;
constexpr Ogre::uint32 selectableQueryFlag = 1;
constexpr Ogre::uint32 ignoredQueryFlag = 2;

// Gives the turn that points the mesh along its facing. Codes without a case, such as those for
// all-round shields, leave the mesh as it was modelled.
Ogre::Quaternion facingTurn(int facing)
{
    switch (facing) {
    case FacingTop:
    case FacingUp:
        return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
    case FacingBottom:
    case FacingDown:
        return Ogre::Quaternion(Ogre::Degree(-180), Ogre::Vector3::UNIT_X);
    case FacingRight:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y);
    case FacingLeft:
        return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    case FacingBack:
        return Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
    default:
        return Ogre::Quaternion::IDENTITY;
    }
}

} // namespace

HardShield::HardShield(WorldFactory* world, const std::string&, PhysicalObject* ship, int facing, float pitch,
                       float yaw, float roll, const Ogre::Vector3& offset, Shield_LibraryObject* definition)
    : CollisionObject(world, ship, CollisionType::Shield), facing(facing), offset(offset), definition(definition)
{
    Ogre::SceneNode* node = createNode(ship ? ship->getNode() : nullptr);
    if (!node)
        return;
    // The entity may stay null when its mesh does not exist. The node is still oriented, but
    // without an entity there is no mesh to shape a body from.
    createEntity();
    orient(pitch, yaw, roll);
    if (!entity)
        return;
    createShieldBody(entity, ShapeTrimesh);
    // Places the body at the ship at once, so that it does not wait for the first frame's update.
    update(0);
}

// This body runs before the base class destructor, so the entity leaves its node while the base
// part of the shield still exists. The entity goes back to the scene manager that made it.
HardShield::~HardShield()
{
    if (!entity)
        return;
    entity->detachFromParent();
    entity->_getManager()->destroyEntity(entity);
}

void HardShield::createEntity()
{
    Ogre::SceneManager* scene = getNode()->getCreator();
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function.
    const std::string& mesh = definition ? definition->collisionMeshName : std::string();
    if (!meshExists(mesh))
        return;
    entity = scene->createEntity(mesh);
    if (!definition->materialName.empty())
        entity->setMaterialName(definition->materialName);
    entity->setCastShadows(false);
    entity->setVisibilityFlags(entity->getVisibilityFlags() | shieldVisibilityFlag);
    // The outline parameter is held per sub-entity, so each part of the mesh needs it set.
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        entity->getSubEntity(i)->setCustomParameter(0, neutralOutlineParameter());
    // Shields are never picked by the mouse.
    entity->setQueryFlags((entity->getQueryFlags() & ~selectableQueryFlag) | ignoredQueryFlag);
    getNode()->attachObject(entity);
}

// The facing turn replaces the node's orientation, and pitch, yaw and roll then each turn about
// the node's already turned axes. Changing the order of these calls changes the final direction.
void HardShield::orient(float pitch, float yaw, float roll)
{
    Ogre::SceneNode* node = getNode();
    node->setPosition(offset);
    node->setOrientation(facingTurn(facing));
    node->pitch(Ogre::Degree(pitch));
    node->yaw(Ogre::Degree(yaw));
    node->roll(Ogre::Degree(roll));
}

void HardShield::update(float seconds)
{
    CollisionObject::update(seconds);
    btCollisionObject* body = getCollisionObject();
    if (!body || !getOwner())
        return;
    // From the ship's own place: the node's cached world transform is only refreshed when the scene renders.
    const Ogre::Quaternion shipOrientation = getOwner()->getOrientation();
    // The offset is turned with the ship before it is added. For a ship at (100, 0, 0) turned 90
    // degrees about Y, an offset of (0, 0, -10) becomes (-10, 0, 0) and the body lands at (90, 0,
    // 0).
    const Ogre::Vector3 position = getOwner()->getPosition() + shipOrientation * getNode()->getPosition();
    const btTransform transform(platform::toBullet(shipOrientation * getNode()->getOrientation()),
                                platform::toBullet(position));
    getWorld()->getPhysics()->placeCollisionObject(body, transform);
}

void HardShield::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    // The object type is what makes the static casts below valid. Solids of other types pass
    // without effect.
    if (solid->getObjectType() == ObjectType::Missile) {
        auto* missile = static_cast<Missile*>(solid);
        if (!stopsMissile(missile))
            return;
        // The plain missile's step, whatever the missile's kind: a shield destroys every missile it stops.
        missile->Missile::onImpactStep();
        // The hook runs after the impact step, and the version in this class reads the missile
        // again, so the missile must still exist here. Its answer is not used.
        absorbMissile(missile);
    } else if (solid->getObjectType() == ObjectType::Mine) {
        auto* mine = static_cast<Mine*>(solid);
        if (!stopsMine(mine))
            return;
        mine->onDestroyed();
        absorbMine(mine);
    }
}

bool HardShield::stopsProjectile(const Projectile* projectile) const
{
    return projectile->getOwner() != getOwner() && !projectile->isShieldPiercing();
}

// Missiles are matched by their parent, where projectiles and mines are matched by their owner.
bool HardShield::stopsMissile(const Missile* missile) const
{
    return missile->getParent() != getOwner() && !missile->ignoresShields();
}

bool HardShield::stopsMine(const Mine* mine) const
{
    return mine->getOwner() != getOwner() && !mine->ignoresShields();
}
