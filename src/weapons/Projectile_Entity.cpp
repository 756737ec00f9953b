/*
 * Gives a projectile its mesh: the constructor creates the entity, sets how it is drawn and
 * attaches it to the projectile's node, which then carries it along. If the node, the definition
 * or the mesh resource is missing, entity stays null and the projectile has no mesh. The
 * destructor undoes the attachment and destroys the entity.
 */
#include "weapons/Projectile_Entity.h"

#include "data/Projectile_LibraryObject.h"
#include "framework/SceneHelpers.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace {
// Keeps slow or short-lived projectiles visible from some way off.
constexpr float meshRenderingMargin = 300;
constexpr Ogre::uint32 meshProjectileVisibilityFlag = 8;
} // namespace

Projectile_Entity::Projectile_Entity(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition)
    : Projectile(world, name, definition)
{
    Ogre::SceneNode* body = getNode();
    if (!body || !definition || definition->meshName.empty() ||
        !Ogre::MeshManager::getSingleton().resourceExists(definition->meshName))
        return;
    Ogre::SceneManager* scene = body->getCreator();
    // Entity names must be unique within a scene manager, so a taken name is left out and Ogre
    // generates one.
    entity = scene->hasEntity(name) ? scene->createEntity(definition->meshName)
                                    : scene->createEntity(name, definition->meshName);
    if (!definition->materialName.empty() && materialExists(definition->materialName))
        entity->setMaterialName(definition->materialName);
    entity->setCastShadows(false);
    // Twice the flight distance plus the margin: speed 200 for 3 s gives 1500.
    entity->setRenderingDistance(getSpeed() * definition->initialLife * 2 + meshRenderingMargin);
    entity->addVisibilityFlags(meshProjectileVisibilityFlag);
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        entity->getSubEntity(i)->getUserObjectBindings().setUserAny(Ogre::Any(0));
    setQueryFlagsIgnored(entity);
    body->attachObject(entity);
    if (Ogre::SceneNode* trail = getTrailNode()) {
        const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
        // The mesh's rear face on Z: a box from -4 to 6 has size 10 and centre 1, so the trail
        // starts at 6.
        trail->setPosition(0, 0, box.getSize().z / 2 + box.getCenter().z);
    }
}

Projectile_Entity::~Projectile_Entity()
{
    if (!entity)
        return;
    entity->detachFromParent();
    // The manager that created the entity has to destroy it.
    entity->_getManager()->destroyEntity(entity);
}
