// What a map ship brings into an encounter besides itself, and takes back: the rock at its ore dock, a hired
// miner's work at a field, and the sky the player's ship sees.
#include "overworld/EncounterWorldFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DefinitionSubRecords.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/Dock.h"
#include "objects/OreDock.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/commands/work/MiningShipOverworldCommand.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/MapObjectRecord.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/ObjectFactories.h"
#include "world/WorldFactory.h"

#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>

#include <algorithm>

namespace {

// Follows a carried rock, a mining order and the player's sky between the map and space. The
// constructor registers an ore rock and a digger ship whose ore dock accepts it, and adds the
// player; the tests that enter space then add a place and, where needed, a miner, call build(),
// and compare the map objects with their in-space counterparts. The way back is setWorld()
// followed by detachFromSpace() for a single ship, or returnFromSpace() for the whole encounter,
// which has to come before world.reset() so that no map object keeps a pointer into a destroyed
// world.
class EncounterShipPartTest : public EncounterWorldFixture
{
protected:
    EncounterShipPartTest()
    {
        seedRandom(5);
        library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
        // The library owns the record through a smart pointer, so ore stays valid when the vector
        // grows.
        ore = library.asteroids.back().get();
        ore->objectID = "ore rock";
        ore->objectIDHash = hashString("ore rock");
        ore->meshName = "Prefab_Cube";
        digger = addShipDefinition("digger", 6);
        digger->meshName = "Prefab_Cube";
        // The dock lists the hash the ore record carries, so both a rock loaded on the map and a
        // stray caught in space fit it.
        DockRecord dock;
        dock.dockType = static_cast<int>(DockType::Ore);
        dock.objectIDs = {ore->objectIDHash};
        digger->docks = {dock};
        player = addPlayer({10, 0, 0});
    }

    // Compares by pointer. A carried rock is not on this list, so false here together with a set
    // getCarriedAsteroid() means carried rather than loose.
    bool onMapList(const AsteroidOverworldObject* rock) const
    {
        const auto& asteroids = map->lists().asteroids;
        return std::find(asteroids.begin(), asteroids.end(), rock) != asteroids.end();
    }

    // Compares addresses and never reads through object, so it can be asked about a rock that has
    // already left the world.
    bool inWorld(const PhysicalObject* object) const
    {
        const auto& asteroids = world->getAsteroids();
        return std::find(asteroids.begin(), asteroids.end(), object) != asteroids.end();
    }

    // Looks at the first ore dock only, which is enough for the digger with its single dock
    // record; a ship without ore docks gives null.
    static Asteroid* heldRock(const Ship& ship)
    {
        const auto& docks = ship.getDocks().getOreDocks();
        return docks.empty() ? nullptr : docks.front()->getRock();
    }

    // With a count of 0 the field plans no rocks of its own: it is here only as a place to mine
    // at.
    AsteroidFieldOverworldObject* addField(const Ogre::Vector3& position)
    {
        MapObjectRecord record;
        record.name = "roids";
        record.position = position;
        FieldSettings settings = FieldSettings::asteroidDefaults();
        settings.worldfactoryCount = 0;
        settings.factions = {faction("civ")};
        return map->factories().createAsteroidField(record, settings);
    }

    // An id that matches no faction changes nothing and raises no error, so a misspelt one shows
    // up only as a wrong sky in the expectations.
    void giveSky(const std::string& factionId, const std::string& sky)
    {
        for (const auto& definition : library.factions) {
            if (definition->objectID == factionId)
                definition->factionSkyBoxMaterialName = sky;
        }
    }

    Ship_LibraryObject* digger = nullptr;
    Asteroid_LibraryObject* ore = nullptr;
    // Points at the player of the current map: a test that replaces map has to add the player
    // again and store it here.
    PlayerOverworldObject* player = nullptr;
};

TEST_F(EncounterShipPartTest, TheRockAtTheOreDockRidesIntoSpaceInTheDockAndFoldsBackWithTheShip)
{
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    ShipOverworldObject* miner = addShip("miner", {12, 0, 0}, "civ", digger);
    // Loaded before build(), so the rock exists on the map first and entering space has to make
    // its counterpart.
    miner->loadOreRock();
    AsteroidOverworldObject* rock = miner->getCarriedAsteroid();
    ASSERT_NE(rock, nullptr);
    build();

    ASSERT_NE(miner->getShip(), nullptr);
    // Kept in a local because the fold back clears the rock's link, and the address is still
    // needed to look for it in the world.
    PhysicalObject* inSpace = rock->getPhysicalObject();
    ASSERT_NE(inSpace, nullptr) << "the rock is made in space";
    EXPECT_EQ(inSpace->getName(), rock->getName());
    EXPECT_EQ(inSpace->getObjectIdHash(), ore->objectIDHash);
    EXPECT_EQ(heldRock(*miner->getShip()), inSpace) << "held in the ship's ore dock";
    EXPECT_EQ(miner->getCarriedAsteroid(), rock) << "the dock's notice of the catch changes nothing on the map";
    EXPECT_FALSE(onMapList(rock));

    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*miner);
    EXPECT_EQ(rock->getPhysicalObject(), nullptr);
    EXPECT_FALSE(inWorld(inSpace)) << "the rock leaves space with the ship";
    EXPECT_EQ(miner->getCarriedAsteroid(), rock) << "and is still the ship's on the map";
    EXPECT_FALSE(onMapList(rock));
}

TEST_F(EncounterShipPartTest, TheReturnToTheMapLetsGoOfTheCarriedRocksInSpace)
{
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    ShipOverworldObject* miner = addShip("miner", {12, 0, 0}, "civ", digger);
    miner->loadOreRock();
    AsteroidOverworldObject* rock = miner->getCarriedAsteroid();
    build();
    ASSERT_NE(rock->getPhysicalObject(), nullptr);

    // Unlike detachFromSpace(), this takes no single object. It runs while the world still exists;
    // after the reset only the map side is examined.
    map->foldBack().returnFromSpace();
    EXPECT_EQ(rock->getPhysicalObject(), nullptr) << "no link into a world that is about to go";
    world.reset();
    EXPECT_EQ(miner->getCarriedAsteroid(), rock);
    EXPECT_FALSE(onMapList(rock));
}

TEST_F(EncounterShipPartTest, ARockAnOreDockTakesInSpaceIsTheShipsOnTheMap)
{
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    ShipOverworldObject* miner = addShip("miner", {12, 0, 0}, "civ", digger);
    build();
    ASSERT_NE(miner->getShip(), nullptr);
    // The opposite direction to the tests above: this rock starts in space and has no map object
    // until a dock takes it.
    Asteroid* stray = world->getFactories().addAsteroid("stray", "stray", ore->objectIDHash, Ogre::Quaternion::IDENTITY,
                                                        Ogre::Vector3::ZERO, false);
    ASSERT_NE(stray, nullptr);
    const std::size_t mapRocks = map->lists().asteroids.size();

    // Nothing is called on the map between the catch and the checks, so the catch itself must have
    // made the map rock and linked it to the stray.
    ASSERT_TRUE(miner->getShip()->getDocks().tryCollectOre(stray, false));
    AsteroidOverworldObject* rock = miner->getCarriedAsteroid();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getName(), "stray");
    EXPECT_EQ(rock->getPhysicalObject(), stray);
    EXPECT_EQ(rock->getPosition(), miner->getPosition());
    EXPECT_EQ(map->lists().asteroids.size(), mapRocks) << "carried, not loose";

    // Repeats the notice by hand with the ship's name and the same rock. A second map rock would
    // change the carried pointer.
    map->worldLink().onSpaceObjectEvent("miner", stray);
    EXPECT_EQ(miner->getCarriedAsteroid(), rock) << "the rock it carries already makes no second one";

    map->foldBack().setWorld(world.get());
    map->foldBack().detachFromSpace(*miner);
    EXPECT_EQ(miner->getCarriedAsteroid(), rock);
    EXPECT_EQ(rock->getPhysicalObject(), nullptr);
}

TEST_F(EncounterShipPartTest, AHiredMinerGoesBackToWorkAtTheFieldItEntersSpaceAt)
{
    struct Case
    {
        const char* what;
        bool hired;
        bool atField;
        bool miningAlready;
        // Read only for cases that start without a mining order; a miner that is mining already is
        // judged by its order staying the same.
        bool minesAtField;
    };
    const Case cases[] = {
        {"hired, at a field", true, true, false, true},
        {"not hired", false, true, false, false},
        {"hired, at another place", true, false, false, false},
        {"hired, mining already", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own map, so no place, ship or order of the previous case can
        // influence it.
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        player = addPlayer({10, 0, 0});
        MapOverworldObject* place =
            c.atField ? static_cast<MapOverworldObject*>(addField({0, 0, 0}))
                      : addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
        ShipOverworldObject* miner = addShip("miner", {12, 0, 0}, "civ", digger);
        if (c.hired)
            miner->setHiredByPlayer(true);
        if (c.miningAlready)
            miner->orderMiningShip();
        // Taken before the build and compared by address later, which tells a kept order from a
        // new one of the same type.
        const OverworldCommand* before = miner->commands().current();
        ASSERT_EQ(build(), place);
        ASSERT_NE(miner->getShip(), nullptr);

        const OverworldCommand* order = miner->commands().current();
        // The order belongs to the map ship's commands, so it can still be read below once the
        // world is gone.
        world.reset();
        if (c.miningAlready) {
            EXPECT_EQ(order, before) << "the order it flies is kept";
            continue;
        }
        // The null and type tests come before the cast and guard it. The field is compared too, so
        // a mining order for some other field would not count.
        const bool mining = order && order->getType() == OverworldCommandType::MiningShip &&
                            static_cast<const MiningShipOverworldCommand*>(order)->getMiningField() == place;
        EXPECT_EQ(mining, c.minesAtField);
    }
}

TEST_F(EncounterShipPartTest, TheSkyComesFromTheUpgradesElseThePlacesFactionElseIsPlainBlue)
{
    giveSky("pirates", "Sky/Pirate");
    const auto nebula = makeRecord<ShipUpgrade_LibraryObject>("");
    nebula->upgradeType = 1;
    nebula->skyboxes = {"Sky/Nebula", "Sky/Dusk"};
    const auto aurora = makeRecord<ShipUpgrade_LibraryObject>("");
    aurora->upgradeType = 1;
    aurora->skyboxes = {"Sky/Aurora"};

    EXPECT_EQ(player->pickEncounterSky(nullptr), "Space/Blue_Space");
    EXPECT_EQ(player->pickEncounterSky(faction("pirates")), "Sky/Pirate");

    // The pirates' faction is still passed in the draws below, so its sky turning up there would
    // mean the upgrades do not take precedence.
    ASSERT_TRUE(player->addUpgrade(*nebula));
    ASSERT_TRUE(player->addUpgrade(*aurora));
    std::vector<std::string> drawn;
    // If the three skies are drawn evenly, a given one is missing from all 60 draws with a chance
    // of (2/3)^60, far below one in a billion.
    for (int draw = 0; draw < 60; ++draw)
        drawn.push_back(player->pickEncounterSky(faction("pirates")));
    // std::unique drops only neighbouring duplicates, so the sort has to come first; it also gives
    // the alphabetical order the expected list is written in.
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Sky/Aurora", "Sky/Dusk", "Sky/Nebula"}))
        << "every upgrade sky, and only those, can be drawn";
}

TEST_F(EncounterShipPartTest, AnEncounterAtAPirateBaseShowsThePiratesSky)
{
    giveSky("pirates", "Sky/Pirate");
    Ogre::MaterialManager::getSingleton().create("Sky/Pirate", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    // Built by hand because addLandmark() takes no faction, and the sky here depends on the place
    // being the pirates'.
    MapObjectParams landmark = params("hideout", {0, 0, 0}, "pirates");
    landmark.kind = MapObjectKind::Misc;
    landmark.definition = fighter;
    auto* hideout = new MiscOverworldObject(landmark);
    hideout->setRadius(20);
    map->lists().miscObjects.push_back(hideout);
    // The sky box starts disabled, so finding it enabled later can be credited to build().
    ASSERT_FALSE(ogre.sceneManager()->isSkyBoxEnabled());

    ASSERT_EQ(build(), hideout);
    EXPECT_TRUE(ogre.sceneManager()->isSkyBoxEnabled()) << "only the pirates' sky material exists here";
}

} // namespace
