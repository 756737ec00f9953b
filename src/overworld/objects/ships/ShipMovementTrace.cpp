/*
 * Counts down the distance the ship travels and, at the end of each stretch, draws a segment or
 * leaves a gap. The line and its scene node are made together on the first moving step, so the
 * destructor needs to test only the line.
 */
#include "overworld/objects/ships/ShipMovementTrace.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

const char* const traceMaterial = "Overworld/MovementTraceLine";

} // namespace

ShipMovementTrace::ShipMovementTrace(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}

ShipMovementTrace::~ShipMovementTrace()
{
    if (!line)
        return;
    sceneManager->destroyManualObject(line);
    sceneManager->destroySceneNode(lineNode);
}

unsigned int ShipMovementTrace::getSegmentCount() const
{
    return line ? static_cast<unsigned int>(line->getSections().size()) : 0;
}

void ShipMovementTrace::update(bool moving, float speed, float scaledDt, const Ogre::Vector3& position)
{
    if (!moving || !sceneManager)
        return;
    if (!line) {
        line = sceneManager->createManualObject();
        line->setQueryFlags(2);
        lineNode = sceneManager->getRootSceneNode()->createChildSceneNode();
        lineNode->attachObject(line);
        stretchStart = position;
        distanceLeft = stretchLength;
        nextRewrite = 0;
    }
    distanceLeft -= speed * scaledDt;
    if (distanceLeft >= 0.0f)
        return;
    if (drawNext)
        drawSegment(position, stretchStart);
    // Overshoot is not carried over: a step that runs 30 units past the end still starts a full
    // stretch of 100.
    stretchStart = position;
    distanceLeft = stretchLength;
    drawNext = !drawNext;
}

void ShipMovementTrace::drawSegment(const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    if (getSegmentCount() < maxSegments) {
        line->begin(traceMaterial, Ogre::RenderOperation::OT_LINE_LIST);
    } else {
        // Segments are sections of one manual object. Once 11 exist, the twelfth rewrites section
        // 0, the next section 1, and after section 10 it starts at 0 again.
        line->beginUpdate(nextRewrite);
        nextRewrite = (nextRewrite + 1) % maxSegments;
    }
    line->position(from);
    line->position(to);
    line->end();
}
