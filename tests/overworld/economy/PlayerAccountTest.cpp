// The player's purse and standing: credits with and without earning, the simulator freeze, the reputation
// bounds, wanted time with its threshold and cap, kills by faction type, the wanted countdown and its text,
// the fractional money from space, and the permits.
#include "support/TempFolder.h"

#include "data/Faction.h"
#include "overworld/economy/PlayerAccount.h"
#include "platform/UserStats.h"

#include <gtest/gtest.h>

using platform::UserStats;

namespace {

// The statistics are one shared instance, started for each test with a file in its own temporary
// folder and shut down afterwards, so no count carries over to the next test.
class PlayerAccountTest : public ::testing::Test
{
protected:
    // The start happens in a member initialiser, where an ASSERT cannot be used, so its result is
    // kept and checked here. A failure skips the test's body.
    void SetUp() override { ASSERT_TRUE(statsStarted); }
    void TearDown() override { UserStats::shutdown(); }

    // The statistic's value, or -1 while it was never set.
    int stat(const char* name) const
    {
        int value = -1;
        UserStats::get()->getStat(name, value);
        return value;
    }

    // The order of these members matters: the folder must exist before the statistics start in it,
    // and they must have started before the account asks for the instance.
    TempFolder folder;
    bool statsStarted = UserStats::init(folder.path("Config/userStats.xml"));
    bool simulator = false;
    // The account asks the function for the mode and does not keep a copy, so a test can switch
    // the simulator on halfway through.
    PlayerAccount account{[this] { return simulator; }, UserStats::get()};
};

TEST_F(PlayerAccountTest, CreditsAddedCountAsEarnedOnlyWhenPositiveAndFlagged)
{
    PlayerAccount purse([] { return false; }, UserStats::get());
    purse.addCredits(200, false);
    // 200 - 500 would be -300 and is lifted to 0. The amount is negative, so it does not count as
    // earned in spite of the flag.
    purse.addCredits(-500, true);
    EXPECT_EQ(purse.getCredits(), 0) << "adding never leaves the credits below 0";
    EXPECT_EQ(purse.getTotalCreditsMade(), 0);
    EXPECT_EQ(stat("creditsMade"), -1);

    purse.addCredits(100, false);
    EXPECT_EQ(purse.getCredits(), 100);
    EXPECT_EQ(purse.getTotalCreditsMade(), 0);

    // The two earnings make a total of 65, while the statistic holds the last 25. The unearned 100
    // shows in the balance alone.
    purse.addCredits(40, true);
    purse.addCredits(25, true);
    EXPECT_EQ(purse.getCredits(), 165);
    EXPECT_EQ(purse.getTotalCreditsMade(), 65);
    EXPECT_EQ(stat("creditsMade"), 25) << "the statistic is the amount of the last earning, not the total";
    EXPECT_EQ(purse.getCreditsText(), "165");
}

// The floor belongs to adding, not to subtracting: 50 - 80 stays at -30, and adding 10 gives -20,
// which is lifted to 0.
TEST_F(PlayerAccountTest, SubtractingHasNoFloorAndTheNextAdditionLiftsToZero)
{
    account.addCredits(50, false);
    account.subtractCredits(80);
    EXPECT_EQ(account.getCredits(), -30);
    account.addCredits(10, false);
    EXPECT_EQ(account.getCredits(), 0);
}

// The 300 credits were earned before the switch. After it, adding, subtracting and a share of 5
// that would otherwise pay out leave both figures alone.
TEST_F(PlayerAccountTest, TheSimulatorFreezesThePurse)
{
    account.addCredits(300, true);
    simulator = true;
    account.addCredits(100, true);
    account.subtractCredits(200);
    account.addCreditShare(5.0f);
    EXPECT_EQ(account.getCredits(), 300);
    EXPECT_EQ(account.getTotalCreditsMade(), 300);
}

// The range is -50 to 100: 90 + 30 stops at 100 and 0 - 80 at -50. The last case crosses the whole
// range and lands exactly on the upper bound.
TEST_F(PlayerAccountTest, PirateReputationStaysWithinItsBounds)
{
    struct Case
    {
        int start;
        int delta;
        int expected;
    };
    for (const Case& c : {Case{90, 30, 100}, Case{0, -80, -50}, Case{10, -20, -10}, Case{-50, 150, 100}}) {
        PlayerAccount purse([] { return false; }, nullptr);
        purse.addPirateReputation(c.start);
        purse.addPirateReputation(c.delta);
        EXPECT_EQ(purse.getPirateReputation(), c.expected) << c.start << " + " << c.delta;
    }
}

// The threshold is compared with the time already on the timer, not with the sum: 250 is below
// 300, so 300 more seconds are added and the result is 550. The cap works on the sum, cutting 1050
// to 600.
TEST_F(PlayerAccountTest, WantedTimeHonoursItsThresholdAndCap)
{
    struct Case
    {
        float start;
        float seconds;
        float threshold;
        float expected;
    };
    const Case cases[] = {
        {400.0f, 300.0f, 300.0f, 400.0f}, // already above the threshold: dropped
        {250.0f, 300.0f, 300.0f, 550.0f},
        {550.0f, 500.0f, 0.0f, 600.0f}, // capped at 600; a threshold of 0 never blocks
        {300.0f, 10.0f, -5.0f, 310.0f},
    };
    for (const Case& c : cases) {
        PlayerAccount purse([] { return false; }, nullptr);
        // The extra 0.01 cancels the starting value, so the timer begins the case at the listed
        // start.
        purse.addWantedTime(c.start + 0.01f, 0.0f); // from the starting -0.01
        purse.addWantedTime(c.seconds, c.threshold);
        EXPECT_NEAR(purse.getWantedTimer(), c.expected, 1e-3f) << c.start << " + " << c.seconds;
    }
}

// A civilian kill adds 60 s and a military one 120 s, each with one wanted level: -0.01 + 60 =
// 59.99, then 179.99 at level 2. A bounty hunter's kill adds its 60 s just while the player is not
// wanted, and no level.
TEST_F(PlayerAccountTest, KillsAddWantedTimeByTheVictimsFactionType)
{
    Faction civilian(nullptr, static_cast<int>(FactionType::Civilian), 1);
    Faction military(nullptr, static_cast<int>(FactionType::Military), 2);
    Faction hunter(nullptr, static_cast<int>(FactionType::BountyHunter), 3);
    Faction pirate(nullptr, static_cast<int>(FactionType::Pirate), 4);

    EXPECT_FALSE(account.isWanted()) << "a new player is not wanted";
    account.recordKill(&civilian, false);
    EXPECT_TRUE(account.isWanted());
    EXPECT_NEAR(account.getWantedTimer(), 59.99f, 1e-3f);
    EXPECT_EQ(account.getWantedLevel(), 1);
    EXPECT_EQ(stat("killCount"), 1);

    account.recordKill(&hunter, false);
    EXPECT_NEAR(account.getWantedTimer(), 59.99f, 1e-3f) << "a bounty hunter's kill adds nothing while wanted";
    EXPECT_EQ(account.getWantedLevel(), 1);

    account.recordKill(&military, false);
    EXPECT_NEAR(account.getWantedTimer(), 179.99f, 1e-3f);
    EXPECT_EQ(account.getWantedLevel(), 2);

    // Three kills that count for nothing: a pirate, a military ship passed with the flag set,
    // which would otherwise add 120 s, and a victim without a faction.
    account.recordKill(&pirate, false);
    account.recordKill(&military, true);
    account.recordKill(nullptr, false);
    EXPECT_NEAR(account.getWantedTimer(), 179.99f, 1e-3f);
    EXPECT_EQ(account.getWantedLevel(), 2);

    PlayerAccount clean([] { return false; }, nullptr);
    clean.recordKill(&hunter, false);
    EXPECT_NEAR(clean.getWantedTimer(), 59.99f, 1e-3f) << "not wanted: a bounty hunter's kill adds 60 s";
    EXPECT_EQ(clean.getWantedLevel(), 0);
}

// 59.99 - 59 leaves 0.99, and one more second takes it to -0.01. That crossing is the one call
// that returns true.
TEST_F(PlayerAccountTest, TheCountdownEndsTheWantedPeriodOnceAndClearsTheLevel)
{
    Faction civilian(nullptr, static_cast<int>(FactionType::Civilian), 1);
    account.recordKill(&civilian, false); // 59.99 s at level 1
    EXPECT_FALSE(account.updateWantedTimer(59.0f));
    EXPECT_EQ(account.getWantedLevel(), 1);
    EXPECT_TRUE(account.updateWantedTimer(1.0f)) << "the step that goes below 0 reports the end";
    EXPECT_FALSE(account.isWanted());
    EXPECT_FALSE(account.updateWantedTimer(1.0f)) << "reported once";
    EXPECT_EQ(account.getWantedLevel(), 0);

    PlayerAccount exact([] { return false; }, nullptr);
    // 10.01 makes up for the starting -0.01, so the timer stands at 10 and the next step ends at 0
    // instead of below it.
    exact.addWantedTime(10.01f, 0.0f);
    EXPECT_FALSE(exact.updateWantedTimer(10.0f)) << "ending exactly at 0 gives no report";
    EXPECT_FALSE(exact.isWanted());
}

// Seconds are cut off, not rounded: 9.5 shows as 00:09, and 95.7 is one minute and 35.7 seconds,
// shown as 01:35. The number after the dash is the wanted level.
TEST_F(PlayerAccountTest, WantedTextShowsMinutesSecondsAndLevel)
{
    struct Case
    {
        float seconds;
        int crimes;
        const char* clock;
    };
    Faction civilian(nullptr, static_cast<int>(FactionType::Civilian), 1);
    for (const Case& c : {Case{600.0f, 0, "10:00 - 0"}, Case{9.5f, 0, "00:09 - 0"}, Case{95.7f, 2, "01:35 - 2"}}) {
        PlayerAccount purse([] { return false; }, nullptr);
        for (int crime = 0; crime < c.crimes; ++crime)
            purse.recordKill(&civilian, false);
        // The crimes, needed for the level, add time of their own. Two leave 119.99 s, so the
        // amount added here is negative, about -24.29, and brings the timer to 95.7.
        purse.addWantedTime(c.seconds - purse.getWantedTimer(), 0.0f);
        EXPECT_EQ(purse.getWantedText(), std::string("[colour='FFFF0000']Wanted:[colour='FFFFFFFF'] ") + c.clock);
    }
}

// Shares gather until they exceed 1; then the whole part is paid and the counter starts again from
// nothing. Charges work the same way downwards: 2.5 takes 2 from 101.
TEST_F(PlayerAccountTest, FractionalMoneyPaysItsWholePartAndDropsTheRest)
{
    account.addCredits(100, false);
    account.addCreditShare(0.6f);
    EXPECT_EQ(account.getCredits(), 100);
    account.addCreditShare(0.6f);
    EXPECT_EQ(account.getCredits(), 101) << "1.2 pays 1";
    account.addCreditShare(0.6f);
    EXPECT_EQ(account.getCredits(), 101) << "the 0.2 was dropped";
    EXPECT_EQ(account.getTotalCreditsMade(), 1);

    account.addDamageCharge(2.5f);
    EXPECT_EQ(account.getCredits(), 99);
    account.addOwnDamageCharge(1.0f);
    EXPECT_EQ(account.getCredits(), 99) << "exactly 1 is not above 1";
    // Without the clearing, 1.0 + 0.5 would exceed 1 and take a credit.
    account.clearFractionalMoney();
    account.addOwnDamageCharge(0.5f);
    EXPECT_EQ(account.getCredits(), 99) << "the cleared 1.0 is gone";
}

TEST_F(PlayerAccountTest, PermitsStartGrantedAndFollowTheirSetters)
{
    EXPECT_TRUE(account.isShipChangePermitted());
    EXPECT_TRUE(account.isTacticalModePermitted());
    account.setShipChangePermitted(false);
    account.setTacticalModePermitted(false);
    EXPECT_FALSE(account.isShipChangePermitted());
    EXPECT_FALSE(account.isTacticalModePermitted());
}

} // namespace
