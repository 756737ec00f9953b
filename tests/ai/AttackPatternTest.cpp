// Where the flank patterns place the ship: the flank point's distance by the ship's own distance to the
// target, its side and height, the way there, and the repair ship's variant that keeps its point within reach of
// its beam.

#include "AITestSupport.h"
#include "ai/FlankPatternNode.h"
#include "ai/FlankRepairPatternNode.h"
#include "ai/RipostePatternNode.h"
#include "ai/TailPatternHoldBehindNode.h"
#include "ai/TailPatternNode.h"
#include "ships/ShipWeapons.h"

#include <cmath>

namespace {

class AttackPatternTest : public AIWorld
{
protected:
    AttackPatternTest() { target = aiShip("hornet", "Target", "player"); }

    // Puts the gun ship that many weapon ranges from the target, ahead of it on the right and level with it.
    void placeShooter(float ranges)
    {
        shooter->setPosition(Ogre::Vector3(0.6f, 0, -0.8f) * ranges * shooter->weapons().getWeaponRange());
    }

    Ship* target = nullptr;
    Ship* shooter = armed("fighter", "Shooter", "pirates");
};

// The fighter's flank: q is the ship's distance held between half a weapon range and one, over 1.5; the point
// lies on the ship's side in x and z (plus up to the target's size there) and below a level ship.
TEST_F(AttackPatternTest, TheFlankPointKeepsTheShipsSideAtItsDistanceWithinBounds)
{
    const Ogre::Vector3 size = target->getSize();
    const struct
    {
        float distanceInRanges;
        float qInRanges;
    } cases[] = {{0.2f, 0.5f / 1.5f}, {0.75f, 0.75f / 1.5f}, {3, 1 / 1.5f}};
    for (const auto& c : cases) {
        const float range = shooter->weapons().getWeaponRange();
        ASSERT_GT(range, 0);
        placeShooter(c.distanceInRanges);
        const float q = c.qInRanges * range;
        FlankPatternNode flank(world.get(), shooter, target);
        for (int draw = 0; draw < 20; ++draw) {
            flank.computeFlankPosition();
            const Ogre::Vector3 point = flank.getFlankPosition();
            EXPECT_GE(point.x, q - size.x) << c.distanceInRanges;
            EXPECT_LE(point.x, q + size.x) << c.distanceInRanges;
            EXPECT_LE(point.z, -q + size.z) << c.distanceInRanges;
            EXPECT_GE(point.z, -q - size.z) << c.distanceInRanges;
            EXPECT_LE(point.y, 0) << "a level ship counts as above and flanks from below";
        }
    }
}

TEST_F(AttackPatternTest, ARepairFlankClosesWithinItsFartherBound)
{
    const float range = shooter->weapons().getWeaponRange();
    const float minExtent = target->getMinExtent();
    for (float distanceInRanges : {0.1f, 0.7f, 5.0f}) {
        placeShooter(distanceInRanges);
        FlankRepairPatternNode flank(world.get(), shooter, target);
        EXPECT_FLOAT_EQ(flank.getMaxDistance(), 0.85f * range + minExtent);
        EXPECT_FLOAT_EQ(flank.getMinDistance(), 0.6f * range + minExtent);
        EXPECT_FLOAT_EQ(flank.getTimeLimit(), 15);
        for (int draw = 0; draw < 20; ++draw) {
            flank.computeFlankPosition();
            const Ogre::Vector3 point = flank.getFlankPosition();
            EXPECT_LE(FlankRepairPatternNode::manhattanLength(point), flank.getMaxDistance()) << distanceInRanges;
            EXPECT_GT(point.x, 0) << "still on the ship's side";
            EXPECT_LT(point.z, 0) << "still on the ship's side";
            EXPECT_FLOAT_EQ(flank.getCloseInTimer(), 0.33f * 15);
        }
    }
}

// On the way to its point a flank burns the afterburner while facing it; the fighter's flank cuts a way that
// takes too long short, the repair flank waits for its point however long it takes.
TEST_F(AttackPatternTest, TheWayToTheFlankPointBurnsTheAfterburnerAndOnlyTheFighterGivesUpOnIt)
{
    const struct
    {
        const char* label;
        bool repair;
        bool givesUp;
    } cases[] = {{"flank", false, true}, {"repair flank", true, false}};
    for (const auto& c : cases) {
        placeShooter(1);
        std::unique_ptr<FlankPatternNode> flank =
            c.repair ? std::make_unique<FlankRepairPatternNode>(world.get(), shooter, target)
                     : std::make_unique<FlankPatternNode>(world.get(), shooter, target);
        flank->update(frameTime); // within reach
        flank->update(frameTime); // the point is drawn
        ASSERT_EQ(flank->getStage(), 2) << c.label;
        // Far off on its side, facing the point: the ship stays there (no world steps).
        const Ogre::Vector3 point = flank->getFlankPosition();
        shooter->setPosition(point * 8);
        shooter->setOrientation(Ogre::Vector3::NEGATIVE_UNIT_Z.getRotationTo(point - shooter->getPosition()));
        const int burnsBefore = controls(shooter).afterburns;
        flank->update(frameTime);
        EXPECT_GT(controls(shooter).afterburns, burnsBefore) << c.label;
        for (int frame = 0; frame < 60 * 60 && flank->getStage() == 2; ++frame)
            flank->update(frameTime);
        EXPECT_EQ(flank->getStage() == 3, c.givesUp) << c.label;
    }
}

TEST_F(AttackPatternTest, TheRepairBoundCutsItsRunningSumToWholeNumbers)
{
    const struct
    {
        Ogre::Vector3 point;
        int length;
    } cases[] = {
        {Ogre::Vector3(0.6f, 0.6f, 0.6f), 0},
        {Ogre::Vector3(1.5f, -1.5f, 1.5f), 3},
        {Ogre::Vector3(-10.9f, 0, -0.2f), 10},
        {Ogre::Vector3(100, 20.5f, 3.75f), 123},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlankRepairPatternNode::manhattanLength(c.point), c.length) << c.point;
}

// The seeded draws of a placement come in the order the manoeuvre names them: the flank's height takes its
// draw over the ship's own size before the one over the target's height; the tail's point behind takes its
// sideways spread before its height spread.
TEST_F(AttackPatternTest, PlacementsDrawTheirRandomValuesInTheirOwnOrder)
{
    placeShooter(0.75f);
    const int heightOverShip = static_cast<int>(shooter->getMaxExtent() * 1.75f);
    const int heightOverTarget = static_cast<int>(target->getSize().y);
    ASSERT_NE(heightOverShip, heightOverTarget) << "the fixture must tell the two draws apart";
    FlankPatternNode flank(world.get(), shooter, target);
    seedRandom(41);
    const int first = randomInt(heightOverShip);
    const float height = static_cast<float>(first + randomInt(heightOverTarget));
    seedRandom(41);
    flank.computeFlankPosition();
    EXPECT_FLOAT_EQ(flank.getFlankPosition().y, -height) << "a level ship flanks from below";

    const float extent = target->getMaxExtent();
    const float range = shooter->weapons().getWeaponRange();
    for (bool holdsBehind : {false, true}) {
        placeShooter(1);
        std::unique_ptr<TailPatternNode> tail =
            holdsBehind ? std::make_unique<TailPatternHoldBehindNode>(world.get(), shooter, target)
                        : std::make_unique<TailPatternNode>(world.get(), shooter, target);
        tail->update(frameTime); // closes to 1.5 weapon ranges
        tail->update(frameTime); // already there
        ASSERT_EQ(tail->getStage(), 2);
        seedRandom(5);
        const float across = static_cast<float>(randomInt(50)) + extent;
        const float up = static_cast<float>(randomInt(50)) + extent;
        seedRandom(5);
        tail->update(frameTime);
        const Ogre::Vector3 expected(across, up, holdsBehind ? 0.6f * range : range + extent);
        EXPECT_TRUE(tail->getBehindPosition().positionEquals(expected, 0.001f))
            << holdsBehind << ": " << tail->getBehindPosition() << " against " << expected;
    }
}

// A riposte fires back only while the target is within weapon range; once it is out of reach the riposte ends
// without a shot, even while aimed at it.
TEST_F(AttackPatternTest, ARiposteHoldsFireAndEndsOnceItsTargetIsOutOfReach)
{
    const struct
    {
        float distanceInRanges;
        bool fires;
        bool ends;
    } cases[] = {{0.5f, true, false}, {1.5f, false, true}};
    for (const auto& c : cases) {
        // Straight ahead of the shooter, which faces it already.
        shooter->setPosition(Ogre::Vector3::ZERO);
        target->setPosition(Ogre::Vector3(0, 0, -c.distanceInRanges * shooter->weapons().getWeaponRange()));
        shooter->setTargetDirect(target);
        RipostePatternNode riposte(world.get(), shooter, target);
        shooter->weapons().setPrimaryTrigger(false);
        bool ended = false;
        for (int frame = 0; frame < 10 && !ended; ++frame)
            ended = riposte.update(frameTime);
        EXPECT_EQ(shooter->weapons().getPrimaryTrigger(), c.fires) << c.distanceInRanges;
        EXPECT_EQ(ended, c.ends) << c.distanceInRanges;
    }
}

} // namespace
