#pragma once
// The camera rig of every view that looks down on a scene and moves over it: the tactical view, the
// editor, scripted scenes, the preview that tracks a world object, and the base of the docked and
// overworld cameras. Besides the rig's modes it has a map mode (8) with edge scrolling and a zoom that
// pushes the whole rig past its limits, a drift mode (14), smooth transitions (15) that end in an orbit,
// a frame-of-reference marker at the pivot and a held movement sound. Its main node never takes its
// parent's turn, so orbiting a turning ship does not turn the view.
//
// The owner calls `setMapInput` and then `update` (dt) once per frame, `activate` when the view becomes
// current, and `onNodeDestroyed` for every scene node it removes that the camera may follow or orbit.
#include "view/OmniCam.h"

class MapCam : public OmniCam
{
public:
    MapCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment);
    ~MapCam() override;

    void update(float dt) override;
    // Orbits node keeping the camera's place (with follow: flies there first); without a node it orbits
    // the pivot with the marker shown.
    void orbit(Ogre::SceneNode* node, bool follow) override;
    void placeFromAngles() override;
    void releaseTarget() override;
    void restoreDefaultMode() override;
    void transitionStep() override;
    void endTransition() override;

    // The frame's input with the pointer as fractions of the screen: at an edge it enters map mode.
    void setMapInput(int yawInput, int pitchInput, int wheelDelta, float pointerX, float pointerY, float screenX,
                     float screenY);
    virtual void enterMapMode(bool showMarker);
    void startMoveSound();
    void fadeMoveSound();

    bool isMoving() const;
    void onNodeDestroyed(Ogre::SceneNode* node);
    void hideFrameOfReference();
    void resetPointer();
    void setMoveSoundMuted(bool muted) { moveSoundMuted = muted; }
    void freeMove();
    // Orbits a new node with follow; the node already orbited sends the camera to map mode.
    void orbitOrMap(Ogre::SceneNode* node);
    // Continues where other is: both in map mode, with other's place, distances and angles.
    void takeOverFrom(MapCam& other);

    float getMoveSoundTimer() const { return moveSoundTimer; }

private:
    void mapStep();
    void wheelPush();
    void setMarkerVisible(bool visible);
    float currentOrbitDistance() const;

    Ogre::Entity* marker = nullptr;
    float pointerNX = 0.5f;
    float pointerNY = 0.5f;
    bool moveSoundMuted = false;
    float moveSoundTimer = 0.0f;
};
