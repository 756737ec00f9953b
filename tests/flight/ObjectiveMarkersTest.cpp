#include <gtest/gtest.h>

#include <OGRE/OgreBillboardSet.h>

#include "flight/ObjectiveMarkers.h"
#include "support/HeadlessOgre.h"

namespace {

struct EdgeCase
{
    const char* name;
    float yaw;
    float pitch;
    float x;
    float y;
    float rotation;
};

// A view 80 degrees wide and 50 high: the side edges take the pitch over the width, the top and bottom
// edges the yaw over the height, and no mark leaves the band -0.95 to 0.95.
TEST(ObjectiveEdgeMarks, SitOnTheEdgeTowardTheObject)
{
    const EdgeCase cases[] = {
        {"left and a little up", 60, 10, -0.95f, 0.125f, -90},
        {"right and a little down", -60, -10, 0.95f, -0.125f, 90},
        {"far up on the left side", 170, 100, -0.95f, 0.95f, -90},
        {"far down on the right side", -170, -100, 0.95f, -0.95f, 90},
        {"above, a little left", 10, 40, -0.2f, 0.95f, 180},
        {"below, to the right", -20, -60, 0.4f, -0.95f, 0},
        {"below, far right", -80, -90, 0.95f, -0.95f, 0},
        {"below, far left", 80, -90, -0.95f, -0.95f, 0},
        {"straight up", 0, 90, 0.0f, 0.95f, 180},
    };
    for (const EdgeCase& edge : cases) {
        const EdgePlacement placement = ObjectiveMarkers::placeOnEdge(edge.yaw, edge.pitch, 80, 50);
        EXPECT_NEAR(placement.position.x, edge.x, 1e-5f) << edge.name;
        EXPECT_NEAR(placement.position.y, edge.y, 1e-5f) << edge.name;
        EXPECT_EQ(placement.rotationDegrees, edge.rotation) << edge.name;
    }
}

// The sets by objective type: the go-to and escort kinds use the set named yellow, drawn in green, and the
// capture kind the set named green, drawn in yellow.
TEST(ObjectiveMarkSets, FollowTheObjectiveType)
{
    HeadlessOgre engine;
    ObjectiveMarkers markers(engine.sceneManager(), 1.6f);
    const std::pair<int, const char*> cases[] = {
        {0, "Objective Marker BBSet Red"},     {2, "Objective Marker BBSet Red"},
        {16, "Objective Marker BBSet Red"},    {22, "Objective Marker BBSet Red"},
        {3, "Objective Marker BBSet Yellow"},  {26, "Objective Marker BBSet Yellow"},
        {11, "Objective Marker BBSet Yellow"}, {10, "Objective Marker BBSet Green"},
        {7, "Objective Marker BBSet Grey"},    {27, "Objective Marker BBSet Grey"},
        {30, "Objective Marker BBSet Grey"},
    };
    for (const auto& [type, setName] : cases) {
        Ogre::BillboardSet* set = markers.setForObjective(type);
        ASSERT_NE(set, nullptr) << type;
        EXPECT_EQ(set->getName(), setName) << type;
    }
    EXPECT_EQ(markers.setForObjective(28), nullptr) << "no objective, no set";
    Ogre::BillboardSet* red = markers.setForObjective(0);
    EXPECT_FLOAT_EQ(red->getDefaultHeight(), 0.08f * 1.6f);
    EXPECT_EQ(red->getRenderQueueGroup(), 95);
}

} // namespace
