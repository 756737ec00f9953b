// Damaged scenario files: every load ends either with the scenario read or with an error that names the
// file, in the editor and in the game's sector loader alike, and the two agree on which files they read; a
// crash or a hang on one input fails that input only. The damage is random but seeded, so a failure repeats.
#include "editor/EditorLibrary.h"
#include "editor/ScenarioStore.h"
#include "editor/ScenarioWriter.h"
#include "framework/XmlDocument.h"
#include "support/FuzzHarness.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const unsigned fuzzSeed = 20261216;

Scenario everyKind()
{
    Scenario scenario;
    const std::pair<ObjectType, const char*> kinds[] = {
        {ObjectType::Sun, "sol"},      {ObjectType::Planet, "rockball"},      {ObjectType::Station, "turret"},
        {ObjectType::Gate, "gate"},    {ObjectType::AsteroidBase, "outpost"}, {ObjectType::Ship, "raider"},
        {ObjectType::Other, "beacon"}, {ObjectType::CargoPod, "pod"},         {ObjectType::Asteroid, "rock"},
        {ObjectType::Mine, "mine"},    {ObjectType::Debris, "scrap"}};
    float z = 0;
    for (const auto& [kind, id] : kinds) {
        EditorObjectRecord record;
        record.kind = kind;
        record.objectID = id;
        record.name = std::string(id) + "1";
        record.faction = hashString("pirates");
        record.position = Ogre::Vector3(0, 0, z += 500);
        record.yaw = 45;
        record.healthAsPercent = 0.5f;
        scenario.objects.push_back(record);
    }
    scenario.objects[2].station.parentName = "outpost1";
    scenario.objects[5].ship.targetName = "sol1";
    EnemySpawnerRecord spawner;
    spawner.objectID = "raid";
    spawner.counts[0] = 4;
    scenario.spawners.push_back(spawner);
    return scenario;
}

TEST(ScenarioFuzzTest, DamagedScenariosAreReadOrRefusedWithTheFileNamed)
{
    DataLibrary library;
    fillEditorLibrary(library);
    TempFolder folder;
    ScopedBaseFolder base(folder.path());
    headless::scene();
    // Leaves the scene as it found it once the world is gone.
    struct SceneCleanUp
    {
        ~SceneCleanUp() { headless::clearScene(); }
    } cleanUp;
    WorldFixtureParts parts(&library);
    WorldFactory& world = *parts.world;
    ScenarioStore store(library);

    fuzz::Run run;
    run.name = "scenario";
    // The arena editor's file holds the battle options as well.
    for (const StartKind kind : {StartKind::ArenaStart, StartKind::MainGame}) {
        std::ostringstream valid;
        ScenarioWriter(library).write(valid, everyKind(), kind);
        run.seeds.push_back(valid.str());
    }
    fuzz::Mutator mutator(run.seeds, fuzzSeed);
    // Each input runs in a child of its own, which gets the parent's untouched world and store.
    const auto failures = fuzz::runAll(run, mutator, [&](const std::string& text) {
        folder.write("Save/CustomBattle/fuzz.xml", text);
        Scenario scenario;
        const ScenarioStore::LoadResult result = store.load(ScenarioStore::customBattleFolder, "fuzz", scenario);
        if (!result.parsed && result.error.find("Save/CustomBattle/fuzz.xml") == std::string::npos)
            fuzz::fail("the editor's refusal does not name the file: " + result.error);
        if (result.parsed) {
            std::ostringstream again;
            ScenarioWriter(library).write(again, scenario, StartKind::ArenaStart);
        }

        XmlDocument document;
        try {
            document.load(ScenarioStore::customBattleFolder, "fuzz.xml");
        } catch (const XmlParseError& error) {
            if (std::string(error.what()).find("fuzz.xml") == std::string::npos)
                fuzz::fail(std::string("the game's refusal does not name the file: ") + error.what());
            if (result.parsed)
                fuzz::fail("the editor read a file the game refuses");
            return;
        }
        if (!result.parsed)
            fuzz::fail("the editor refused a file the game reads: " + result.error);
        world.getLoader().loadSector(document.document(), "fuzz.xml");
        world.getLoader().finishSectorLoad();
    });
    EXPECT_TRUE(failures.empty()) << fuzz::report(failures);
}

} // namespace
