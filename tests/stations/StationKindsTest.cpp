/*
 * Checks how the different kinds of station behave in a small world of shipped definitions with
 * simple box meshes. Tests mostly take stations from the world's factories through make(), or
 * build one from a record written in the test, then step time with run() and look at targets,
 * mines, fields, docks or saved text. Objects inserted in the world are held by plain pointers and
 * must not be used once an update has removed them. Two further fixtures build on the first: one
 * puts a mining platform among rocks placed by its turret range, the other brings a loaded ore
 * drone home to a hangar station that the fixture itself owns. Many checks depend on where time
 * stands relative to a scan, a recharge or a build, so the step counts matter.
 */
#include "data/PhysicalObject_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "objects/RaceCollisionObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AssaultStation.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/CommsStation.h"
#include "stations/DefenseStation.h"
#include "stations/Hangar.h"
#include "stations/HangarStation.h"
#include "stations/MineSpreadStation.h"
#include "stations/RaceTrack.h"
#include "stations/RadiationStation.h"
#include "stations/RepairStation.h"
#include "stations/ShipyardStation.h"
#include "stations/StationWorld.h"
#include "stations/TransferPlatform.h"
#include "support/XmlRecord.h"
#include "weapons/Mine.h"
#include "weapons/Turret.h"

#include <OgreEntity.h>

#include <sstream>
#include <string>
#include <typeinfo>

namespace {

// The text serves two ends: tests search it for single keys, and they parse it again to load a
// second station from it.
std::string savedElement(const Station& station)
{
    std::ostringstream stream;
    station.save(stream);
    return stream.str();
}

// Shipped station definitions in a world that knows their meshes (boxes of 4 x 2 x 6).
class StationKindsTest : public stationtest::StationWorld
{
protected:
    StationKindsTest()
    {
        // Each station definition gets its mesh before a test makes a station, so make() can take
        // an id from the whole library. The asteroid mesh is added by name because this loop goes
        // over stations only.
        for (const auto& station : library().stations)
            stationtest::boxMesh(station->meshName);
        stationtest::boxMesh("asteroid.mesh");
    }

    // The name is the id followed by a running number, so two stations of one kind can stand in
    // the world together: make("mineSpread01") as the first call gives "mineSpread011". The
    // definition and the faction are both found by the hash of their text, and the station has no
    // base.
    Station* make(const std::string& id, bool built = true, const std::string& faction = "player",
                  const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                  const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY)
    {
        return world->getFactories().createStation(nullptr, id + std::to_string(++made), id + " shown", built,
                                                   hashString(id), orientation, position, hashString(faction));
    }

    Ship* addShip(const std::string& name, const Ogre::Vector3& position, const std::string& faction = "pirates")
    {
        // The new ship is handed over with insertObject and tests keep a plain pointer. The
        // default faction is the one the player's stations treat as hostile, so tests name
        // "player" when they want a friend.
        auto* ship = new Ship(world.get(), name, name, library().getShip(hashString("warden01")), false,
                              Ogre::Quaternion::IDENTITY, position, hashString(faction));
        world->insertObject(ship);
        return ship;
    }

    // Gathers mines pool by pool and in the order of each active list, so a test that compares by
    // index also pins the order in which the mines were laid.
    std::vector<Ogre::Vector3> activeMinePositions() const
    {
        std::vector<Ogre::Vector3> positions;
        for (const auto& pool : world->getMunitionPools().mines())
            for (const Mine* mine : pool.active)
                positions.push_back(mine->getPosition());
        return positions;
    }

    void run(float seconds, float dt = 0.1f)
    {
        // The small margin keeps the rounding of the summed steps from adding a step in short
        // runs: run(0.5f) gives five steps of 0.1, where a sum just under 0.5 would otherwise give
        // a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world->update(dt);
    }

    // One counter serves all kinds, so the number in a name tells how many stations the test made
    // before it, not how many of that kind.
    int made = 0;
};

} // namespace

TEST_F(StationKindsTest, TheWorldMakesEachKindsOwnClass)
{
    const struct
    {
        const char* id;
        // Holding the type_info by reference is enough, since the object that typeid gives lives
        // until the program ends.
        const std::type_info& kind;
    } cases[] = {
        {"defenseStation01", typeid(DefenseStation)},
        {"hangarStation01", typeid(HangarStation)},
        {"radiationPlatform01", typeid(RadiationStation)},
        {"commsPlatform01", typeid(CommsStation)},
        {"raceTrack01", typeid(RaceTrack)},
        {"shipyardStation01", typeid(ShipyardStation)},
        {"repairPlatform01", typeid(RepairStation)},
        {"transferPlatform01", typeid(TransferPlatform)},
        {"colonyPlatform01", typeid(Station)},
        {"assaultPlatform01", typeid(AssaultStation)},
    };
    for (const auto& c : cases) {
        // Made unbuilt, so the class has to be right from creation and not only once the building
        // is done.
        Station* station = make(c.id, false);
        ASSERT_NE(station, nullptr) << c.id;
        // typeid of the dereferenced pointer gives the class of the object itself, so a hangar
        // station made as a plain Station fails here. The colony platform is the one case that has
        // to be exactly Station.
        EXPECT_EQ(typeid(*station), c.kind) << c.id;
        // The kind the object reports must have the same number as the class read from its
        // definition, which ties the enumeration to the values in the data.
        EXPECT_EQ(static_cast<int>(station->getStationType()), library().getStation(hashString(c.id))->stationClass);
    }
}

TEST_F(StationKindsTest, OnlyAShipyardStationHasAYardAndOnlyARepairPlatformABay)
{
    for (const char* id : {"defenseStation01", "shipyardStation01", "repairPlatform01", "transferPlatform01"}) {
        const Station* station = make(id);
        // The same flag is expected for the yard and for its launcher: a station has both or
        // neither.
        const bool yard = std::string(id) == "shipyardStation01";
        EXPECT_EQ(station->getShipyard() != nullptr, yard) << id;
        EXPECT_EQ(station->getShipLauncher() != nullptr, yard) << id;
        // A repair platform just built has nobody in its bay and counts as idle, while a station
        // without a bay must answer false and not "idle".
        EXPECT_EQ(station->isRepairBayIdle(), std::string(id) == "repairPlatform01") << id;
    }
}

TEST_F(StationKindsTest, MineSpreadLaysItsMinesAroundItselfAndLeaves)
{
    // Entries without a position lie 50 apart along the station's x axis; the third gives its own.
    const auto definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="spread"/><stationClass attr1="mine_spread"/><meshName attr1="mineSpread.mesh"/>)"
        R"(<mine><mineID attr1="mine01"/></mine><mine><mineID attr1="mine01"/></mine>)"
        R"(<mine><mineID attr1="mine01"/></mine><mine><mineID attr1="mine01"/><position x="0" y="7" z="0"/></mine>)");
    // A quarter turn about y takes the station's x axis to the world's negative z. The second
    // mine, 50 along x, therefore lies at (1000, 0, -50) and the next at (1000, 0, -100). The
    // entry with a position of its own lies on the axis of the turn and stays at (1000, 7, 0).
    const Ogre::Quaternion quarterTurn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    auto* spread = new MineSpreadStation(world.get(), "spread", "Spread", nullptr, definition.get(), true, quarterTurn,
                                         Ogre::Vector3(1000, 0, 0), hashString("pirates"));
    world->insertObject(spread);

    const std::vector<Ogre::Vector3> expected = {{1000, 0, 0}, {1000, 0, -50}, {1000, 0, -100}, {1000, 7, 0}};
    // Read straight after the insertion, with no update between: a spread that is created built
    // has its mines out by then.
    const std::vector<Ogre::Vector3> laid = activeMinePositions();
    ASSERT_EQ(laid.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(laid[i].distance(expected[i]), 0.01f) << i;
    // The station is marked finished at once but is still there to be asked. The update below
    // takes it out of the world, after which the pointer must not be used.
    EXPECT_TRUE(spread->isFinished());

    world->update(0.1f);
    EXPECT_EQ(world->getQueries().findObjectByName("spread"), nullptr);
}

TEST_F(StationKindsTest, UnbuiltMineSpreadLaysNothingUntilItsBuildIsDone)
{
    // Being the first station of the test, it is called "mineSpread011", the name looked up at the
    // end. Another make() before it would change the number, and that lookup would then find
    // nothing whatever the station did.
    make("mineSpread01", false);
    EXPECT_TRUE(activeMinePositions().empty());
    // Time has to run through the world here, because the world both updates the station and
    // removes it after the mines are laid.
    run(91);
    EXPECT_EQ(activeMinePositions().size(), 3u);
    EXPECT_EQ(world->getQueries().findObjectByName("mineSpread011"), nullptr);
}

TEST_F(StationKindsTest, RadiationFieldFiresOncePerRechargeAndSaysWhenItIsReady)
{
    // No recharge time of its own: a minute.
    const auto definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="radiation"/><stationClass attr1="radiation_field_platform"/>)"
        R"(<meshName attr1="radiationPlatform.mesh"/><radiationFieldID attr1="radiationField01"/>)");
    auto* platform = new RadiationStation(world.get(), "radiation", "Radiation", nullptr, definition.get(), true,
                                          Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    world->insertObject(platform);
    platform->setDisabledDueToUpkeep(true); // the generator does not depend on the upkeep

    // A new platform starts charged, so the first call succeeds although no time has passed and
    // the upkeep is unpaid.
    EXPECT_TRUE(platform->fireRadiationField());
    EXPECT_EQ(world->getAreaEffects().size(), 1u);
    run(10.5f);
    // A refused call must leave no trace: the number of fields is the same after it, and the text
    // tells how long is left. After 10.5 of 60 seconds 49.5 remain, shown as 50.
    EXPECT_FALSE(platform->fireRadiationField());
    EXPECT_EQ(world->getAreaEffects().size(), 1u);
    EXPECT_EQ(platform->getNotReadyText(), "Generator not ready 50...");

    // Brings the time since the first shot to 60.5 seconds, just past the minute.
    run(50);
    // Counted afresh, so the check holds whether or not the first field is still in the world by
    // now.
    const size_t fieldsBefore = world->getAreaEffects().size();
    EXPECT_TRUE(platform->fireRadiationField());
    EXPECT_EQ(world->getAreaEffects().size(), fieldsBefore + 1);
}

TEST_F(StationKindsTest, RaceGateIsBuiltAtOnceWithAGateOfSevenTenthsOfItsModel)
{
    // The cast relies on the world making a RaceTrack for this id. The gate is asked for unbuilt
    // and must be built and visible all the same, without a single update.
    auto* gate = static_cast<RaceTrack*>(make("raceTrack01", false));
    EXPECT_TRUE(gate->isBuilt());
    EXPECT_TRUE(gate->isStartGate());
    EXPECT_TRUE(gate->isEndGate());
    EXPECT_TRUE(gate->isGravityHop());
    EXPECT_TRUE(gate->getEntity()->isVisible());
    ASSERT_NE(gate->getGate(), nullptr);
    EXPECT_FALSE(gate->getGate()->isAccelerator());

    Ship* racer = addShip("racer", Ogre::Vector3::ZERO, "player");
    // The contact is reported by hand, so the gate is marked as passed without flying the ship
    // through it or running the physics.
    gate->getGate()->onContact(racer, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_TRUE(gate->getGate()->isPassed());
    // The reset is asked of the station and must reach the gate it holds.
    gate->resetGate();
    EXPECT_FALSE(gate->getGate()->isPassed());

    // A station of another kind must answer no, so callers can ask without knowing the kind.
    EXPECT_FALSE(make("defenseStation01")->isStartGate());
}

TEST_F(StationKindsTest, DefenceStationTakesOrdersAgainstOthersOnly)
{
    auto* defence = static_cast<DefenseStation*>(make("defenseStation01"));
    Ship* raider = addShip("raider", Ogre::Vector3(0, 0, 500));
    Ship* friendly = addShip("friend", Ogre::Vector3(0, 0, 600), "player");

    // A friend and the station itself are tried before there is a target, so hasTarget() staying
    // false shows that both orders were refused.
    defence->setAttackTarget(friendly, true);
    defence->setAttackTarget(defence, true);
    EXPECT_FALSE(defence->hasTarget());

    defence->setAttackTarget(raider, true);
    EXPECT_EQ(defence->getTarget(), raider);
    // The second argument of the order comes back as the direct command flag: true here, false
    // again after the order with no target below.
    EXPECT_TRUE(defence->isDirectCommand());
    // Armed turrets take the order (the lance has no weapon yet).
    for (const Turret* turret : defence->getTurrets()) {
        // Turrets without a range are passed over here, since they need not take up the order. The
        // last loop of the test has no such exception, because after a change of sides no turret
        // at all may keep a target.
        if (turret->getRange() > 0) {
            EXPECT_EQ(turret->getTarget(), raider);
        }
    }

    // Taking the target away affects the station alone. Whoever wants the turrets to let go as
    // well cannot rely on this call.
    defence->setAttackTarget(nullptr, false);
    EXPECT_FALSE(defence->hasTarget());
    EXPECT_FALSE(defence->isDirectCommand());
    for (const Turret* turret : defence->getTurrets()) {
        if (turret->getRange() > 0) {
            EXPECT_EQ(turret->getTarget(), raider) << "the turrets keep what they had";
        }
    }

    // A change of sides drops every target.
    defence->setAttackTarget(raider, true);
    // Called through a PhysicalObject pointer, so the station must react even when the caller does
    // not know what kind of object it holds. Its new faction is that of the raider it was aiming
    // at, which would otherwise leave it shooting at its own side.
    static_cast<PhysicalObject*>(defence)->setFaction(raider->getFaction());
    EXPECT_EQ(defence->getFaction(), raider->getFaction());
    EXPECT_FALSE(defence->hasTarget());
    for (const Turret* turret : defence->getTurrets())
        EXPECT_EQ(turret->getTarget(), nullptr) << turret->getName();
}

TEST_F(StationKindsTest, DefenceStationWatchesForHostileShipsWithinTwelveHundredFifty)
{
    const struct
    {
        float distance;
        bool near;
        // The first two cases bracket the limit of 1250 from both sides. The third puts the ship
        // well inside, at 500, so that only the unpaid upkeep can explain why it is not noticed.
        bool unpaid;
    } cases[] = {{1249, true, false}, {1251, false, false}, {500, false, true}};
    for (const auto& c : cases) {
        auto* defence = static_cast<DefenseStation*>(make("defenseStation01"));
        defence->setDisabledDueToUpkeep(c.unpaid);
        Ship* raider = addShip("raider", Ogre::Vector3(0, 0, c.distance));
        // Half a second is before the first scan and the further 0.6 brings the time to 1.1
        // seconds, just after it.
        run(0.5f);
        EXPECT_FALSE(defence->isHostileNear()) << "the first scan comes after a second";
        run(0.6f);
        EXPECT_EQ(defence->isHostileNear(), c.near) << c.distance;
        // Both objects go before the next case, with a short update to carry out the removal. A
        // raider left at 1249 would be seen by the next station and spoil the case at 1251.
        world->removeShip(raider);
        world->removeStation(defence);
        world->update(0.01f);
    }
}

namespace {

// A mining defence platform at the origin with one turret that follows the station's orders.
class MiningStationTest : public StationKindsTest
{
protected:
    MiningStationTest()
    {
        // The default values of the members are set before this body runs, so the definition is
        // ready to be used here. The world takes the station over in the next step.
        station = new DefenseStation(world.get(), "miner", "Miner", nullptr, definition.get(), true,
                                     Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        world->insertObject(station);
        // The rocks of the tests are placed by multiples of this range, so they stay inside or
        // outside it when the turret's data changes.
        range = station->maxTurretRange();
        // Rocks shot apart would change the count under test.
        for (Turret* turret : station->getTurrets())
            turret->setHoldFire(true);
    }

    // A plain rock at half the turret range and that many ore rocks beyond it, within twice the range (only
    // ore rocks count as a crowd).
    PhysicalObject* addAsteroids(int oreRocks)
    {
        // The ore rocks stand on a circle of 1.5 times the range, 30 degrees apart. Ten of them
        // take up 0 to 270 degrees, so no two share a place; a thirteenth would land on the first.
        for (int i = 0; i < oreRocks; ++i)
            addRock("ore" + std::to_string(i), "asteroidOre01",
                    Ogre::Quaternion(Ogre::Degree(30.0f * static_cast<float>(i)), Ogre::Vector3::UNIT_Y) *
                        Ogre::Vector3(0, 0, -1.5f * range));
        // The returned rock lies at a third of the distance of the ore rocks, which makes it the
        // one the station has to choose.
        return addRock("rock", "asteroidSmall01", Ogre::Vector3(0, 0, -0.5f * range));
    }

    // The place is given in world coordinates. With the station at the origin, its length is also
    // the distance the station measures.
    PhysicalObject* addRock(const std::string& name, const char* id, const Ogre::Vector3& at)
    {
        return world->getFactories().addAsteroid(name, name, hashString(id), Ogre::Quaternion::IDENTITY, at, false);
    }

    // The turret follows the station's target, so this shows what the station has picked. It needs
    // at least one turret, which the first test asserts.
    PhysicalObject* turretTarget() const { return station->getTurrets().front()->getTarget(); }

    std::unique_ptr<Station_LibraryObject> definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="miner"/><stationClass attr1="defense_station"/><meshName attr1="defenseStation.mesh"/>)"
        R"(<bMiningPlatform attr1="1"/><turret><turretID attr1="pulseTurret01"/>)"
        R"(<turretRole attr1="parents_target"/></turret>)");
    DefenseStation* station = nullptr;
    float range = 0;
};

} // namespace

TEST_F(MiningStationTest, MinesTheNearestRockUnlessMoreThanTenOreRocksCrowdAround)
{
    ASSERT_EQ(station->getTurrets().size(), 1u);
    ASSERT_GT(range, 0);
    // Ten ore rocks are still no crowd, so the station has to start on the plain rock.
    PhysicalObject* nearest = addAsteroids(10);
    run(0.2f);
    EXPECT_TRUE(station->isMining());
    EXPECT_EQ(turretTarget(), nearest);

    // The eleventh ore rock tips the balance. It stands straight above the station, off the circle
    // of the others but at the same distance, so it counts as they do.
    addRock("ore10", "asteroidOre01", Ogre::Vector3(0, 1.5f * range, 0));
    // Mining is under way already, so the station must look round again within these 3.1 seconds,
    // stop and take the target from its turret.
    run(3.1f);
    EXPECT_FALSE(station->isMining());
    EXPECT_EQ(turretTarget(), nullptr);
}

TEST_F(MiningStationTest, AnAsteroidOutOfTurretRangeIsLeftAlone)
{
    // One tenth beyond the range: near enough to catch a check that is too generous, and with no
    // other rock to choose.
    addRock("far", "asteroidSmall01", Ogre::Vector3(0, 0, -1.1f * range));
    run(0.2f);
    EXPECT_FALSE(station->isMining());
    EXPECT_EQ(turretTarget(), nullptr);
}

TEST_F(MiningStationTest, AHostileShipNearStopsTheMiningAtTheNextScan)
{
    addAsteroids(0);
    run(0.2f);
    ASSERT_TRUE(station->isMining());
    // Just inside the watch distance of 1250 and on the y axis, away from the line to the rock.
    addShip("raider", Ogre::Vector3(0, 1249, 0));
    // Brings the time since the start to 0.7 seconds, before the scan at one second. The next run
    // takes it to 1.2, after the scan.
    run(0.5f);
    EXPECT_TRUE(station->isMining()) << "no scan yet";
    run(0.5f);
    EXPECT_FALSE(station->isMining());
    EXPECT_EQ(turretTarget(), nullptr);
}

TEST_F(StationKindsTest, HangarStationWatchesForHostileShipsWithinOneThousand)
{
    const struct
    {
        float distance;
        // Exactly 1000 still counts as near and 1000.5 no longer does, so the limit belongs to the
        // watched area.
        bool near;
    } cases[] = {{1000, true}, {1000.5f, false}};
    for (const auto& c : cases) {
        auto* hangarStation = static_cast<HangarStation*>(make("hangarStation01"));
        ASSERT_NE(hangarStation->getHangar(), nullptr);
        Ship* raider = addShip("raider", Ogre::Vector3(0, 0, c.distance));
        run(1.2f);
        EXPECT_EQ(hangarStation->isHostileNear(), c.near) << c.distance;
        world->removeShip(raider);
        world->removeStation(hangarStation);
        world->update(0.01f);
    }
}

TEST_F(StationKindsTest, OffensiveHangarStationGoesAfterHostileBasesOnlyWithNoHostileShipNear)
{
    auto* hangarStation = static_cast<HangarStation*>(make("hangarStation01"));
    // The base lies at 8000, far outside the distance within which ships are watched for, so it
    // cannot count as the hostile thing near.
    PhysicalObject* rock = world->getFactories().createAsteroidBase(
        "rock", "Rock", hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 8000), true,
        hashString("pirates"));
    ASSERT_NE(rock, nullptr);
    Ship* raider = addShip("raider", Ogre::Vector3(0, 0, 900));
    // Lets a scan find the raider before the station is made offensive. With the order reversed
    // the bay might get the base as its target before the raider is known.
    run(1.2f);
    hangarStation->setOffensive(true);
    run(1.2f);
    EXPECT_EQ(hangarStation->getHangar()->getLaunchTarget(), nullptr);

    world->removeShip(raider);
    bool targeted = false;
    // Looks after each step, for at most 1.5 seconds, and stops at the first sight of the target,
    // so a target that is held only briefly is not missed.
    for (int i = 0; i < 15 && !targeted; ++i) {
        run(0.1f);
        targeted = hangarStation->getHangar()->getLaunchTarget() == rock;
    }
    EXPECT_TRUE(targeted) << "the next fighter goes for the base";
}

TEST_F(StationKindsTest, HangarStationWithoutAKnownBayStillStands)
{
    // The definition names no hangar, so the station has none, yet building, showing itself,
    // mounting its turret and updating must all work without one.
    const auto definition = makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="bare"/><stationClass attr1="hangar_station"/><meshName attr1="hangarStation.mesh"/>)"
        R"(<turret><turretID attr1="lanceTurret01"/></turret>)");
    for (const bool built : {true, false}) {
        // A local object that is not inserted in the world, so the test calls its update itself
        // and it is destroyed at the end of each round.
        HangarStation station(world.get(), "bare", "Bare", nullptr, definition.get(), built, Ogre::Quaternion::IDENTITY,
                              Ogre::Vector3::ZERO, hashString("player"));
        station.update(91); // an unbuilt one finishes its 90 s build
        EXPECT_TRUE(station.isBuilt());
        EXPECT_EQ(station.getHangar(), nullptr);
        EXPECT_TRUE(station.getEntity()->isVisible());
        EXPECT_EQ(station.getTurrets().size(), 1u);
        station.update(2); // runs without a bay
    }
}

TEST_F(StationKindsTest, KindStateRoundTripsAndMissingKeysKeepDefaults)
{
    auto* hangarStation = static_cast<HangarStation*>(make("hangarStation01"));
    hangarStation->setOffensive(true);
    auto* radiation = static_cast<RadiationStation*>(make("radiationPlatform01"));
    radiation->fireRadiationField();
    // Leaves the recharge part of the way through, a value that neither a new platform nor one
    // that has just fired would have. The copy can get it only from the saved text.
    run(5);

    const std::string hangarSaved = savedElement(*hangarStation);
    const std::string radiationSaved = savedElement(*radiation);
    EXPECT_NE(hangarSaved.find("bOffensive"), std::string::npos);
    EXPECT_NE(hangarSaved.find("<hangar>"), std::string::npos);
    // The hangar's element has to come before the closing tag, inside the station's element, or
    // load() would not find it there.
    EXPECT_LT(hangarSaved.find("<hangar>"), hangarSaved.find("</station>"));
    EXPECT_NE(radiationSaved.find("radiationRecharge"), std::string::npos);

    // The copies are new stations with other numbers in their names, which is why the saved texts
    // are compared without names.
    auto* hangarCopy = static_cast<HangarStation*>(make("hangarStation01"));
    auto* radiationCopy = static_cast<RadiationStation*>(make("radiationPlatform01"));
    XmlDocument hangarDocument;
    hangarDocument.parse(hangarSaved, "hangar station");
    // findChild() gives a node inside hangarDocument, so the document has to live until the load
    // is over.
    hangarCopy->load(findChild(&hangarDocument.document(), "station"));
    XmlDocument radiationDocument;
    radiationDocument.parse(radiationSaved, "radiation station");
    radiationCopy->load(findChild(&radiationDocument.document(), "station"));
    EXPECT_TRUE(hangarCopy->isOffensive());
    // No update runs between saving and this check, so the original still has the recharge that
    // was written.
    EXPECT_NEAR(radiationCopy->getRadiationRecharge(), radiation->getRadiationRecharge(), 1e-3f);
    EXPECT_EQ(stationtest::withoutNames(savedElement(*hangarCopy)), stationtest::withoutNames(hangarSaved));
    EXPECT_EQ(stationtest::withoutNames(savedElement(*radiationCopy)), stationtest::withoutNames(radiationSaved));

    // An element without the kind's keys leaves them as they were.
    XmlDocument bare;
    bare.parse("<station><bBuiltFlag attr1=\"1\"/></station>", "bare station");
    hangarCopy->load(findChild(&bare.document(), "station"));
    radiationCopy->load(findChild(&bare.document(), "station"));
    EXPECT_TRUE(hangarCopy->isOffensive());
    EXPECT_NEAR(radiationCopy->getRadiationRecharge(), radiation->getRadiationRecharge(), 1e-3f);
}

TEST_F(StationKindsTest, HangarStationTakesBackOnlyTheCraftItsBayLaunched)
{
    auto* deck = static_cast<HangarStation*>(make("hangarStation01", true, "pirates"));
    Hangar* bay = deck->getHangar();
    ASSERT_NE(bay, nullptr);
    // Taken before the launch, so the check at the end shows that the craft is put back and
    // neither lost nor counted twice.
    const int full = bay->getDockedCount();
    bay->requestLaunch(true);
    // Waits up to ten seconds for the launch to show up and leaves the loop with the first craft
    // out.
    for (int i = 0; i < 100 && bay->getLaunchedFighters().empty(); ++i)
        world->update(0.1f);
    ASSERT_EQ(bay->getLaunchedFighters().size(), 1u);
    Ship* craft = bay->getLaunchedFighters().front();
    // The stranger has the same faction as the station, so it can be turned away only because the
    // bay did not launch it.
    Ship* stranger = addShip("stranger", Ogre::Vector3(0, 0, 500));

    EXPECT_TRUE(deck->canDock(craft));
    EXPECT_FALSE(deck->canDock(stranger));
    Ogre::Vector3 position;
    Ogre::Vector3 direction;
    EXPECT_FALSE(deck->getDockApproach(stranger, position, direction));
    ASSERT_TRUE(deck->getDockApproach(craft, position, direction));
    EXPECT_EQ(position, Ogre::Vector3(0, -2, -40)) << "the forward tube's dock of the shipped bay";
    EXPECT_EQ(direction, Ogre::Vector3(0, 0, -1));

    // Undocking a ship that is not the bay's must do nothing. For the bay's own craft the same
    // call ends the ship and adds it to the docked count at once.
    deck->undock(stranger);
    EXPECT_FALSE(stranger->isFinished());
    deck->undock(craft);
    EXPECT_TRUE(craft->isFinished());
    EXPECT_EQ(bay->getDockedCount(), full) << "counted back in";
    // The list of launched craft is tidied by an update and not by undock(). The craft was
    // finished before this step, so its pointer is not used any more.
    world->update(0.1f);
    EXPECT_TRUE(bay->getLaunchedFighters().empty());
}

namespace {

// An object that only records the docking areas it is told it entered.
class Carried : public PhysicalObject
{
public:
    Carried(WorldFactory* world, ObjectType kind, PhysicalObject_LibraryObject* definition, const std::string& name)
        : PhysicalObject(world, name, name, kind, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
    {}
    // Replaces the usual handling altogether, so nothing happens to the object but the entry in
    // the two lists.
    void enterDockingArea(PhysicalObject* dock, bool extraArea) override
    {
        docks.push_back(dock);
        extraAreas.push_back(extraArea);
    }

    // The two lists grow together: entries with the same index belong to one call.
    std::vector<PhysicalObject*> docks;
    std::vector<bool> extraAreas;
};

} // namespace

TEST_F(StationKindsTest, HangarStationPassesItsDockingAreaOnToWhatAnObjectCarries)
{
    auto* deck = static_cast<HangarStation*>(make("hangarStation01", true, "pirates"));
    // Declared before the objects that are given its address, so it is destroyed after them.
    PhysicalObject_LibraryObject plain{ObjectType::Other};
    Carried pod(world.get(), ObjectType::CargoPod, &plain, "pod");
    Carried towed(world.get(), ObjectType::Ship, &plain, "towed");
    Carried stray(world.get(), ObjectType::Ship, &plain, "stray");
    // The pod carries the towed object, so an area entered by the pod has to be answered on behalf
    // of what hangs on it.
    pod.addAttachedObject(&towed);

    // Called once with each value of the flag, to show that the flag is passed on unchanged and in
    // the same order.
    deck->enterDockingArea(&pod, true);
    deck->enterDockingArea(&pod, false);
    EXPECT_EQ(towed.docks, (std::vector<PhysicalObject*>{deck, deck}));
    EXPECT_EQ(towed.extraAreas, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pod.docks.empty()) << "the carrier itself docks nowhere";

    // A ship is never asked for what it carries, and only the bay's own craft are answered.
    stray.addAttachedObject(&towed);
    deck->enterDockingArea(&stray, true);
    EXPECT_TRUE(stray.docks.empty());
    EXPECT_EQ(towed.docks.size(), 2u);
}

// A hangar station of the drone bay with a base, optionally with a pod dock that takes raw resources, and one of
// its ore drones back home with a rock of ore in its ore dock.
class OreDeliveryTest : public StationKindsTest
{
protected:
    void SetUp() override
    {
        droneDefinition = makeRecord<Ship_LibraryObject>(
            R"(<objectType attr1="ship"/><objectID attr1="rockDrone"/><meshName attr1="oreDrone.mesh"/>)"
            R"(<health attr1="30"/><shipClass attr1="ore_drone"/>)"
            R"(<dock><dockType attr1="ore_dock"/><position x="0" y="0" z="2"/><objectID attr1="asteroidOre01"/></dock>)");
    }
    // The fixture owns the deck, not the world. It goes here, while the world, the base and the
    // definition it was made with are all still there.
    void TearDown() override { deck.reset(); }

    // Builds the whole scene in the order it needs: the station, the drone in the world, the bay's
    // list, then the ore. The docks are passed as text because they are what the tests vary.
    void makeDeck(const std::string& docks)
    {
        deckDefinition = makeRecord<Station_LibraryObject>(
            R"(<objectType attr1="station"/><objectID attr1="droneDeck"/><stationClass attr1="hangar_station"/>)"
            R"(<meshName attr1="hangarStation.mesh"/><health attr1="500"/><hangarID attr1="droneBay01"/>)" +
            docks);
        deck = std::make_unique<HangarStation>(world.get(), "deck", "Deck", &base, deckDefinition.get(), true,
                                               Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates"));
        drone = new Ship(world.get(), "drone", "Drone", droneDefinition.get(), false, Ogre::Quaternion::IDENTITY,
                         Ogre::Vector3(0, 0, 100), hashString("pirates"));
        world->insertObject(drone);
        // The bay counts the drone as one of its own that is out.
        XmlDocument saved;
        saved.parse(R"(<station><hangar><launchedOreDrones><launchedOreDrone attr1="drone"/>)"
                    R"(</launchedOreDrones></hangar></station>)",
                    "bay state");
        // The saved list refers to the drone by name, so the drone has to be in the world before
        // this load. Without the entry the bay would take it for a stranger and refuse it.
        deck->getHangar()->load(saved.document().first_node("station"));
        ASSERT_EQ(deck->getHangar()->getLaunchedOreDrones().size(), 1u);
        OreDock& dock = *drone->getDocks().getOreDocks().front();
        dock.createRock(hashString("asteroidOre01"));
        ASSERT_NE(dock.getRock(), nullptr);
        rock = dock.getRock();
        // Noted before the delivery, because the rock is used up by it and the tests compare the
        // resources with this amount.
        ore = dock.getRockOre();
        ASSERT_GT(ore, 0);
    }

    std::unique_ptr<Ship_LibraryObject> droneDefinition;
    std::unique_ptr<Station_LibraryObject> deckDefinition;
    // Declared before the deck, like the definitions, so it outlives the station that points at
    // it.
    Base base{"home"};
    std::unique_ptr<HangarStation> deck;
    Ship* drone = nullptr;
    Asteroid* rock = nullptr;
    int ore = 0;
};

TEST_F(OreDeliveryTest, ADroneHomeWithOreFillsTheBaseWhenNoPodDockTakesIt)
{
    makeDeck(R"(<dock><dockType attr1="pod_dock"/></dock>)"); // takes pods, not raw ore
    // The tests check the gain and not the total, so it does not matter what a new base starts
    // with.
    const int before = base.getResource(Base::Ore);
    deck->undock(drone);
    EXPECT_EQ(base.getResource(Base::Ore), before + ore);
    EXPECT_TRUE(rock->isFinished()) << "the rock is used up, not left to be mined again";
    EXPECT_TRUE(drone->isFinished());
}

TEST_F(OreDeliveryTest, ADroneHomeWithOreFillsAnOrePodAtARawResourceDockAndTheBaseTakesTheRest)
{
    // Two pod docks in a fixed order: the first takes no raw ore and must stay empty, the second
    // does.
    makeDeck(R"(<dock><dockType attr1="pod_dock"/></dock>)"
             R"(<dock><dockType attr1="pod_dock"/><bCanAcceptRawResource attr1="1"/></dock>)");
    ASSERT_EQ(deck->getPodDocks().size(), 2u);
    const int before = base.getResource(Base::Ore);
    deck->undock(drone);
    const PodDock& raw = *deck->getPodDocks()[1];
    ASSERT_NE(raw.getPod(), nullptr);
    // The pod is filled to its capacity and the rest goes to the base. With 150 ore and room for
    // 100, for example, the pod would hold 100 and the base gain 50.
    const int held = raw.getPod()->getCargoBay().getCapacity();
    ASSERT_LT(held, ore) << "the rock holds more than one pod";
    EXPECT_EQ(raw.getCarriedCounter(Base::Ore), held);
    EXPECT_EQ(base.getResource(Base::Ore), before + ore - held) << "no ore is lost";
    EXPECT_EQ(deck->getPodDocks()[0]->getPod(), nullptr);

    // The held pod is saved with its dock and held by the same dock again after loading.
    const CargoPod* pod = raw.getPod();
    const std::string text = savedElement(*deck);
    // The search for the second element starts one character after the first, so it cannot find
    // the same one again.
    const size_t firstDock = text.find("<podDock>");
    ASSERT_NE(firstDock, std::string::npos) << text;
    EXPECT_NE(text.find("<podDock>", firstDock + 1), std::string::npos) << "one element per pod dock";
    EXPECT_NE(text.find("<carriedPodName attr1=\"" + pod->getName() + "\"/>"), std::string::npos) << text;
    // The old deck goes before another of the same name is made. The reference to its dock ends
    // with it, but the pod does not belong to the dock, and its pointer is compared again after
    // loading.
    deck.reset();
    deck = std::make_unique<HangarStation>(world.get(), "deck", "Deck", &base, deckDefinition.get(), true,
                                           Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates"));
    XmlDocument document;
    document.parse(text, "saved deck");
    deck->load(findChild(&document.document(), "station"));
    EXPECT_EQ(deck->getPodDocks()[0]->getPod(), nullptr);
    // The pod has to come back to the second dock and not to the first free one, so the saved
    // elements follow the order of the docks.
    EXPECT_EQ(deck->getPodDocks()[1]->getPod(), pod);
}

TEST_F(OreDeliveryTest, AnEmptyDroneDeliversNothing)
{
    makeDeck("");
    // Empties the ore dock before the drone comes home. The rock is then no longer the drone's, so
    // it must be neither delivered nor finished, while the drone itself is taken in as usual.
    drone->getDocks().getOreDocks().front()->launch(false);
    const int before = base.getResource(Base::Ore);
    deck->undock(drone);
    EXPECT_EQ(base.getResource(Base::Ore), before);
    EXPECT_FALSE(rock->isFinished());
    EXPECT_TRUE(drone->isFinished());
}
