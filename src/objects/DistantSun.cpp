#include "objects/DistantSun.h"

#include "world/GameStateLink.h"
#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

DistantSun::DistantSun(WorldFactory* world, Sun_LibraryObject* definition, const Ogre::Vector3& position,
                       const Ogre::Quaternion& orientation)
    : world(world), definition(definition)
{
    if (world && world->getShipSceneManager())
        node = world->getShipSceneManager()->getRootSceneNode()->createChildSceneNode(position, orientation);
}

DistantSun::~DistantSun()
{
    if (node)
        node->getCreator()->destroySceneNode(node);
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

void DistantSun::update(float)
{
    const Ogre::Vector3 camera = cameraOf(world);
    const float distance = camera.distance(getPosition());
    if (node && distance < 10000 && distance < 1.2f * lastDistance) {
        const float follow = distance > 5000 ? 0.98f : 0.99f;
        node->translate((camera - lastCameraPosition) * follow, Ogre::Node::TS_WORLD);
    }
    lastCameraPosition = camera;
    lastDistance = distance;
}

void DistantSun::resetCameraTracking()
{
    lastCameraPosition = cameraOf(world);
    lastDistance = lastCameraPosition.distance(getPosition());
}

void DistantSun::setScale(int value)
{
    scale = value;
    if (node)
        node->scale(Ogre::Vector3(static_cast<float>(value)));
}
