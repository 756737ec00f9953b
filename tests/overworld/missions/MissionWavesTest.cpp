// The ships a running mission sends: a courier run's ambushers ahead of the player once the player is within the
// wave's share of the route, an escort's waves near its destination with the next wave farther on, the pick of an
// ambusher by difficulty, and an escorted ship under attack that calls the player on the map into space.
#include "overworld/PirateFieldFixture.h"

#include "overworld/commands/OverworldCommand.h"
#include "overworld/missions/MissionWaves.h"

#include <algorithm>

namespace {

class MissionWavesTest : public PirateFieldFixture
{
protected:
    std::vector<ShipOverworldObject*> ambushers() const { return pirates(); }

    // What every ambusher of the mission is: bribable, linked to the mission, attacking the target for it.
    void expectAmbusherOf(const ShipOverworldObject& ship, const Mission_LibraryObject* mission,
                          const ShipOverworldObject* target)
    {
        EXPECT_TRUE(ship.getCanBeBribedOverride());
        EXPECT_EQ(ship.getCommandKind(), OverworldCommandType::PirateAttackShip)
            << "a pirate asks a ransom as it attacks";
        EXPECT_EQ(ship.getCurrentTarget(), target);
        ASSERT_NE(ship.commands().current(), nullptr);
        EXPECT_EQ(ship.commands().current()->getMission(), mission);
        EXPECT_EQ(generated().findMissionLinkedTo(&ship), mission);
    }
};

class CourierAmbushTest : public MissionWavesTest
{
protected:
    CourierAmbushTest()
    {
        // From Home Port (radius 50) to Far Port (radius 40) 3000 away: a route of 2910 between their edges.
        courier = generated().createCourierMission(far, home, 2);
        acceptAndStart(courier);
        courier->attackWaves = 1;
        courier->waveShipNumber = 3;
        courier->hostileShipNumber = 3;
    }

    Mission_LibraryObject* courier = nullptr;
};

TEST_F(CourierAmbushTest, OneWaveComesWithinFortyPercentOfTheRouteOneShipAQuarterSecondUntilAllHaveCome)
{
    // 40 % of the route is 1164 from Far Port's edge: 1254 from its centre, at x = 1746.
    player->setPosition(Ogre::Vector3(1740, 0, 0));
    for (int step = 0; step < 4; ++step)
        lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(ambushers().empty());
    EXPECT_FLOAT_EQ(courier->checkTimer, 0.5f) << "a courier watches its route every half second";

    player->setPosition(Ogre::Vector3(1750, 0, 0));
    lifeCycle().stepMissions(0.5f);
    ASSERT_EQ(ambushers().size(), 1u);
    EXPECT_FLOAT_EQ(courier->checkTimer, 0.25f);
    EXPECT_EQ(courier->hostileShipNumber, 2);
    lifeCycle().stepMissions(0.125f);
    EXPECT_EQ(ambushers().size(), 1u) << "not before the quarter second";
    lifeCycle().stepMissions(0.125f);
    lifeCycle().stepMissions(0.25f);
    EXPECT_EQ(ambushers().size(), 3u);
    EXPECT_EQ(courier->attackWaves, 0);
    EXPECT_EQ(courier->hostileShipNumber, 3) << "refilled for a wave that will not come";
    for (int step = 0; step < 8; ++step)
        lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 3u);

    // A third of the route (960.3) ahead of the player, scattered sideways by less than a fortieth of that.
    for (const ShipOverworldObject* ship : ambushers()) {
        expectAmbusherOf(*ship, courier, player);
        EXPECT_LE(std::abs(ship->getPosition().x - 1750.0f), 24.0f);
        EXPECT_GE(ship->getPosition().z, -960.3f - 0.01f);
        EXPECT_LE(ship->getPosition().z, -960.3f + 24.0f);
    }
}

TEST_F(CourierAmbushTest, TwoWavesComeAtEightyAndFortyPercentOfTheRoute)
{
    courier->attackWaves = 2;
    courier->waveShipNumber = 1;
    courier->hostileShipNumber = 1;
    // 80 % of 2910 is 2328 from Far Port's edge: x = 3000 - 2418 = 582.
    player->setPosition(Ogre::Vector3(570, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(ambushers().empty());
    player->setPosition(Ogre::Vector3(590, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 1u);
    EXPECT_EQ(courier->attackWaves, 1);
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 1u) << "the second wave waits for 40 %";
    player->setPosition(Ogre::Vector3(1750, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 2u);
    EXPECT_EQ(courier->attackWaves, 0);
}

TEST_F(CourierAmbushTest, WithoutAPirateSpawningFieldNoShipComesAndTheCountersStay)
{
    XmlDocument civilian;
    civilian.parse("<root><fieldSpawnFaction attr1=\"civ\"/></root>", "civilian field");
    nest->readXmlAttributes(civilian.document().first_node("root"));
    player->setPosition(Ogre::Vector3(2500, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(ambushers().empty());
    EXPECT_EQ(courier->hostileShipNumber, 3);
    EXPECT_EQ(courier->attackWaves, 1);
}

class EscortWavesTest : public MissionWavesTest
{
protected:
    EscortWavesTest()
    {
        escorted = addShip("Slow Barge", Ogre::Vector3(1500, 0, 0));
        escort = generated().createEscortToBaseMission(far, home, 2);
        acceptAndStart(escort);
        escort->missionLocation = escorted->getName();
        escort->missionDestinationLocation = far->getName();
        escort->missionDistance = 4000.0f;
        escort->attackDistance = 800.0f;
        escort->attackWaves = 2;
        escort->waveShipNumber = 1;
        escort->hostileShipNumber = 1;
    }

    ShipOverworldObject* escorted = nullptr;
    Mission_LibraryObject* escort = nullptr;
};

TEST_F(EscortWavesTest, AWaveMeetsTheEscortedShipOnceItIsWithinTheRouteLessTheAmbushDistance)
{
    // The wave comes within 4000 - 800 = 3200 of Far Port.
    escorted->setPosition(Ogre::Vector3(-201, 0, 0));
    lifeCycle().stepMissions(0.5f);
    EXPECT_TRUE(ambushers().empty());
    EXPECT_FLOAT_EQ(escort->checkTimer, 1.0f) << "an escort watches every second";

    escorted->setPosition(Ogre::Vector3(-200, 0, 0));
    lifeCycle().stepMissions(1.0f);
    ASSERT_EQ(ambushers().size(), 1u);
    const ShipOverworldObject* ambusher = ambushers().front();
    expectAmbusherOf(*ambusher, escort, escorted);
    // A quarter of the ambush distance (200) ahead of the escorted ship, less than 5 to the side.
    EXPECT_LE(std::abs(ambusher->getPosition().x + 200.0f), 5.0f);
    EXPECT_GE(ambusher->getPosition().z, -200.0f - 0.01f);
    EXPECT_LE(ambusher->getPosition().z, -195.0f);
    EXPECT_FLOAT_EQ(escort->checkTimer, 0.25f);

    // The wave is over: the next comes 1000 to 1499 farther on, within 1701 to 2200 of the destination.
    EXPECT_EQ(escort->attackWaves, 1);
    EXPECT_EQ(escort->hostileShipNumber, 1);
    EXPECT_GE(escort->attackDistance, 1800.0f);
    EXPECT_LT(escort->attackDistance, 2300.0f);
    escorted->setPosition(Ogre::Vector3(3000 - 2201, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 1u);
    escorted->setPosition(Ogre::Vector3(3000 - 1700, 0, 0));
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(ambushers().size(), 2u);
    EXPECT_EQ(escort->attackWaves, 0);
}

TEST_F(EscortWavesTest, AnAmbushDistanceBeyondTheRouteNeverBringsAWave)
{
    escort->attackDistance = 4001.0f;
    escorted->setPosition(far->getPosition());
    for (int step = 0; step < 4; ++step)
        lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(ambushers().empty());
    EXPECT_EQ(escort->attackWaves, 2);
}

TEST_F(EscortWavesTest, AnEscortedShipUnderAttackCallsThePlayerNearbyOnTheMapIntoSpace)
{
    escort->attackWaves = 0;
    ShipOverworldObject* raider = addShip("Raider", Ogre::Vector3(1500, 0, 10), "pirates");
    const float reach = MissionWaves::escortContactReach * escorted->getArrivalDistance();
    player->setPosition(escorted->getPosition() + Ogre::Vector3(0, 0, reach - 0.5f));
    lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(cues.calls.empty()) << "not under attack";

    escorted->addPendingAttack(raider);
    player->setPosition(escorted->getPosition() + Ogre::Vector3(0, 0, reach + 0.5f));
    lifeCycle().stepMissions(1.0f);
    EXPECT_TRUE(cues.calls.empty()) << "too far";
    player->setPosition(escorted->getPosition() + Ogre::Vector3(0, 0, reach - 0.5f));
    lifeCycle().stepMissions(1.0f);
    EXPECT_EQ(cues.calls, std::vector<std::string>{"encounter request"});
}

TEST(AmbusherPick, ClassAndWeightFollowTheDifficultyAndTheDraw)
{
    struct Case
    {
        int difficulty;
        int draw;
        ShipClass shipClass;
        int weightClass;
    };
    const Case cases[] = {
        {0, 99, ShipClass::Fighter, 0},  {1, 99, ShipClass::Fighter, 0},  {2, 99, ShipClass::Fighter, 1},
        {3, 91, ShipClass::Corvette, 2}, {3, 90, ShipClass::Gunship, 2},  {3, 71, ShipClass::Gunship, 2},
        {3, 70, ShipClass::Fighter, 2},  {4, 81, ShipClass::Corvette, 2}, {4, 80, ShipClass::Gunship, 2},
        {4, 61, ShipClass::Gunship, 2},  {4, 60, ShipClass::Fighter, 2},  {5, 99, ShipClass::Fighter, 2},
        {-1, 99, ShipClass::Fighter, 2},
    };
    for (const Case& c : cases) {
        const MissionWaves::ShipPick pick = MissionWaves::ambusherPick(c.difficulty, c.draw);
        EXPECT_EQ(pick.shipClass, c.shipClass) << "difficulty " << c.difficulty << ", draw " << c.draw;
        EXPECT_EQ(pick.weightClass, c.weightClass) << "difficulty " << c.difficulty << ", draw " << c.draw;
    }
}

} // namespace
