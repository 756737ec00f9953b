// Orders that end in a space encounter: a hostile ship's attack reaching the player's ship, and the player's own
// attack on a map ship; and what the player's order on a ship is (escort for a mission's ship, attack for a hostile
// one, follow otherwise).
#include "overworld/MapShipFixture.h"
#include "overworld/RecordingMapFrame.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/combat/AttackShipOverworldCommand.h"
#include "overworld/commands/combat/PlayerAttackShipOverworldCommand.h"

#include <algorithm>
#include <sstream>

namespace {

// Brings an attacker and its target together and counts how often the map's frame asks its host to
// switch to space. The frame reports to a recording host, whose log is the evidence: an attack
// that arrives while the map is active adds one entry, and one still under way adds none. The
// remaining tests look at how the player's attack order ends, and at which order a click on a ship
// turns into.
class PlayerEncounterOrdersTest : public MapShipFixture
{
protected:
    PlayerEncounterOrdersTest()
    {
        map->frame().setHost(&host);
        map->frame().setActive(true);
    }
    // The host is a member of this class and is destroyed before the base fixture's members, so
    // the frame has to let go of it here or it would be left pointing at a dead object.
    ~PlayerEncounterOrdersTest() override { map->frame().setHost(nullptr); }

    // Counts the log entries that match exactly, so other entries the host records do not disturb
    // the result.
    long encounterRequests() const { return std::count(host.log.begin(), host.log.end(), "space 1"); }

    RecordingHost host;
};

TEST_F(PlayerEncounterOrdersTest, AnAttackReachingThePlayersShipAsksForAnEncounterAndRegistersNothing)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 0.5f), "pirates");
    // Half a unit apart, the pirate has already arrived, so the first update is enough. It returns
    // false: asking for the encounter does not end the attack.
    AttackShipOverworldCommand attack(*map, *pirate, player);
    EXPECT_FALSE(attack.update(0.1f));
    EXPECT_EQ(encounterRequests(), 1);
    EXPECT_FALSE(player->hasPendingAttack(pirate));
    EXPECT_FALSE(map->frame().getForceSwitchToSpace()) << "the switch is asked for now, not at the next load";

    // The same attack is updated again at the same place with only the active flag changed, so the
    // count staying at 1 is due to that flag.
    map->frame().setActive(false);
    EXPECT_FALSE(attack.update(0.1f));
    EXPECT_EQ(encounterRequests(), 1) << "while space is flown the map does not switch modes";
}

TEST_F(PlayerEncounterOrdersTest, AnAttackStillOnItsWayAsksForNothing)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 100.0f), "pirates");
    pirate->orderAttackShip(*player);
    // Five steps of 0.1 are half a second: long enough to see the pirate move, too short for it to
    // cover 100 units.
    stepMap(0.1f, 5);
    EXPECT_EQ(encounterRequests(), 0);
    EXPECT_LT(pirate->getPosition().z, 100.0f) << "the pirate closes in";
}

TEST_F(PlayerEncounterOrdersTest, ThePlayersAttackFliesToTheShipAndAsksForSpaceOnArrival)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(0.0f, 0.0f, 30.0f), "pirates");
    player->orderPlayerAttackShip(*trader);
    ASSERT_EQ(player->getCommandKind(), OverworldCommandType::PlayerAttackShip);
    const OverworldCommand* order = player->commands().current();
    EXPECT_EQ(order->getTargetObject(), trader);

    // At 20 map units a second the player covers the 30 units within two seconds.
    for (int frame = 0; frame < 20 && encounterRequests() == 0; ++frame)
        player->update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY);
    EXPECT_EQ(encounterRequests(), 1);
    EXPECT_LE(player->getPosition().distance(trader->getPosition()), trader->getArrivalDistance() + 0.01f);
    EXPECT_EQ(player->getCommandKind(), OverworldCommandType::PlayerAttackShip) << "the order stays until space";
}

TEST_F(PlayerEncounterOrdersTest, ThePlayersAttackEndsWithItsTargetAndIsNotRestoredFromASave)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(0.0f, 0.0f, 30.0f), "pirates");
    PlayerAttackShipOverworldCommand attack(*map, *player, trader);
    std::ostringstream out;
    attack.writeXml(out, true);
    XmlDocument document;
    document.parse(out.str());
    // The element is written and found, but the reader makes no command from it.
    EXPECT_EQ(readOverworldCommand(*map, *player, document.find("currentOverworldCommand")), nullptr);

    // The command is told of the removal before its next update. From then on it has no target, so
    // update returns true for finished and asks for no encounter.
    EXPECT_TRUE(attack.onObjectRemoved(*trader));
    EXPECT_TRUE(attack.update(0.1f)) << "without its target the order is over";
    EXPECT_EQ(encounterRequests(), 0);
}

TEST_F(PlayerEncounterOrdersTest, ThePlayersOrderOnAShipEscortsAMissionsShipAttacksAHostileOneAndFollowsTheRest)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    // The convoy and the raider are both pirates, so hostility cannot tell them apart. Only the
    // mission, whose location is the convoy's name, makes the first an escort, which shows that
    // the mission is considered before the faction.
    ShipOverworldObject* convoy = addShip("convoy", Ogre::Vector3(0.0f, 0.0f, 30.0f), "pirates");
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(0.0f, 0.0f, 40.0f), "pirates");
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(0.0f, 0.0f, 50.0f), "civ");
    Mission_LibraryObject escort;
    escort.missionType = static_cast<int>(MissionType::CommsEscort);
    escort.missionLocation = "convoy";
    player->missions().addMission(&escort);

    struct Case
    {
        ShipOverworldObject* target;
        OverworldCommandType order;
    };
    for (const Case& c :
         {Case{convoy, OverworldCommandType::EscortShip}, Case{raider, OverworldCommandType::PlayerAttackShip},
          Case{trader, OverworldCommandType::FollowShip}}) {
        SCOPED_TRACE(c.target->getName());
        player->orderOnObject(*c.target, true);
        EXPECT_EQ(player->getCommandKind(), c.order);
        EXPECT_EQ(player->commands().current()->getTargetObject(), c.target);
    }
    EXPECT_EQ(player->getOrderText(*raider), "Attack ship...");
    // The player's missions were given the address of a local, so it is taken out before that
    // local goes out of scope.
    player->missions().removeMission(&escort);
}

} // namespace
