/*
 * Checks how a world looks up factions and how its factories and firing code make stations, mines
 * and ships. The fixture registers one small definition of each kind under a hashed identifier,
 * and tests then ask for objects by that hash. The overworld double supplies the factions, picks
 * the one a defense mine gets and logs that request as an event. Ship creation is tried both in
 * one step and in two, with the finishing call made later.
 */
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mine_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/PhysicalAttachment.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

const Ogre::Quaternion spawnFacing = Ogre::Quaternion::IDENTITY;

class FactionsAndSpawnsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    // The same double that the world holds, so a test can set randomFaction on it and read the
    // events it has logged.
    RecordingOverworld& overworld = parts.overworld;
    Faction* neutral = overworld.getDefaultFaction();
    Faction* pirates = overworld.pirates();

    void SetUp() override
    {
        defineObject(library.physicalAttachments, "strut");
        // The wasp names the strut by hash, so a finished wasp adds exactly one attachment to the
        // world; the finish tests count on that.
        defineObject(library.ships, "wasp")->attachments.push_back({hashString("strut"), 0, Ogre::Vector3::ZERO});
        // A short life of 5 s lets the defense mine test step past it in one update of 20 s.
        defineObject(library.mines, "spike")->initialLife = 5;
        library.stations.push_back(
            makeRecord<Station_LibraryObject>("<objectID attr1=\"depot\"/><stationClass "
                                              "attr1=\"transfer_platform\"/><meshName attr1=\"unitCube.mesh\"/>"));
    }

    // With finish false the ship comes back without its attachments and with its AI off, until
    // finishShipCreation is called on it.
    Ship* wasp(bool playerShip, bool finish)
    {
        return world.getFactories().createShip("wasp", "Wasp", hashString("wasp"), playerShip, spawnFacing,
                                               Ogre::Vector3::ZERO, pirates->getIdentifierHash(), finish);
    }
};

TEST_F(FactionsAndSpawnsTest, FactionLookupsFallBackToTheDefaultOnlyWhenAsked)
{
    struct Case
    {
        const char* identifier;
        bool fallback;
        Faction* expected;
    };
    // A known name gives the same faction with or without the fallback. An unknown one gives the
    // default faction when the fallback is asked for, and null otherwise. Lookup by hash and
    // lookup by name have to agree in all four cases.
    for (const Case& c : {Case{"pirates", false, pirates}, Case{"pirates", true, pirates},
                          Case{"nobody", true, neutral}, Case{"nobody", false, nullptr}}) {
        SCOPED_TRACE(std::string(c.identifier) + (c.fallback ? " with fallback" : " without fallback"));
        EXPECT_EQ(world.getFaction(hashString(c.identifier), c.fallback), c.expected);
        EXPECT_EQ(world.findFactionByName(c.identifier, c.fallback), c.expected);
    }
}

TEST_F(FactionsAndSpawnsTest, PlayerFactionIdentifierIsTheHashOfPlayer)
{
    EXPECT_EQ(WorldFactory::getPlayerFactionIdHash(), hashString("player"));
    EXPECT_EQ(world.getFaction(WorldFactory::getPlayerFactionIdHash(), false), overworld.getPlayerFaction());
}

TEST_F(FactionsAndSpawnsTest, FactionLookupsWithoutAnOverworldFindNothing)
{
    // Built like the fixture's world but with a null overworld. Both lookups ask for the fallback
    // and still get null, because the default faction comes from the overworld.
    WorldFactory alone(headless::scene(), headless::scene(), platform::ParticleSystemManager::getSingleton(),
                       &parts.gameState, nullptr, &library);
    EXPECT_EQ(alone.getFaction(pirates->getIdentifierHash(), true), nullptr);
    EXPECT_EQ(alone.findFactionByName("pirates", true), nullptr);
}

TEST_F(FactionsAndSpawnsTest, DistanceIsMeasuredFromTheGameCamera)
{
    // From the camera at (3, 4, 0) the origin is sqrt(9 + 16) = 5 away, and (3, 4, 12) differs in
    // z alone, which gives 12.
    parts.gameState.camera = Ogre::Vector3(3, 4, 0);
    EXPECT_FLOAT_EQ(world.distanceFromCamera(Ogre::Vector3(0, 0, 0)), 5);
    EXPECT_FLOAT_EQ(world.distanceFromCamera(Ogre::Vector3(3, 4, 12)), 12);
}

TEST_F(FactionsAndSpawnsTest, SpawnedStationIsMadeAsByCreateStation)
{
    Station* depot =
        world.getFactories().spawnStation(nullptr, "depot 1", "Depot", true, hashString("depot"), spawnFacing,
                                          Ogre::Vector3(10, 0, 0), pirates->getIdentifierHash());
    ASSERT_NE(depot, nullptr);
    // The factory has already put the station into the world's list, so the caller does not insert
    // it again.
    EXPECT_EQ(world.getStations(), std::vector<Station*>{depot});
    EXPECT_EQ(depot->getName(), "depot 1");
    EXPECT_EQ(depot->getFaction(), pirates);
    // An unknown definition hash yields null, which callers have to check for.
    EXPECT_EQ(world.getFactories().spawnStation(nullptr, "none", "None", true, hashString("nothing"), spawnFacing,
                                                Ogre::Vector3::ZERO, 0),
              nullptr);
}

TEST_F(FactionsAndSpawnsTest, DefenseMineBelongsToAnEnemyOfAllAndNeverExpires)
{
    Faction enemyOfAll(nullptr, static_cast<int>(FactionType::EnemyToAll), hashString("wild"));
    // The double hands out this faction when the firing code asks for a random one.
    overworld.randomFaction = &enemyOfAll;
    const Ogre::Vector3 where(50, 0, -20);

    Mine* mine = world.getFiring().createDefenseMine(library.getMine(hashString("spike")), where);

    ASSERT_NE(mine, nullptr);
    // Comparing the whole list shows that the faction was asked for once and that the double
    // logged nothing else.
    EXPECT_EQ(overworld.events, std::vector<std::string>{"randomFaction 11"});
    EXPECT_EQ(mine->getFaction(), &enemyOfAll);
    EXPECT_TRUE(mine->getPosition().positionEquals(where));
    EXPECT_TRUE(mine->getLinearVelocity().positionEquals(Ogre::Vector3::ZERO));
    EXPECT_TRUE(mine->hasNoLifeLimit());
    EXPECT_FALSE(mine->update(20)); // well past the definition's 5 s life
}

TEST_F(FactionsAndSpawnsTest, DefenseMineNeedsADefinitionAndAnEnemyOfAll)
{
    Faction enemyOfAll(nullptr, static_cast<int>(FactionType::EnemyToAll), hashString("wild"));
    overworld.randomFaction = &enemyOfAll;
    EXPECT_EQ(world.getFiring().createDefenseMine(nullptr, Ogre::Vector3::ZERO), nullptr);
    // No event was logged, so the missing definition is noticed before a faction is requested.
    EXPECT_TRUE(overworld.events.empty());

    overworld.randomFaction = nullptr;
    EXPECT_EQ(world.getFiring().createDefenseMine(library.getMine(hashString("spike")), Ogre::Vector3::ZERO), nullptr);
    // Either form counts as no mine: the pool may not exist yet, or it may exist with nothing
    // active in it.
    EXPECT_TRUE(world.getMunitionPools().mines().empty() || world.getMunitionPools().mines().front().active.empty());
}

TEST_F(FactionsAndSpawnsTest, FinishFlagBuildsPartsAndStartsTheAIUnlessThePlayerFlies)
{
    struct Case
    {
        bool playerShip;
        bool finish;
        bool aiActive;
        std::size_t attachments;
    };
    // The AI starts just for a finished ship that the player does not fly. The attachment depends
    // on the finish flag alone, so the finished player ship has it too.
    for (const Case& c : {Case{false, true, true, 1}, Case{true, true, false, 1}, Case{false, false, false, 0}}) {
        SCOPED_TRACE(std::string(c.playerShip ? "player ship" : "other ship") + (c.finish ? " finished" : " bare"));
        // The ships of earlier cases stay in the world, so each case compares the growth in
        // attachments and not the total.
        const std::size_t attachmentsBefore = world.getAttachments().size();
        Ship* ship = wasp(c.playerShip, c.finish);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->isAIActive(), c.aiActive);
        EXPECT_EQ(world.getAttachments().size() - attachmentsBefore, c.attachments);
    }
}

TEST_F(FactionsAndSpawnsTest, FinishingLaterCompletesABareShip)
{
    Ship* ship = wasp(false, false);
    ASSERT_NE(ship, nullptr);
    // Does for the bare ship what the finish flag does during creation: it adds the strut and
    // starts the AI.
    world.getFactories().finishShipCreation(ship);
    EXPECT_TRUE(ship->isAIActive());
    EXPECT_EQ(world.getAttachments().size(), 1u);
}

} // namespace
