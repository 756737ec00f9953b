// The edge placement of a marker whose object is out of view.
#include "overworld/scene/OffScreenMarker.h"

#include <gtest/gtest.h>

namespace {

// One placement: the turn towards the object going in, the marker's place and rotation coming out.
// Positive yaw is to the left, positive pitch up.
struct EdgeCase
{
    const char* where;
    float yawDegrees;
    float pitchDegrees;
    float x;
    float y;
    float rotationDegrees;
};

} // namespace

TEST(OffScreenMarkerTest, TheMarkerSitsOnTheEdgeTowardsTheObjectAndPointsAtIt)
{
    const float fov = 60.0f;
    // The axis with the larger turn picks the edge at 0.95; the other is its angle divided by the
    // field of view, so 30 / 60 = 0.5. In the last case -80 / 60 exceeds 1 in size and is held at
    // 0.95.
    const EdgeCase cases[] = {
        {"right", -90, 0, 0.95f, 0, 90},
        {"left", 90, 0, -0.95f, 0, -90},
        {"below", 20, -90, -20.0f / fov, -0.95f, -20},
        {"above", 0, 90, 0, 0.95f, 180},
        {"right and a little up", -90, 30, 0.95f, 0.5f, 90},
        {"equal turns go to the top", 45, 45, -0.75f, 0.95f, 180},
        {"far up and left stays in the square", -80, 200, 0.95f, 0.95f, 180},
    };
    for (const EdgeCase& c : cases) {
        const OffScreenMarker marker =
            OffScreenMarker::place(Ogre::Degree(c.yawDegrees), Ogre::Degree(c.pitchDegrees), fov, fov);
        EXPECT_NEAR(marker.x, c.x, 0.0001f) << c.where;
        EXPECT_NEAR(marker.y, c.y, 0.0001f) << c.where;
        EXPECT_NEAR(marker.rotation.valueDegrees(), c.rotationDegrees, 0.001f) << c.where;
        // Stricter than the tolerance above, which would let 0.95005 pass.
        EXPECT_LE(std::abs(marker.x), 0.95f) << c.where;
        EXPECT_LE(std::abs(marker.y), 0.95f) << c.where;
    }
}
