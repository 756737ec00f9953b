#include "objects/DistantSun.h"

#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

DistantSun::DistantSun(WorldFactory* world, Sun_LibraryObject* definition, const Ogre::Vector3& position,
                       const Ogre::Quaternion& orientation)
    : definition(definition)
{
    if (world && world->getShipSceneManager())
        node = world->getShipSceneManager()->getRootSceneNode()->createChildSceneNode(position, orientation);
}

DistantSun::~DistantSun()
{
    if (node)
        node->getCreator()->destroySceneNode(node);
}

void DistantSun::update(float) {}

void DistantSun::setScale(int value)
{
    scale = value;
    if (node)
        node->setScale(Ogre::Vector3(static_cast<float>(value)));
}
