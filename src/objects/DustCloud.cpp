/*
 * Recycles a fixed set of billboards around the camera so that forward movement shows as passing
 * dust. setCamera creates the set on first use, hangs it on the roll node and deals out positions;
 * update then shifts them by the camera's movement since the last call and wraps those that leave
 * the depth range. Positions are local to the roll node, with negative z ahead, while the movement
 * is measured in the world from the body node.
 */
#include "objects/DustCloud.h"

#include "data/DustCloud_LibraryObject.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

DustCloud::DustCloud(Ogre::SceneManager* sceneManager, DustCloud_LibraryObject* definition, const std::string& name)
    : sceneManager(sceneManager), definition(definition), name(name)
{
    // Without a definition the default ranges stay, and createBillboards makes nothing.
    if (!definition)
        return;
    rangeZ = definition->maxRangeZ;
    rangeX = definition->maxRangeX;
    rangeY = definition->maxRangeY;
}

DustCloud::~DustCloud()
{
    if (!billboardSet)
        return;
    // The set is taken off its node before it is destroyed. The billboards belong to the set and
    // go with it.
    if (billboardSet->isAttached())
        billboardSet->detachFromParent();
    sceneManager->destroyBillboardSet(billboardSet);
}

Ogre::Vector3 DustCloud::nearPoint(int z) const
{
    const float x = static_cast<float>(randomSign() * randomInt(rangeX));
    const float y = static_cast<float>(randomSign() * randomInt(rangeY));
    return Ogre::Vector3(x, y, static_cast<float>(z));
}

Ogre::Vector3 DustCloud::farPoint(int depth) const
{
    // Depth 500 gives a quarter of 125, so z starts at -375 and reaches towards -500.
    const int quarter = static_cast<int>(static_cast<float>(depth) * 0.25f);
    const float x = static_cast<float>(randomSign() * randomInt(rangeX));
    const float y = static_cast<float>(randomSign() * randomInt(rangeY));
    const float z = -static_cast<float>(depth - quarter + randomInt(quarter));
    return Ogre::Vector3(x, y, z);
}

Ogre::Vector3 DustCloud::cameraPosition() const
{
    return camera.body->_getDerivedPosition();
}

void DustCloud::createBillboards()
{
    if (!sceneManager || !definition)
        return;
    // The pool size is at least 1 even for a count of zero, in which case no billboard is made and
    // the list stays empty.
    billboardSet = sceneManager->createBillboardSet(name, static_cast<unsigned int>(std::max(definition->count, 1)));
    // A material the media lacks leaves the set on the engine's default rather than failing.
    if (materialExists(definition->materialName))
        billboardSet->setMaterialName(definition->materialName);
    billboardSet->setDefaultDimensions(definition->defaultDimensions.x, definition->defaultDimensions.y);
    setQueryFlagsIgnored(billboardSet);
    const Ogre::ColourValue& base = definition->initialColor;
    for (int i = 0; i < definition->count; ++i) {
        Ogre::Billboard* billboard = billboardSet->createBillboard(Ogre::Vector3::ZERO);
        // One random value for all three channels brightens the colour by an equal amount; alpha
        // is kept.
        const float v = randomReal(definition->randomColorAddMax);
        billboard->setColour(Ogre::ColourValue(base.r + v, base.g + v, base.b + v, base.a));
        billboards.push_back(billboard);
    }
}

void DustCloud::setCamera(const DustCloudCamera& value)
{
    if (value.roll == camera.roll && value.body == camera.body)
        return;
    camera = value;
    if (!camera.roll || !camera.body)
        return;
    if (!billboardSet)
        createBillboards();
    if (!billboardSet)
        return;
    if (billboardSet->isAttached())
        billboardSet->detachFromParent();
    camera.roll->attachObject(billboardSet);
    resetBillboards();
    // Taken afresh so that the next update does not see the switch between cameras as movement.
    lastCameraPosition = cameraPosition();
}

void DustCloud::update(float)
{
    if (!camera.roll || !camera.body || !billboardSet)
        return;
    const Ogre::Vector3 position = cameraPosition();
    // The world movement is turned into the roll node's frame and only its depth is kept, so
    // sideways motion does not shift the dust. Flying 10 units forward gives z = -10, and a
    // billboard at -400 moves to -390.
    Ogre::Vector3 along = camera.roll->_getDerivedOrientation().Inverse() * (position - lastCameraPosition);
    along.x = 0;
    along.y = 0;
    lastCameraPosition = position;
    for (Ogre::Billboard* billboard : billboards) {
        const Ogre::Vector3 moved = billboard->getPosition() - along;
        if (moved.z > nearLimit)
            billboard->setPosition(farPoint(rangeZ));
        else if (moved.z < static_cast<float>(-rangeZ))
            billboard->setPosition(nearPoint(nearLimit - 1));
        else
            billboard->setPosition(moved);
    }
}

void DustCloud::resetBillboards()
{
    if (!billboardSet || billboards.empty())
        return;
    // The empty check above is needed for back() below.
    for (size_t i = 0; i + 1 < billboards.size(); ++i)
        billboards[i]->setPosition(farPoint(rangeZ));
    billboards.back()->setPosition(nearPoint(1));
}

void DustCloud::spreadBillboards()
{
    if (!billboardSet || billboards.empty())
        return;
    // Each billboard draws its own depth and lands in the last quarter of it: a draw of 200 gives
    // -150 towards -200.
    for (size_t i = 0; i + 1 < billboards.size(); ++i)
        billboards[i]->setPosition(farPoint(randomInt(rangeZ)));
    billboards.back()->setPosition(nearPoint(1));
}
