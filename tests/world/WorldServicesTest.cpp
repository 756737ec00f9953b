/*
 * Exercises the services reached through a WorldFactory (queries, object factories, fleet
 * bookkeeping, gravity hops, dust clouds and event relays) against a headless world. The fixture
 * fills a DataLibrary with small hand-made records, the factories turn those into real objects by
 * hashed id, and the tests then read the results back from the world. Effects that leave the world
 * are read from the doubles in parts: gameState.calls, and the captures and lowered scores kept by
 * overworld. Those logs and the name counters build up within a test, so the order of calls
 * matters and several tests clear the call log first. Tests that depend on random pushes seed the
 * shared generator just before the call they examine.
 */
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DustCloud_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/DustCloud.h"
#include "objects/Gate.h"
#include "objects/PhysicalAttachment.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/Missile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using Objects = std::vector<PhysicalObject*>;

// Starts from a record parsed from empty text, so every field a lookup or a generated name relies
// on is filled in by hand. The list keeps ownership; the returned pointer lets a test adjust the
// record later and stays usable while the list holds that entry.
template <class Record>
Record* defineServiceRecord(DefinitionList<Record>& list, const std::string& id,
                            const std::string& mesh = "unitCube.mesh")
{
    list.push_back(makeRecord<Record>(""));
    Record* record = list.back().get();
    record->objectID = id;
    // The factories look records up by this hash, so it must come from the same string that tests
    // pass to hashString.
    record->objectIDHash = hashString(id);
    // The name equals the id because generated object names are built from it, as in "strut1" or
    // "rock asteroid 2".
    record->name = id;
    record->meshName = mesh;
    record->collisionShape = 0;
    return record;
}

class WorldServicesTest : public ::testing::Test
{
protected:
    // Declared before parts, which is handed its address. Members are destroyed in reverse order,
    // so the library outlives the world that reads from it.
    DataLibrary library;
    WorldFixtureParts parts{&library};
    // Refers to the world held by parts, so it has to be declared after parts.
    WorldFactory& world = *parts.world;
    const std::uint32_t rock = hashString("rock");
    const std::uint32_t pod = hashString("pod");

    // Runs after the world is built. The records are still found because the world was given a
    // pointer to the library and looks definitions up when an object is requested.
    void SetUp() override
    {
        // Both boxes have a volume of 48 (2*4*6 and 4*2*6) but different long axes, which gives
        // the smallest-object test an exact tie.
        headless::boxMesh("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));
        headless::boxMesh("box_4_2_6.mesh", Ogre::Vector3(4, 2, 6));
        defineServiceRecord(library.asteroids, "rock");
        defineServiceRecord(library.asteroids, "bigRock", "box_2_4_6.mesh");
        defineServiceRecord(library.asteroids, "otherRock", "box_4_2_6.mesh");
        defineServiceRecord(library.cargoPods, "pod");
        defineServiceRecord(library.ships, "wasp");
        defineServiceRecord(library.gates, "gate");
        // The size set here is what a field falls back to when the requested size is too small on
        // some axis.
        library.areaOfEffects.push_back(makeRecord<AreaOfEffect_LibraryObject>(""));
        library.areaOfEffects.back()->objectIDHash = hashString("field");
        library.areaOfEffects.back()->fieldSize = Ogre::Vector3(30, 40, 50);
    }

    // The kind has to be the id of a record in library.asteroids. The name is passed twice, as
    // both name arguments of addAsteroid.
    Asteroid* asteroid(const std::string& name, const Ogre::Vector3& position, const char* kind = "rock")
    {
        return world.getFactories().addAsteroid(name, name, hashString(kind), Ogre::Quaternion::IDENTITY, position,
                                                false);
    }
    // Makes a wasp with faction 0. The trailing flags that make createShip push a newcomer clear
    // are left out, so the ship stays exactly at the given position even on top of another.
    Ship* ship(const std::string& name, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world.getFactories().createShip(name, name, hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                               position, 0);
    }
};

TEST_F(WorldServicesTest, NearestSortAndSmallestFollowTheirTieRules)
{
    // Distances from the origin are 5, 1 and 5, so "a" and "c" tie. The sort puts "b" first and
    // keeps the tied pair in list order.
    Objects list = {asteroid("a", {5, 0, 0}), asteroid("b", {0, 1, 0}), asteroid("c", {0, 0, 5})};
    EXPECT_EQ(WorldQueries::sortByDistanceFrom(list, Ogre::Vector3::ZERO), (Objects{list[1], list[0], list[2]}));

    Objects tied = {list[0], list[2]};
    // Among equals the earlier entry wins. The final true also takes the winner out of the
    // caller's list, leaving just "c", so the argument must be a list the caller can afford to
    // have changed.
    EXPECT_EQ(WorldQueries::getNearestInList(tied, Ogre::Vector3::ZERO, true), list[0]);
    EXPECT_EQ(tied, (Objects{list[2]}));
    EXPECT_EQ(WorldQueries::getNearestInListExcept(list, Ogre::Vector3::ZERO, list[1]), list[0]);
    // The assignment empties the list and passes that same list on, which covers the empty case:
    // no object is found and null comes back.
    EXPECT_EQ(WorldQueries::getNearestInList(tied = {}, Ogre::Vector3::ZERO, true), nullptr);

    Objects sameVolume = {asteroid("tall", Ogre::Vector3::ZERO, "bigRock"),
                          asteroid("wide", Ogre::Vector3::ZERO, "otherRock")};
    // On equal volume the later entry wins, the opposite of the nearest-object rule above.
    EXPECT_EQ(WorldQueries::getSmallestObject(sameVolume), sameVolume[1]);
    EXPECT_EQ(WorldQueries::getSmallestObject({sameVolume[0], list[0]}), list[0]);
}

TEST_F(WorldServicesTest, NameFindersSearchTheKindListsInOrderAndSkipMunitions)
{
    // The asteroid is created before the ship, so finding the ship first below shows that the
    // order of kinds decides and not the order of creation.
    Asteroid* rockTwin = asteroid("twin", Ogre::Vector3::ZERO);
    Ship* shipTwin = ship("twin");
    Gate* gate = world.getFactories().createGate("gate", "gate", 0, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                                                 hashString("gate"));
    auto missileRecord = makeRecord<Missile_LibraryObject>("");
    world.insertObject(new Missile(&world, "dart", missileRecord.get()));

    EXPECT_EQ(world.getQueries().findObjectByName("twin"), shipTwin);
    EXPECT_EQ(world.getQueries().findAsteroidByName("twin"), rockTwin);
    // The missile is in the world, yet the general finder does not report it.
    EXPECT_EQ(world.getQueries().findObjectByName("dart"), nullptr);
    // Names are compared with case, so "Twin" does not match "twin".
    EXPECT_EQ(world.getQueries().findObjectByName("Twin"), nullptr);

    // Marking does not take the gate out of the lists at once. The plain finder still returns it,
    // and the live finder filters it out.
    gate->markRemoved();
    EXPECT_EQ(world.getQueries().findGateByName("gate"), gate);
    EXPECT_EQ(world.getQueries().findLiveGateByName("gate"), nullptr);
}

TEST_F(WorldServicesTest, FactionListsAndCountsSeeRemovedShipsOnlyWhereTheySaySo)
{
    Faction* pirates = parts.overworld.pirates();
    Ship* alive = ship("alive");
    Ship* going = ship("going");
    ship("neutral");
    // The ships were created with faction 0, so they join the pirates here by pointer, and the
    // queries below pick up the change.
    alive->setFactionPointer(pirates);
    going->setFactionPointer(pirates);
    going->markRemoved();

    EXPECT_EQ(world.getQueries().getShipsOfFaction(pirates), (Objects{alive, going}));
    EXPECT_EQ(world.getQueries().getLiveShipsOfFaction(pirates), (Objects{alive}));
    // The count includes the ship marked as removed, so it agrees with getShipsOfFaction and not
    // with the live list.
    EXPECT_EQ(world.getQueries().countObjectsOfFaction(pirates), 2);
    EXPECT_EQ(world.getQueries().countObjectsOfFaction(parts.overworld.findFaction(parts.overworld.playerHash)), 0);
    // Three ships exist, one of them marked as removed, and the list built for "alive" has a
    // single entry.
    EXPECT_EQ(world.getQueries().getTargetableObjects(alive, false).size(), 1u);
}

TEST_F(WorldServicesTest, GeneratedNamesFollowTheirCountersAndStayUnique)
{
    // Occupies numbers 2 and 3 in advance. The first generated pod gets 1; the next one has to
    // step over both taken names and gets 4.
    for (const char* taken : {"overworld cargopod 2", "overworld cargopod 3"})
        world.getFactories().addCargoPod(taken, "taken", Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, pod, 0);
    EXPECT_EQ(world.getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, pod, 0)->getName(),
              "overworld cargopod 1");
    EXPECT_EQ(world.getFactories().createCargoPod(Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, pod, 0)->getName(),
              "overworld cargopod 4");
    EXPECT_EQ(
        world.getFactories().createAsteroid(rock, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, false)->getName(),
        "overworld asteroid 1");

    // An unknown definition gives null and uses up no number: the counter still stands at 1 from
    // the asteroid made just before.
    EXPECT_EQ(world.getFactories().createAsteroid(hashString("unknown"), Ogre::Quaternion::IDENTITY,
                                                  Ogre::Vector3::ZERO, false),
              nullptr);
    EXPECT_EQ(parts.overworld.asteroidNumber, 1);

    // In simulator mode the prefix changes from "overworld" to the definition's name. With "rock
    // asteroid 1" already present, the generated name is "rock asteroid 2".
    parts.overworld.simulator = true;
    asteroid("rock asteroid 1", Ogre::Vector3::ZERO);
    EXPECT_EQ(
        world.getFactories().createAsteroid(rock, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, true)->getName(),
        "rock asteroid 2");
    // The last argument of createAsteroid was true, and the newest asteroid is at the back of the
    // list.
    EXPECT_TRUE(world.getAsteroids().back()->hasOreBonus());
    EXPECT_EQ(world.getFactories().makeUniqueSuffix(), " gn 1");
}

TEST_F(WorldServicesTest, FieldsSmallerThanOneOnAnyAxisTakeTheDefinitionsSize)
{
    const std::uint32_t field = hashString("field");
    // One axis below 1 is enough to discard the whole requested size: {0.5, 5, 5} becomes {30, 40,
    // 50}, not a mix of the two.
    EXPECT_EQ(world.getFactories().createAreaOfEffect(field, Ogre::Vector3::ZERO, {0.5f, 5, 5})->getSize(),
              Ogre::Vector3(30, 40, 50));
    // Exactly 1 on each axis is not below the limit, so the requested size is kept.
    EXPECT_EQ(world.getFactories().createAreaOfEffect(field, Ogre::Vector3::ZERO, {1, 1, 1})->getSize(),
              Ogre::Vector3(1, 1, 1));
    EXPECT_EQ(world.getFactories().createAreaOfEffect(hashString("none"), Ogre::Vector3::ZERO, {1, 1, 1}), nullptr);
}

TEST_F(WorldServicesTest, ArrivalOffsetsSumPerDestinationAndRestartOnceAllArrived)
{
    Asteroid* destination = asteroid("dest", Ogre::Vector3::ZERO);
    const Ogre::Vector3 s1(1, 2, 3), s2(10, 0, 0), s3(0, 0, 7);
    // Each call returns the running total including its own size: (1, 2, 3), then (11, 2, 3), then
    // (11, 2, 10).
    EXPECT_EQ(world.getFleet().addArrivalOffset(destination, s1), s1);
    EXPECT_EQ(world.getFleet().addArrivalOffset(destination, s2), s1 + s2);
    EXPECT_EQ(world.getFleet().addArrivalOffset(destination, s3), s1 + s2 + s3);
    // Without a destination there is nothing to add up, so the caller gets its own size back.
    EXPECT_EQ(world.getFleet().addArrivalOffset(nullptr, s2), s2);
    // Three releases balance the three offsets added above. With nobody left on the way, the total
    // starts afresh and the next call returns s3 alone.
    for (int i = 0; i < 3; ++i)
        world.getFleet().releaseArrival(destination);
    EXPECT_EQ(world.getFleet().addArrivalOffset(destination, s3), s3);

    // The same bonus of 3 is given for both 8 and 7, but it is kept for 8 and reads back as 0 for
    // 7.
    world.getFleet().addShipCapBonus(8, 3);
    world.getFleet().addShipCapBonus(7, 3);
    EXPECT_EQ(world.getFleet().getShipCapBonus(8), 3);
    EXPECT_EQ(world.getFleet().getShipCapBonus(7), 0);
}

TEST_F(WorldServicesTest, FactoriesAnnounceWhatTheyMakeInOrder)
{
    // Here the id, class and mesh come from parsed text instead of defineServiceRecord. The lookup
    // by hashString("yard") below relies on the id in that text.
    library.stations.push_back(makeRecord<Station_LibraryObject>(
        R"(<objectID attr1="yard"/><stationClass attr1="defense_station"/><meshName attr1="unitCube.mesh"/>)"));
    defineServiceRecord(library.suns, "star");
    parts.gameState.calls.clear();

    ship("wasp 1");
    world.getFactories().createStation(nullptr, "yard 1", "yard 1", true, hashString("yard"),
                                       Ogre::Quaternion::IDENTITY, {500, 0, 0}, 0);
    world.getFactories().addDistantSun(hashString("star"), {0, 0, -9000}, Ogre::Quaternion::IDENTITY);
    world.getFactories().createAreaOfEffect(hashString("field"), Ogre::Vector3::ZERO, {5, 5, 5});
    // Ships and stations are announced twice, first as a build and then as added under their name.
    // The sun and the field leave one entry each.
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"build 5", "added wasp 1", "build 2", "added yard 1",
                                                               "sunLight", "areaEffectAdded"}));
}

TEST_F(WorldServicesTest, AttachmentsTakeTheirParentsFactionOrTheirOwnAndNumberEmptyNames)
{
    // The returned pointer is kept because the test changes this record twice: its faction now,
    // and its tactical visibility after some attachments exist.
    PhysicalAttachment_LibraryObject* strut = defineServiceRecord(library.physicalAttachments, "strut");
    strut->faction = parts.overworld.pirateHash;
    Ship* carrier =
        world.getFactories().createShip("carrier", "carrier", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                        Ogre::Vector3::ZERO, parts.overworld.playerHash);
    // Creating the carrier is announced too, so the log is cleared before the attachments are
    // made.
    parts.gameState.calls.clear();

    PhysicalAttachment* carried = world.getFactories().createPhysicalAttachment(
        carrier, "", hashString("strut"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO);
    PhysicalAttachment* loose = world.getFactories().createPhysicalAttachment(nullptr, "", hashString("strut"),
                                                                              Ogre::Quaternion::IDENTITY, {50, 0, 0});
    PhysicalAttachment* named = world.getFactories().createPhysicalAttachment(
        nullptr, "boom", hashString("strut"), Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO);
    // An unknown definition gives null. Neither this failure nor the named "boom" uses up a
    // number, which is why the next unnamed strut below is called "strut3".
    EXPECT_EQ(world.getFactories().createPhysicalAttachment(nullptr, "", hashString("none"), Ogre::Quaternion::IDENTITY,
                                                            Ogre::Vector3::ZERO),
              nullptr);
    EXPECT_EQ(carried->getName(), "strut1");
    EXPECT_EQ(loose->getName(), "strut2");
    EXPECT_EQ(named->getName(), "boom");
    // The parent's faction takes precedence over the pirate faction in the definition, which
    // applies when there is no parent, as for "strut2".
    EXPECT_EQ(carried->getFactionIdHash(), parts.overworld.playerHash);
    EXPECT_EQ(loose->getFactionIdHash(), parts.overworld.pirateHash);
    EXPECT_TRUE(parts.gameState.calls.empty()) << "attachments hidden from tactical are not announced";

    // Visibility is read from the definition when an attachment is created, so this affects the
    // strut made next and produces one announcement.
    strut->bShowInTactical = true;
    world.getFactories().createPhysicalAttachment(nullptr, "", hashString("strut"), Ogre::Quaternion::IDENTITY,
                                                  Ogre::Vector3::ZERO);
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"added strut3"});
}

TEST_F(WorldServicesTest, DustCloudsAreNumberedFromZeroByTheCloudsAlreadyThere)
{
    library.dustClouds.push_back(makeRecord<DustCloud_LibraryObject>(""));
    // The number is the count of clouds already in the world, so the first cloud gets 0, unlike
    // the other generated names, which start at 1.
    EXPECT_EQ(world.getFactories().createDustCloud(library.dustClouds.back().get())->getName(), "dust cloud0");
    EXPECT_EQ(world.getFactories().createDustCloud(library.dustClouds.back().get())->getName(), "dust cloud1");
}

// A seed whose first push draws two opposite directions, so that one push leaves the object where it was.
unsigned seedOfCancellingPush()
{
    // Has no upper limit and ends at the first seed that fits. It leaves the shared generator two
    // draws in, so callers must seed again before relying on it.
    for (unsigned seed = 1;; ++seed) {
        seedRandom(seed);
        const int first = randomInt(6);
        const int second = randomInt(6);
        // Directions come in opposite pairs: 0 and 1, 2 and 3, 4 and 5. Draws 2 and 3 both halve
        // to 1 and cancel out; 1 and 2 halve to 0 and 1 and do not; 2 and 2 go the same way, which
        // the first condition rules out.
        if (first != second && first / 2 == second / 2)
            return seed;
    }
}

bool overlaps(const PhysicalObject* a, const PhysicalObject* b)
{
    // Adds a 15 percent margin and counts the exact limit as overlapping: extents adding up to 2
    // still overlap at a distance of 2.3. The test needs the same margin as the push, or a ship
    // could count as clear in one and not in the other.
    return a->getPosition().distance(b->getPosition()) <= (a->getMaxExtent() + b->getMaxExtent()) * 1.15f;
}

TEST_F(WorldServicesTest, PushingClearRepeatsUntilTheNewShipOverlapsNoPlayerShipOrPod)
{
    // This ship stays at the origin throughout and is the obstacle for each arrival.
    Ship* flown =
        world.getFactories().createShip("flown", "flown", hashString("wasp"), true, Ogre::Quaternion::IDENTITY,
                                        Ogre::Vector3::ZERO, parts.overworld.playerHash);
    const unsigned cancelling = seedOfCancellingPush();
    // The cancelling seed is the decisive one: a single push would leave the arrival on top of
    // "flown", so passing requires the creation to push again. The other seeds sample ordinary
    // draws.
    for (unsigned seed : {cancelling, 1u, 7u, 42u}) {
        seedRandom(seed);
        Ship* arrival =
            world.getFactories().createShip("arrival", "arrival", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                            Ogre::Vector3::ZERO, parts.overworld.pirateHash, true, true);
        EXPECT_FALSE(overlaps(arrival, flown)) << "seed " << seed;
        // False means that no push was needed, which confirms from the factory's own view that the
        // arrival is clear.
        EXPECT_FALSE(world.getFactories().pushAwayFromPlayerShips(arrival));
    }
    // One push may cancel out, leave the object in place and still answer true.
    Ship* still = ship("still");
    // Creating ships may have advanced the generator, so it is seeded again to make the cancelling
    // pair the next two draws.
    seedRandom(cancelling);
    EXPECT_TRUE(world.getFactories().pushAwayFromPlayerShips(still));
    EXPECT_EQ(still->getPosition(), Ogre::Vector3::ZERO);

    // Asks to be pushed clear as well, but at 1000 units it overlaps nothing and keeps its exact
    // position.
    Ship* far = world.getFactories().createShip("far", "far", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                                {1000, 0, 0}, 0, true, true);
    EXPECT_EQ(far->getPosition(), Ogre::Vector3(1000, 0, 0));
}

TEST_F(WorldServicesTest, PushingClearHeedsThePlayersPodsAndSkipsRemovedShipsAndOtherPods)
{
    // The three obstacles sit 5000 units out on separate axes, so a ship placed on one of them
    // cannot be affected by the others.
    CargoPod* playersPod = world.getFactories().addCargoPod("players pod", "pod", Ogre::Quaternion::IDENTITY,
                                                            {5000, 0, 0}, pod, parts.overworld.playerHash);
    world.getFactories().addCargoPod("pirate pod", "pod", Ogre::Quaternion::IDENTITY, {0, 5000, 0}, pod,
                                     parts.overworld.pirateHash);
    Ship* gone = world.getFactories().createShip("gone", "gone", hashString("wasp"), true, Ogre::Quaternion::IDENTITY,
                                                 {0, 0, 5000}, parts.overworld.playerHash);
    gone->markRemoved();
    seedRandom(3);
    Ship* nearPod =
        world.getFactories().createShip("near pod", "near pod", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                        {5000, 0, 0}, parts.overworld.pirateHash, true, true);
    EXPECT_FALSE(overlaps(nearPod, playersPod));
    // The pirate pod and the removed player ship do not count as obstacles, so a ship created
    // right on top of either keeps its exact position.
    for (const Ogre::Vector3 onOther : {Ogre::Vector3(0, 5000, 0), Ogre::Vector3(0, 0, 5000)}) {
        Ship* stays =
            world.getFactories().createShip("stays", "stays", hashString("wasp"), false, Ogre::Quaternion::IDENTITY,
                                            onOther, parts.overworld.pirateHash, true, true);
        EXPECT_EQ(stays->getPosition(), onOther);
    }
}

// Adds stones that take part in gravity hops. The flag is set after creation, so a plain asteroid
// can stand beside them for contrast.
class GravityHopTest : public WorldServicesTest
{
protected:
    Asteroid* hop(const std::string& name, const Ogre::Vector3& position)
    {
        Asteroid* stone = asteroid(name, position);
        stone->setGravityHop(true);
        return stone;
    }
};

TEST_F(GravityHopTest, ChainsRunFromTheStartAndRoutesStartAtTheStoneNearestTheShip)
{
    // Reach of a unit cube: 5000.65. The ship at the origin reaches "near" but neither A nor B.
    Asteroid* near = hop("near", {0, 0, -1000});
    Asteroid* a = hop("A", {0, 0, -7000});
    Asteroid* b = hop("B", {0, 0, -14000});
    // Two decoys: a hop stone in the opposite direction, and an asteroid between A and B that
    // lacks the hop flag. Neither may appear in a chain.
    hop("far", {0, 0, 40000});
    asteroid("plain", {0, 0, -10000});
    Ship* traveller = ship("traveller");
    const Ogre::Vector3 destination(0, 0, -20000);

    EXPECT_EQ(world.getGravityHops().planGravityHopChain(Ogre::Vector3::ZERO, destination), (Objects{near, a, b}));
    // The route leaves out the stone the ship already reaches and ends at the stone nearest the destination.
    EXPECT_EQ(world.getGravityHops().getGravityHopRoute(traveller, destination), (Objects{a, b}));
    // At 4999 units the destination lies just within the 5000.65 reach, and no stones are listed
    // for it.
    EXPECT_TRUE(world.getGravityHops().getGravityHopRoute(traveller, {0, 0, -4999}).empty());
    EXPECT_TRUE(world.getGravityHops().planGravityHopChain(Ogre::Vector3::ZERO, {0, 0, -3000}).empty());
}

TEST_F(WorldServicesTest, DustCloudsAreMadeForKnownDefinitionsAndFollowTheCameraTheyAreGiven)
{
    library.dustClouds.push_back(makeRecord<DustCloud_LibraryObject>(""));
    library.dustClouds.back()->objectIDHash = hashString("dust");
    // The unknown id is skipped, while the repeated one is made twice, so three requests give two
    // clouds.
    world.getWorldServices().createDustClouds({hashString("dust"), hashString("unknown"), hashString("dust")});
    ASSERT_EQ(world.getDustClouds().size(), 2u);
    EXPECT_EQ(world.getDustClouds()[1]->getName(), "dust cloud1");

    Ogre::SceneManager* scene = world.getShipSceneManager();
    DustCloudCamera camera{scene->getRootSceneNode()->createChildSceneNode(), nullptr};
    // The roll node hangs below the body node, so the body has to exist before this field can be
    // filled in.
    camera.roll = camera.body->createChildSceneNode();
    world.getWorldServices().setDustCamera(camera);
    // The clouds existed before the camera was set, so setting it has to move their billboard sets
    // under the roll node.
    for (DustCloud* cloud : world.getDustClouds())
        EXPECT_EQ(cloud->getBillboardSet()->getParentSceneNode(), camera.roll);
}

TEST_F(GravityHopTest, EveryStoneOfARouteIsATargetEvenAlone)
{
    Ship* traveller = ship("traveller");
    EXPECT_TRUE(world.getGravityHops().getGravityHopTargets(traveller).empty());
    Asteroid* lone = hop("lone", {0, 0, -20000});
    // The stone is 20000 units away, far beyond the ship's reach, and is still offered as a
    // target.
    EXPECT_EQ(world.getGravityHops().getGravityHopTargets(traveller), (Objects{lone}));

    hop("near", {0, 0, -100});
    Asteroid* middle = hop("middle", {0, 0, -10000});
    const Objects targets = world.getGravityHops().getGravityHopTargets(traveller);
    // Three hop stones exist but two are listed: "near", 100 units away, is already within the
    // ship's reach and is left out. The searches below leave the order of the targets open.
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_NE(std::find(targets.begin(), targets.end(), lone), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), middle), targets.end());
}

} // namespace

namespace {

TEST_F(WorldServicesTest, RelaysReachTheirReceiversWithWhatTheyWereGiven)
{
    Ship* wasp = ship("wasp");
    // This local pointer hides the fixture's hash of the same name for the rest of the test.
    Asteroid* rock = asteroid("rock", {10, 0, 0});
    parts.gameState.calls.clear();

    world.getEventRelays().forwardToGameState(wasp, {1, 4});
    world.getEventRelays().refreshTacticalObject(rock);
    world.getEventRelays().changeMap("nextSector", true, false);
    world.getEventRelays().returnToMainMenu();
    // The double logs the number of groups, 2 for {1, 4}, and not their values. The two map flags
    // true and false appear as the digits 10.
    EXPECT_EQ(parts.gameState.calls,
              (std::vector<std::string>{"groups wasp 2", "refresh rock", "mapChange nextSector 10", "mainMenu"}));

    world.getEventRelays().relayCapture(*parts.overworld.pirates(), rock);
    EXPECT_EQ(parts.overworld.captures, std::vector<std::string>{parts.overworld.pirates()->getName() + " took rock"});
    world.getEventRelays().lowerFactionLinkedScore(parts.overworld.pirates());
    // A null faction is dropped by the relay, so the list of lowered scores keeps its single
    // entry.
    world.getEventRelays().lowerFactionLinkedScore(nullptr);
    EXPECT_EQ(parts.overworld.scoresLowered, std::vector<Faction*>{parts.overworld.pirates()});
}

} // namespace
