/*
 * Carries out placement, visibility, scaling and measuring on the scene node and model of a map
 * object. Derived classes supply both; destroySceneObjects, which the destructor also runs,
 * destroys them. Placement and orientation depend on the node, visibility on the model, and the
 * scaled measures on both, so an object lacking them still answers with defaults.
 */
#include "overworld/objects/OverworldObject.h"

#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

OverworldObject::OverworldObject(Overworld& overworld, int userValue)
    : overworld(overworld), sceneManager(overworld.getSceneManager()), userValue(userValue)
{
    // A virtual call in a constructor does not reach derived overrides, so a derived class has to
    // refresh its own text once it is built.
    OverworldObject::refreshInfoText();
}

OverworldObject::~OverworldObject()
{
    OverworldObject::destroySceneObjects();
}

float OverworldObject::getVolume() const
{
    if (!entity || !node)
        return 1.0f;
    const Ogre::Vector3 size = getSize();
    return size.x * size.y * size.z * node->getScale().x;
}

float OverworldObject::getMaxExtent() const
{
    if (!entity || !node)
        return 1.0f;
    const Ogre::Vector3 size = getSize();
    return std::max(size.x, std::max(size.y, size.z)) * node->getScale().x;
}

Ogre::Vector3 OverworldObject::getScaledSize() const
{
    if (!entity || !node)
        return Ogre::Vector3::UNIT_SCALE;
    return getSize() * node->getScale().x;
}

Ogre::Vector3 OverworldObject::getSize() const
{
    if (!entity)
        return Ogre::Vector3::UNIT_SCALE;
    return entity->getBoundingBox().getSize();
}

// Clearing both pointers at the end lets this run before the destructor, whose own call then finds
// no node and returns.
void OverworldObject::destroySceneObjects()
{
    if (!node || !sceneManager)
        return;
    node->detachAllObjects();
    if (entity)
        sceneManager->destroyEntity(entity);
    if (node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
    sceneManager->destroySceneNode(node);
    node = nullptr;
    entity = nullptr;
}

bool OverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& /*viewProjection*/)
{
    storeTimes(frameDt, frameScaledDt);
    return false;
}

void OverworldObject::refreshInfoText()
{
    infoLines.assign(1, "N/A");
}

// The position includes the parent nodes' transforms, while setPosition sets it relative to the
// parent.
Ogre::Vector3 OverworldObject::getPosition() const
{
    return node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

void OverworldObject::setPosition(const Ogre::Vector3& position)
{
    if (node)
        node->setPosition(position);
}

void OverworldObject::setOrientation(const Ogre::Quaternion& orientation)
{
    if (node)
        node->setOrientation(orientation);
}

void OverworldObject::show()
{
    if (entity)
        entity->setVisible(true);
    hidden = false;
}

void OverworldObject::hide()
{
    if (entity)
        entity->setVisible(false);
    hidden = true;
}

void OverworldObject::applyMapScale()
{
    if (node)
        node->setScale(Ogre::Vector3(MapUnits::modelScale));
}

Ogre::Quaternion OverworldObject::getOrientation() const
{
    return node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

// Multiplies the node's present scale, whereas applyMapScale replaces it, so the order of the two
// calls matters.
void OverworldObject::setScale(float value)
{
    hasScale = true;
    scale = value;
    if (node)
        node->scale(Ogre::Vector3(value));
}

void OverworldObject::levelOrientation()
{
    if (!node)
        return;
    const Ogre::Quaternion orientation = node->getOrientation();
    Ogre::Matrix3 axes;
    orientation.ToRotationMatrix(axes);
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    axes.ToEulerAnglesYXZ(yaw, pitch, roll);
    // The angles split the orientation into yaw, then pitch, then roll. Local turns are applied at
    // the right end, so roll must be undone first and pitch second, which leaves the yaw alone.
    node->roll(-roll, Ogre::Node::TS_LOCAL);
    node->pitch(-pitch, Ogre::Node::TS_LOCAL);
}
