/*
 * Keeps a preview's model and rig in step with a tracked scene node. The two track calls store the
 * node, show or build its model and hang the rig at the scene root; `updateTracking` then copies
 * the node's world placement to the model and views it from the source camera's side. The tracked
 * node is only borrowed.
 */
#include "view/RttTrackImageHandler.h"

#include <OgreSceneManager.h>

#include "view/MapCam.h"
#include "view/RttTarget.h"

RttTrackImageHandler::RttTrackImageHandler(OmniCam* sourceCamera, const std::string& name,
                                           const std::vector<std::string>& windowNames, const RttServices& services,
                                           std::unique_ptr<RttTarget> target)
    : RttImageHandler(name, services, std::move(target), true), sourceCamera(sourceCamera)
{
    setUp(windowNames);
}

std::unique_ptr<OmniCam> RttTrackImageHandler::createCamera()
{
    camera = sceneManager->createCamera(name + "RTTCam");
    auto made = std::make_unique<MapCam>(sceneManager, name + "RTTCam", services.environment);
    made->createCameraLight();
    return made;
}

void RttTrackImageHandler::trackNode(Ogre::SceneNode* node, RttKind kind, std::uint32_t idHash)
{
    trackedNode = node;
    showDefinition(kind, idHash);
    rig->detachToRoot();
}

void RttTrackImageHandler::trackObject(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition)
{
    trackedNode = node;
    buildModel(definition);
    if (modelEntity)
        resetCamera();
    rig->resetOrientation();
    rig->detachToRoot();
}

void RttTrackImageHandler::stopTracking()
{
    if (!trackedNode)
        return;
    trackedNode = nullptr;
    clearModel();
}

void RttTrackImageHandler::onNodeDestroyed(Ogre::SceneNode* node)
{
    if (node == trackedNode)
        stopTracking();
}

void RttTrackImageHandler::updateTracking()
{
    if (!trackedNode || !modelNode)
        return;
    modelNode->setPosition(trackedNode->_getDerivedPosition());
    modelNode->setOrientation(trackedNode->_getDerivedOrientation());
    // Without a source camera the model still follows its node, and the rig stays as it is.
    if (!sourceCamera)
        return;
    rig->setPosition(sourceCamera->position());
    rig->setOrientationAll(sourceCamera->orientation());
    rig->aimAtNode(modelNode, true);
    const float distance = rig->position().distance(modelNode->getPosition());
    // The rig slides along its own view axis to the minimum distance from the model: at distance
    // 50 with a minimum of 20 the offset is -30, which is 30 forward.
    rig->getMainNode()->translate(rig->orientation() * Ogre::Vector3(0.0f, 0.0f, rig->getMinDistance() - distance),
                                  Ogre::Node::TS_WORLD);
}
