/*
 * Builds one textured quad whose corners are already screen coordinates, hangs it on a scaled node
 * and then only moves that node or switches the quad's visibility.
 */
#include "editor/ScreenMarker.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

// Ogre draws queue groups in ascending order, so the mark comes after the default group at 50 and
// before overlays at 100.
const Ogre::uint8 markerQueue = 95;

} // namespace

ScreenMarker::ScreenMarker(Ogre::SceneManager* sceneManager, const std::string& name, const std::string& material)
    : sceneManager(sceneManager)
{
    quad = sceneManager->createManualObject(name);
    quad->setUseIdentityProjection(true);
    quad->setUseIdentityView(true);
    quad->setRenderQueueGroup(markerQueue);
    quad->setQueryFlags(0);
    quad->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    quad->position(-1, -1, 0);
    quad->textureCoord(0, 1);
    quad->position(1, -1, 0);
    quad->textureCoord(1, 1);
    quad->position(1, 1, 0);
    quad->textureCoord(1, 0);
    quad->position(-1, 1, 0);
    quad->textureCoord(0, 0);
    quad->quad(0, 1, 2, 3);
    quad->end();
    // Drawn in screen space, so the camera's frustum never culls it.
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    quad->setBoundingBox(everywhere);
    node = sceneManager->getRootSceneNode()->createChildSceneNode(name);
    node->setScale(scale, scale, 1);
    node->attachObject(quad);
    // Hidden until the first place call; otherwise it would show at the screen's centre.
    quad->setVisible(false);
}

ScreenMarker::~ScreenMarker()
{
    // The quad is detached first, so neither destroy call meets a node and quad still joined.
    node->detachAllObjects();
    sceneManager->destroySceneNode(node);
    sceneManager->destroyManualObject(quad);
}

void ScreenMarker::place(float x, float y)
{
    node->setPosition(x, y, 0);
    quad->setVisible(true);
}

void ScreenMarker::hide()
{
    quad->setVisible(false);
}
