/*
 * Covers the rules for leaving a sector, the rewards of a mission and the effect of difficulty on
 * damage. A player may leave when no hostile ship is near and a countdown has run out; both checks
 * report through the GUI message line unless asked to be silent. Rewards are applied to bases, the
 * fleet cap or the credits and are recorded so that they can be found again. The tests share a
 * fixture whose ships come from one plain definition and differ in faction and in who flies them.
 */
#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

// Expected for an enemy 9999.2 away: the distance is rounded up for display, so both numbers read
// 10000 although the enemy is inside the limit.
const char* const enemyTooCloseText = "[colour='FFFF0000']Enemy too close 10000/10000...";

class LeaveSpaceAndRewardsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;

    void SetUp() override
    {
        for (const char* id : {"fighter", "rock"}) {
            auto record = makeRecord<Ship_LibraryObject>("");
            record->objectID = id;
            record->objectIDHash = hashString(id);
            record->meshName = "unitCube.mesh";
            record->collisionShape = 0;
            record->shipClass = 2;
            library.ships.push_back(std::move(record));
        }
        auto base = makeRecord<AsteroidBase_LibraryObject>("");
        base->objectIDHash = hashString("rockBase");
        base->meshName = "unitCube.mesh";
        library.asteroidBases.push_back(std::move(base));
    }

    Ship* playerShip(const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world.getFactories().createShip("me", "me", hashString("fighter"), true, Ogre::Quaternion::IDENTITY,
                                               position, parts.overworld.playerHash);
    }
    Ship* pirate(const Ogre::Vector3& position)
    {
        return world.getFactories().createShip("pirate", "pirate", hashString("fighter"), false,
                                               Ogre::Quaternion::IDENTITY, position, parts.overworld.pirateHash);
    }
    // A line with nothing to show holds a single space, not an empty string, which is why the
    // tests compare with " ".
    const std::string& guiLine() const { return world.getMessages().get(WorldFactory::GuiLine).text; }
};

TEST_F(LeaveSpaceAndRewardsTest, EnemyCheckNeedsAPlayerShipAndMeasuresTrueDistanceStrictly)
{
    // Without a player ship the answer is false, as it is with an enemy near, but no text appears.
    EXPECT_FALSE(world.getLeaveSpaceChecks().checkEnemyTooClose(false));
    EXPECT_EQ(guiLine(), " ");

    playerShip();
    EXPECT_TRUE(world.getLeaveSpaceChecks().checkEnemyTooClose(false));

    // Just inside the limit of 10000, so a check that rounded the distance first would let the
    // player go.
    Ship* enemy = pirate({9999.2f, 0, 0});
    // Moved away from 5, so that the restart by the check can be seen.
    world.getLeaveSpaceChecks().setCountdown(1);
    EXPECT_FALSE(world.getLeaveSpaceChecks().checkEnemyTooClose(true));
    EXPECT_EQ(guiLine(), " ") << "a silent check shows nothing";
    EXPECT_FLOAT_EQ(world.getLeaveSpaceChecks().getCountdown(), 5) << "but restarts the countdown";

    world.getLeaveSpaceChecks().setCountdown(1);
    EXPECT_FALSE(world.getLeaveSpaceChecks().checkEnemyTooClose(false));
    EXPECT_EQ(guiLine(), enemyTooCloseText);
    EXPECT_FLOAT_EQ(world.getMessages().get(WorldFactory::GuiLine).secondsLeft, 10);
    EXPECT_FLOAT_EQ(world.getLeaveSpaceChecks().getCountdown(), 5);

    // Exactly 10000 is far enough, so the comparison is strict. The ship is now off along y, which
    // shows that height counts too.
    enemy->setPosition({0, 10000, 0});
    EXPECT_TRUE(world.getLeaveSpaceChecks().checkEnemyTooClose(false));
    // Marked before it is moved to 10 units away, where it would block the player if it still
    // counted.
    enemy->markRemoved();
    enemy->setPosition({0, 10, 0});
    EXPECT_TRUE(world.getLeaveSpaceChecks().checkEnemyTooClose(false)) << "a ship being removed is no threat";
}

// An enemy is a ship its own side regards as hostile: another faction that is neutral to the player (the standing
// of a new game) lets the player leave, unless the ship is marked hostile to the player.
TEST_F(LeaveSpaceAndRewardsTest, OnlyShipsHostileToThePlayerKeepThePlayerInSpace)
{
    playerShip();
    Ship* hauler = world.getFactories().createShip("hauler", "hauler", hashString("fighter"), false,
                                                   Ogre::Quaternion::IDENTITY, {174, 0, 0}, hashString("neutral"));
    EXPECT_TRUE(world.getLeaveSpaceChecks().checkEnemyTooClose(false)) << "a neutral ship";
    // The query for the nearest hostile ship agrees with the check: a neutral ship at 174 is not
    // an answer.
    EXPECT_EQ(world.getQueries().getNearestHostileShip(parts.overworld.getPlayerFaction(), Ogre::Vector3::ZERO),
              nullptr);

    // The mark on the ship itself outweighs the neutral standing of its faction.
    hauler->setHostileToPlayer(true);
    EXPECT_FALSE(world.getLeaveSpaceChecks().checkEnemyTooClose(true)) << "a ship turned on the player";
    // Cleared again, so that the pirate alone explains the next refusal.
    hauler->setHostileToPlayer(false);

    pirate({300, 0, 0});
    EXPECT_FALSE(world.getLeaveSpaceChecks().checkEnemyTooClose(true)) << "a pirate";
}

TEST_F(LeaveSpaceAndRewardsTest, CountdownTextsFollowWhatIsLeft)
{
    struct Case
    {
        float countdown;
        bool answer;
        const char* text;
    };
    // Times are rounded up to a tenth, so 3.21 shows as 3.3, and a whole number has no decimals.
    // At 0.05 the text already says DONE while the answer is still false; it turns true once the
    // countdown is below zero, and then the line is blank.
    const Case cases[] = {
        {3.21f, false, "Calculating overworld position... [colour='FFFF0000']3.3"},
        {1.0f, false, "Calculating overworld position... [colour='FFFF0000']1"},
        {0.05f, false, "Calculating overworld position... [colour='FF00FF00']DONE"},
        {-0.01f, true, " "},
    };
    for (const Case& c : cases) {
        // Cleared before each call, so a text left by the previous one cannot pass for a new one.
        world.getMessages().clear();
        world.getLeaveSpaceChecks().setCountdown(c.countdown);
        EXPECT_EQ(world.getLeaveSpaceChecks().calculateOverworldPosition(false), c.answer) << c.countdown;
        EXPECT_EQ(guiLine(), c.text) << c.countdown;
        world.getMessages().clear();
        // The silent call has to give the same answer while leaving the line blank.
        EXPECT_EQ(world.getLeaveSpaceChecks().calculateOverworldPosition(true), c.answer) << c.countdown;
        EXPECT_EQ(guiLine(), " ") << c.countdown;
    }
}

TEST_F(LeaveSpaceAndRewardsTest, CountdownRunsDownWithTheFrames)
{
    // 2 s and 3.5 s add up to 5.5 s, more than the 5 s a restarted countdown has; the reset below
    // makes the player wait again.
    world.update(2);
    world.update(3.5f);
    EXPECT_TRUE(world.getLeaveSpaceChecks().calculateOverworldPosition(true));
    world.getLeaveSpaceChecks().resetLeaveSpaceCountdown();
    EXPECT_FALSE(world.getLeaveSpaceChecks().calculateOverworldPosition(true));
}

TEST_F(LeaveSpaceAndRewardsTest, EveryRewardKindIsFoundByItsOwnKindAndIdentifier)
{
    struct Case
    {
        Reward reward;
        std::string identifier;
    };
    // Each kind is identified by another field of the reward, and the chained assignments below
    // give that field and the searched identifier the same text.
    std::vector<Case> cases(6);
    cases[0].reward.type = RewardType::Ship;
    cases[0].reward.shipId = cases[0].identifier = "hornet";
    cases[1].reward.type = RewardType::Station;
    cases[1].reward.stationId = cases[1].identifier = "depot";
    cases[2].reward.type = RewardType::Resource;
    // No base has this name, so the reward changes nothing, yet it still has to be recorded.
    cases[2].reward.baseName = cases[2].identifier = "nowhere";
    cases[3].reward.type = RewardType::ShipUnitCap;
    cases[3].reward.shipClass = cases[3].identifier = "fighter";
    cases[4].reward.type = RewardType::Mercs;
    cases[4].reward.faction = cases[4].identifier = "pirates";
    cases[5].reward.type = RewardType::Credit;
    cases[5].reward.credits = 2500;
    // A credit reward has no name and is found by its amount written as decimal text.
    cases[5].identifier = "2500";

    // Asked before anything is applied, to show that the later hits come from the rewards
    // themselves.
    for (const Case& c : cases)
        EXPECT_FALSE(world.getMissionRewards().hasReward(c.reward.type, hashString(c.identifier)));
    for (const Case& c : cases)
        world.getMissionRewards().applyMissionReward(c.reward);
    for (const Case& c : cases) {
        EXPECT_TRUE(world.getMissionRewards().hasReward(c.reward.type, hashString(c.identifier))) << c.identifier;
        // One added letter changes the hash, so a match on the kind alone is not enough.
        EXPECT_FALSE(world.getMissionRewards().hasReward(c.reward.type, hashString(c.identifier + "x")))
            << c.identifier;
    }
    EXPECT_FALSE(world.getMissionRewards().hasReward(RewardType::Station, hashString("hornet")))
        << "the kind must match too";
    EXPECT_EQ(world.getMissionRewards().applied().size(), cases.size())
        << "every reward is recorded, even one with no effect";
}

TEST_F(LeaveSpaceAndRewardsTest, RewardsFillTheNamedBaseRaiseTheFleetCapAndPayCredits)
{
    AsteroidBase* base = world.getFactories().createAsteroidBase(
        "haven", "Haven", hashString("rockBase"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, true, 0);
    ASSERT_NE(base, nullptr);
    // Read beforehand, because a new base may already hold some stock; the test checks the
    // increase.
    const int energy = base->getBase().getResource(Base::Energy);
    const int food = base->getBase().getResource(Base::Food);
    const int ore = base->getBase().getResource(Base::Ore);
    Reward resources;
    resources.type = RewardType::Resource;
    resources.baseName = "haven";
    resources.energy = 100;
    resources.food = 20;
    resources.ore = 3;
    world.getMissionRewards().applyMissionReward(resources);
    EXPECT_EQ(base->getBase().getResource(Base::Energy), energy + 100);
    EXPECT_EQ(base->getBase().getResource(Base::Food), food + 20);
    EXPECT_EQ(base->getBase().getResource(Base::Ore), ore + 3);

    Reward cap;
    cap.type = RewardType::ShipUnitCap;
    cap.shipClass = "corvette";
    cap.addToCap = 2;
    world.getMissionRewards().applyMissionReward(cap);
    // Applied twice on purpose: the bonus adds up, 2 + 2 = 4, and does not replace the earlier
    // one. It is read back under class 4, the number that "corvette" stands for.
    world.getMissionRewards().applyMissionReward(cap);
    EXPECT_EQ(world.getFleet().getShipCapBonus(4), 4);

    Reward credits;
    credits.type = RewardType::Credit;
    credits.credits = 750;
    world.getMissionRewards().applyMissionReward(credits);
    // The credits end up in the overworld and not in a base.
    EXPECT_EQ(parts.overworld.credits, 750);
}

TEST_F(LeaveSpaceAndRewardsTest, DifficultyScalesThePlayersIncomingDamage)
{
    // A ship of the player's side that the player does not fly, so no other damage rule applies.
    Ship* mine =
        world.getFactories().createShip("wing", "wing", hashString("fighter"), false, Ogre::Quaternion::IDENTITY,
                                        Ogre::Vector3::ZERO, parts.overworld.playerHash);
    Ship* theirs = pirate({500, 0, 0});
    // Health goes back to 100 before each hit, so the result is the damage of this hit alone and
    // the ship does not wear down over the cases.
    const auto hit = [](Ship* ship) {
        ship->setHealth(100);
        ship->takeDamage(10, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::Projectile);
        return 100 - ship->getHealth();
    };
    struct Case
    {
        int mode;
        float damage;
    };
    // A hit of 10 is scaled to 8.5 in mode 1 and 7.5 in mode 2, and mode 7 behaves like 2. Mode 0
    // comes last, so the checks after the loop start from normal difficulty.
    const Case cases[] = {{1, 8.5f}, {2, 7.5f}, {7, 7.5f}, {0, 10}};
    for (const Case& c : cases) {
        world.getDifficulty().setDifficulty(c.mode);
        EXPECT_FLOAT_EQ(hit(mine), c.damage) << c.mode;
        // The pirate takes the full 10 in each mode, as the scaling is for the player's side.
        EXPECT_FLOAT_EQ(hit(theirs), 10) << c.mode;
    }
    // The factor is 0.99 in normal mode although the hit above cost the full 10: it is applied to
    // a ship when its difficulty flag is set.
    EXPECT_FLOAT_EQ(world.getDifficulty().getFactor(), 0.99f);

    // Choosing normal while normal leaves a flag set elsewhere as it is.
    mine->setDifficultyDamage(true);
    world.getDifficulty().setDifficultyNormal();
    // The flag set by hand is still on, so the hit is 10 x 0.99 = 9.9.
    EXPECT_FLOAT_EQ(hit(mine), 9.9f);
}

} // namespace
