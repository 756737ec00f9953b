// The reference grid: the tactical grid's lines where the map needs them, a grid that follows a moving node
// keeping every line at a fixed world position, the height rules and the show and hide switches.
#include "view/TacticalGrid.h"
#include "support/HeadlessOgre.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

class TacticalGridTest : public ::testing::Test
{
protected:
    TacticalGridTest()
    {
        for (const char* name : {"TacticalGrid/Major", "TacticalGrid/Minor", "TacticalGrid/Origin"}) {
            if (!Ogre::MaterialManager::getSingleton().resourceExists(name))
                Ogre::MaterialManager::getSingleton().create(name, "General");
        }
    }

    // The tactical map's grid, laid out.
    std::unique_ptr<TacticalGrid> tacticalGrid()
    {
        auto grid = std::make_unique<TacticalGrid>(scene, nullptr, 20000, 10, 10, 1000, 100, 0);
        grid->addFarEdgeLines();
        grid->recentre();
        return grid;
    }

    // World coordinates, along the axis the strips step along, of every line of the strips' line objects.
    static std::multiset<int> linePositions(const std::vector<TacticalGrid::GridStrip>& strips, bool column, bool major)
    {
        std::multiset<int> positions;
        for (const TacticalGrid::GridStrip& strip : strips) {
            const Ogre::ManualObject* lines = major ? strip.majorLines : strip.minorLines;
            const Ogre::Vector3 at = strip.node->_getDerivedPosition();
            // One section per line, evenly spaced: the object's bounds give the first and the last line.
            const Ogre::AxisAlignedBox& box = lines->getBoundingBox();
            if (lines->getSections().size() == 0)
                continue;
            const float low = column ? box.getMinimum().x : box.getMinimum().z;
            const float high = column ? box.getMaximum().x : box.getMaximum().z;
            const unsigned count = lines->getSections().size();
            const float step = count > 1 ? (high - low) / static_cast<float>(count - 1) : 0.0f;
            const float base = column ? at.x : at.z;
            for (unsigned i = 0; i < count; ++i)
                positions.insert(static_cast<int>(std::lround(base + low + step * static_cast<float>(i))));
        }
        return positions;
    }

    HeadlessOgre engine;
    Ogre::SceneManager* scene = engine.sceneManager();
};

std::multiset<int> every(int from, int to, int step, int skipEvery = 0)
{
    std::multiset<int> values;
    for (int v = from; v <= to; v += step) {
        if (skipEvery && v % skipEvery == 0)
            continue;
        values.insert(v);
    }
    return values;
}

TEST_F(TacticalGridTest, TacticalGridHasMajorLinesEvery2000AndMinorLinesEvery200OnThePlaneBelow)
{
    auto grid = tacticalGrid();
    ASSERT_EQ(grid->getColumnStrips().size(), 20u);
    ASSERT_EQ(grid->getRowStrips().size(), 20u);
    for (bool column : {true, false}) {
        const auto& strips = column ? grid->getColumnStrips() : grid->getRowStrips();
        EXPECT_EQ(linePositions(strips, column, true), every(-20000, 20000, 2000)) << column;
        EXPECT_EQ(linePositions(strips, column, false), every(-19800, 19800, 200, 2000)) << column;
        for (const TacticalGrid::GridStrip& strip : strips) {
            EXPECT_FLOAT_EQ(strip.node->_getDerivedPosition().y, -1000);
            const Ogre::AxisAlignedBox& box = strip.majorLines->getBoundingBox();
            const float length = column ? box.getSize().z : box.getSize().x;
            EXPECT_FLOAT_EQ(length, 40000);
            EXPECT_EQ(strip.majorLines->getQueryFlags(), 2u);
            EXPECT_EQ(strip.minorLines->getQueryFlags(), 2u);
        }
    }
}

TEST_F(TacticalGridTest, OnlyTheLinesThroughTheOriginUseTheOriginMaterial)
{
    auto grid = tacticalGrid();
    for (bool column : {true, false}) {
        const auto& strips = column ? grid->getColumnStrips() : grid->getRowStrips();
        for (const TacticalGrid::GridStrip& strip : strips) {
            const float at = column ? strip.node->getPosition().x : strip.node->getPosition().z;
            const std::string expected = at == 0 ? "TacticalGrid/Origin" : "TacticalGrid/Major";
            EXPECT_EQ(strip.majorLines->getSections()[0]->getMaterialName(), expected) << at;
            for (unsigned i = 0; i < strip.minorLines->getSections().size(); ++i)
                EXPECT_EQ(strip.minorLines->getSections()[i]->getMaterialName(), "TacticalGrid/Minor");
        }
    }
}

TEST_F(TacticalGridTest, OneMinorStepGivesStripsWithoutMinorLines)
{
    TacticalGrid grid(scene, nullptr, 1000, 2, 1, 10, 0, 0);
    for (const TacticalGrid::GridStrip& strip : grid.getColumnStrips())
        EXPECT_EQ(strip.minorLines->getSections().size(), 0u);
}

TEST_F(TacticalGridTest, AGridWithoutAFollowedNodeStaysOnTheOrigin)
{
    auto grid = tacticalGrid();
    const auto before = linePositions(grid->getColumnStrips(), true, true);
    grid->update(0.5f);
    grid->recentre();
    EXPECT_EQ(linePositions(grid->getColumnStrips(), true, true), before);
}

TEST_F(TacticalGridTest, AFollowingGridKeepsEveryLineInPlaceAndRecyclesStripsAtTheFarEnd)
{
    Ogre::SceneNode* ship = scene->getRootSceneNode()->createChildSceneNode();
    TacticalGrid grid(scene, ship, 1000, 5, 4, 10, 0, 2); // major spacing 200, minor 50
    grid.recentre();
    const std::multiset<int> start = linePositions(grid.getColumnStrips(), true, false);
    // 60 steps of 170 along +x and -z: well over the grid's extent, less than a major spacing each.
    for (int step = 1; step <= 60; ++step) {
        ship->setPosition(170.0f * static_cast<float>(step), 5.0f * static_cast<float>(step),
                          -170.0f * static_cast<float>(step));
        grid.update(0.1f);
        const Ogre::Vector3 at = ship->_getDerivedPosition();
        for (bool column : {true, false}) {
            const auto& strips = column ? grid.getColumnStrips() : grid.getRowStrips();
            std::set<int> places;
            for (const TacticalGrid::GridStrip& strip : strips) {
                const Ogre::Vector3 p = strip.node->_getDerivedPosition();
                const float along = column ? p.x : p.z;
                const float target = column ? at.x : at.z;
                // On the fixed lattice of major lines, within the extent around the ship.
                EXPECT_EQ(std::lround(along) % 200, 0) << step;
                EXPECT_LE(std::abs(along - target), 1000.0f + 200.0f) << step;
                EXPECT_LE(std::abs(strip.offset), 1000.0f) << step;
                EXPECT_FLOAT_EQ(p.y, at.y - 10) << step;
                places.insert(static_cast<int>(std::lround(along)));
            }
            EXPECT_EQ(places.size(), 10u) << "every strip in a place of its own, step " << step;
        }
    }
    EXPECT_NE(linePositions(grid.getColumnStrips(), true, false), start) << "the strips were recycled";
}

TEST_F(TacticalGridTest, TheBandHeightMovesTheGridOnlyWhenTheTargetLeavesTheBand)
{
    struct Case
    {
        const char* what;
        float planeGap; // target height above the plane before the move
        float rise;
        float expectedGap; // after the move
    };
    const Case cases[] = {
        {"a small rise stays in the band", 500, 50, 550},
        {"rising past the far distance pulls the grid up", 500, 600, 1000},
        {"sinking under the near distance pushes it down", 500, -450, 100},
    };
    for (const Case& c : cases) {
        Ogre::SceneNode* target = scene->getRootSceneNode()->createChildSceneNode();
        TacticalGrid grid(scene, target, 1000, 2, 2, 1000, 100, 1);
        // Lay the plane planeGap under the target: first far below, then let the band rule pull it up.
        target->setPosition(0, 0, 0);
        grid.recentre(); // fresh strips sit at 0: the gap 0 is under the near distance, the plane goes to -100
        target->setPosition(0, c.planeGap - 100, 0);
        grid.recentre(); // gap planeGap: inside the band, the plane stays at -100
        target->setPosition(0, c.planeGap - 100 + c.rise, 0);
        grid.update(0.1f);
        const float plane = grid.getColumnStrips().front().node->_getDerivedPosition().y;
        EXPECT_FLOAT_EQ(target->getPosition().y - plane, c.expectedGap) << c.what;
    }
}

TEST_F(TacticalGridTest, ShowOnADisabledGridChangesOnlyTheFlagAndHideAlwaysHides)
{
    auto grid = tacticalGrid();
    grid->setEnabled(false);
    grid->hide();
    EXPECT_FALSE(grid->getColumnStrips().front().node->getAttachedObject(0)->isVisible());
    grid->show();
    EXPECT_FALSE(grid->getColumnStrips().front().node->getAttachedObject(0)->isVisible());
    grid->setEnabled(true);
    grid->show();
    EXPECT_TRUE(grid->getColumnStrips().front().node->getAttachedObject(0)->isVisible());
    EXPECT_TRUE(grid->isVisible());
}

} // namespace
