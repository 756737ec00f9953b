// What the world passes to and from the overworld for other subsystems: mission status lines, the encounter's
// ore factor, the marker lists, a ship's map objects and turret mounts; the overworld ship's upgrades fitted to
// the command ship; and a base releasing its stations.

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

// Gives the world a small library and an overworld double whose answers the tests set and whose
// recorded events they read. The tests go through the world's services and then look at the ships,
// stations and bases themselves.
class OverworldQuestionsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    RecordingOverworld& overworld = parts.overworld;
    Ship_LibraryObject* heron = nullptr;

    void SetUp() override
    {
        heron = defineObject(library.ships, "heron");
        // These figures are the base for the upgrade test: reaching speed 100 in a time of 5 means
        // an acceleration of 20 before any upgrade.
        heron->cruiseSpeed = 100;
        heron->timeTillCruise = 5;
        heron->yaw = 10;
        heron->pitch = 20;
        heron->roll = 30;
        heron->armor = 1;
        heron->shieldHealth = 50;
        library.turrets.push_back(makeRecord<Turret_LibraryObject>(R"(<weaponID attr1="pea"/>)"));
        TurretMount mount;
        mount.turretID = hashString("pea");
        // Two mounts in the definition against a single one set on the map later let the count
        // alone show which source answered.
        heron->turretMounts = {mount, mount};
        defineObject(library.asteroids, "ore")->asteroidType = 1;
        defineObject(library.asteroidBases, "haven");
        library.stations.push_back(makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="fort"/><stationClass attr1="defense_station"/><meshName attr1="unitCube.mesh"/>)"));
    }

    // Every ship made here belongs to the player's faction and shares one definition, so two of
    // them differ only by what a test does to them.
    Ship* heronShip(const std::string& name)
    {
        return world.getFactories().createShip(name, name, hashString("heron"), false, Ogre::Quaternion::IDENTITY,
                                               Ogre::Vector3::ZERO, overworld.playerHash);
    }
};

TEST_F(OverworldQuestionsTest, PassedQuestionsAnswerTheOverworldsAnswersAndTheirOwnWithoutOne)
{
    overworld.statusLines = {"Escort the convoy\n", "Find the wreck\n"};
    overworld.encounterFactor = 2.5f;
    EXPECT_EQ(world.getOverworldRelays().getMissionStatusLines(), overworld.statusLines);
    EXPECT_FLOAT_EQ(world.getOverworldRelays().getPlayerEncounterFactor(), 2.5f);

    // A bonus asteroid's ore grows by the encounter's factor; a plain one keeps its own.
    Asteroid* bonus =
        world.getFactories().createAsteroid(hashString("ore"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, true);
    Asteroid* plain =
        world.getFactories().createAsteroid(hashString("ore"), Ogre::Quaternion::IDENTITY, {0, 0, 100}, false);
    EXPECT_FLOAT_EQ(bonus->getOreMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(plain->getOreMultiplier(), 1);

    // A second world without an overworld, on the same scene and library. It must then answer with
    // neutral values: no status lines, and a factor of 1 that leaves ore unchanged.
    WorldFactory alone(headless::scene(), headless::scene(), platform::ParticleSystemManager::getSingleton(),
                       &parts.gameState, nullptr, &library);
    EXPECT_TRUE(alone.getOverworldRelays().getMissionStatusLines().empty());
    EXPECT_FLOAT_EQ(alone.getOverworldRelays().getPlayerEncounterFactor(), 1);
}

TEST_F(OverworldQuestionsTest, TurretMountsComeFromTheDefinitionOnlyInTheSimulator)
{
    Ship* ship = heronShip("heron");
    // Building the ship already asked the map for its turret records; only the questions below count.
    overworld.events.clear();
    TurretMount kept;
    kept.turretID = hashString("kept");
    // Set before the simulator is asked, so the first answer shows that the map's mount is passed
    // over even when there is one.
    overworld.followerMounts = {kept};

    overworld.simulator = true;
    EXPECT_EQ(world.getShipServices().getTurretMounts(ship).size(), 2u) << "the definition's two mounts";
    EXPECT_TRUE(overworld.events.empty()) << "the simulator's map keeps no mounts to ask for";

    overworld.simulator = false;
    const std::vector<TurretMount> mounts = world.getShipServices().getTurretMounts(ship);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0].turretID, kept.turretID);
    // The exact list also proves that the map was asked once and for this ship.
    EXPECT_EQ(overworld.events, (std::vector<std::string>{"followers heron"}));

    overworld.followerMounts.clear();
    EXPECT_TRUE(world.getShipServices().getTurretMounts(ship).empty())
        << "a ship without map mounts has none, not its definition's";
}

TEST_F(OverworldQuestionsTest, AShipsMapObjectsAreACopyOfItsOwn)
{
    Ship* ship = heronShip("heron");
    EXPECT_TRUE(world.getShipServices().getShipOverworldLinks(ship).empty());
    // This is not a real map object, only an address to store and compare. Code reached from this
    // test must not look inside it.
    auto* token = reinterpret_cast<PhysicalOverworldObject*>(&overworld);
    ship->addOverworldLink(token);
    std::vector<PhysicalOverworldObject*> links = world.getShipServices().getShipOverworldLinks(ship);
    EXPECT_EQ(links, (std::vector<PhysicalOverworldObject*>{token}));
    links.clear();
    EXPECT_EQ(ship->getOverworldLinks().size(), 1u) << "the caller's list is its own";
    EXPECT_TRUE(world.getShipServices().getShipOverworldLinks(nullptr).empty());
}

TEST_F(OverworldQuestionsTest, UpgradesAreFittedToTheCommandShipInOrder)
{
    Ship* other = heronShip("other");
    Ship* flown = heronShip("flown");
    // This is what makes it the command ship; the other ship comes from the same definition and
    // serves as the control.
    flown->setPlayerControlled(true);
    // Counted beforehand because the ship already carries turrets from its definition, and the
    // test is about the one that gets added.
    const size_t turretsBefore = flown->weapons().getTurrets().size();

    // Changes to armour and shield are added, 1 + 2 = 3 and 50 + 40 = 90, while speed and turning
    // are multiplied: 100 * 1.5 = 150 and a yaw of 10 * 2 = 20. With the time to cruise still 5,
    // acceleration becomes 150 / 5 = 30.
    auto fitted = makeRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="refit"/><upgradeType attr1="primary"/><turret><turretID attr1="pea"/></turret>)"
        R"(<armorChange attr1="2"/><speedChangePercent attr1="1.5"/><shieldHealthChange attr1="40"/>)"
        R"(<maneuveringMultiplier attr1="2"/>)");
    world.getShipServices().applyShipModules({fitted.get()});
    EXPECT_EQ(flown->weapons().getTurrets().size(), turretsBefore + 1) << "the upgrade's turret mount";
    EXPECT_FLOAT_EQ(flown->getArmour(), 3);
    EXPECT_FLOAT_EQ(flown->getMaxShield(), 90);
    EXPECT_FLOAT_EQ(flown->getMaxSpeed(), 150);
    EXPECT_FLOAT_EQ(flown->getAcceleration(), 30) << "the rate follows the new maximum at the same time to cruise";
    EXPECT_FLOAT_EQ(flown->getYawRate(), 20);
    EXPECT_FLOAT_EQ(flown->getPitchRate(), 40);
    EXPECT_FLOAT_EQ(flown->getRollRate(), 60);
    EXPECT_TRUE(flown->getInstalledUpgrades().empty()) << "a primary upgrade is not installed";

    // A shorter time to cruise; then an active ability whose zero multipliers and speed change alter nothing.
    auto tuned = makeRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="tune"/><upgradeType attr1="other"/><timeTillCruiseMultiplier attr1="0.5"/>)");
    auto ability = makeRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="boost"/><upgradeType attr1="active"/><speedChangePercent attr1="0.0005"/>)");
    // Starts from the values the first upgrade left. The time to cruise is halved from 5 to 2.5,
    // so acceleration is 150 / 2.5 = 60. The ability's 0.0005 counts as no speed change; taken as
    // a factor it would leave a speed of 0.075.
    world.getShipServices().applyShipModules({tuned.get(), ability.get()});
    EXPECT_FLOAT_EQ(flown->getAccelerationTime(), 2.5f);
    EXPECT_FLOAT_EQ(flown->getAcceleration(), 60);
    EXPECT_FLOAT_EQ(flown->getMaxSpeed(), 150);
    EXPECT_FLOAT_EQ(flown->getYawRate(), 20);
    EXPECT_EQ(flown->getInstalledUpgrades(), (std::vector<ShipUpgrade_LibraryObject*>{ability.get()}))
        << "only the active upgrade is installed";

    EXPECT_FLOAT_EQ(other->getArmour(), 1) << "only the command ship is fitted";
    EXPECT_FLOAT_EQ(other->getMaxSpeed(), 100);
}

TEST_F(OverworldQuestionsTest, ABaseReleasesOnlyItsOwnStations)
{
    const std::uint32_t pirates = overworld.pirateHash;
    AsteroidBase* haven = world.getFactories().createAsteroidBase(
        "haven", "Haven", hashString("haven"), Ogre::Quaternion::IDENTITY, {0, 0, 4000}, true, pirates);
    // The second base has the same definition and faction as the first, so a station can be told
    // apart only by the base it belongs to.
    AsteroidBase* den = world.getFactories().createAsteroidBase(
        "den", "Den", hashString("haven"), Ogre::Quaternion::IDENTITY, {0, 0, -4000}, true, pirates);
    // A null base is passed on as null instead of being dereferenced for its getBase.
    const auto fort = [&](const std::string& name, AsteroidBase* base) {
        return world.getFactories().createStation(base ? &base->getBase() : nullptr, name, name, true,
                                                  hashString("fort"), Ogre::Quaternion::IDENTITY, {0, 0, 0}, pirates);
    };
    // The two stations of the first base are made with others in between, so the release has to
    // pick them out wherever they stand in the order.
    Station* first = fort("first", haven);
    Station* loose = fort("loose", nullptr);
    Station* denFort = fort("den fort", den);
    Station* second = fort("second", haven);

    // A station without a base also holds a null base pointer, so comparing pointers alone would
    // match it here.
    world.getOwnership().releaseStationsOfBase(nullptr);
    EXPECT_EQ(loose->getFactionIdHash(), pirates) << "no base releases nothing, not the stations without one";

    world.getOwnership().releaseStationsOfBase(&haven->getBase());
    // Release means three things together: the base link is cleared, the station goes inactive and
    // it leaves its old faction.
    for (Station* released : {first, second}) {
        EXPECT_EQ(released->getBase(), nullptr) << released->getName();
        EXPECT_FALSE(released->isActive()) << released->getName();
        EXPECT_NE(released->getFactionIdHash(), pirates) << released->getName();
    }
    EXPECT_EQ(denFort->getBase(), &den->getBase());
    EXPECT_EQ(denFort->getFactionIdHash(), pirates);
    EXPECT_TRUE(denFort->isActive());
}

TEST_F(OverworldQuestionsTest, AnAbandonedBaseReleasesTheStationsItHasButDidNotBuild)
{
    const std::uint32_t pirates = overworld.pirateHash;
    AsteroidBase* haven = world.getFactories().createAsteroidBase(
        "haven", "Haven", hashString("haven"), Ogre::Quaternion::IDENTITY, {0, 0, 4000}, true, pirates);
    // Made by the factory with the base as its parent, not built by the base itself; the link set
    // here must be enough for the base to find it.
    Station* placed =
        world.getFactories().createStation(&haven->getBase(), "placed", "Placed", true, hashString("fort"),
                                           Ogre::Quaternion::IDENTITY, {0, 0, 0}, pirates);

    haven->abandon();
    EXPECT_EQ(placed->getBase(), nullptr) << "a station of the sector file belongs to the base as much as a built one";
    EXPECT_FALSE(placed->isActive());
}

TEST_F(OverworldQuestionsTest, ACapturedBaseReleasesItsStationsBeforeItChangesSides)
{
    const std::uint32_t pirates = overworld.pirateHash;
    AsteroidBase* haven = world.getFactories().createAsteroidBase(
        "haven", "Haven", hashString("haven"), Ogre::Quaternion::IDENTITY, {0, 0, 4000}, true, pirates);
    Station* placed =
        world.getFactories().createStation(&haven->getBase(), "placed", "Placed", true, hashString("fort"),
                                           Ogre::Quaternion::IDENTITY, {0, 0, 0}, pirates);

    // The hash matches no known faction, so the call must end before anything is released. A
    // release done ahead of that check would show here as a lost link.
    haven->changeOwner(hashString("nobody"));
    EXPECT_EQ(placed->getBase(), &haven->getBase()) << "a faction nobody knows takes nothing over";
    EXPECT_TRUE(placed->isActive());

    // The release has to come first, while base and station are still on the same side. Afterwards
    // the station is no longer with the pirates, and the test leaves open whose it is.
    haven->changeOwner(overworld.playerHash);
    EXPECT_EQ(haven->getFactionIdHash(), overworld.playerHash);
    EXPECT_EQ(placed->getBase(), nullptr);
    EXPECT_FALSE(placed->isActive()) << "released, not merely cut off from its base";
    EXPECT_NE(placed->getFactionIdHash(), pirates);
}

} // namespace
