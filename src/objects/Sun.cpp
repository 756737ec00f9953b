/*
 * Sets up a sun's light, surface, flare and damage volumes in the constructor and takes the light,
 * flare and volumes down in the destructor; in between, update turns the node. The light hangs on
 * the sun's node and the flare on the scene root. Both come from the scene manager and are handed
 * back to it. Without a node or a definition the constructor sets up none of this.
 */
#include "objects/Sun.h"

#include "data/Sun_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "world/WorldFactory.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float sunLightRange = 10000000;
constexpr Ogre::uint32 sunSolidQueryFlags = 1;

} // namespace

Sun::Sun(WorldFactory* world, const std::string& name, const std::string& displayName, Sun_LibraryObject* definition,
         const Ogre::Vector3& position)
    : PhysicalObject(world, name, displayName, ObjectType::Sun, definition, position, Ogre::Quaternion::IDENTITY)
{
    if (!node || !definition)
        return;
    Ogre::SceneManager* scene = node->getCreator();
    node->setScale(Ogre::Vector3(definition->scale));
    // A null world gives no light, just as an enabled sun light does, so the light pointer may
    // stay null for the sun's whole life.
    if (world && !world->isSunLightEnabled()) {
        light = scene->createLight();
        light->setType(Ogre::Light::LT_POINT);
        light->setCastShadows(true);
        light->setDiffuseColour(definition->diffuseColor);
        light->setSpecularColour(definition->specularColor);
        setLightWithoutFalloff(light, sunLightRange);
        node->attachObject(light);
    }
    if (entity) {
        if (!definition->materialName.empty())
            entity->setMaterialName(definition->materialName);
        entity->setQueryFlags(sunSolidQueryFlags);
        entity->setCastShadows(false);
        entity->setLightMask(1);
    }
    if (!definition->billboardFlareMaterial.empty()) {
        // The flare hangs on the root, not on the turning and scaled sun.
        flareSet = scene->createBillboardSet(1);
        flareSet->setMaterialName(definition->billboardFlareMaterial);
        flareSet->setDefaultDimensions(definition->flareSize, definition->flareSize);
        // The set hangs on the root, so the billboard itself has to carry the sun's full position.
        // update does not move it.
        flareSet->createBillboard(position, definition->billboardFlareColor);
        scene->getRootSceneNode()->attachObject(flareSet);
    }
    damageVolumes = DamageCollisionObject::makeFieldVolumes(world, this, definition->damageCollisionFields);
}

Sun::~Sun()
{
    // The volumes were made with this sun as their owner, so they go first, while the sun is still
    // whole. This happens even when there is no node.
    damageVolumes.clear();
    if (!node)
        return;
    // This body runs before the base destructor, so the base's node can still lead to the scene
    // manager that made the flare and the light.
    Ogre::SceneManager* scene = node->getCreator();
    if (flareSet) {
        if (flareSet->isAttached())
            flareSet->detachFromParent();
        scene->destroyBillboardSet(flareSet);
    }
    if (light) {
        if (light->isAttached())
            light->detachFromParent();
        scene->destroyLight(light);
    }
}

Sun_LibraryObject* Sun::sunDefinition() const
{
    // The unchecked cast relies on the constructor, which accepts only a Sun_LibraryObject and
    // passes it to the base as the definition.
    return static_cast<Sun_LibraryObject*>(definition);
}

bool Sun::update(float seconds)
{
    // A rotateSpeed of 3 and a frame of 0.02 s turn the sun by 0.06 degrees.
    if (node && definition)
        node->yaw(Ogre::Degree(sunDefinition()->rotateSpeed * seconds));
    return PhysicalObject::update(seconds);
}
