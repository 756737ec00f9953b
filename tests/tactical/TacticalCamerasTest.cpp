// The tactical mode's two map cameras and the options they take.
#include "TacticalFixture.h"

namespace {

using TacticalCamerasTest = TacticalFixture;

// The options screen changes the field of view while the player is in space: both map cameras, the tactical
// scene's and the ship scene's, take the new one at once (half the field of view over the aspect ratio,
// vertically), whichever of them is shown.
TEST_F(TacticalCamerasTest, AChangedFieldOfViewReachesBothMapCameras)
{
    environment.fieldOfView = 90.0f;
    tactical->resetCameras();
    const float expected = 90.0f / 2.0f / environment.aspect;
    for (int viewMode : {0, 1}) {
        SCOPED_TRACE(viewMode);
        tactical->setViewMode(viewMode);
        EXPECT_FLOAT_EQ(tactical->getCurrentCamera()->getFOVy().valueDegrees(), expected);
    }
}

} // namespace
