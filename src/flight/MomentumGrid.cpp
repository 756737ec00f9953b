/*
 * Builds a row of bracket quads, hangs their nodes under a ship's node and slides them along its
 * local z axis by the ship's speed. The constructor makes the quads and nodes, `attachTo` stores
 * the base point and parents them, and `animate` moves them on each call. Their starting row is
 * laid out on attaching and on showing, and only while the grid is both enabled and shown.
 */
#include "flight/MomentumGrid.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <string>

#include "flight/HudQuad.h"
#include "framework/SceneHelpers.h"

namespace {

const float spacing = MomentumGrid::span / MomentumGrid::bracketCount;
const float bracketScale = 0.1f;
const float renderingDistance = 500.0f;
const float cockpitDrop = 0.2f;

} // namespace

MomentumGrid::MomentumGrid(Ogre::SceneManager* sceneManager, float aspect) : sceneManager(sceneManager)
{
    std::string suffix;
    for (int i = 0; i < bracketCount; ++i) {
        suffix += std::to_string(i);
        const std::string name = "MomentumGrid " + suffix;
        Ogre::ManualObject* quad = createHudQuad(sceneManager, name, "Hud/InwardBracket", false);
        quad->setCastShadows(false);
        quad->setRenderingDistance(renderingDistance);
        quad->setQueryFlags(queryFlagIgnored);
        Ogre::SceneNode* node = sceneManager->createSceneNode(name);
        node->attachObject(quad);
        node->setScale(bracketScale, bracketScale * aspect, bracketScale);
        quads.push_back(quad);
        brackets.push_back(node);
    }
}

MomentumGrid::~MomentumGrid()
{
    // The nodes leave the ship's node first, so that it keeps no pointer to a destroyed child.
    detach();
    for (Ogre::SceneNode* node : brackets) {
        node->detachAllObjects();
        sceneManager->destroySceneNode(node);
    }
    for (Ogre::ManualObject* quad : quads)
        sceneManager->destroyManualObject(quad);
}

void MomentumGrid::attachTo(Ogre::SceneNode* shipNode, const Ogre::Vector3& cockpitPosition)
{
    detach();
    base = cockpitPosition - Ogre::Vector3(0.0f, cockpitDrop, 0.0f);
    for (Ogre::SceneNode* node : brackets)
        shipNode->addChild(node);
    place();
}

void MomentumGrid::detach()
{
    // The brackets are added and removed together, so the first one's parent answers for the whole
    // row. With nothing attached, as on the first `attachTo`, the call does nothing.
    if (!brackets.front()->getParentSceneNode())
        return;
    for (Ogre::SceneNode* node : brackets)
        node->getParentSceneNode()->removeChild(node->getName());
}

void MomentumGrid::place()
{
    // A hidden grid is not laid out; `setShown` does it from the stored base when the grid comes
    // on.
    if (!enabled || !shown)
        return;
    for (int i = 0; i < bracketCount; ++i)
        brackets[i]->setPosition(base.x, base.y, base.z - spacing * i);
}

void MomentumGrid::animate(float forwardVelocity, float seconds)
{
    // A velocity of -50 is capped to -30, so 0.1 s gives a step of -3 and the brackets move by +3
    // in z.
    const float step = std::clamp(forwardVelocity, -speedCap, speedCap) * seconds;
    for (Ogre::SceneNode* node : brackets) {
        node->translate(0.0f, 0.0f, -step);
        const float z = node->getPosition().z;
        if (z >= base.z)
            node->setPosition(base.x, base.y, base.z - span);
        else if (z < -span)
            node->setPosition(base);
    }
}

void MomentumGrid::setShown(bool on)
{
    if (!enabled && on)
        return;
    shown = on;
    for (Ogre::SceneNode* node : brackets)
        node->setVisible(on, true);
    if (on)
        place();
}

void MomentumGrid::setEnabled(bool on)
{
    if (on == enabled)
        return;
    // Stored before the call, because `setShown` refuses to turn on while `enabled` is false.
    enabled = on;
    setShown(on);
}
