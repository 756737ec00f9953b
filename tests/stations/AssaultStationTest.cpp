#include "stations/AssaultStation.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "ships/Ship.h"
#include "stations/StationWorld.h"
#include "support/XmlRecord.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"

#include <sstream>
#include <string>

namespace {

constexpr float lanceRange = 1500; // the siege lance's rail weapon
// About 160 degrees off the platform's nose and out of the lances' firing reach (1.1 times the range), so that
// they turn to their limit and never fire and reload.
const Ogre::Vector3 behind(600, 0, 1600);

std::string savedAssaultElement(const Station& station)
{
    std::ostringstream stream;
    station.save(stream);
    return stream.str();
}

// The shipped assault platform (a missile turret that picks its own targets and two siege lances under the
// platform's command) of the player's side at the origin, and pirate ships around it.
class AssaultStationTest : public stationtest::StationWorld
{
protected:
    AssaultStationTest()
    {
        seedRandom(7);
        for (const auto& station : library().stations)
            stationtest::boxMesh(station->meshName);
        platform = makePlatform("assault");
    }

    AssaultStation* makePlatform(const std::string& name)
    {
        return static_cast<AssaultStation*>(
            world->getFactories().createStation(nullptr, name, name, true, hashString("assaultPlatform01"),
                                                Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player")));
    }

    Ship* addShip(const std::string& name, const char* definition, const Ogre::Vector3& position)
    {
        // Made by the world, so that the ship has its body and stands in the way of rays; it sits where it is put
        // (AI off), so that what the platform's turrets do depends on the placement alone.
        Ship* ship = world->getFactories().createShip(name, name, hashString(definition), false,
                                                      Ogre::Quaternion::IDENTITY, position, hashString("pirates"));
        ship->setAIActive(false);
        return ship;
    }

    std::vector<Turret*> directTurrets() const
    {
        std::vector<Turret*> direct;
        for (Turret* turret : platform->getTurrets())
            if (turret->isNoAutoTarget())
                direct.push_back(turret);
        return direct;
    }

    void run(float seconds, float dt = 0.1f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world->update(dt);
    }

    AssaultStation* platform = nullptr;
};

} // namespace

TEST_F(AssaultStationTest, CommissioningMeasuresOnlyTheDirectCommandTurrets)
{
    ASSERT_EQ(platform->getTurrets().size(), 3u);
    EXPECT_FALSE(platform->getTurrets()[0]->isNoAutoTarget()) << "the pulse turret picks its own targets";
    EXPECT_EQ(directTurrets().size(), 2u);
    EXPECT_FLOAT_EQ(platform->getMaxDirectRange(), lanceRange);
    EXPECT_TRUE(platform->wantsNewTarget());
}

TEST_F(AssaultStationTest, ScanTakesACapitalShipInReachAndHandsItToTheLancesOnly)
{
    addShip("corvette", "warden01", Ogre::Vector3(300, 0, 0));
    Ship* frigate = addShip("frigate", "bastion01", Ogre::Vector3(0, 0, -1000));
    world->update(0.1f);

    EXPECT_EQ(platform->getTarget(), frigate) << "a corvette is no capital ship";
    EXPECT_FALSE(platform->isDirectCommand());
    EXPECT_FALSE(platform->wantsNewTarget());
    EXPECT_FLOAT_EQ(platform->getPatienceTimer(), AssaultStation::patience);
    for (const Turret* turret : directTurrets())
        EXPECT_EQ(turret->getTarget(), frigate);
}

TEST_F(AssaultStationTest, WithNothingInReachItScansAgainEveryTwoSeconds)
{
    addShip("far", "bastion01", Ogre::Vector3(0, 0, -(lanceRange + 100)));
    world->update(0.1f);
    EXPECT_FALSE(platform->hasTarget());
    EXPECT_NEAR(platform->getScanTimer(), AssaultStation::scanPeriod, 1e-4f);
    run(1.9f);
    EXPECT_NEAR(platform->getScanTimer(), 0.1f, 1e-3f);
}

TEST_F(AssaultStationTest, ACandidateBehindCoverIsTriedAgainAfterOneSecond)
{
    // A wide wall of the platform's own side stands between it and the only candidate.
    combat::boxMesh("assaultTestWideWall.mesh", Ogre::Vector3(600, 600, 20));
    const auto wallDefinition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="wall"/><meshName attr1="assaultTestWideWall.mesh"/><health attr1="100"/>)"
        R"(<collisionShape attr1="convex"/>)");
    auto* wall = new Station(world.get(), "wall", "Wall", nullptr, wallDefinition.get(), true,
                             Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -500), hashString("player"));
    wall->createBody();
    world->insertObject(wall);
    Ship* frigate = addShip("frigate", "bastion01", Ogre::Vector3(0, 0, -1000));
    world->update(0.1f);
    EXPECT_FALSE(platform->hasTarget());
    EXPECT_NEAR(platform->getScanTimer(), AssaultStation::blockedScanPeriod, 1e-4f);

    wall->setPosition(Ogre::Vector3(5000, 0, 0));
    run(1.1f);
    EXPECT_EQ(platform->getTarget(), frigate);
}

TEST_F(AssaultStationTest, ADirectOrderOutlastsTheTurnLimitButNotAReload)
{
    // Behind, beyond firing range: the lances turn 120 degrees at most and stop at their limit.
    Ship* frigate = addShip("frigate", "bastion01", behind);
    platform->setAttackTarget(frigate, true);
    run(20);
    EXPECT_EQ(platform->getTarget(), frigate);
    EXPECT_TRUE(directTurrets()[0]->isAtTurnLimit() || directTurrets()[1]->isAtTurnLimit());

    directTurrets()[0]->getWeapon()->startReload();
    world->update(0.1f);
    EXPECT_FALSE(platform->hasTarget());
    EXPECT_TRUE(platform->wantsNewTarget());
    for (const Turret* turret : directTurrets())
        EXPECT_EQ(turret->getTarget(), nullptr);
    EXPECT_NEAR(platform->getScanTimer(), AssaultStation::retargetPause - 0.1f, 1e-3f);
}

TEST_F(AssaultStationTest, ASelfChosenTargetIsDroppedAfterTenSecondsAtTheTurnLimit)
{
    Ship* frigate = addShip("frigate", "bastion01", behind);
    platform->setAttackTarget(frigate, false);
    run(9.9f);
    EXPECT_EQ(platform->getTarget(), frigate) << "patience counts only while a lance stands at its limit";

    float waited = 9.9f;
    while (platform->hasTarget() && waited < 30) {
        world->update(0.1f);
        waited += 0.1f;
    }
    EXPECT_FALSE(platform->hasTarget());
    // Ten seconds at the limit after turning there (120 degrees at 20 degrees a second, with short breaks while a
    // lance drops the target it was handed and takes it again).
    EXPECT_GT(waited, 10 + 5.0f);
    EXPECT_LT(waited, 20.0f);
    EXPECT_NEAR(platform->getScanTimer(), AssaultStation::retargetPause - 0.1f, 1e-3f);
}

TEST_F(AssaultStationTest, OrdersAgainstItsOwnSideOrItselfAreIgnoredAndARemovedTargetIsForgotten)
{
    auto* other = makePlatform("friend");
    platform->setAttackTarget(other, true);
    platform->setAttackTarget(platform, true);
    platform->setAttackTarget(nullptr, true);
    EXPECT_FALSE(platform->hasTarget());

    Ship* frigate = addShip("frigate", "bastion01", Ogre::Vector3(0, 0, -1000));
    platform->setAttackTarget(frigate, true);
    EXPECT_TRUE(platform->isDirectCommand());
    world->removeObject(frigate, true, true);
    world->update(0.1f);
    EXPECT_FALSE(platform->hasTarget());
    EXPECT_TRUE(platform->wantsNewTarget());
    for (const Turret* turret : platform->getTurrets())
        EXPECT_EQ(turret->getTarget(), nullptr);
}

TEST_F(AssaultStationTest, TurretsAndTimersRoundTripAndSurplusTurretElementsAreLeft)
{
    Ship* frigate = addShip("frigate", "bastion01", Ogre::Vector3(0, 0, 1000));
    platform->setAttackTarget(frigate, true);
    run(3);
    // An emptied magazine gives the weapon's own element something to carry.
    directTurrets()[1]->getWeapon()->startReload();
    const std::string saved = savedAssaultElement(*platform);
    EXPECT_NE(saved.find("<bAcquireNewTarget attr1=\"0\"/>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("targetAquiredTimer"), std::string::npos);
    EXPECT_EQ(saved.find("scanForEnemiesTimer"), std::string::npos) << "a finished timer is not written";
    EXPECT_NE(saved.find("<target attr1=\"frigate\"/>"), std::string::npos);

    AssaultStation* copy = makePlatform("copy");
    XmlDocument document;
    document.parse(saved, "assault platform");
    copy->load(findChild(&document.document(), "station"));
    EXPECT_EQ(copy->getTarget(), frigate);
    EXPECT_TRUE(copy->isDirectCommand());
    EXPECT_FALSE(copy->wantsNewTarget());
    for (size_t i = 0; i < copy->getTurrets().size(); ++i) {
        const Turret* original = platform->getTurrets()[i];
        const Turret* loaded = copy->getTurrets()[i];
        EXPECT_EQ(loaded->getTarget(), original->getTarget()) << i;
        EXPECT_TRUE(loaded->getYawNode()->getOrientation().equals(original->getYawNode()->getOrientation(),
                                                                  Ogre::Degree(0.01f)))
            << i;
    }
    EXPECT_EQ(stationtest::withoutNames(savedAssaultElement(*copy)), stationtest::withoutNames(saved));

    // A fourth "turret" element has no turret to go to and stays in the element.
    XmlDocument surplus;
    surplus.parse("<station><turret><turretRole attr1=\"0\"/></turret><turret/><turret/>"
                  "<turret><turretRole attr1=\"3\"/></turret></station>",
                  "surplus turrets");
    XmlNode* element = findChild(&surplus.document(), "station");
    makePlatform("third")->load(element);
    const XmlNode* left = findChild(element, "turret");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(readChildXmlInt(left, "turretRole"), 3);
    EXPECT_EQ(left->next_sibling("turret"), nullptr);
}
