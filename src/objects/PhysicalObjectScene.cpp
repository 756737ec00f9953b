// The scene set-up of PhysicalObject: material, query flags and user data of its entities, the placeholder
// body of triangle-mesh movers, the rotating parts and the animated bones.

#include "objects/PhysicalObject.h"

#include "data/DataTables.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "world/WorldFactory.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/SpacePhysics.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace {

// Scene queries that look for solid objects test this flag.
constexpr Ogre::uint32 solidObjectQueryFlag = 8;

} // namespace

void PhysicalObject::applyFactionMaterial()
{
    applyFactionMaterial(entity);
}

// In a bare-bones world the faction's material is used, otherwise the definition's. An object
// without a faction falls back to the definition's even in a bare-bones world.
void PhysicalObject::applyFactionMaterial(Ogre::Entity* target) const
{
    if (!target)
        return;
    const Faction* own = getFaction();
    std::string material;
    if (world && world->isBareBones() && own)
        material = own->getBareBonesMaterialName();
    else if (definition)
        material = definition->materialName;
    // An unknown or empty material name leaves the entity with the material it has; the shadow and
    // light settings below are applied either way.
    if (!material.empty() && materialExists(material))
        target->setMaterialName(material);
    target->setCastShadows(false);
    target->setLightMask(1);
}

// Needs the faction, the entity and the node in place beforehand. Steps that miss their entity or
// node are skipped silently, so an entity made later gets none of this.
void PhysicalObject::setupSceneLook()
{
    applyFactionMaterial();
    setupEntityQueryFlags();
    setupNodeUserData();
}

void PhysicalObject::setupEntityQueryFlags()
{
    setupEntityQueryFlags(entity);
}

void PhysicalObject::setupEntityQueryFlags(Ogre::Entity* target) const
{
    if (!target)
        return;
    // Adds to the entity's mask and leaves its other flags alone.
    target->addQueryFlags(solidObjectQueryFlag);
    // Asteroids are drawn without the outline the other objects get.
    const int outlined = objectType == ObjectType::Asteroid ? 0 : 1;
    for (unsigned i = 0; i < target->getNumSubEntities(); ++i) {
        Ogre::SubEntity* part = target->getSubEntity(i);
        // The value is stored as an int, and whoever reads it back has to cast to exactly that
        // type.
        part->getUserObjectBindings().setUserAny(Ogre::Any(outlined));
        part->setCustomParameter(0, neutralOutlineParameter());
    }
}

// The node carries the object type and the entity carries the object itself. The pointer is stored
// as PhysicalObject*, also for derived classes, so a cast to the derived type on reading would
// fail.
void PhysicalObject::setupNodeUserData()
{
    if (node)
        node->getUserObjectBindings().setUserAny(Ogre::Any(objectType));
    if (entity)
        entity->getUserObjectBindings().setUserAny(Ogre::Any(this));
}

void PhysicalObject::createPlaceholderBody()
{
    // A placeholder that already exists ends the call, so calling again does not make a second
    // one.
    if (!physics() || !definition || definition->collisionShape != ShapeMoverTrimesh || placeholderNode || !node)
        return;
    // The node hangs from the scene root, not from the object's node, so it does not inherit the
    // object's position, rotation or scale.
    placeholderNode = node->getCreator()->getRootSceneNode()->createChildSceneNode();
    placeholderBody = physics()->addTrimeshFollower(this, placeholderNode, definition->collisionShapeScale);
}

void PhysicalObject::removeBody()
{
    if (physics()) {
        // The physics world keeps one record per body of the object: the placeholder's and the main one.
        if (placeholderBody)
            physics()->removeObject(this);
        if (body)
            physics()->removeObject(this);
    }
    // The pointers are cleared even when there is no physics world, so a second call has no body
    // left to remove.
    placeholderBody = nullptr;
    body = nullptr;
    if (!placeholderNode)
        return;
    // The node was handed to the physics world with the placeholder body, so it is destroyed only
    // after that body has been removed.
    destroySceneNodeTree(placeholderNode->getCreator(), placeholderNode);
    placeholderNode = nullptr;
}

void PhysicalObject::setNodeFlag(bool show)
{
    if (node)
        node->showBoundingBox(show);
}

void PhysicalObject::createRotatingParts()
{
    if (definition)
        rotatingParts.create(*this, physics(), definition->physicalRotatingElements);
}

void PhysicalObject::updateRotatingParts()
{
    // The step comes from the frameTime member, as it does for the bone updates below, so that
    // member must hold the current frame's length before these are called.
    rotatingParts.update(frameTime);
}

void PhysicalObject::createBoneRotators()
{
    if (definition)
        bones.createRotators(entity, definition->rotatingElements);
}

void PhysicalObject::createBoneMovers()
{
    if (definition)
        bones.createMovers(entity, definition->movingElements);
}

void PhysicalObject::updateBoneRotators()
{
    bones.updateRotators(frameTime);
}

void PhysicalObject::updateBoneMovers()
{
    bones.updateMovers(frameTime, wasRecentlyHit());
}

bool PhysicalObject::animateBoneByName(const std::string& boneName)
{
    return bones.animateBoneByName(boneName, frameTime);
}

Ogre::Quaternion PhysicalObject::getBoneOrientation(const std::string& boneName) const
{
    return bones.getBoneOrientation(boneName);
}
