/*
 * Draws the link as a manual object on the root scene node, so both ends are positions in the
 * scene, not offsets from an object.
 */
#include "editor/LinkLine.h"

#include "framework/SceneHelpers.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

void LinkLine::draw(const Ogre::Vector3& from, const Ogre::Vector3& to, bool sameFaction)
{
    if (!segment) {
        segment = sceneManager->createManualObject();
        setQueryFlagsIgnored(segment);
        sceneManager->getRootSceneNode()->attachObject(segment);
    }
    segment->clear();
    segment->begin(sameFaction ? "Tactical/Green" : "Tactical/Red", Ogre::RenderOperation::OT_LINE_LIST);
    segment->position(from);
    segment->position(to);
    segment->end();
}

void LinkLine::clear()
{
    if (!segment)
        return;
    segment->detachFromParent();
    sceneManager->destroyManualObject(segment);
    // The null lets the destructor clear again harmlessly and a later draw make a new segment.
    segment = nullptr;
}
