/*
 * Turns the signed yaw and pitch toward a target into an arrow position, a rotation and a text
 * position, without keeping any state. The larger turn picks the edge and its sign the side; the
 * other coordinate moves away from the centre at 0.5 in proportion to the smaller turn.
 */
#include "flight/OffscreenArrow.h"

#include <algorithm>
#include <cmath>

namespace {

const float bandLow = 0.2f;
const float bandHigh = 0.8f;

} // namespace

ArrowPlacement OffscreenArrow::place(float yawDegrees, float pitchDegrees, float horizontalViewDegrees,
                                     float verticalViewDegrees, const Ogre::Vector2& textOffset)
{
    const bool left = yawDegrees >= 0.0f;
    const bool up = pitchDegrees >= 0.0f;
    const float yaw = std::abs(yawDegrees);
    const float pitch = std::abs(pitchDegrees);
    ArrowPlacement placement;
    if (yaw > pitch) {
        placement.arrow.x = left ? bandLow : bandHigh;
        placement.rotationDegrees = left ? 90.0f : -90.0f;
        placement.text.x = left ? placement.arrow.x + textOffset.x : placement.arrow.x - textOffset.x;
        const float y = pitch / verticalViewDegrees;
        // y runs downward here, so an upward turn is subtracted. With a vertical view of 50
        // degrees, pitch 10 gives 0.5 - 0.2 = 0.3, while pitch 20 would give 0.1 and is held at
        // 0.2.
        placement.arrow.y = up ? std::max(0.5f - y, bandLow) : std::min(0.5f + y, bandHigh);
        placement.text.y = up ? placement.arrow.y - textOffset.y : placement.arrow.y + textOffset.y;
        return placement;
    }
    const float x = yaw / horizontalViewDegrees;
    placement.arrow.x = left ? std::max(0.5f - x, bandLow) : std::min(0.5f + x, bandHigh);
    placement.text.x = left ? placement.arrow.x + textOffset.x : placement.arrow.x - textOffset.x;
    placement.arrow.y = up ? bandLow : bandHigh;
    placement.rotationDegrees = up ? 180.0f : 0.0f;
    placement.text.y = placement.arrow.y - textOffset.y;
    return placement;
}
