/*
 * Shows a sun as one scene node that can carry a point light, a flare billboard and an extra mesh,
 * each made only when its own condition holds. While the camera is near, update carries the node
 * along with almost all of the camera's movement, so the sun hardly seems to come closer. The last
 * camera position and distance link one update to the next, and resetCameraTracking takes both
 * afresh without moving the sun.
 */
#include "objects/DistantSun.h"

#include "data/Sun_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace {

constexpr float distantSunLightRange = 10000000;
// The extra mesh is drawn in the sky pass (visibility flag 8) and is never picked.
constexpr Ogre::uint32 distantSunMeshVisibility = 8;
constexpr Ogre::uint32 distantSunIgnoredQueryFlags = 2;

} // namespace

DistantSun::DistantSun(WorldFactory* world, Sun_LibraryObject* definition, const Ogre::Vector3& position,
                       const Ogre::Quaternion& orientation)
    : world(world), definition(definition)
{
    // Without a scene there is no node, and the methods below treat a null node as a sun that
    // shows nothing and sits at the origin.
    if (!world || !world->getShipSceneManager())
        return;
    node = world->getShipSceneManager()->getRootSceneNode()->createChildSceneNode(position, orientation);
    // The bare node stays, so the position can still be read, set and followed without a
    // definition.
    if (!definition)
        return;
    createLight();
    createFlare();
    createMesh();
}

void DistantSun::createLight()
{
    if (!world->isSunLightEnabled())
        return;
    light = node->getCreator()->createLight();
    light->setType(Ogre::Light::LT_POINT);
    light->setCastShadows(true);
    light->setDiffuseColour(definition->diffuseColor);
    light->setSpecularColour(definition->specularColor);
    setLightWithoutFalloff(light, distantSunLightRange);
    node->attachObject(light);
}

void DistantSun::createFlare()
{
    if (definition->billboardFlareMaterial.empty())
        return;
    flareSet = node->getCreator()->createBillboardSet(1);
    flareSet->setMaterialName(definition->billboardFlareMaterial);
    Ogre::Billboard* flare = flareSet->createBillboard(Ogre::Vector3::ZERO, definition->billboardFlareColor);
    flare->setDimensions(definition->flareSize, definition->flareSize);
    // In Ogre a rendering distance of 0 means no limit, so the flare is not dropped for being far
    // away.
    flareSet->setRenderingDistance(0);
    node->attachObject(flareSet);
}

void DistantSun::createMesh()
{
    const std::string& mesh = definition->additionalObjectMesh;
    if (!meshExists(mesh))
        return;
    meshNode = node->createChildSceneNode();
    meshEntity = node->getCreator()->createEntity(mesh);
    // The bit is added to the flags the entity already has, so views that matched those still draw
    // it.
    meshEntity->setVisibilityFlags(meshEntity->getVisibilityFlags() | distantSunMeshVisibility);
    for (size_t i = 0; i < meshEntity->getNumSubEntities(); ++i) {
        Ogre::SubEntity* part = meshEntity->getSubEntity(i);
        part->setCustomParameter(0, Ogre::Vector4::ZERO);
    }
    meshEntity->setQueryFlags(distantSunIgnoredQueryFlags);
    meshEntity->setCastShadows(false);
    meshNode->attachObject(meshEntity);
}

DistantSun::~DistantSun()
{
    // The light, flare and mesh are created only after the node, so without a node there is
    // nothing to destroy.
    if (!node)
        return;
    Ogre::SceneManager* scene = node->getCreator();
    // Destroying a scene node does not destroy the objects attached to it, so each part is
    // detached and destroyed by its own call before the main node goes.
    if (flareSet) {
        flareSet->detachFromParent();
        scene->destroyBillboardSet(flareSet);
    }
    if (light) {
        light->detachFromParent();
        scene->destroyLight(light);
    }
    // meshNode and meshEntity are made together, so one test covers both.
    if (meshNode) {
        meshNode->detachAllObjects();
        scene->destroySceneNode(meshNode);
        scene->destroyEntity(meshEntity);
    }
    scene->destroySceneNode(node);
}

namespace {

Ogre::Vector3 cameraOf(const WorldFactory* world)
{
    return world && world->getGameState() ? world->getGameState()->getCameraPosition() : Ogre::Vector3::ZERO;
}

} // namespace

Ogre::Vector3 DistantSun::getPosition() const
{
    return node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

void DistantSun::setNodePosition(const Ogre::Vector3& position)
{
    if (node)
        node->setPosition(position);
}

void DistantSun::update(float)
{
    const Ogre::Vector3 camera = cameraOf(world);
    const float distance = camera.distance(getPosition());
    // The second test ignores sudden jumps: if the last distance was 1000 and the new one is 1300,
    // the limit of 1200 is passed and the sun stays put for this update.
    if (node && distance < 10000 && distance < 1.2f * lastDistance) {
        // At distance 8000 a camera move of 100 takes the sun 98 along, a net change of 2; at 3000
        // it takes it 99, a net change of 1.
        const float follow = distance > 5000 ? 0.98f : 0.99f;
        node->translate((camera - lastCameraPosition) * follow, Ogre::Node::TS_WORLD);
    }
    // Stored even when the sun did not follow, so after a jump the next update sees only the
    // movement made since. The distance kept is the one measured before the node moved.
    lastCameraPosition = camera;
    lastDistance = distance;
}

void DistantSun::resetCameraTracking()
{
    // The new camera position has to be stored first, because the distance is measured from it.
    // The next update then does not count the way the camera came before this call.
    lastCameraPosition = cameraOf(world);
    lastDistance = lastCameraPosition.distance(getPosition());
}

void DistantSun::setScale(int value)
{
    scale = value;
    if (node)
        node->scale(Ogre::Vector3(static_cast<float>(value)));
}
