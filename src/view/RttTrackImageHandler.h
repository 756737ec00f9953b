#pragma once
// A preview that follows a world object: its model stands where the tracked scene node is, turned as
// it is, and the preview's map rig looks at it from the direction of the player's camera at the
// fitted distance. The owner calls `updateTracking` each frame besides `update`, and reports every
// scene node it destroys through `onNodeDestroyed`; losing the tracked node clears the preview.
#include "view/RttImageHandler.h"

class RttTrackImageHandler : public RttImageHandler
{
public:
    RttTrackImageHandler(OmniCam* sourceCamera, const std::string& name, const std::vector<std::string>& windowNames,
                         const RttServices& services, std::unique_ptr<RttTarget> target);

    // Shows the definition of that kind (unchanged when it is already shown) and follows node.
    void trackNode(Ogre::SceneNode* node, RttKind kind, std::uint32_t idHash);
    // Follows node with a freshly built model of definition, even when it is already shown.
    void trackObject(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition);
    void stopTracking();
    void onNodeDestroyed(Ogre::SceneNode* node);
    void setSourceCamera(OmniCam* camera) { sourceCamera = camera; }
    void updateTracking();

    Ogre::SceneNode* getTrackedNode() const { return trackedNode; }

protected:
    std::unique_ptr<OmniCam> createCamera() override;

private:
    Ogre::SceneNode* trackedNode = nullptr;
    OmniCam* sourceCamera;
};
