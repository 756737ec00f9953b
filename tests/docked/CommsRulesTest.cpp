/*
 * Checks the rules behind a comms conversation: who can be hailed, which lines the player is
 * offered, how a demand is scored and which reply a line gets. Each test fills plain facts about
 * the contact and the player and compares the returned value, with no window, host or random draw
 * involved. Whether the contact agrees is not worked out in replyTo but passed to it as a flag, so
 * scoring and choice of reply are tested apart.
 */
#include <gtest/gtest.h>

#include "docked/CommsRules.h"

namespace {

// Sets the kind and leaves every other fact at its default, so those defaults are part of what the
// tests expect: such a contact can be hailed if its kind allows it, and scores zero on a demand.
CommsContactFacts contactOf(ObjectType type)
{
    CommsContactFacts contact;
    contact.type = type;
    return contact;
}

TEST(CommsRules, OnlyStationsBasesAndShipsInGoodEnoughShapeCanBeHailed)
{
    for (ObjectType type : {ObjectType::Sun, ObjectType::Planet, ObjectType::Gate, ObjectType::CargoPod,
                            ObjectType::Asteroid, ObjectType::Missile})
        EXPECT_FALSE(CommsRules::canCommunicateWith(contactOf(type))) << static_cast<int>(type);
    for (ObjectType type : {ObjectType::Station, ObjectType::AsteroidBase, ObjectType::Ship})
        EXPECT_TRUE(CommsRules::canCommunicateWith(contactOf(type))) << static_cast<int>(type);

    CommsContactFacts wrecked = contactOf(ObjectType::Station);
    // The limit is inclusive: 0.04 of full health is too little, 0.05 is enough.
    wrecked.healthFraction = 0.04f;
    EXPECT_FALSE(CommsRules::canCommunicateWith(wrecked));
    wrecked.healthFraction = 0.05f;
    EXPECT_TRUE(CommsRules::canCommunicateWith(wrecked));
    CommsContactFacts silent = contactOf(ObjectType::Station);
    // The override silences a station that could otherwise be hailed.
    silent.commsOverride = true;
    EXPECT_FALSE(CommsRules::canCommunicateWith(silent));
}

// One row of the table below. The whole set is compared, so a choice offered by mistake fails as
// surely as a missing one, and the name tells which row it was.
struct ChoiceCase
{
    const char* name;
    CommsContactFacts contact;
    CommsPlayerFacts player;
    std::set<DialogType> expected;
};

TEST(CommsRules, TheChoicesFollowTheContactsKindAndTheirChecks)
{
    CommsPlayerFacts hurt;
    hurt.healthFraction = 0.5f;
    CommsContactFacts repairPlatform = contactOf(ObjectType::Station);
    repairPlatform.stationType = StationType::RepairPlatform;
    CommsContactFacts hostilePlatform = repairPlatform;
    hostilePlatform.hostileToPlayer = true;

    // A hostile contact can still be asked for payment and cargo. Both this ship and the player
    // opposite it carry pods, and the row expects cargo choices in both directions.
    CommsContactFacts pirate = contactOf(ObjectType::Ship);
    pirate.factionType = FactionType::Pirate;
    pirate.hostileToPlayer = true;
    pirate.carriesPods = true;
    CommsPlayerFacts rich;
    rich.credits = 500;
    rich.creditValue = 400;
    rich.carriesPods = true;

    // The price of 250 equals the credits of the player in the same row, which tests that having
    // exactly enough will do.
    CommsContactFacts trader = contactOf(ObjectType::Ship);
    trader.combatShip = true;
    trader.protectionPrice = 250;
    trader.healthFraction = 0.9f;
    CommsPlayerFacts repairer;
    repairer.shipClass = ShipClass::Repair;
    repairer.combatShip = true;
    repairer.credits = 250;

    // Insult and compliment are in every row, whatever the contact's kind or mood.
    const std::set<DialogType> talk{DialogType::Insult, DialogType::Compliment};
    // The repair platform rows change one fact at a time: the second and third differ only in the
    // player's health, the third and fourth only in the contact's hostility. RequestRepair
    // therefore needs both a hurt player and a platform that is not hostile.
    const ChoiceCase cases[] = {
        {"plain station", contactOf(ObjectType::Station), {}, talk},
        {"repair platform, healthy player", repairPlatform, {}, talk},
        {"repair platform, hurt player",
         repairPlatform,
         hurt,
         {DialogType::Insult, DialogType::Compliment, DialogType::RequestRepair}},
        {"hostile repair platform", hostilePlatform, hurt, talk},
        {"asteroid base, hurt player",
         contactOf(ObjectType::AsteroidBase),
         hurt,
         {DialogType::Insult, DialogType::Compliment, DialogType::RequestRepair, DialogType::RequestDock}},
        {"pirate with cargo",
         pirate,
         rich,
         {DialogType::Insult, DialogType::Compliment, DialogType::GivePayment, DialogType::DemandPayment,
          DialogType::DemandCargo, DialogType::GiveCargo}},
        {"damaged combat trader for a repair ship",
         trader,
         repairer,
         {DialogType::Insult, DialogType::Compliment, DialogType::OfferProtection, DialogType::RequestProtection,
          DialogType::DemandPayment, DialogType::OfferRepair}},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(CommsRules::enabledChoices(c.contact, c.player), c.expected) << c.name;

    CommsPlayerFacts poor = repairer;
    // One credit below the price of 250 takes the request for protection away.
    poor.credits = 249;
    EXPECT_EQ(CommsRules::enabledChoices(trader, poor).count(DialogType::RequestProtection), 0u);
    CommsContactFacts escorted = trader;
    // A single follower is enough to withdraw the player's offer of protection.
    escorted.followers = 1;
    EXPECT_EQ(CommsRules::enabledChoices(escorted, repairer).count(DialogType::OfferProtection), 0u);
}

TEST(CommsRules, AContactWithNothingToFearScoresZeroOnADemand)
{
    EXPECT_EQ(CommsRules::demandScore(contactOf(ObjectType::Ship), {}), 0);
}

TEST(CommsRules, TheDemandScoreWeighsDamageWantedLevelSizeEscortsAndSides)
{
    CommsContactFacts contact = contactOf(ObjectType::Ship);
    // Damage counts up to 50 points, so half health gives 25.
    contact.healthFraction = 0.5f;               // +25
    contact.refusedDemand = true;                // -50
    contact.sizeClass = ShipClass::FighterDrone; // the player's gunship: +40
    contact.followers = 2;                       // -30
    contact.following = true;                    // -25
    contact.factionType = FactionType::Pirate;   // -40
    CommsPlayerFacts player;
    player.sizeClass = ShipClass::Gunship;
    // Each wanted level weighs 2.5 points and the fraction is cut off, not rounded.
    player.wantedLevel = 7.0f; // 17.5: +17
    player.pirateReputation = 60;
    // The terms add up to -3: the score may go below zero and is not clamped. They are written out
    // one by one so that a changed weight is easy to trace.
    EXPECT_EQ(CommsRules::demandScore(contact, player), 25 - 50 + 40 - 30 - 25 - 40 + 17 + 60);

    CommsContactFacts base = contact;
    // Dropping the size term (+40) and the two escort terms (-30 and -25) moves the score from -3
    // to 12.
    base.type = ObjectType::AsteroidBase; // sizes and escorts count for ships only
    EXPECT_EQ(CommsRules::demandScore(base, player), 25 - 50 - 40 + 17 + 60);
}

TEST(CommsRules, EachChoiceGetsItsReply)
{
    const CommsContactFacts ship = contactOf(ObjectType::Ship);
    CommsContactFacts carrier = ship;
    carrier.carriesPods = true;
    // Only the contact is given; the second field, whether it has already paid, stays false.
    const CommsRules::ReplyFacts plain{ship};
    EXPECT_EQ(CommsRules::replyTo(DialogType::Insult, true, plain), DialogType::InsultResponseSubmissive);
    EXPECT_EQ(CommsRules::replyTo(DialogType::Insult, false, plain), DialogType::InsultResponseHostile);
    EXPECT_EQ(CommsRules::replyTo(DialogType::Compliment, true, plain), DialogType::ComplimentResponseHappy);
    EXPECT_EQ(CommsRules::replyTo(DialogType::Compliment, false, plain), DialogType::ComplimentResponseHostile);
    EXPECT_EQ(CommsRules::replyTo(DialogType::GreetingBountyAnnouncement, true, plain),
              DialogType::BountyAnnouncementResponse);
    // An earlier payment is named in the reply instead of a plain refusal.
    EXPECT_EQ(CommsRules::replyTo(DialogType::DemandPayment, false, {ship, true}),
              DialogType::DemandPaymentResponseAlreadyPaid);
    EXPECT_EQ(CommsRules::replyTo(DialogType::DemandPayment, true, plain), DialogType::DemandPaymentResponseYes);
    // Agreement does not help when there are no pods: the flag is true, yet the reply is that
    // there is no cargo. The next check uses a ship with pods, where the flag does decide.
    EXPECT_EQ(CommsRules::replyTo(DialogType::DemandCargo, true, plain), DialogType::DemandCargoResponseNoCargo);
    EXPECT_EQ(CommsRules::replyTo(DialogType::DemandCargo, false, {carrier}), DialogType::DemandCargoResponseNo);
    EXPECT_EQ(CommsRules::replyTo(DialogType::GivePayment, true, plain), DialogType::Thanks);
    EXPECT_EQ(CommsRules::replyTo(DialogType::GivePayment, false, plain), DialogType::No);
    // None means that the contact has no answer to this line.
    EXPECT_EQ(CommsRules::replyTo(DialogType::GiveCargo, true, plain), DialogType::None);
}

} // namespace
