// The encounter built in a real sector world from the map around the player's ship.
#include "overworld/EncounterWorldFixture.h"

#include "ai/AINode.h"
#include "ai/AINodeType.h"
#include "ai/ShipAIManager.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/DistantSun.h"
#include "objects/PodDock.h"
#include "objects/Sun.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/scene/MarkerViewDouble.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/MarketTerms.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "world/SceneResources.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <cmath>

namespace {

// An asteroid definition "rock" that a place's world file can name.
void addRockDefinition(DataLibrary& library)
{
    // The hash is filled in by hand next to the ID. The factories here are asked for
    // hashString("rock"), so a record whose hash does not match its ID would not be found by such
    // a call.
    library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
    library.asteroids.back()->objectID = "rock";
    library.asteroids.back()->objectIDHash = hashString("rock");
    library.asteroids.back()->meshName = "Prefab_Cube";
}

using EncounterBuilderTest = EncounterWorldFixture;

TEST_F(EncounterBuilderTest, HostileGroupMetAtAPlace)
{
    // The group's places in space are drawn: the generator starts from its first state, whatever ran before.
    seedRandom(1);
    // The player is 10 map units from the wreck site, whose radius is 20. Being inside that radius
    // makes the build choose the site as the place and put it at the origin of space.
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    auto* place = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    addLandmark(map->lists().suns, MapObjectKind::Sun, "far sun", {1000, 0, 0}, 50);
    ShipOverworldObject* raider = addShip("raider", {12, 0, 0}, "pirates");
    ShipOverworldObject* wingman = addShip("wingman", {14, 0, 5}, "pirates");
    // The stranger has the same faction as the raider and the wingman but is about 80 map units
    // from the player, so distance is what separates it from the group.
    ShipOverworldObject* stranger = addShip("stranger", {90, 0, 0}, "pirates");

    EXPECT_EQ(build(), place);

    // The player stands at its lens position (10 map units inside a radius of 20: 1000 space units).
    ASSERT_NE(player->getShip(), nullptr);
    EXPECT_TRUE(player->getShip()->isPlayerShip());
    EXPECT_EQ(world->getQueries().getPlayerShip(), player->getShip());
    // The comparison is made on the plane because flat() keeps x and z. The wingman at map {14, 0,
    // 5} is checked below as (1400, 500), with its drawn height left out.
    EXPECT_EQ(flat(player->getShip()->getPosition()), Ogre::Vector2(1000, 0));
    EXPECT_EQ(player->getEncounterLink(), place);

    // The group at 100 space units per map unit, off the plane by less than 500; the stranger stays on the map.
    ASSERT_NE(raider->getShip(), nullptr);
    ASSERT_NE(wingman->getShip(), nullptr);
    EXPECT_EQ(stranger->getShip(), nullptr);
    // Both positions count from the place, not from the player: 12 map units x 100 = 1200 here,
    // and 14 and 5 x 100 give 1400 and 500 for the wingman.
    EXPECT_EQ(flat(raider->getShip()->getPosition()), Ogre::Vector2(1200, 0));
    EXPECT_EQ(flat(wingman->getShip()->getPosition()), Ogre::Vector2(1400, 500));
    // Only the height is drawn, so it is held to a range on either side of the plane while the
    // other two coordinates are compared exactly.
    EXPECT_LT(std::abs(raider->getShip()->getPosition().y), 500.0f);
    EXPECT_EQ(raider->getShip()->getName(), "raider");
    EXPECT_EQ(raider->getLinkedPhysicalObject(), raider->getShip()) << "one link for every kind";
    EXPECT_EQ(raider->getEncounterLink(), place);
    EXPECT_EQ(world->getShips().size(), 3u);

    // The list B folds back from: the player, then the group in map order.
    const EncounterList& encounter = map->encounter().list();
    EXPECT_EQ(encounter.getPlace(), place);
    // The vectors are compared element by element, so this holds the order as well as the members:
    // the player comes first although the raider and the wingman are also ships, and the stranger
    // is absent.
    EXPECT_EQ(encounter.membersOfKind(MapObjectKind::Ship),
              (std::vector<MapOverworldObject*>{player, raider, wingman}));
    EXPECT_EQ(encounter.findByPhysical(wingman->getShip()), wingman);

    // The distant sun: 1000 map units x 100 from the place, far enough from the player already.
    ASSERT_EQ(world->getDistantSuns().size(), 1u);
    // The sun's map offset from the place is (1000, 0), which at 100 space units per map unit
    // gives (100000, 0). A sun that comes out too near would be pushed outwards, and this one is
    // far enough to keep its plain offset.
    EXPECT_EQ(flat(world->getDistantSuns().front()->getPosition()), Ogre::Vector2(100000, 0));
}

TEST_F(EncounterBuilderTest, AShipTakesItsUpgradesFlagsAndSmugglersFactionIntoSpaceAndTheBribeFlagBack)
{
    addPlayer({10, 0, 0});
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    ShipOverworldObject* smuggler = addShip("smuggler", {12, 0, 0});
    // The plain ship gets none of the settings below. It is the yardstick for the armour and the
    // proof that the flags are not simply set on each ship that enters space.
    ShipOverworldObject* plain = addShip("plain", {14, 0, 5});
    const auto plating = makeRecord<ShipUpgrade_LibraryObject>("");
    plating->upgradeType = 1;
    plating->armorChange = 40.0f;
    // A factor of 1 leaves the afterburner capacity as it was, so the 40 points of armour are the
    // change this test measures.
    plating->afterBurnerCapacityMultiplier = 1.0f;
    ASSERT_TRUE(smuggler->addUpgrade(*plating));
    smuggler->setSmugglerFaction(faction("pirates"));
    // The settings go by other names in space: the bribe override arrives as the denied ransom
    // flag, the hired flag as player owned, and the smuggler faction as the ship's second faction.
    // The checks after the build follow these pairs.
    smuggler->setCanBeBribedOverride(true);
    smuggler->setHiredByPlayer(true);
    build();

    const Ship* own = smuggler->getShip();
    const Ship* other = plain->getShip();
    ASSERT_TRUE(own && other);
    // The armour is checked as a difference from the plain ship, so the test does not depend on
    // the armour the fixture's ship definition happens to have.
    EXPECT_FLOAT_EQ(own->getArmour(), other->getArmour() + 40.0f);
    EXPECT_TRUE(own->hasDeniedRansom());
    EXPECT_FALSE(other->hasDeniedRansom());
    EXPECT_TRUE(own->isPlayerOwned());
    EXPECT_FALSE(other->isPlayerOwned());
    EXPECT_EQ(own->getSecondFaction(), faction("pirates"));
    EXPECT_EQ(other->getSecondFaction(), nullptr);

    // The flag is changed on the space ship before the detach, since the detach is the step that
    // copies it back. The map ship still holds true until then, so reading false afterwards shows
    // that the value came from space.
    smuggler->getShip()->setDeniedRansom(false);
    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*smuggler);
    EXPECT_FALSE(smuggler->getCanBeBribedOverride()) << "taken back from space";
}

TEST_F(EncounterBuilderTest, AWornShipFliesInSpaceWithItsWornHullAndBringsItBack)
{
    addPlayer({10, 0, 0});
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    ShipOverworldObject* worn = addShip("worn", {12, 0, 0}, "pirates");
    ShipOverworldObject* sound = addShip("sound", {14, 0, 5}, "pirates");
    // Guards the setup: with a full hull of 1 or less, a health of 1 would not be wear, and the
    // checks below would pass without proving anything.
    ASSERT_GT(worn->getMaxHealth(), 1.0f);
    worn->setHealth(1.0f);
    build();

    ASSERT_TRUE(worn->getShip() && sound->getShip());
    EXPECT_FLOAT_EQ(worn->getShip()->getHealth(), 1.0f);
    // The sound ship enters at its full hull, which shows that the health of 1 belongs to the worn
    // ship and is not what the build gives to everyone.
    EXPECT_FLOAT_EQ(sound->getShip()->getHealth(), sound->getShip()->getMaxHealth());

    // A value other than the 1 it came in with, so that 0.5 on the map can only have been read
    // from the ship in space.
    worn->getShip()->setHealth(0.5f);
    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*worn);
    EXPECT_FLOAT_EQ(worn->getHealth(), 0.5f);
}

TEST_F(EncounterBuilderTest, EmptySpaceWhenThePlaceIsOutOfReach)
{
    // The base is 500 map units away with a radius of 30, far too distant to be chosen. The raider
    // is 5 map units off (3 and 4 along the axes), so the group still meets, but with no place.
    PlayerOverworldObject* player = addPlayer({500, 0, 0});
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 0}, 30);
    ShipOverworldObject* raider = addShip("raider", {503, 0, 4}, "pirates");

    EXPECT_EQ(build(), nullptr);
    EXPECT_EQ(player->getEncounterLink(), nullptr);
    EXPECT_EQ(base->getPhysicalObject(), nullptr) << "the base stays on the map";
    ASSERT_NE(player->getShip(), nullptr);
    // Without a place the player's ship is itself the origin of space, and the other positions are
    // offsets from it.
    EXPECT_EQ(player->getShip()->getPosition(), Ogre::Vector3::ZERO);
    // Against the player's ship the offset is plain: 1000 space units per map unit.
    ASSERT_NE(raider->getShip(), nullptr);
    // The raider's map offset from the player is (503 - 500, 4 - 0) = (3, 4), which x 1000 gives
    // (3000, 4000). The scale is ten times that of an encounter at a place, so the two must not be
    // mixed up.
    EXPECT_EQ(flat(raider->getShip()->getPosition()), Ogre::Vector2(3000, 4000));
    EXPECT_EQ(map->encounter().list().getPlace(), nullptr);
    EXPECT_TRUE(world->getDistantSuns().empty()) << "no map sun, no distant sun";
}

// The map's marker sets, for the places' markers.
class PlaceMarkerTest : public EncounterWorldFixture
{
protected:
    PlaceMarkerTest() : view(*ogre.sceneManager()) { map->setMarkerView(&view); }
    // The map holds a plain pointer to the view. The view is a member of this class and is
    // destroyed before the fixture's own members, so the pointer has to be cleared here, while
    // both still exist.
    ~PlaceMarkerTest() override { map->setMarkerView(nullptr); }

    MarkerViewDouble view;
};

// The map marker of the place space is built at comes down with the build, also when the place is out of reach
// and space is empty; the place's first map frame back on the map puts it up again.
TEST_F(PlaceMarkerTest, ThePlacesMapMarkerIsDownWhileSpaceIsBuiltAtItAndUpAgainOnTheMap)
{
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    auto* place = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    place->setDiscovered(true);
    // The two distances cover both kinds of build: 10 lies inside the place's radius of 20, and
    // 500 leaves the player in open space. The second pass also starts from a map that has already
    // been in space and back.
    for (const float x : {10.0F, 500.0F}) {
        SCOPED_TRACE("the player " + std::to_string(x) + " map units from the place");
        player->setPosition({x, 0, 0});
        // The marker is put up by the place's own map frame and not by moving the player, so a
        // frame has to run before the count is taken.
        place->update(0.1F, 0.1F, Ogre::Matrix4::IDENTITY);
        // A precondition of the next check: if no marker stood here, finding none after the build
        // would say nothing about the build taking it down.
        ASSERT_EQ(view.kinds->getNumBillboards(), 1U) << "the place shows no marker on the map";
        build();
        EXPECT_EQ(view.kinds->getNumBillboards(), 0U) << "the place's marker stays up in space";
        // The return alone is not expected to show the marker. The frame after it does that, which
        // is why the update is repeated before the last count.
        map->foldBack().returnFromSpace();
        place->update(0.1F, 0.1F, Ogre::Matrix4::IDENTITY);
        EXPECT_EQ(view.kinds->getNumBillboards(), 1U) << "back on the map the place shows no marker";
    }
}

TEST_F(EncounterBuilderTest, ALooseRockJoinsTumblingTheSlowerTheLargerItIs)
{
    addRockDefinition(library);
    // The player is in open space with no landmark on the map, and the rock is 3 map units away,
    // so it joins as a loose object rather than as part of a place.
    addPlayer({500, 0, 0});
    MapObjectParams at = params("stray rock", {503, 0, 0}, "civ");
    at.kind = MapObjectKind::Asteroid;
    at.definition = library.asteroids.back().get();
    auto* rock = new AsteroidOverworldObject(at);
    map->lists().asteroids.push_back(rock);
    // The spin is drawn during the build. Seeding right before it, after the setup, keeps the
    // result the same on each run, whatever the setup may have drawn.
    seedRandom(7);

    build();
    ASSERT_NE(rock->getPhysicalObject(), nullptr);
    const PhysicalObject& inSpace = *rock->getPhysicalObject();
    const Ogre::Vector3 spin = inSpace.getAngularVelocity();
    EXPECT_GT(spin.length(), 0.0f) << "a rock that drifts in turns";
    // Each axis below 1 - its largest extent / 1000.
    const float limit = 1.0f - inSpace.getMaxExtent() / 1000.0f;
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_LT(std::abs(spin[axis]), limit) << "axis " << axis;
}

TEST_F(EncounterBuilderTest, SunOnTopOfTheReferenceStillPlacesTheDistantSun)
{
    // A zero offset never grows by multiplying; it takes a fixed direction instead.
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    // The sun has the player's own map position, so the offset between them is exactly zero and
    // has no direction that could be stretched.
    addLandmark(map->lists().suns, MapObjectKind::Sun, "sun", {0, 0, 0}, 20);
    makeWorld();
    // Calls the one step directly, with a world made by hand, instead of running a whole build.
    // The reference position is the origin, so the length checked below is the sun's distance from
    // the player.
    map->encounter().createDistantSunFor(*player, Ogre::Vector3::ZERO);
    ASSERT_EQ(world->getDistantSuns().size(), 1u);
    EXPECT_GE(world->getDistantSuns().front()->getPosition().length(), 9000.0f);
}

TEST_F(EncounterBuilderTest, LeavingASunTakesItsSunAndTheMarkerOutOfSpaceAndShowsItFarOff)
{
    addPlayer({10, 0, 0});
    MapObjectParams landmark = params("home sun", {0, 0, 0}, "civ");
    landmark.kind = MapObjectKind::Sun;
    landmark.definition = library.suns.front().get();
    // The sun is made by hand because the test needs the SunOverworldObject type itself, for
    // getSpaceSun(), together with a sun definition from the library that its body in space can be
    // built from.
    auto* sun = new SunOverworldObject(landmark);
    sun->setRadius(20);
    map->lists().suns.push_back(sun);
    ASSERT_EQ(build(), sun);
    ASSERT_EQ(world->getSuns().size(), 1u);
    ASSERT_EQ(sun->getSpaceSun(), static_cast<PhysicalObject*>(world->getSuns().front()));
    ASSERT_NE(world->getSceneResources().getNearRangeNode(), nullptr);
    // The count is taken before the detach so that the last check is a difference: leaving the sun
    // adds exactly one distant sun, however many the build made.
    const std::size_t distantSuns = world->getDistantSuns().size();

    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*sun);
    EXPECT_TRUE(world->getSuns().empty());
    EXPECT_EQ(sun->getSpaceSun(), nullptr);
    EXPECT_EQ(world->getSceneResources().getNearRangeNode(), nullptr) << "the place's marker goes with it";
    EXPECT_EQ(world->getDistantSuns().size(), distantSuns + 1);
}

TEST_F(EncounterBuilderTest, MissingDefinitionsSkipTheirSteps)
{
    // The player has no ship definition, so no ship can be made for it. Its map position still
    // counts: the base, 10 map units away inside a radius of 30, is chosen as the place all the
    // same.
    PlayerOverworldObject* player = addPlayerWithoutDefinition({10, 0, 0});
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 0}, 30);
    ShipOverworldObject* raider = addShip("raider", {12, 0, 0}, "pirates");

    EXPECT_EQ(build(), base);
    EXPECT_EQ(base->getPhysicalObject(), nullptr) << "its definition is no station's";
    EXPECT_EQ(player->getShip(), nullptr);
    // An object that got no body in space must not be in the list either, since the list is what
    // the fold back works from when the encounter ends.
    EXPECT_FALSE(map->encounter().list().contains(player));
    ASSERT_NE(raider->getShip(), nullptr) << "the build goes on without them";
    // The one ship is the raider. The player's missing ship does not leave an empty entry in the
    // world's list.
    EXPECT_EQ(world->getShips().size(), 1u);
}

TEST_F(EncounterBuilderTest, NothingIsBuiltWithoutAWorld)
{
    addPlayer({10, 0, 0});
    ShipOverworldObject* raider = addShip("raider", {12, 0, 0}, "pirates");
    // The encounter is called directly instead of through the fixture's build(), so it has no
    // world to build in. It answers with null and leaves the raider without a ship, rather than
    // failing halfway.
    EXPECT_EQ(map->encounter().buildSpaceFromMap(0), nullptr);
    EXPECT_EQ(raider->getShip(), nullptr);
}

TEST_F(EncounterBuilderTest, AnObjectLeavingTheMapLeavesTheList)
{
    addPlayer({10, 0, 0});
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "site", {0, 0, 0}, 20);
    ShipOverworldObject* raider = addShip("raider", {12, 0, 0}, "pirates");
    build();
    ASSERT_TRUE(map->encounter().list().contains(raider));
    // The list holds plain pointers to map objects. Unregistering has to take the entry out, or a
    // later fold back would follow a pointer to an object that the map has let go.
    map->registry().unregisterObject(*raider);
    EXPECT_FALSE(map->encounter().list().contains(raider));
}

TEST_F(EncounterBuilderTest, AMiscPlaceReadsItsWorldFileByPlainNameOnly)
{
    addRockDefinition(library);
    TempFolder folder;
    // Declared after the folder, so it is destroyed first: the base folder is put back before the
    // temporary folder it points to goes away.
    ScopedBaseFolder base(folder.path());
    // Stations, debris, asteroids and mines are read from it; nothing else.
    const std::string sector = R"(<asteroid_Object><objectID v="rock"/><name v="wreck rock"/></asteroid_Object>)"
                               R"(<ship_Object><objectID v="wasp"/><name v="stowaway"/></ship_Object>)";
    folder.write("Data/MainGame/wreck.xml", sector);
    // This file has the same content and sits exactly where "../outside" would lead from
    // Data/MainGame. It exists, so an empty asteroid list below means that the name was refused
    // and not that the file was missing.
    folder.write("Data/outside.xml", sector);
    addPlayer({10, 0, 0});
    auto* place = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);

    place->setWorldFile("../outside");
    build();
    EXPECT_TRUE(world->getAsteroids().empty()) << "a name with a path is never read";

    // The same content is now reached by a plain name, "wreck" standing for
    // Data/MainGame/wreck.xml. The rock coming in shows that the file itself is readable, which
    // gives the refusal above its meaning.
    place->setWorldFile("wreck");
    build();
    ASSERT_EQ(world->getAsteroids().size(), 1u);
    EXPECT_EQ(world->getAsteroids().front()->getName(), "wreck rock");
    // The file also holds the ship "stowaway". A count of one shows that this entry was passed
    // over while the asteroid beside it was read.
    EXPECT_EQ(world->getShips().size(), 1u) << "only the player's ship";
}

TEST_F(EncounterBuilderTest, LeavingAMiscPlaceTakesOutWhatItsWorldFileBrought)
{
    addRockDefinition(library);
    TempFolder folder;
    ScopedBaseFolder base(folder.path());
    folder.write("Data/MainGame/wreck.xml",
                 R"(<asteroid_Object><objectID v="rock"/><name v="wreck rock"/></asteroid_Object>)");
    addPlayer({10, 0, 0});
    auto* place = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    place->setWorldFile("wreck");
    build();
    // This rock shares its definition with the one from the file and differs in name and position.
    // Taking rocks out by definition would therefore remove both and fail the last check.
    Asteroid* rock = world->getFactories().addAsteroid("stray rock", "stray rock", hashString("rock"),
                                                       Ogre::Quaternion::IDENTITY, {500, 0, 0}, false);
    ASSERT_EQ(world->getAsteroids().size(), 2u);

    map->foldBack().detachFromSpace(*place);

    // The rock is marked as finished and still stands in the world's list at this point, so it can
    // be read here. It is at the front because the build added it before the stray one.
    EXPECT_TRUE(world->getAsteroids().front()->isFinished()) << "the file's rock leaves the sector";
    EXPECT_FALSE(rock->isFinished()) << "a rock the file does not name stays";
}

// The player's group entering space: the fleet comes along unless a mission at the place is flown alone, and an
// order whose target stands in the encounter goes to the player's ship in space.
class PlayersGroupTest : public EncounterWorldFixture
{
protected:
    ShipOverworldObject* addWingman(PlayerOverworldObject& player)
    {
        // addShip also appends the ship to the map's own list. A fleet ship belongs to the player
        // instead, so the entry is taken off again at once; nothing may be added to that list in
        // between, or pop_back would remove the wrong ship.
        ShipOverworldObject* wingman = addShip("wingman", player.getPosition(), "player");
        map->lists().ships.pop_back();
        player.addToFleet(wingman);
        return wingman;
    }
};

TEST_F(PlayersGroupTest, TheFleetStaysOutOfAnEncounterAMissionFliesAlone)
{
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "arena", {0, 0, 0}, 20);
    ShipOverworldObject* wingman = addWingman(*player);
    Mission_LibraryObject race;
    race.missionLocation = "arena";
    // The build needs both halves: the flag alone does not keep the fleet out, the mission's
    // location must also be the name of the place where space is built.
    race.bSoloEnforced = true;
    player->missions().addMission(&race);
    build();
    EXPECT_EQ(wingman->getShip(), nullptr) << "the player flies this one alone";

    // The player's mission list holds a pointer to this record, so the change counts without
    // adding the mission again. The next build reads the new location, and the same flag no longer
    // applies at the arena.
    race.missionLocation = "elsewhere";
    build();
    EXPECT_NE(wingman->getShip(), nullptr) << "a solo mission elsewhere keeps nobody out";
    // The mission is a local variable while the player belongs to the fixture and outlives it, so
    // the pointer has to be taken out before the test body ends.
    player->missions().removeMission(&race);
}

TEST_F(PlayersGroupTest, AnOrderOnAShipInTheEncounterIsHandedToThePlayersShipInSpace)
{
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    ShipOverworldObject* raider = addShip("raider", {3, 0, 0}, "pirates");
    player->orderPlayerAttackShip(*raider);
    build();
    ASSERT_NE(raider->getShip(), nullptr);
    EXPECT_EQ(player->commands().current(), nullptr) << "the map order ends once space is built around both";

    // This order names a position and no object, so there is nothing in the encounter it could be
    // handed over to, and it has to survive the build.
    player->orderGoToPosition({500, 0, 0}, true);
    build();
    EXPECT_NE(player->commands().current(), nullptr) << "an order without a target in space stays";
}

// Space built round a group that leaves the base it is docked at has it start still, with no hop (the base puts
// the ship at its launch point); away from a base the group hops in.
TEST_F(PlayersGroupTest, AGroupLaunchingFromItsBaseDoesNotHopIn)
{
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "fort", {0, 0, 0}, 20);
    ShipOverworldObject* wingman = addWingman(*player);
    // Being docked is what makes this a launch. The player's map position is the same in both
    // halves of the test, so the docked state is the difference that decides about the hop.
    player->setDocked(base);
    build();
    ASSERT_NE(player->getShip(), nullptr);
    ASSERT_NE(wingman->getShip(), nullptr);
    EXPECT_FALSE(player->getShip()->isGravityDriveActive()) << "the launching ship hops";
    EXPECT_FALSE(wingman->getShip()->isGravityDriveActive()) << "its group hops";
    world->update(0.1f);
    // The speed is read after one step of the world, which also catches a ship that reports no
    // active drive but still starts off faster than it can fly.
    EXPECT_LE(player->getShip()->getLinearVelocity().length(), player->getShip()->getMaxSpeed());

    player->undock();
    build();
    EXPECT_TRUE(player->getShip()->isGravityDriveActive()) << "away from the base the group hops in";
    EXPECT_TRUE(wingman->getShip()->isGravityDriveActive());
}

TEST_F(PlayersGroupTest, TheShipsOfTheBountiesAndKillMissionsAreMarkedAsThePlayersTargets)
{
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    ShipOverworldObject* wanted = addShip("wanted", {3, 0, 0}, "pirates");
    ShipOverworldObject* courier = addShip("courier", {4, 0, 0}, "civ");
    ShipOverworldObject* passer = addShip("passer", {5, 0, 0}, "civ");
    Mission_LibraryObject bounty;
    bounty.missionType = static_cast<int>(MissionType::BountyPirate);
    // For these mission types the location is the name of a ship and not of a place, and the build
    // matches it against the ships that enter space.
    bounty.missionLocation = "wanted";
    Mission_LibraryObject kill;
    kill.missionType = static_cast<int>(MissionType::KillCourier);
    kill.missionLocation = "courier";
    // The escort names its ship in the same way as the other two. It shows that the mission's type
    // decides about the mark, not the mere mention of a ship.
    Mission_LibraryObject escort;
    escort.missionType = static_cast<int>(MissionType::Escort);
    escort.missionLocation = "passer";
    for (Mission_LibraryObject* mission : {&bounty, &kill, &escort})
        player->missions().addMission(mission);
    build();
    for (ShipOverworldObject* target : {wanted, courier}) {
        ASSERT_NE(target->getShip(), nullptr);
        EXPECT_TRUE(target->getShip()->isObjective()) << target->getName();
    }
    ASSERT_NE(passer->getShip(), nullptr);
    EXPECT_FALSE(passer->getShip()->isObjective()) << "an escorted ship is no target";
    for (Mission_LibraryObject* mission : {&bounty, &kill, &escort})
        player->missions().removeMission(mission);
}

TEST_F(PlayersGroupTest, TheShipsLinkedToThePlayersMissionsPlayTheirPartInSpace)
{
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    BaseOverworldObject* haven = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", {2, 0, 0}, 20);
    ShipOverworldObject* opponent = addShip("opponent", {3, 0, 0}, "civ");
    ShipOverworldObject* raider = addShip("raider", {4, 0, 0}, "civ");
    ShipOverworldObject* bystander = addShip("bystander", {5, 0, 0}, "civ");
    Mission_LibraryObject* arena = map->generatedMissions().createFreeForAllMission(haven, 0);
    Mission_LibraryObject* defence = map->generatedMissions().createDefendBaseMission(haven, 0);
    // The same kind of mission as the arena, at the same base, but never added to the player's
    // missions. Its linked ship shows what a mission does as long as it is only on offer.
    Mission_LibraryObject* offered = map->generatedMissions().createFreeForAllMission(haven, 0);
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(defence, nullptr);
    ASSERT_NE(offered, nullptr);
    // Generated missions find their ships through these links and not through a ship's name in the
    // mission's location, so each ship is tied to its mission before the build.
    map->generatedMissions().addMissionLinkedObject(arena, opponent);
    map->generatedMissions().addMissionLinkedObject(defence, raider);
    map->generatedMissions().addMissionLinkedObject(offered, bystander);
    player->missions().addMission(arena);
    player->missions().addMission(defence);
    build();
    for (ShipOverworldObject* ship : {opponent, raider, bystander})
        ASSERT_NE(ship->getShip(), nullptr) << ship->getName();
    EXPECT_TRUE(opponent->getShip()->isObjective()) << "an arena opponent is the player's target";
    EXPECT_EQ(raider->getShip()->getAIPosture(), AIPosture::SearchAndDestroy) << "a ship set on the defended base";
    // The two missions work differently: a free for all marks its ships as targets, while a
    // defence changes how its ships behave and leaves them unmarked.
    EXPECT_FALSE(raider->getShip()->isObjective());
    EXPECT_FALSE(bystander->getShip()->isObjective()) << "a mission the player has not taken marks nobody";
    EXPECT_NE(bystander->getShip()->getAIPosture(), AIPosture::SearchAndDestroy);
    player->missions().removeMission(arena);
    player->missions().removeMission(defence);
}

// The fleet takes its holds into space, and a carried rock takes its health.
TEST_F(PlayersGroupTest, TheFleetTakesItsHoldsAndItsCarriedRocksHealthIntoSpace)
{
    library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
    CargoPod_LibraryObject& foodPod = *library.cargoPods.back();
    foodPod.objectID = "foodPod";
    foodPod.objectIDHash = hashString("foodPod");
    foodPod.meshName = "Prefab_Cube";
    // The definition's bay says 20 and the wingman's hold below says 9. Finding 9 in space shows
    // that the hold's figure replaced the one from the definition.
    foodPod.cargoBay = {static_cast<int>(Commodity::Food), 20};
    library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
    library.asteroids.back()->objectID = "rock";
    library.asteroids.back()->objectIDHash = hashString("rock");
    library.asteroids.back()->meshName = "Prefab_Cube";
    library.asteroids.back()->health = 100;
    // Gives the fighter definition one dock before the ships are made from it. Without a dock the
    // pod would have nowhere to go, and front() on the pod docks below would be called on an empty
    // list.
    fighter->docks.resize(1);
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    ShipOverworldObject* wingman = addWingman(*player);
    wingman->hold().addPod({Commodity::Food, 9, 0, 1.25f});
    AsteroidOverworldObject* rock =
        map->factories().createAsteroid(hashString("rock"), {10, 0, 0}, Ogre::Quaternion::IDENTITY, false);
    ASSERT_NE(rock, nullptr);
    // Well below the definition's 100, so a rock that was simply created anew in space would show
    // up with the wrong health.
    rock->setHealth(30.0f);
    wingman->takeAsteroid(rock);

    build();

    ASSERT_NE(wingman->getShip(), nullptr);
    const CargoPod* pod = wingman->getShip()->getDocks().getPodDocks().front()->getPod();
    ASSERT_NE(pod, nullptr) << "the wingman's hold went into space with it";
    EXPECT_EQ(pod->getCargoBay().getAmount(), 9);
    EXPECT_FLOAT_EQ(pod->getCargoBay().getPriceMultiplier(static_cast<int>(Commodity::Food)), 1.25f);
    ASSERT_NE(rock->getPhysicalObject(), nullptr);
    EXPECT_FLOAT_EQ(rock->getPhysicalObject()->getHealth(), 30.0f);
}

// Open space first; then the player flies within reach of the arena (its radius plus 25 map units) while in
// space: the arena comes in around the player with the ships at it, and the solo race there sends the fleet home.
TEST_F(PlayersGroupTest, ReachingAPlaceInSpaceBringsItInAndASoloMissionThereSendsTheFleetBackToTheMap)
{
    PlayerOverworldObject* player = addPlayer({100, 0, 0});
    MapOverworldObject* arena = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "arena", {0, 0, 0}, 20);
    ShipOverworldObject* wingman = addWingman(*player);
    // The local ship is 12 map units from the arena but about 100 from the player. It stays on the
    // map in open space and can only come in together with the arena.
    ShipOverworldObject* local = addShip("local", {0, 0, 12});
    Mission_LibraryObject race;
    race.missionLocation = "arena";
    race.bSoloEnforced = true;
    player->missions().addMission(&race);
    ASSERT_EQ(build(), nullptr);
    ASSERT_NE(wingman->getShip(), nullptr) << "open space is flown with the fleet";
    ASSERT_EQ(local->getShip(), nullptr);
    // Moves the player on the map and runs one frame in space, the step that looks for a place
    // within reach. The space is not built anew by the test, so whatever changes comes from that
    // frame.
    const auto stepAt = [player](float x) {
        player->setPosition({x, 0, 0});
        player->updateInSpace(0.1f, 0.1f);
    };

    // The reach is 20 + 25 = 45 map units. The two steps stand half a unit on either side of it:
    // 45.5 must change nothing, and 44.5 must bring the arena in.
    stepAt(45.5f);
    EXPECT_EQ(player->getEncounterLink(), nullptr) << "just out of reach";
    stepAt(44.5f);

    EXPECT_EQ(player->getEncounterLink(), arena);
    EXPECT_EQ(map->encounter().list().getPlace(), arena);
    EXPECT_TRUE(player->getShip()->getPosition().positionEquals(map->encounter().toSpacePosition(*player, *arena)))
        << "the sector is recentred with the arena at its origin";
    EXPECT_NE(local->getShip(), nullptr) << "the ships at the place come in";
    EXPECT_EQ(wingman->getShip(), nullptr) << "the race is flown alone";
    // The map object's link being null is not enough, as a ship could be left behind in the sector
    // without an owner. The search by name shows that it is gone from the world too.
    EXPECT_EQ(world->getQueries().findShipByName("wingman"), nullptr);
    player->missions().removeMission(&race);
}

// Back on the map, a player that flew on in space without a target keeps flying that way: a go-to order at its map
// position plus ten seconds of its velocity in space, turned into map units (1000 space units each), on the plane.
// Taken as map units, the space velocity would send the ship a thousand times as far, across the map.
TEST_F(PlayersGroupTest, BackOnTheMapThePlayerCarriesOnTheCourseItFlewInSpaceUnlessItHadATarget)
{
    PlayerOverworldObject* player = addPlayer({100, 0, 0});
    ShipOverworldObject* raider = addShip("raider", {101, 0, 0}, "pirates");
    for (const bool targeted : {false, true}) {
        SCOPED_TRACE(targeted ? "with a target" : "without a target");
        build();
        ASSERT_NE(raider->getShip(), nullptr);
        // The velocity has a part off the plane, so the check below also shows that the height is
        // dropped and does not end up in the waypoint.
        player->getShip()->setLinearVelocity({30, 5, -20});
        if (targeted)
            player->getShip()->setTargetDirect(raider->getShip());

        map->foldBack().returnFromSpace();

        if (targeted) {
            // With a target the player was fighting and not travelling, so no course is carried on
            // and the map ship is left without an order.
            EXPECT_EQ(player->commands().current(), nullptr);
            continue;
        }
        ASSERT_EQ(player->getCommandKind(), OverworldCommandType::GoToPosition);
        const std::vector<Ogre::Vector3> waypoints = player->commands().current()->getWaypoints();
        ASSERT_EQ(waypoints.size(), 1u);
        // Ten seconds at (30, 5, -20) are (300, 50, -200) space units, or 0.3 and -0.2 map units
        // on the plane. Added to the player's (100, 0, 0) this gives (100.3, 0, -0.2), compared
        // with a small tolerance because of rounding.
        EXPECT_TRUE(waypoints[0].positionEquals(Ogre::Vector3(100.3f, 0, -0.2f), 1e-4f)) << waypoints[0];
        // Clears the order so that the second pass starts without one. Otherwise its check for no
        // order could meet the one left from this pass.
        player->endCurrentCommand();
    }
}

// In a defence of a base the ships of the mission fly at the defended base, except those of the base's own side.
TEST_F(PlayersGroupTest, InABaseDefenceOnlyTheShipsOfAnotherSideThanTheBaseFlyAtIt)
{
    // The base needs a real station definition here, because the attackers' order points at its
    // body in space. Without one the build would leave the base on the map and there would be
    // nothing to fly at.
    auto station = makeRecord<AsteroidBase_LibraryObject>("");
    station->objectID = "rockBase";
    station->objectIDHash = hashString("rockBase");
    station->meshName = "Prefab_Cube";
    auto* haven = new BaseOverworldObject(MapObjectParams{*map,
                                                          "Haven",
                                                          "Haven",
                                                          faction("civ"),
                                                          station.get(),
                                                          {2, 0, 0},
                                                          Ogre::Quaternion::IDENTITY,
                                                          MapObjectKind::Base});
    haven->setRadius(20.0f);
    map->lists().bases.push_back(haven);
    // Moving the owning pointer into the library does not move the record, so the address given to
    // the base above stays good, and the library keeps the record alive after this function's
    // variable is gone.
    library.asteroidBases.push_back(std::move(station));
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    ShipOverworldObject* attacker = addShip("attacker", {3, 0, 0}, "pirates");
    ShipOverworldObject* guard = addShip("guard", {4, 0, 0}, "civ");
    Mission_LibraryObject* defence = map->generatedMissions().createDefendBaseMission(haven, 0);
    ASSERT_NE(defence, nullptr);
    // Both ships are linked to the same mission, so the link cannot explain a difference between
    // them. What remains is the side: the guard shares "civ" with the base, the attacker does not.
    for (ShipOverworldObject* ship : {attacker, guard})
        map->generatedMissions().addMissionLinkedObject(defence, ship);
    player->missions().addMission(defence);
    build();
    ASSERT_NE(haven->getPhysicalObject(), nullptr) << "the base is in the encounter";
    const struct
    {
        ShipOverworldObject* ship;
        bool fliesAtTheBase;
    } cases[] = {{attacker, true}, {guard, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship->getName());
        ASSERT_NE(c.ship->getShip(), nullptr);
        const AINode* goTo = c.ship->getShip()->getAIManager()->findNodeOfType(AINodeType::GoToObject);
        // The left side is also false when no such node was found, so the guard passes both with
        // no flight order and with one to some other object. For the attacker the node has to
        // exist and aim at the base itself.
        EXPECT_EQ(goTo && goTo->getTargetObject() == haven->getPhysicalObject(), c.fliesAtTheBase);
    }
    player->missions().removeMission(defence);
}

} // namespace
