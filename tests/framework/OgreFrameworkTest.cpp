/*
 * Checks a newly built OgreFramework: its starting values, and the pool of names that
 * takeToonEdgeRttName draws from and returnToonEdgeRttName refills. Each test makes its own local
 * instance, so names taken in one do not affect another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/OgreFramework.h"

namespace {

TEST(OgreFramework, StartsWithTheDefaultFieldOfViewAndNoJoystick)
{
    OgreFramework framework;
    EXPECT_EQ(OgreFramework::getSingletonPtr(), &framework);
    EXPECT_FLOAT_EQ(framework.getFov(), 120.0f);
    EXPECT_FLOAT_EQ(framework.getHalfFovOverAspect(), 0.0f);
    EXPECT_FALSE(framework.hasJoysticks());
    EXPECT_EQ(framework.getDefaultJoystick(), nullptr);
    // With no joystick present the setter has no effect: the dead zone still reads 0, not 0.1.
    framework.setJoystickDeadZone(0.1f);
    EXPECT_FLOAT_EQ(framework.getJoystickDeadZone(), 0.0f);
}

TEST(OgreFramework, EdgeEffectNamesStayUniqueWhenThePoolRunsDry)
{
    OgreFramework framework;
    std::vector<std::string> taken;
    for (int i = 0; i < 11; ++i)
        taken.push_back(framework.takeToonEdgeRttName());
    EXPECT_EQ(taken.front(), "ToonEdgeForRtt1");
    EXPECT_EQ(taken[8], "ToonEdgeForRtt9");
    EXPECT_EQ(std::set<std::string>(taken.begin(), taken.end()).size(), taken.size());

    // A name returned twice joins the pool once; returned names are handed out again.
    framework.returnToonEdgeRttName("ToonEdgeForRtt3");
    framework.returnToonEdgeRttName("ToonEdgeForRtt3");
    framework.returnToonEdgeRttName(taken.back());
    EXPECT_EQ(framework.takeToonEdgeRttName(), "ToonEdgeForRtt3");
    EXPECT_EQ(framework.takeToonEdgeRttName(), taken.back());
    // Both returned names are out again, so this has to be a name that none of the eleven takes
    // above produced.
    const std::string fresh = framework.takeToonEdgeRttName();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), fresh), 0);
}

} // namespace
