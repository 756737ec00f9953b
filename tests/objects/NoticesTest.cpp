// What objects report to the world and the world passes upward: repair payments with the player's side, race
// gates with their cue and kind (and their reset), the hostility notices of the faction records, and the comms
// answer to the player's hits.

#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "objects/DamageCollisionObject.h"
#include "objects/ObjectsTestWorld.h"
#include "objects/RaceCollisionObject.h"
#include "objects/RepairCollisionObject.h"
#include "stations/RaceTrack.h"
#include "support/XmlRecord.h"

namespace {

using objectstest::Solid;

// A solid that may be the ship the player flies.
class Flown : public Solid
{
public:
    using Solid::Solid;
    // Being on the player's side does not set this flag: the wingman below has the same faction
    // but never calls fly().
    void fly() { setPlayerShipFlag(true); }
};

// What the world passes upward arrives as text in overworld.notices, in the order it was reported,
// so the tests compare whole lists and an extra or missing notice fails them too.
class NoticesTest : public CombatWorld
{
protected:
    // The caller owns the result, which is never inserted into the world's object lists. It starts
    // with 100 health, and its faction is set after construction from the hash of the given name.
    std::unique_ptr<Solid> solid(ObjectType kind, const std::string& name, const std::string& faction)
    {
        auto made = std::make_unique<Solid>(world.get(), kind, &plain, name);
        made->setFactionById(hashString(faction));
        return made;
    }
    // Notices carry a faction as the decimal form of its hash, so expected texts are built the
    // same way.
    static std::string faction(const std::string& id) { return std::to_string(hashString(id)); }
    std::vector<std::string>& notices() { return overworld.notices; }

    // Solids keep pointing to this definition, so it is a fixture member, which outlives the
    // objects local to a test body.
    PhysicalObject_LibraryObject plain{ObjectType::Other};
};

TEST_F(NoticesTest, RepairsArePaidOnlyAcrossThePlayersSideAndOnlyBelowFullHealth)
{
    // The notice names the side that is not the player's: the one paying when the player repairs,
    // the one charging when the player is repaired. Pirates mending a neutral touch no player
    // account, so nothing is told. Of 100 health, 99.5 already counts as whole, while 99 is still
    // charged.
    const struct
    {
        const char* repairer;
        const char* repaired;
        float health;
        std::vector<std::string> notices;
    } cases[] = {
        {"player", "neutral", 50, {"paid by " + faction("neutral") + " 5"}},
        {"neutral", "player", 50, {"charged by " + faction("neutral") + " 5"}},
        {"pirates", "neutral", 50, {}},
        {"player", "neutral", 99.5f, {}},
        {"neutral", "player", 99, {"charged by " + faction("neutral") + " 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.repairer) + " mends " + c.repaired + " at " + std::to_string(c.health));
        // The list is shared by all the cases and would otherwise carry over the previous case's
        // notice.
        notices().clear();
        auto repairer = solid(ObjectType::Station, "dock", c.repairer);
        auto repaired = solid(ObjectType::Ship, "patient", c.repaired);
        repaired->setHealth(c.health);
        world->getNotices().reportRepair(repairer.get(), repaired.get(), 5);
        EXPECT_EQ(notices(), c.notices);
    }
}

TEST_F(NoticesTest, RepairZonesAndHealingFieldsSettleWhatTheyHeal)
{
    // The yard is the object the zone and the field below are built around, and its faction is the
    // one named as charging.
    auto yard = solid(ObjectType::Station, "yard", "neutral");
    yard->setFrameTime(0.5f);
    auto ship = solid(ObjectType::Ship, "ship", "player");
    ship->setHealth(50);
    RepairCollisionObject zone(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), yard.get());
    // With a frame time of 0.5 one contact takes the ship from 50 to 52.5. The 2.5 points healed
    // are charged as 3, so the notice carries a whole number that is not truncated.
    zone.onContact(ship.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(ship->getHealth(), 52.5f);
    EXPECT_EQ(notices(), std::vector<std::string>{"charged by " + faction("neutral") + " 3"});

    notices().clear();
    DamageCollisionObject field(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(20, 20, 20), yard.get(), 100);
    // Without this call the field would be built to do damage; in this mode the same amount is
    // given as health.
    field.setHealMode();
    yard->setFrameTime(0.02f);
    field.update(0.02f);
    // The field's 100 over a frame of 0.02 makes 2 points: the ship goes on from 52.5 to 54.5 and
    // is charged 2.
    field.onContact(ship.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(ship->getHealth(), 54.5f);
    EXPECT_EQ(notices(), std::vector<std::string>{"charged by " + faction("neutral") + " 2"});
}

TEST_F(NoticesTest, RaceGatesReportTheirKindOnceWithTheCue)
{
    // The gate's kind comes from the station definition it belongs to: a start key, an end key, or
    // neither for a gate along the way.
    const struct
    {
        const char* keys;
        const char* notice;
    } cases[] = {
        {R"(<bStartGate attr1="1"/>)", "race start track"},
        {R"(<bEndGate attr1="1"/>)", "race end track"},
        {"", "race gate track"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        notices().clear();
        // The cue counter only adds up, so it starts from zero for each case to make the final
        // count of 1 meaningful.
        gameState.raceGateCues = 0;
        // Declared before the track, so that it is destroyed after the object that points to it.
        auto definition = makeRecord<Station_LibraryObject>(std::string(R"(<objectID attr1="track"/>)") + c.keys);
        PhysicalObject track(world.get(), "track", "track", ObjectType::Station, definition.get(), Ogre::Vector3::ZERO,
                             Ogre::Quaternion::IDENTITY);
        RaceCollisionObject gate(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), false, &track);
        auto racer = solid(ObjectType::Ship, "racer", "player");
        gate.onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        // The second contact must add nothing: the first has already marked the gate as passed, so
        // one notice and one cue remain.
        gate.onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(gameState.raceGateCues, 1);
    }
}

TEST_F(NoticesTest, ResettingTheRaceGatesOpensEveryTracksGateAgain)
{
    std::vector<RaceTrack*> tracks;
    // The cast is unchecked, so it relies on the library's raceTrack01 definition giving a
    // RaceTrack. Two tracks are made because a reset that stopped at the first one would pass with
    // a single track.
    for (const char* name : {"first track", "second track"})
        tracks.push_back(static_cast<RaceTrack*>(world->getFactories().createStation(
            nullptr, name, name, true, hashString("raceTrack01"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
            hashString("neutral"))));
    auto racer = solid(ObjectType::Ship, "racer", "player");
    for (RaceTrack* track : tracks) {
        ASSERT_NE(track->getGate(), nullptr);
        track->getGate()->onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        // Each gate has to be closed first, or the check after the reset would hold without the
        // reset doing anything.
        EXPECT_TRUE(track->getGate()->isPassed());
    }
    world->getNotices().resetRaceTracks();
    for (RaceTrack* track : tracks)
        EXPECT_FALSE(track->getGate()->isPassed()) << track->getName();
}

TEST_F(NoticesTest, TurningOnThePlayerIsReportedToTheFactionRecords)
{
    auto player = solid(ObjectType::Ship, "player ship", "player");
    auto pirate = solid(ObjectType::Ship, "raider", "pirates");
    pirate->addHostile(player.get());
    pirate->addHostile(player.get());
    // The first call tells both the turning and the hostility, the second only the turning, which
    // gives three notices in this order.
    EXPECT_EQ(notices(), (std::vector<std::string>{"turned " + faction("pirates"), "hostile " + faction("pirates"),
                                                   "turned " + faction("pirates")}))
        << "a second time only the turning is told again";

    notices().clear();
    auto other = solid(ObjectType::Ship, "trader", "pirates");
    auto neutral = solid(ObjectType::Ship, "bystander", "neutral");
    // Neither side is the player's here, so turning hostile stays unreported.
    other->addHostile(neutral.get());
    EXPECT_TRUE(notices().empty()) << "no notice for hostility among other factions";
}

} // namespace

namespace {

TEST_F(NoticesTest, ThePlayersOwnShipsHitIsAnsweredOnTheCommsOneTimeInTwo)
{
    // Gives the victim 200 hits of 1 point and returns a copy of the comms they caused. Health
    // goes back to 100 before each hit, so the victim neither dies nor wears down and each hit
    // meets the same conditions.
    const auto answers = [this](PhysicalObject& victim, PhysicalObject& attacker) {
        gameState.comms.clear();
        for (int i = 0; i < 200; ++i) {
            victim.setHealth(100);
            victim.takeDamage(1, false, &attacker, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                              WeaponType::None);
        }
        return gameState.comms;
    };
    // A fixed seed makes the random answers repeat from run to run, so the count below cannot fail
    // now and then.
    seedRandom(11);
    Flown flown(world.get(), ObjectType::Ship, &plain, "flown");
    flown.setFactionById(hashString("player"));
    flown.fly();
    Flown wingman(world.get(), ObjectType::Ship, &plain, "wingman");
    wingman.setFactionById(hashString("player"));
    auto trader = solid(ObjectType::Station, "trader", "neutral");

    const std::vector<std::string> lines = answers(*trader, flown);
    // One answer in two means about 100 from 200 hits. The limits lie 30 to each side, about four
    // standard deviations, so they reject a clearly different chance without depending on the
    // exact sequence.
    EXPECT_GT(lines.size(), 70u);
    EXPECT_LT(lines.size(), 130u);
    // A recorded line is the sender's name followed by the number of the kind of line.
    EXPECT_EQ(lines.front(), "trader 39");

    EXPECT_TRUE(answers(*trader, wingman).empty()) << "only the ship the player flies";
    // The same victim and attacker have just produced answers, so only the override can explain
    // the silence. It stays set on the trader, which is why the later cases use new victims.
    trader->setCommsOverride(true);
    EXPECT_TRUE(answers(*trader, flown).empty()) << "overridden comms";
    auto pirate = solid(ObjectType::Station, "pirate", "pirates");
    EXPECT_TRUE(answers(*pirate, flown).empty()) << "a hostile victim does not complain";
    auto crate = solid(ObjectType::Other, "crate", "neutral");
    EXPECT_TRUE(answers(*crate, flown).empty()) << "other kinds never talk";
}

TEST_F(NoticesTest, ASenderNearlyGoneSaysOnlyItsDyingLines)
{
    auto sender = solid(ObjectType::Ship, "sender", "neutral");
    // With the dying check on, a sender below 1 health gets through only with kinds 42 and 43; 39
    // and 41 are refused. Exactly 1 is still enough for any kind tried here. With the check off
    // health does not matter, even at -5.
    const struct
    {
        float health;
        int kind;
        bool dyingCheck;
        bool sent;
    } cases[] = {
        {50, 39, true, true},   {1, 39, true, true},     {0.9f, 39, true, false}, {0.9f, 42, true, true},
        {0.9f, 43, true, true}, {0.9f, 41, true, false}, {0.9f, 39, false, true}, {-5, 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("health " + std::to_string(c.health) + " kind " + std::to_string(c.kind));
        gameState.comms.clear();
        // One sender serves all the cases, so its health is set anew each time and does not depend
        // on the case before.
        sender->setHealth(c.health);
        world->getNotices().sendComms(sender.get(), c.kind, c.dyingCheck);
        EXPECT_EQ(gameState.comms.size(), c.sent ? 1u : 0u);
    }
}

} // namespace
