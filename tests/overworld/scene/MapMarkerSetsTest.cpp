/*
 * Checks how map object kinds, ship classes and mission types are turned into shared billboard
 * sets. A set is made at its first request and handed out again after that, and the tests
 * recognise it by its name in the scene manager. Several kinds or types can end at one set, so the
 * tables below pair each code with the expected name. The sets belong to the MapMarkerSets object
 * and leave the scene with it.
 */
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include "overworld/scene/MapMarkerSets.h"
#include "support/HeadlessOgre.h"

namespace {

class MapMarkerSetsTest : public ::testing::Test
{
protected:
    HeadlessOgre ogre;
    // Declared after ogre, so the sets are destroyed while their scene manager still exists. The
    // 1.6 is the factor between a marker's width and its height.
    MapMarkerSets markers{ogre.sceneManager(), 1.6f, nullptr};
};

TEST_F(MapMarkerSetsTest, ASetIsMadeOnceFlatOnScreenAndSquare)
{
    Ogre::BillboardSet* set = markers.getKindMarkerSet(MapObjectKind::Base);
    EXPECT_EQ(markers.getKindMarkerSet(MapObjectKind::Base), set);
    EXPECT_EQ(set->getName(), "Overworld Base Marker BBSet");
    EXPECT_FLOAT_EQ(set->getDefaultWidth(), 0.04f);
    // Sizes are fractions of the screen: 0.04 wide and 0.064 high look square on a window 1.6
    // times as wide as it is high.
    EXPECT_FLOAT_EQ(set->getDefaultHeight(), 0.04f * 1.6f);
    EXPECT_EQ(set->getBillboardType(), Ogre::BBT_PERPENDICULAR_COMMON);
    EXPECT_TRUE(set->isAttached());
    // Tests this one bit only; other visibility bits may be set as well.
    EXPECT_NE(set->getVisibilityFlags() & 8u, 0u);
    EXPECT_TRUE(set->getUseIdentityProjection());
    EXPECT_EQ(markers.getSelectionMarkerSet()->getName(), "Basic Selection Marker BBSet");
    EXPECT_FLOAT_EQ(markers.getSelectionMarkerSet()->getDefaultWidth(), 0.05f);
}

TEST_F(MapMarkerSetsTest, KindsGoToTheirGroupSets)
{
    const std::pair<MapObjectKind, const char*> cases[] = {
        {MapObjectKind::Gate, "Overworld Other Marker BBSet"},
        {MapObjectKind::AsteroidField, "Overworld Other Marker BBSet"},
        {MapObjectKind::DebrisField, "Overworld Other Marker BBSet"},
        {MapObjectKind::Platform, "Overworld Platform Marker BBSet"},
        {MapObjectKind::Asteroid, "Overworld Small Other Marker BBSet"},
        {MapObjectKind::CargoPod, "Overworld Small Other Marker BBSet"},
        {MapObjectKind::Sun, "Overworld Small Other Marker BBSet"},
    };
    // The kind is cast to a number because a scoped enum cannot be streamed into the failure
    // message.
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(markers.getKindMarkerSet(kind)->getName(), name) << static_cast<int>(kind);
}

TEST_F(MapMarkerSetsTest, ShipClassesAndOutOfTableCodes)
{
    // 16 and -1 lie just outside the table on either side and fall back to the set of class 1, the
    // fighter drone.
    const std::pair<int, const char*> cases[] = {
        {0, "Overworld OreDrone Marker BBSet"},      {1, "Overworld FighterDrone Marker BBSet"},
        {5, "Overworld Repair Marker BBSet"},        {7, "Overworld Shuttle Marker BBSet"},
        {9, "Overworld Marine Marker BBSet"},        {11, "Overworld Tug Marker BBSet"},
        {15, "Overworld Dread Marker BBSet"},        {16, "Overworld FighterDrone Marker BBSet"},
        {-1, "Overworld FighterDrone Marker BBSet"},
    };
    for (const auto& [shipClass, name] : cases)
        EXPECT_EQ(markers.getShipClassMarkerSet(shipClass)->getName(), name) << shipClass;
    EXPECT_EQ(markers.createPlayerMarker()->getName(), "Overworld Player Ship Marker BBSet");
}

TEST_F(MapMarkerSetsTest, ObjectiveColoursByMissionType)
{
    // A sample of the types, not the full range: 6 or 14, for example, are not covered.
    const std::pair<int, const char*> cases[] = {
        {2, "Yellow"}, {3, "Red"},     {4, "Red"},    {5, "Green"},  {7, "Green"},   {8, "Yellow"},
        {13, "Red"},   {15, "Yellow"}, {17, "Red"},   {18, "Red"},   {19, "Yellow"}, {23, "Red"},
        {26, "Red"},   {27, "Yellow"}, {28, "Green"}, {31, "Green"}, {32, "Yellow"}, {40, "Yellow"},
    };
    for (const auto& [type, colour] : cases)
        EXPECT_EQ(markers.getObjectiveMarkerSet(type)->getName(), std::string("Tac Objective Marker BBSet ") + colour)
            << type;
}

TEST_F(MapMarkerSetsTest, DestroyedWithTheOwner)
{
    {
        // Uses an owner of its own in an inner block, so that it is gone before the checks while
        // the scene lives on. The fixture's markers have made no sets in this test, so the names
        // do not clash.
        MapMarkerSets owned(ogre.sceneManager(), 1.0f, nullptr);
        owned.getMarkerSet(MarkerSlot::Tug);
        owned.getMarkerSet(MarkerSlot::Base);
    }
    EXPECT_FALSE(ogre.sceneManager()->hasBillboardSet("Overworld Tug Marker BBSet"));
    EXPECT_FALSE(ogre.sceneManager()->hasBillboardSet("Overworld Base Marker BBSet"));
}

} // namespace
