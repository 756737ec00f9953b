// A scenario saved by the editor is a sector the game loads: the same file goes through the world's own
// sector loader.
#include "data/DustCloud_LibraryObject.h"
#include "editor/EditorLibrary.h"
#include "editor/ScenarioStore.h"
#include "framework/ObjectCreationRecord.h"
#include "framework/XmlDocument.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own library and an empty temporary folder that acts as the game's base
// folder, so the store writes there and not into real saves. Base is built from the folder's path,
// so folder has to stay declared above it, and the override is lifted before the folder goes.
class ScenarioSectorTest : public ::testing::Test
{
protected:
    DataLibrary library;
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};

    void SetUp() override
    {
        fillEditorLibrary(library);
        // battle() places no dust cloud, yet the first test expects one in the loaded world, so
        // the library holds a record under this hash.
        library.dustClouds.push_back(makeRecord<DustCloud_LibraryObject>(""));
        library.dustClouds.back()->objectIDHash = hashString("fullCDC01");
        headless::scene();
    }
    void TearDown() override { headless::clearScene(); }

    // Both ships share the object ID "raider" and differ in side, name and position. The faction
    // is kept as a hash, the form the loaded ships are compared in.
    static EditorObjectRecord ship(const std::string& faction, const std::string& name, const Ogre::Vector3& position)
    {
        EditorObjectRecord record;
        record.kind = ObjectType::Ship;
        record.objectID = "raider";
        record.faction = hashString(faction);
        record.name = name;
        record.position = position;
        return record;
    }

    // The order of the objects matters: the tests take the hero as the first ship and the raider
    // as the second, both in the world and in the XML. The settings through back() belong to the
    // ship pushed just before, so they must stay ahead of the next push.
    Scenario battle()
    {
        Scenario scenario;
        EditorObjectRecord sun;
        sun.kind = ObjectType::Sun;
        sun.objectID = "sol";
        sun.position = Ogre::Vector3(0, 0, -5000);
        scenario.objects.push_back(sun);
        scenario.objects.push_back(ship("player", "hero", Ogre::Vector3(50, 0, 700)));
        scenario.objects.back().ship.playerShip = true;
        scenario.objects.back().activateOnDamage = true;
        // This ship is left unnamed so that the save has to name it. It can target the hero by
        // name because that ship has a fixed one.
        scenario.objects.push_back(ship("pirates", "", Ogre::Vector3(0, 0, -700)));
        scenario.objects.back().ship.targetName = "hero";
        scenario.environment.hostileStart = true;
        scenario.environment.commandShipFullyUpgraded = true;
        scenario.environment.lightPosition = Ogre::Vector3(0, 1000, 0);
        return scenario;
    }
};

TEST_F(ScenarioSectorTest, TheGameLoadsTheSavedScenarioWithItsShipsSidesAndSettings)
{
    Scenario scenario = battle();
    // The last argument is the seed for generated names. The raider is the second ship, so its
    // count is 1, and with seed 7 its name ends in IA17.
    ASSERT_EQ(ScenarioStore(library).save("lastBattleAutoSave", scenario, StartKind::ArenaStart, "", "7"),
              ScenarioStore::SaveResult::Saved);

    // The world shares the library the store saved with, so the IDs and hashes in the file refer
    // to the same records.
    WorldFixtureParts parts(&library);
    WorldFactory& world = *parts.world;
    XmlDocument document;
    ASSERT_TRUE(document.load(ScenarioStore::customBattleFolder, "lastBattleAutoSave.xml"));
    world.getLoader().loadSector(document.document(), "lastBattleAutoSave.xml");

    EXPECT_TRUE(world.getLoader().getSkipped().empty());
    ASSERT_EQ(world.getSuns().size(), 1u);
    EXPECT_EQ(world.getDustClouds().size(), 1u);
    // The counts are asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(world.getShips().size(), 2u);
    const Ship* hero = world.getShips()[0];
    const Ship* raider = world.getShips()[1];
    EXPECT_EQ(hero->getName(), "hero");
    EXPECT_TRUE(hero->isPlayerShip());
    EXPECT_EQ(hero->getFactionIdHash(), hashString("player"));
    EXPECT_EQ(hero->getPosition(), Ogre::Vector3(50, 0, 700));
    EXPECT_EQ(raider->getName(), "Pirates Raider IA17");
    EXPECT_FALSE(raider->isPlayerShip());
    EXPECT_TRUE(raider->isAIActive());
    EXPECT_EQ(raider->getFactionIdHash(), hashString("pirates"));

    const SectorSettings& settings = world.getSettings();
    EXPECT_TRUE(settings.bHostileStart);
    EXPECT_TRUE(settings.bShipActiveUpgradeHandlerFullyUpgraded);
    // battle() sets neither the music nor the ambient light nor the background. These three values
    // come from the defaults and from what a save always writes.
    EXPECT_TRUE(settings.bMusic);
    EXPECT_EQ(settings.lightPosition, Ogre::Vector3(0, 1000, 0));
    EXPECT_EQ(settings.mainAmbient, Ogre::Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(settings.shipModeBackground, "Space/Blue_Space");
    world.getLoader().finishSectorLoad();
    world.clearAll();
}

// Here no world is built: the saved XML is handed straight to the reading functions, so a wrong
// flag shows up apart from the sector loader.
TEST_F(ScenarioSectorTest, TheGamesObjectReaderSeesTheFlagsTheEditorSet)
{
    Scenario scenario = battle();
    ASSERT_EQ(ScenarioStore(library).save("flags", scenario, StartKind::ArenaStart, "", "7"),
              ScenarioStore::SaveResult::Saved);
    XmlDocument document;
    ASSERT_TRUE(document.load(ScenarioStore::customBattleFolder, "flags.xml"));
    const XmlNode* hero = document.find("ship_Object");
    const XmlNode* raider = hero->next_sibling("ship_Object");
    EXPECT_TRUE(readObjectAttributes(hero).bActivateOnDamage);
    EXPECT_FALSE(readObjectAttributes(raider).bActivateOnDamage);
    EXPECT_EQ(readChildXmlString(raider, "target"), "hero");
}

} // namespace

namespace {

// The shipped battles are read whole by the editor and by the game, each with a ship for the player and a
// hostile one.
TEST(ShippedScenario, EveryShippedBattleLoadsInTheEditorAndInTheGame)
{
    const std::string content = KESTRAVA_SOURCE_DIR "/content";
    ScopedBaseFolder base(content);
    DataLibrary library;
    const std::string folder = "Data/InstantAction/Scenarios";
    for (const char* name : {"ringSkirmish-01", "frigateHunt-01"}) {
        SCOPED_TRACE(name);
        Scenario scenario;
        const ScenarioStore::LoadResult read = ScenarioStore(library).load(folder, name, scenario);
        ASSERT_TRUE(read.parsed) << read.error;
        // The message after the check is evaluated just when the check fails, that is when the
        // list has an entry, so front() is never called on an empty list.
        EXPECT_TRUE(read.skipped.empty()) << read.skipped.front();
        std::size_t ships = 0;
        int flagged = 0;
        int hostile = 0;
        for (const EditorObjectRecord& object : scenario.objects) {
            if (object.kind != ObjectType::Ship)
                continue;
            ++ships;
            // The comparison adds 1 or 0: a ship counts when it is on the player's side and also
            // carries the player flag.
            flagged += object.faction == hashString("player") && object.ship.playerShip;
            hostile += object.faction == hashString("pirates");
        }
        EXPECT_EQ(flagged, 1);
        EXPECT_GE(hostile, 2);

        WorldFixtureParts parts(&library);
        XmlDocument document;
        // The editor's load took the folder relative to the base folder, while the world is given
        // the full path.
        ASSERT_TRUE(parts.world->loadSectorFile(content + "/" + folder, name, document));
        parts.world->getLoader().finishSectorLoad();
        EXPECT_TRUE(parts.world->getLoader().getSkipped().empty()) << parts.world->getLoader().getSkipped().front();
        // The editor's count covers ships of every faction, so a ship that one reader drops and
        // the other keeps makes the numbers differ.
        EXPECT_EQ(parts.world->getShips().size(), ships);
        parts.world->clearAll();
    }
    headless::clearScene();
}

} // namespace
