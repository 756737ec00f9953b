#pragma once
// Where a marker of an object outside the view goes: on the edge of the screen square (-0.95 to 0.95), on the
// side the object lies towards, turned to point at it. The object counts as to the side when the camera's yaw
// towards it is larger than its pitch (equal values go to the top or bottom edge).

#include <OgreMath.h>

struct OffScreenMarker
{
    static constexpr float edge = 0.95f;

    float x = 0.0f;
    float y = 0.0f;
    Ogre::Radian rotation{0.0f};

    // yaw and pitch: the camera's turn towards the object, in radians; the fields of view in degrees.
    static OffScreenMarker place(Ogre::Radian yaw, Ogre::Radian pitch, float horizontalFovDegrees,
                                 float verticalFovDegrees);
};
