// What objects report to the world and the world passes upward: repair payments with the player's side, race
// gates with their cue and kind (and their reset), and the hostility notices of the faction records.

#include "data/Station_LibraryObject.h"
#include "objects/DamageCollisionObject.h"
#include "objects/ObjectsTestWorld.h"
#include "objects/RaceCollisionObject.h"
#include "objects/RepairCollisionObject.h"
#include "stations/RaceTrack.h"
#include "support/XmlRecord.h"

namespace {

using objectstest::Solid;

class NoticesTest : public CombatWorld
{
protected:
    std::unique_ptr<Solid> solid(ObjectType kind, const std::string& name, const std::string& faction)
    {
        auto made = std::make_unique<Solid>(world.get(), kind, &plain, name);
        made->setFactionById(hashString(faction));
        return made;
    }
    static std::string faction(const std::string& id) { return std::to_string(hashString(id)); }
    std::vector<std::string>& notices() { return overworld.notices; }

    PhysicalObject_LibraryObject plain{ObjectType::Other};
};

TEST_F(NoticesTest, RepairsArePaidOnlyAcrossThePlayersSideAndOnlyBelowFullHealth)
{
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
        notices().clear();
        auto repairer = solid(ObjectType::Station, "dock", c.repairer);
        auto repaired = solid(ObjectType::Ship, "patient", c.repaired);
        repaired->setHealth(c.health);
        world->payForRepair(repairer.get(), repaired.get(), 5);
        EXPECT_EQ(notices(), c.notices);
    }
}

TEST_F(NoticesTest, RepairZonesAndHealingFieldsSettleWhatTheyHeal)
{
    auto yard = solid(ObjectType::Station, "yard", "neutral");
    yard->setFrameTime(0.5f);
    auto ship = solid(ObjectType::Ship, "ship", "player");
    ship->setHealth(50);
    RepairCollisionObject zone(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), yard.get());
    zone.onContact(ship.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(ship->getHealth(), 52.5f);
    EXPECT_EQ(notices(), std::vector<std::string>{"charged by " + faction("neutral") + " 3"});

    notices().clear();
    DamageCollisionObject field(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(20, 20, 20), yard.get(), 100);
    field.setHealMode();
    yard->setFrameTime(0.02f);
    field.update(0.02f);
    field.onContact(ship.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(ship->getHealth(), 54.5f);
    EXPECT_EQ(notices(), std::vector<std::string>{"charged by " + faction("neutral") + " 2"});
}

TEST_F(NoticesTest, RaceGatesReportTheirKindOnceWithTheCue)
{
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
        gameState.raceGateCues = 0;
        auto definition = makeRecord<Station_LibraryObject>(std::string(R"(<objectID attr1="track"/>)") + c.keys);
        PhysicalObject track(world.get(), "track", "track", ObjectType::Station, definition.get(), Ogre::Vector3::ZERO,
                             Ogre::Quaternion::IDENTITY);
        RaceCollisionObject gate(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), false, &track);
        auto racer = solid(ObjectType::Ship, "racer", "player");
        gate.onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        gate.onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(gameState.raceGateCues, 1);
    }
}

TEST_F(NoticesTest, ResettingTheRaceGatesOpensEveryTracksGateAgain)
{
    std::vector<RaceTrack*> tracks;
    for (const char* name : {"first track", "second track"})
        tracks.push_back(static_cast<RaceTrack*>(
            world->createStation(nullptr, name, name, true, hashString("raceTrack01"), Ogre::Quaternion::IDENTITY,
                                 Ogre::Vector3::ZERO, hashString("neutral"))));
    auto racer = solid(ObjectType::Ship, "racer", "player");
    for (RaceTrack* track : tracks) {
        ASSERT_NE(track->getGate(), nullptr);
        track->getGate()->onContact(racer.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        EXPECT_TRUE(track->getGate()->isPassed());
    }
    world->resetRaceGates();
    for (RaceTrack* track : tracks)
        EXPECT_FALSE(track->getGate()->isPassed()) << track->getName();
}

TEST_F(NoticesTest, TurningOnThePlayerIsReportedToTheFactionRecords)
{
    auto player = solid(ObjectType::Ship, "player ship", "player");
    auto pirate = solid(ObjectType::Ship, "raider", "pirates");
    pirate->addHostile(player.get());
    pirate->addHostile(player.get());
    EXPECT_EQ(notices(), (std::vector<std::string>{"turned " + faction("pirates"), "hostile " + faction("pirates"),
                                                   "turned " + faction("pirates")}))
        << "a second time only the turning is told again";

    notices().clear();
    auto other = solid(ObjectType::Ship, "trader", "pirates");
    auto neutral = solid(ObjectType::Ship, "bystander", "neutral");
    other->addHostile(neutral.get());
    EXPECT_TRUE(notices().empty()) << "no notice for hostility among other factions";
}

} // namespace
