/*
 * Turns the camera's yaw and pitch towards an object into a spot on the edge of the screen square
 * and a rotation. The larger angle picks the edge, and the smaller one slides the marker along it.
 */
#include "overworld/scene/OffScreenMarker.h"

#include <algorithm>
#include <cmath>

OffScreenMarker OffScreenMarker::place(Ogre::Radian yaw, Ogre::Radian pitch, float horizontalFovDegrees,
                                       float verticalFovDegrees)
{
    const float yawDegrees = yaw.valueDegrees();
    const float pitchDegrees = pitch.valueDegrees();
    const float absYaw = std::fabs(yawDegrees);
    const float absPitch = std::fabs(pitchDegrees);
    OffScreenMarker marker;
    if (absYaw > absPitch) {
        marker.y = absPitch / horizontalFovDegrees;
        marker.x = yawDegrees < 0.0f ? edge : -edge;
        marker.rotation = Ogre::Degree(yawDegrees < 0.0f ? 90.0f : -90.0f);
        // The slide was worked out from absolute angles, so its sign returns here, and only the
        // end on that side needs a clamp.
        marker.y = pitchDegrees < 0.0f ? std::max(-marker.y, -edge) : std::min(marker.y, edge);
        return marker;
    }
    marker.x = absYaw / verticalFovDegrees;
    marker.y = pitchDegrees < 0.0f ? -edge : edge;
    marker.rotation = pitchDegrees < 0.0f ? Ogre::Radian(-yaw.valueRadians()) : Ogre::Radian(Ogre::Degree(180.0f));
    marker.x = yawDegrees >= 0.0f ? std::max(-marker.x, -edge) : std::min(marker.x, edge);
    return marker;
}
