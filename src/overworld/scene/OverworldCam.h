#pragma once
// The strategic map's camera rig: a map rig that always looks down at the map (pitch -75..-5 degrees),
// steps its zoom and edge scrolling at a tenth of the usual camera speed (0.35 of that while it hangs
// under a node) and never enters the rig's own map mode, since the map view scrolls the map itself.
// The overworld makes it with its scene manager under the name "OverworldCam" and keeps it for its life;
// the owner creates the Ogre camera of that name first, as for every rig.
#include "view/MapCam.h"

class OverworldCam : public MapCam
{
public:
    OverworldCam(Ogre::SceneManager* sceneManager, const std::string& name, const CameraEnvironment& environment);

    // Yaw above 360 degrees restarts at 0 and below 0 gains 360; pitch within -75..-5 degrees.
    void clampAngles() override;
    // 0.35 while the main node hangs under a parent node, else 1.
    float speedFactor() const override;
    // Does nothing: the map view stays in whatever mode it is in.
    void enterMapMode(bool showMarker) override;

    // The step of zoom and edge scrolling before the speed factor (the options overwrite it).
    void setCameraSpeed(float value) { setZoomSpeed(value); }
    float getCameraSpeed() const { return zoomSpeed; }
};
