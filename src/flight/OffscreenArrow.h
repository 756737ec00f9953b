#pragma once
// Where the flight HUD's off-screen arrow goes for a target outside the view: on a side edge when the
// target lies more to the side than up or down, else on the top or bottom edge, always inside the band
// 0.2 to 0.8 of the screen on both axes, turned to point at the target, with its text box beside it.
// Positions are relative screen coordinates (0 left or top, 1 right or bottom).
#include <OgreVector.h>

struct ArrowPlacement
{
    Ogre::Vector2 arrow;
    Ogre::Vector2 text;
    float rotationDegrees = 0.0f;
};

class OffscreenArrow
{
public:
    // yaw and pitch: the turn from the camera to the target in degrees (yaw at or above 0 is left, pitch
    // at or above 0 up); the view angles in degrees; the text offset is half the locked-target marker.
    static ArrowPlacement place(float yawDegrees, float pitchDegrees, float horizontalViewDegrees,
                                float verticalViewDegrees, const Ogre::Vector2& textOffset);
};
