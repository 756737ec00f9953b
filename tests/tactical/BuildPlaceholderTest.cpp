// The build placeholder on the map: where it starts, how it faces the base, the distance rule by platform
// class, the collision volume's touched and clear states, and placement mode from a click to the cancel.
#include "TacticalFixture.h"

#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "game/ModeInput.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace {

class BuildPlaceholderTest : public TacticalFixture
{
protected:
    // Runs before each test body, so these tests find the controller already in the tactical scene
    // view and none of them has to set the mode itself.
    BuildPlaceholderTest() { tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene)); }

    PlaceholderTacticalObject& placeholder() { return tactical->placeholder(); }
    static const Station_LibraryObject& platform(const std::string& id)
    {
        // The id must name a platform of the loaded library, because the lookup result is
        // dereferenced without a null check.
        return *library().getStation(hashString(id));
    }
    // Takes half of the longest box side as the radius, so a box of 40 x 20 x 100 counts as a
    // sphere of radius 50. The expected gaps below rest on this same measure.
    static float radiusOf(const Ogre::Entity* entity)
    {
        const Ogre::Vector3 size = entity->getBoundingBox().getSize();
        return 0.5f * std::max({size.x, size.y, size.z});
    }
    // Stands the placeholder, no longer facing the base, with its bounds' centre at that distance along +X from
    // the base's bounds' centre.
    void standAt(float centreDistance, const Ship& base)
    {
        // A turn of zero is enough to end the facing, so the move below leaves the orientation as
        // it is. Otherwise the placeholder would swing towards the base and its box centre, which
        // is added unrotated here, would no longer match.
        placeholder().turnBy(0);
        const Ogre::Vector3 baseCentre = base.getPosition() + base.getEntity()->getBoundingBox().getCenter();
        const Ogre::Vector3 ownCentre = placeholder().getEntity()->getBoundingBox().getCenter();
        placeholder().setPosition(baseCentre + Ogre::Vector3(centreDistance, 0, 0) - ownCentre);
        placeholder().onMoved();
    }
};

TEST_F(BuildPlaceholderTest, ItStartsOneAndAHalfBaseDepthsAheadAndFacesTheBaseLevelUntilTurnedByHand)
{
    Ship* base = ship("base", "player", {100, 0, 200});
    placeholder().setUp(platform("defenseStation01"), *base);
    ASSERT_TRUE(placeholder().isPlacing());
    const float depth = base->getEntity()->getBoundingBox().getSize().z;
    // The start lies 1.5 box depths from the base towards negative Z: a depth of 40 would give z =
    // 200 - 60 = 140, with x and y taken over from the base.
    EXPECT_TRUE(placeholder().getPosition().positionEquals(Ogre::Vector3(100, 0, 200 - 1.5f * depth), 0.01f));
    EXPECT_EQ(placeholder().getNode()->getName(), PlaceholderTacticalObject::entityName);
    EXPECT_EQ(placeholder().getPositions(), std::vector<std::string>{"Scaffold"}) << "its hover text";

    placeholder().setPosition({600, 300, -300});
    placeholder().onMoved();
    const Ogre::Vector3 front = placeholder().getOrientation() * Ogre::Vector3::UNIT_Z;
    EXPECT_NEAR(front.y, 0.0f, 1e-4f); // level, though it stands above the base
    // Both heights are set to 0 because the facing is level. The direction is (-500, 0, 500),
    // which normalises to about (-0.707, 0, 0.707).
    Ogre::Vector3 toBase = Ogre::Vector3(100, 0, 200) - Ogre::Vector3(600, 0, -300);
    toBase.normalise();
    EXPECT_TRUE(front.positionEquals(toBase, 1e-3f)) << front;
    EXPECT_TRUE(
        placeholder().getVolume()->getBodyOrientation().equals(placeholder().getOrientation(), Ogre::Degree(0.1f)));

    placeholder().turnBy(0);
    EXPECT_FALSE(placeholder().isFacingBase());
    const Ogre::Quaternion turned = placeholder().getOrientation();
    // This spot lies on the other side of the base, where a placeholder still facing it would need
    // another orientation. The unchanged orientation therefore shows that the turn by hand holds,
    // while the volume still follows the move.
    placeholder().setPosition({-600, 0, 0});
    placeholder().onMoved();
    EXPECT_TRUE(placeholder().getOrientation().equals(turned, Ogre::Degree(0.01f)));
    EXPECT_TRUE(placeholder().getVolume()->getPosition().positionEquals({-600, 0, 0}, 0.01f));
}

TEST_F(BuildPlaceholderTest, ThePlacementIsValidOnlyStrictlyBetween100AndTheClassLimit)
{
    struct Case
    {
        const char* platform; // class: defense 1 (far limit 800), colony 4 (near limit 400)
        float gap;            // bounds to bounds
        bool valid;
    };
    // The gaps probe one unit on either side of the limits 100 and 800, and of 400 for the colony
    // platform, whose lower limit is tested from the inside.
    const Case cases[] = {
        {"defenseStation01", 99.0f, false},  {"defenseStation01", 101.0f, true}, {"defenseStation01", 799.0f, true},
        {"defenseStation01", 801.0f, false}, {"colonyPlatform01", 101.0f, true}, {"colonyPlatform01", 399.0f, true},
        {"colonyPlatform01", 401.0f, false},
    };
    Ship* base = ship("base", "player", {0, 0, 0});
    for (const Case& c : cases) {
        // The same placeholder is set up again for each case, which makes it face the base anew.
        // That is why standAt() ends the facing every time and not just once.
        placeholder().setUp(platform(c.platform), *base);
        // The rule measures from bounds to bounds while standAt() wants the distance of the
        // centres, so both radii are added: a gap of 99 with radii 50 and 20 needs centres 169
        // apart.
        const float radii = radiusOf(base->getEntity()) + radiusOf(placeholder().getEntity());
        standAt(c.gap + radii, *base);
        EXPECT_NEAR(placeholder().getDistance(), c.gap, 0.05f) << c.platform << " " << c.gap;
        EXPECT_EQ(placeholder().isDistanceValid(), c.valid) << c.platform << " " << c.gap;
        EXPECT_EQ(placeholder().status(false)->distanceValid, c.valid);
    }
    // Centre on centre the boxes overlap: the distance is the negative sum of the radii.
    placeholder().setUp(platform("defenseStation01"), *base);
    standAt(0.0f, *base);
    EXPECT_NEAR(placeholder().getDistance(), -(radiusOf(base->getEntity()) + radiusOf(placeholder().getEntity())),
                0.05f);
    EXPECT_LT(placeholder().getDistance(), 0.0f);
    EXPECT_FALSE(placeholder().isDistanceValid());
}

TEST_F(BuildPlaceholderTest, ASolidInTheVolumeMarksItTouchedUntilTheNextUpdate)
{
    Ship* base = ship("base", "player", {0, 0, 0});
    placeholder().setUp(platform("defenseStation01"), *base);
    // At 2000 the distance rule fails, which does not matter here: the spot keeps the base itself
    // out of the volume, so the intruder is what changes the state.
    standAt(2000.0f, *base);
    settle();
    EXPECT_TRUE(placeholder().status(false)->volumeClear);

    ship("intruder", "pirates", placeholder().getPosition());
    settle();
    const PlacementStatus touched = *placeholder().status(false);
    EXPECT_TRUE(touched.hasVolume);
    EXPECT_FALSE(touched.volumeClear);
    EXPECT_TRUE(placeholder().status(true)->paused);

    // The intruder has not moved, yet the update drops the touched mark and no settle() follows to
    // set it again. The status must therefore be read after the physics has run and before the
    // next update.
    placeholder().update(0.1f, Ogre::Matrix4::IDENTITY);
    EXPECT_TRUE(placeholder().status(false)->volumeClear);
    placeholder().reset();
    EXPECT_FALSE(placeholder().status(false).has_value());
}

TEST_F(BuildPlaceholderTest, AClickOnThePlaceholderDragsItAndTheCancelTakesItAway)
{
    Ship* base = ship("base", "player", {0, 0, 0});
    placeholder().setUp(platform("defenseStation01"), *base);
    standAt(600.0f, *base);
    tactical->enter(nullptr, false);
    // The camera has to be in place before screenOf() turns the placeholder's position into a
    // pointer position, or the click would miss it.
    lookDown();
    tactical->update(0.1f);

    pointAt(screenOf(placeholder().getPosition()));
    tactical->executeCommand(TacticalCommand::MouseSelect);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Placement);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Move);
    EXPECT_EQ(tactical->selection().master(), &placeholder());

    const Ogre::Vector3 before = placeholder().getPosition();
    PointerMotion motion;
    motion.relativeX = 50.0f;
    tactical->mouseMoved(motion);
    const Ogre::Vector3 moved = placeholder().getPosition() - before;
    EXPECT_GT(moved.x, 0.0f); // to the right of a camera looking down with north up
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);

    // Releasing ends the drag alone: the placeholder stays selected and is still being placed. The
    // cancel below is what ends the placing and empties the selection.
    tactical->releasePlaceholder();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->selection().master(), &placeholder());

    tactical->cancelPlacementToMain();
    EXPECT_FALSE(placeholder().isPlacing());
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_EQ(host->lastCue(), "goToPoint00");
}

} // namespace
