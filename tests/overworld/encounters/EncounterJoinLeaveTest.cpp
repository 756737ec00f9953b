// Map objects joining and leaving the player's encounter while space is shown: a ship or a piece of debris that
// comes within reach of the player's place (its radius plus 25 map units) or of the player's ship (10 map units)
// joins with its in-space counterpart, a ship carrying out its map order there; the check waits out a frame
// without time and needs the player's ship. A ship whose in-space ship falls 40,000 space units behind the
// player's folds back to the map with its health and leaves the sector. In the encounter a ship without an
// order resumes its stored one or picks an idle one, which reaches its in-space ship only with the next orders.
// The player leaving the place (its radius plus 40 map units) folds the place back with the ships left there.
// The player's group hops into the encounter: the map logs the frame its gravity drive hands the controls back.
#include "overworld/EncounterWorldFixture.h"

#include "ai/ShipAIManager.h"
#include "data/Debris_LibraryObject.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapFrame.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/MapObjectFactories.h"
#include "ships/Ship.h"
#include "world/WorldQueries.h"

#include <OgreLog.h>

#include <algorithm>

namespace {

class EncounterJoinLeaveTest : public EncounterWorldFixture
{
protected:
    void addSite() { addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20); }

    void stepSpace(float seconds = 0.1f) { map->frame().updateInSpace(seconds, seconds); }

    bool inWorld(const std::string& name) const { return world->getQueries().findShipByName(name) != nullptr; }

    static std::vector<PhysicalObject*> guardsOf(const ShipOverworldObject& ship)
    {
        return ship.getShip()->getAIManager()->copyGuardList();
    }
};

TEST_F(EncounterJoinLeaveTest, AShipThatComesNearThePlaceJoinsBesideItWithItsOrderCarriedOut)
{
    addSite();
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    ShipOverworldObject* ward = addShip("ward", {12, 0, 0});
    ShipOverworldObject* guard = addShip("guard", {0, 0, 300});
    ShipOverworldObject* edge = addShip("edge", {0, 0, 300});
    guard->orderGuardObject(*ward);
    ASSERT_NE(build(), nullptr);
    ASSERT_NE(ward->getShip(), nullptr);
    ASSERT_EQ(guard->getShip(), nullptr) << "out of reach at the build";

    // The place's radius plus 25 is 45 map units; the player's ship is farther than 10 from both.
    guard->setPosition({0, 0, 44});
    edge->setPosition({0, 0, 46});
    stepSpace();

    ASSERT_NE(guard->getShip(), nullptr);
    EXPECT_EQ(edge->getShip(), nullptr);
    EXPECT_TRUE(map->encounter().list().contains(guard));
    EXPECT_EQ(guardsOf(*guard), std::vector<PhysicalObject*>{ward->getShip()}) << "its map order, carried out";
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::GuardObject);
    // Placed from the place at the space origin; from the player's ship it would stand some 10,000 units to -x.
    EXPECT_GT(guard->getShip()->getPosition().x, -1000.0f);
    EXPECT_GT(guard->getShip()->getPosition().z, 0.0f);
    EXPECT_EQ(player->getEncounterLink(), map->lists().miscObjects.front());
}

TEST_F(EncounterJoinLeaveTest, InEmptySpaceAShipJoinsWithinTenMapUnitsOfThePlayerAfterAFrameWithTime)
{
    addPlayer({5000, 0, 0});
    ShipOverworldObject* near = addShip("near", {5000, 0, 300});
    ShipOverworldObject* beyond = addShip("beyond", {5000, 0, 300});
    ASSERT_EQ(build(), nullptr) << "empty space";
    near->setPosition({5009.9f, 0, 0});
    beyond->setPosition({5000, 0, 10.1f});

    stepSpace(0.0f);
    EXPECT_EQ(near->getShip(), nullptr) << "no check on a frame without time";

    stepSpace();
    ASSERT_NE(near->getShip(), nullptr);
    EXPECT_EQ(beyond->getShip(), nullptr);
    EXPECT_NEAR(near->getShip()->getPosition().x, 9900.0f, 1.0f) << "1000 space units per map unit from the player";
}

TEST_F(EncounterJoinLeaveTest, NoShipJoinsWhileTheMapHasNoPlayersShip)
{
    PlayerOverworldObject* player = addPlayer({5000, 0, 0});
    ShipOverworldObject* near = addShip("near", {5000, 0, 300});
    build();
    near->setPosition({5005, 0, 0});

    map->lists().playerShip = nullptr;
    near->updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(near->getShip(), nullptr);

    map->lists().playerShip = player;
    near->updateInSpace(0.1f, 0.1f);
    EXPECT_NE(near->getShip(), nullptr);
}

TEST_F(EncounterJoinLeaveTest, DebrisThatDriftsWithinReachJoinsWithItsInSpaceDebris)
{
    Mission_LibraryObject wreckHunt;
    setMissionType(wreckHunt, MissionType::DestroyDebris);
    wreckHunt.missionLocation = "Hull";
    library.debris.push_back(makeRecord<Debris_LibraryObject>(""));
    library.debris.back()->objectID = "hull";
    library.debris.back()->objectIDHash = hashString("hull");
    library.debris.back()->meshName = "Prefab_Cube";
    addPlayer({5000, 0, 0})->missions().addMission(&wreckHunt);
    MapObjectRecord record;
    record.name = "Hull";
    record.definitionKey = hashString("hull");
    record.position = Ogre::Vector3(5000, 0, 300);
    DebrisOverworldObject* hull = map->factories().createDebrisFromRecord(record);
    ASSERT_NE(hull, nullptr);
    build();
    ASSERT_EQ(hull->getPhysicalObject(), nullptr);

    hull->setPosition({5000, 0, 5});
    stepSpace();
    ASSERT_NE(hull->getPhysicalObject(), nullptr);
    EXPECT_EQ(hull->getPhysicalObject()->getName(), "Hull");
    EXPECT_TRUE(map->encounter().list().contains(hull));
    EXPECT_EQ(hull->getPhysicalObject()->getObjectiveType(), 0) << "the wreck hunt's target is marked as it arrives";
}

TEST_F(EncounterJoinLeaveTest, AShipFallingTheLeaveDistanceBehindFoldsBackWithItsHealth)
{
    addPlayer({5000, 0, 0});
    ShipOverworldObject* behind = addShip("behind", {5000, 0, 5});
    ShipOverworldObject* close = addShip("close", {5005, 0, 0});
    build();
    ASSERT_TRUE(behind->getShip() && close->getShip());
    const Ogre::Vector3 playerInSpace = map->lists().playerShip->getShip()->getPosition();

    behind->getShip()->setPosition(playerInSpace + Ogre::Vector3(0, 0, -40000));
    behind->getShip()->setHealth(37.0f);
    close->getShip()->setPosition(playerInSpace + Ogre::Vector3(39999, 0, 0));
    stepSpace();

    EXPECT_EQ(behind->getShip(), nullptr);
    EXPECT_FLOAT_EQ(behind->getHealth(), 37.0f);
    EXPECT_FALSE(inWorld("behind")) << "its in-space ship leaves the sector";
    EXPECT_FALSE(map->encounter().list().contains(behind));
    EXPECT_LT(behind->getPosition().z, 0.0f) << "on the map, back the way it flew";
    ASSERT_NE(close->getShip(), nullptr) << "just inside the leave distance";
    EXPECT_TRUE(inWorld("close"));

    // Far from the player on the map, it does not come straight back.
    stepSpace();
    EXPECT_EQ(behind->getShip(), nullptr);
}

TEST_F(EncounterJoinLeaveTest, InTheEncounterAShipWithoutAnOrderResumesItsStoredOneOrPicksAnIdleOne)
{
    addPlayer({5000, 0, 0});
    ShipOverworldObject* ward = addShip("ward", {5002, 0, 0});
    ShipOverworldObject* guard = addShip("guard", {5004, 0, 0});
    ShipOverworldObject* hired = addShip("hired", {5000, 0, 4});
    hired->setHiredByPlayer(true);
    guard->orderGuardObject(*ward);
    guard->orderAttackShip(*ward);
    build();
    ASSERT_TRUE(guard->getShip() && hired->getShip());
    guard->endCurrentCommand();
    hired->endCurrentCommand();
    hired->getShip()->cancelOrders();
    const int hiredOrder = hired->getShip()->getCurrentOrderType();

    stepSpace();
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::GuardObject) << "the stored order resumes";
    EXPECT_EQ(hired->getCommandKind(), OverworldCommandType::EscortShip) << "a hired fighter escorts the player";
    EXPECT_EQ(hired->getShip()->getCurrentOrderType(), hiredOrder) << "not yet handed to the in-space ship";

    hired->applyOrdersInSpace();
    EXPECT_NE(hired->getShip()->getCurrentOrderType(), hiredOrder);
}

// The site's radius is 20 map units: the player has left it past 20 + 15 + 25 = 60 map units.
TEST_F(EncounterJoinLeaveTest, LeavingThePlaceFoldsItBackWithItsFarShipsAndRecentresOnThePlayer)
{
    addSite();
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    ShipOverworldObject* lingering = addShip("lingering", {0, 0, 12});
    ShipOverworldObject* escort = addShip("escort", {12, 0, 0});
    MapOverworldObject* site = build();
    ASSERT_EQ(site, map->lists().miscObjects.front());
    ASSERT_TRUE(lingering->getShip() && escort->getShip());
    const auto placeSteps = [&](float x) {
        player->setPosition({x, 0, 0});
        player->updateInSpace(0.1f, 0.1f);
    };

    placeSteps(60.0f);
    EXPECT_EQ(player->getEncounterLink(), site) << "on the edge the place is kept";

    Ship* playerShip = player->getShip();
    playerShip->setPosition({52000, 0, 0});
    escort->getShip()->setPosition({51000, 0, 0});
    lingering->getShip()->setPosition({0, 0, 1200});
    placeSteps(60.5f);

    EXPECT_EQ(player->getEncounterLink(), nullptr);
    EXPECT_EQ(lingering->getShip(), nullptr) << "a ship left behind at the place folds back with it";
    EXPECT_FALSE(inWorld("lingering"));
    ASSERT_NE(escort->getShip(), nullptr) << "a ship beside the player stays in space";
    EXPECT_EQ(player->getShip(), playerShip);
    EXPECT_EQ(playerShip->getPosition(), Ogre::Vector3::ZERO) << "the player stands at the origin";
    EXPECT_EQ(escort->getShip()->getPosition(), Ogre::Vector3(-1000, 0, 0)) << "the world moved with the player";
    EXPECT_FLOAT_EQ(player->getPosition().x, 60.5f) << "the map position stays";
}

// The map's lines, kept by a log that writes no file.
class MapLines : public Ogre::LogListener
{
public:
    MapLines() { log.addListener(this); }
    ~MapLines() override { log.removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        lines.push_back(message);
    }
    long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }

    Ogre::Log log{"map", false, true};
    std::vector<std::string> lines;
};

TEST_F(EncounterJoinLeaveTest, TheHopIntoSpaceIsLoggedOnceOnTheFrameItsDriveHandsTheControlsBack)
{
    const std::string handedBack = "Overworld: player ship's gravity drive let go of the controls";
    MapLines logged;
    map = std::make_unique<Overworld>(library, ogre.sceneManager(), nullptr, MapLog(&logged.log));
    fighter->bGravityDrive = true;
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    build();
    Ship* ship = player->getShip();
    ASSERT_TRUE(ship && ship->isGravityDriveEngaged()) << "the group hops in";
    ASSERT_TRUE(ship->areControlsLocked());

    int frame = 0;
    for (; frame < 600 && ship->isGravityDriveEngaged(); ++frame) {
        world->update(0.1f);
        stepSpace();
        if (ship->isGravityDriveEngaged()) {
            ASSERT_EQ(logged.count(handedBack), 0) << "still hopping on frame " << frame;
        }
    }
    ASSERT_FALSE(ship->isGravityDriveEngaged()) << "the hop never ended";
    EXPECT_FALSE(ship->areControlsLocked());
    EXPECT_EQ(logged.count(handedBack), 1) << "on the frame the hop ended";
    world->update(0.1f);
    stepSpace();
    EXPECT_EQ(logged.count(handedBack), 1) << "once";
}

} // namespace
