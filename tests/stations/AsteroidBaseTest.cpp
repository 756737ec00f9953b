#include "stations/AsteroidBase.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "ships/Ship.h"
#include "stations/DockedShipLauncher.h"
#include "stations/ShipLauncher.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "stations/StationWorld.h"

#include <string>

namespace {

// The shipped "Hollow Rock" (housing 600, every rate 5.5) in a world of shipped definitions.
class AsteroidBaseTest : public stationtest::StationWorld
{
protected:
    AsteroidBaseTest()
    {
        stationtest::boxMesh("asteroid.mesh");
        for (const auto& station : library().stations)
            stationtest::boxMesh(station->meshName);
        seedRandom(7);
    }

    AsteroidBase* makeBase(const std::string& name, bool manned = true, const std::string& faction = "pirates",
                           const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world->createAsteroidBase(name, name + " shown", hashString("asteroidBase01"),
                                         Ogre::Quaternion::IDENTITY, position, manned, hashString(faction));
    }

    Ship* addShip(const std::string& name, const char* id, const std::string& faction = "pirates",
                  const Ogre::Vector3& position = Ogre::Vector3(0, 0, 5000))
    {
        return world->createShip(name, name, hashString(id), false, Ogre::Quaternion::IDENTITY, position,
                                 hashString(faction));
    }

    static XmlDocument& parse(XmlDocument& document, const std::string& text)
    {
        document.parse("<asteroidBase>" + text + "</asteroidBase>", "base keys");
        return document;
    }
    static XmlNode* root(XmlDocument& document) { return findChild(&document.document(), "asteroidBase"); }

    void run(float seconds, float dt = 0.1f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world->update(dt);
    }
};

} // namespace

TEST_F(AsteroidBaseTest, AMannedBaseStartsWithCrewAndStocksFromItsRates)
{
    AsteroidBase* rock = makeBase("rock");
    ASSERT_NE(rock, nullptr);
    const Base& base = rock->getBase();
    EXPECT_TRUE(base.isAlive());
    EXPECT_GE(base.getCrew(), 100);
    EXPECT_LE(base.getCrew(), 499);
    EXPECT_EQ(base.getCrewCapacity(), 600);
    EXPECT_EQ(base.getResource(Base::Energy), 14850); // 600 x 5.5 x 4.5
    EXPECT_EQ(base.getResource(Base::Food), 8250);    // 600 x 5.5 x 2.5
    EXPECT_EQ(base.getResource(Base::Ore), 14850);
    EXPECT_TRUE(rock->isAIEconomy());
    EXPECT_NE(rock->getShipyard(), nullptr);
    EXPECT_EQ(rock->getShipyard()->getName(), "rock shown Shipyard");

    EXPECT_FALSE(makeBase("player rock", true, "player")->isAIEconomy());
    AsteroidBase* empty = makeBase("empty", false);
    EXPECT_EQ(empty->getBase().getCrew(), 0);
    EXPECT_EQ(empty->getBase().getResource(Base::Ore), 0);
}

TEST_F(AsteroidBaseTest, SectorKeysOverrideThePlanAndStayInRange)
{
    AsteroidBase* rock = makeBase("rock");
    XmlDocument document;
    parse(document, R"(<fighters attr1="3"/><defenseFighters attr1="2"/><maxDefenseStations attr1="4"/>)"
                    R"(<aiShipTimer attr1="45"/><startingCrew attr1="5000"/><energy attr1="25000"/>)"
                    R"(<ore attr1="-20"/>)");
    rock->loadForcePlan(root(document));
    rock->loadBaseKeys(root(document));
    EXPECT_EQ(rock->getForcePlan().fighters, 3);
    EXPECT_EQ(rock->getForcePlan().defenseFighters, 2);
    EXPECT_EQ(rock->getForcePlan().capitalShips, 2) << "missing keys keep the definition's value";
    EXPECT_EQ(rock->getMaxDefenseStations(), 4);
    EXPECT_FLOAT_EQ(rock->getAIShipTimer(), 45);
    EXPECT_FLOAT_EQ(rock->getAIStationTimer(), 120);
    EXPECT_EQ(rock->getBase().getCrew(), 600) << "crew is kept within the housing";
    EXPECT_EQ(rock->getBase().getResource(Base::Energy), Base::stockCap);
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), 0);
    EXPECT_EQ(rock->getBase().getResource(Base::Food), 8250);

    XmlDocument negative;
    parse(negative, R"(<startingCrew attr1="-3"/>)");
    rock->loadBaseKeys(root(negative));
    EXPECT_EQ(rock->getBase().getCrew(), 0);
}

TEST_F(AsteroidBaseTest, BuiltFightersFillTheAttackGroupThenTheDefenceGroup)
{
    AsteroidBase* rock = makeBase("rock");
    XmlDocument document;
    parse(document, R"(<fighters attr1="2"/><defenseFighters attr1="3"/>)");
    rock->loadForcePlan(root(document));
    std::vector<Ship*> built;
    for (int i = 0; i < 6; ++i) {
        built.push_back(addShip("wasp" + std::to_string(i), "hornet"));
        rock->assignBuiltShip(built.back());
    }
    EXPECT_EQ(rock->getCombatShips(), (std::vector<Ship*>{built[0], built[1], built[5]}));
    EXPECT_EQ(rock->getDefenseShips(), (std::vector<Ship*>{built[2], built[3], built[4]}));

    Ship* marine = addShip("grapple", "grappler01");
    rock->assignBuiltShip(marine);
    EXPECT_EQ(rock->getMarineShips(), std::vector<Ship*>{marine});

    // A removed ship leaves its group.
    world->removeShip(built[3]);
    world->update(0.01f);
    EXPECT_EQ(rock->getDefenseShips(), (std::vector<Ship*>{built[2], built[4]}));
}

TEST_F(AsteroidBaseTest, AHostileShipWithinAThousandPutsTheBaseUnderThreat)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    addShip("raider", "warden01", "pirates", Ogre::Vector3(0, 0, 999));
    bool threatened = false;
    for (int i = 0; i < 12; ++i) {
        world->update(0.1f);
        threatened = threatened || rock->isUnderThreat();
    }
    EXPECT_TRUE(threatened);
    EXPECT_FLOAT_EQ(rock->getAIShipTimer(), 1);
}

TEST_F(AsteroidBaseTest, BuildingAStationPaysForItAndNamesIt)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    const int ore = rock->getBase().getResource(Base::Ore);
    EXPECT_EQ(rock->buildStation(hashString("noSuchStation"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY),
              nullptr);
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), ore);

    Station* station =
        rock->buildStation(hashString("defenseStation01"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->getName(), "Defence Station A01");
    EXPECT_FALSE(station->isBuilt());
    EXPECT_EQ(station->getBase(), &rock->getBase());
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), ore - 400);
    EXPECT_EQ(rock->getBuiltStations(), std::vector<Station*>{station});

    world->removeStation(station);
    world->update(0.01f);
    EXPECT_TRUE(rock->getBuiltStations().empty());
    EXPECT_FLOAT_EQ(rock->getAIStationTimer(), 300);
}

TEST_F(AsteroidBaseTest, InvadersOfACrewlessBaseTakeItOver)
{
    AsteroidBase* rock = makeBase("rock", true, "pirates");
    Station* outpost =
        rock->buildStation(hashString("defenseStation01"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY);
    ASSERT_NE(outpost, nullptr);
    rock->getBase().setCrewClamped(0);
    rock->addInvaders(30, hashString("player"));
    rock->addInvaders(20, hashString("player"));
    EXPECT_EQ(rock->getInvaderCount(), 50);
    world->update(0.1f);
    EXPECT_EQ(rock->getFactionIdHash(), hashString("player"));
    EXPECT_FALSE(rock->hasInvaders());
    EXPECT_EQ(rock->getBase().getCrew(), 50);
    EXPECT_TRUE(rock->getBase().isAlive());
    EXPECT_FALSE(rock->isAIEconomy());
    EXPECT_EQ(outpost->getBase(), nullptr) << "its stations are released";
    EXPECT_FALSE(outpost->isActive());
}

TEST_F(AsteroidBaseTest, ACrewlessBaseWithoutInvadersIsAbandonedUnlessItIsThePlayers)
{
    AsteroidBase* pirateRock = makeBase("pirate rock", true, "pirates");
    AsteroidBase* playerRock = makeBase("player rock", true, "player", Ogre::Vector3(0, 0, 20000));
    pirateRock->getBase().setCrewClamped(0);
    playerRock->getBase().setCrewClamped(0);
    run(0.3f);
    EXPECT_EQ(pirateRock->getFactionIdHash(), hashString("player"));
    EXPECT_FALSE(pirateRock->getBase().isAlive());
    EXPECT_EQ(playerRock->getFactionIdHash(), hashString("player"));

    // A defended base loses crew to its invaders each round until they are gone.
    AsteroidBase* defended = makeBase("defended", true, "pirates", Ogre::Vector3(0, 20000, 0));
    const int crew = defended->getBase().getCrew();
    defended->addInvaders(4, hashString("player"));
    run(0.1f);
    EXPECT_FALSE(defended->hasInvaders()) << "a group of 4 that loses 4 to 6 is gone";
    EXPECT_LT(defended->getBase().getCrew(), crew);
    EXPECT_EQ(defended->getFactionIdHash(), hashString("pirates"));
}

TEST_F(AsteroidBaseTest, LeavingShipsArePushedOutThroughTheArmsOneAtATime)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    Ship* first = addShip("first", "warden01", "player", Ogre::Vector3(0, 0, 3000));
    Ship* second = addShip("second", "warden01", "player", Ogre::Vector3(0, 0, 4000));
    Ship* gone = addShip("gone", "warden01", "player", Ogre::Vector3(0, 0, 5000));
    rock->queueRelease(first);
    rock->queueRelease(second);
    rock->queueRelease(gone);
    world->update(0.1f);
    ASSERT_EQ(rock->getDockedShipLauncher()->getCurrent(), first);
    EXPECT_NEAR(first->getPosition().z, -150 - 1.25f * first->getSize().z, 0.1f) << "it starts at the arms";
    EXPECT_EQ(second->getPosition(), Ogre::Vector3(0, 0, 4000)) << "the second waits where it is";
    world->removeShip(gone);
    world->update(0.01f);
    EXPECT_EQ(rock->getDockedShipLauncher()->getQueue().size(), 1u);

    EXPECT_FALSE(first->isAIActive()) << "pushed out with its AI off";
}
