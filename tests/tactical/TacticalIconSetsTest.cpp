// The icon sets: which set every ship class, objective type and selection gets, one set per kind made on
// first request in the scene current then, and the screen-space set-up that keeps icons square and unpicked.
#include "tactical/TacticalIconSets.h"
#include "data/Faction.h"
#include "support/CombatWorld.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Two halves are tested here: static lookups that turn a ship class, objective type or selection
// into an icon with its style, and the billboard sets made from those styles. The lookup tests
// need no scene and compare set names and materials as text. The scene tests work with two scene
// managers, so that they can tell in which one a set was made. They go through find, get and
// reset, and the reset has to come before the scenes are destroyed.
std::string setName(TacticalIcon icon)
{
    return TacticalIconSets::styleOf(icon).setName;
}

TEST(TacticalIconSetsTest, EveryShipClassHasItsSetAndCodesOutsideTheClassesGetTheFighterDrone)
{
    // Codes 0 to 15 each have a row of their own; 16, 19 and -1 lie outside and get the same icon
    // as code 1. Codes 7 and 9 share a material but not a set name, which is why both columns are
    // compared.
    const struct
    {
        int shipClass;
        const char* set;
        const char* material;
    } cases[] = {
        {0, "Tac OreDrone Marker BBSet", "Tactical/OreDrone"},
        {1, "Tac FighterDrone Marker BBSet", "Tactical/FighterDrone"},
        {2, "Tac Fighter Marker BBSet", "Tactical/Fighter"},
        {3, "Tac Gun Ship Marker BBSet", "Tactical/GunShip"},
        {4, "Tac Corvette Marker BBSet", "Tactical/Corvette"},
        {5, "Tac Repair Marker BBSet", "Tactical/Repair"},
        {6, "Tac Mining Marker BBSet", "Tactical/Mining"},
        {7, "Tac Shuttle Marker BBSet", "Tactical/Marine"},
        {8, "Tac Frigate Marker BBSet", "Tactical/Frigate"},
        {9, "Tac Marine Marker BBSet", "Tactical/Marine"},
        {10, "Tac Transport Marker BBSet", "Tactical/Transport"},
        {11, "Tac Tug Marker BBSet", "Tactical/Tug"},
        {12, "Tac Destroyer Marker BBSet", "Tactical/Destroyer"},
        {13, "Tac Cruiser Marker BBSet", "Tactical/Cruiser"},
        {14, "Tac Carrier Marker BBSet", "Tactical/Carrier"},
        {15, "Tac Dread Marker BBSet", "Tactical/Dread"},
        {16, "Tac FighterDrone Marker BBSet", "Tactical/FighterDrone"},
        {19, "Tac FighterDrone Marker BBSet", "Tactical/FighterDrone"},
        {-1, "Tac FighterDrone Marker BBSet", "Tactical/FighterDrone"},
    };
    for (const auto& c : cases) {
        const TacticalIcon icon = TacticalIconSets::iconForShipClass(c.shipClass);
        EXPECT_EQ(setName(icon), c.set) << c.shipClass;
        // Wrapped in a string so that the characters are compared; two plain char pointers would
        // be compared by address.
        EXPECT_EQ(std::string(TacticalIconSets::styleOf(icon).material), c.material) << c.shipClass;
        EXPECT_FLOAT_EQ(TacticalIconSets::styleOf(icon).size, 0.04f) << c.shipClass;
    }
}

TEST(TacticalIconSetsTest, ObjectiveMarkersTakeTheColourOfTheirObjectiveType)
{
    const struct
    {
        TacticalIcon colour;
        std::vector<int> types;
    } cases[] = {
        {TacticalIcon::ObjectiveRed, {0, 1, 2, 16, 18, 22}},
        {TacticalIcon::ObjectiveGreen, {3, 4, 5, 6, 11, 15}},
        {TacticalIcon::ObjectiveYellow, {10}},
        {TacticalIcon::ObjectiveGrey, {7, 8, 9, 12, 13, 14, 17, 19, 20, 21, 23, 27, 28, -1}},
    };
    for (const auto& c : cases) {
        for (int type : c.types)
            EXPECT_EQ(setName(TacticalIconSets::iconForObjectiveType(type)), setName(c.colour)) << type;
    }
    // The loop only compares one lookup with another, so one name is also checked against its
    // literal text.
    EXPECT_EQ(setName(TacticalIcon::ObjectiveGrey), "Tac Objective Marker BBSet Grey");
    // Twice the 0.04 of the ship icons.
    EXPECT_FLOAT_EQ(TacticalIconSets::styleOf(TacticalIcon::ObjectiveRed).size, 0.08f);
}

TEST(TacticalIconSetsTest, SelectionMarkersFollowTheRelationOnlyInTheShipSceneView)
{
    // Friendly and Hostile stand under both modes, so a different set for the same relation can
    // only come from the mode.
    const struct
    {
        TacticalViewMode mode;
        FactionRelation relation;
        const char* set;
    } cases[] = {
        {TacticalViewMode::TacticalScene, FactionRelation::Friendly, "Tac Neutral Marker BBSet"},
        {TacticalViewMode::TacticalScene, FactionRelation::Hostile, "Tac Neutral Marker BBSet"},
        {TacticalViewMode::ShipScene, FactionRelation::Friendly, "Tac Friendly Marker BBSet"},
        {TacticalViewMode::ShipScene, FactionRelation::Hostile, "Tac Enemy Marker BBSet"},
        {TacticalViewMode::ShipScene, FactionRelation::Neutral, "Tac Neutral Marker BBSet"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setName(TacticalIconSets::selectionIcon(c.mode, c.relation)), c.set);
}

class IconSetsSceneTest : public ::testing::Test
{
protected:
    IconSetsSceneTest()
        : first(Ogre::Root::getSingleton().createSceneManager()),
          second(Ogre::Root::getSingleton().createSceneManager())
    {
        // The material manager outlives a single test, and creating a resource under a name
        // already in use throws, so the material is made only if it is not there yet.
        if (!Ogre::MaterialManager::getSingleton().resourceExists("Tactical/Cruiser"))
            Ogre::MaterialManager::getSingleton().create("Tactical/Cruiser", "General");
    }
    ~IconSetsSceneTest() override
    {
        // The billboard sets live in the scene managers, so they must go first. Left to the
        // member's own destructor, the clean-up would run after this body, when both scenes are
        // already destroyed.
        sets.reset();
        Ogre::Root::getSingleton().destroySceneManager(first);
        Ogre::Root::getSingleton().destroySceneManager(second);
    }

    Ogre::SceneManager* first;
    Ogre::SceneManager* second;
    // The aspect ratio, width over height, by which the sets stretch their icons' height.
    TacticalIconSets sets{16.0f / 9.0f};
};

TEST_F(IconSetsSceneTest, ASetIsMadeOnceInTheSceneCurrentAtItsFirstRequestAndAgainAfterAReset)
{
    // find only looks: it gives null until get has made the set.
    EXPECT_EQ(sets.find(TacticalIcon::Fighter), nullptr);
    Ogre::BillboardSet* made = sets.get(TacticalIcon::Fighter, first);
    // The second scene is passed but has no effect, because the set already exists in the first.
    EXPECT_EQ(sets.get(TacticalIcon::Fighter, second), made) << "handed out again, wherever it is asked from";
    EXPECT_TRUE(first->hasBillboardSet("Tac Fighter Marker BBSet"));
    EXPECT_FALSE(second->hasBillboardSet("Tac Fighter Marker BBSet"));
    // Shuttles and capture ships: one picture, two sets.
    EXPECT_NE(sets.get(TacticalIcon::Shuttle, first), sets.get(TacticalIcon::Marine, first));

    sets.reset();
    EXPECT_FALSE(first->hasBillboardSet("Tac Fighter Marker BBSet"));
    EXPECT_EQ(sets.find(TacticalIcon::Fighter), nullptr);
    // After the reset this counts as a first request again, so now the second scene receives the
    // set.
    sets.get(TacticalIcon::Fighter, second);
    EXPECT_TRUE(second->hasBillboardSet("Tac Fighter Marker BBSet"));
}

TEST_F(IconSetsSceneTest, SetsAreSquareOnScreenNeverPickedAndDrawnOverTheScene)
{
    Ogre::BillboardSet* set = sets.get(TacticalIcon::Cruiser, first);
    EXPECT_FLOAT_EQ(set->getDefaultWidth(), 0.04f);
    // On a 16 by 9 screen, 0.04 of the width is 0.64 units, and the height of about 0.0711 times 9
    // is 0.64 as well, so the icon comes out square.
    EXPECT_FLOAT_EQ(set->getDefaultHeight(), 0.04f * 16.0f / 9.0f);
    EXPECT_EQ(set->getQueryFlags(), 2u);
    // Ogre draws its queue groups in ascending order and puts objects into group 50 by default, so
    // group 95 comes after the ordinary scene.
    EXPECT_EQ(set->getRenderQueueGroup(), 95);
    EXPECT_TRUE(set->isAttached());
    // Only bit 8 has to be set; the other visibility bits are left open.
    EXPECT_NE(set->getVisibilityFlags() & (1u << 8), 0u);
    EXPECT_EQ(set->getMaterialName(), "Tactical/Cruiser");
}

} // namespace
