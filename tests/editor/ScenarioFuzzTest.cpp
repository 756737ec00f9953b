// Damaged scenario files: every load ends either with the scenario read or with an error that names the
// file, in the editor and in the game's sector loader alike. The damage is random but seeded, so a failure
// repeats; each round mutates a valid saved scenario a few times.
#include "editor/EditorLibrary.h"
#include "editor/ScenarioStore.h"
#include "editor/ScenarioWriter.h"
#include "framework/XmlDocument.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

const unsigned fuzzSeed = 20261216;
const int rounds = 300;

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

// One random change: cut, drop, insert or overwrite a character, repeat a slice, or plant an odd number.
void mutate(std::string& text, std::mt19937& random)
{
    static const std::string pieces[] = {"<",   ">",           "/",    "\"",        "'",   "=",    "&",
                                         " ",   "\n",          "<a",   "</",        "/>",  "1e39", "-nan",
                                         "inf", "-2147483649", "<!--", "<![CDATA[", "&#0;"};
    if (text.empty())
        return;
    std::uniform_int_distribution<std::size_t> place(0, text.size() - 1);
    const std::size_t at = place(random);
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:
        text.resize(at);
        break;
    case 1:
        text.erase(at, 1);
        break;
    case 2:
        text.insert(at, pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)]);
        break;
    case 3:
        text[at] = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        break;
    case 4:
        text.insert(at, text.substr(place(random), 40));
        break;
    default:
        text.replace(at, 1, pieces[12 + std::uniform_int_distribution<std::size_t>(0, 6)(random)]);
        break;
    }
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

    std::ostringstream valid;
    ScenarioWriter(library).write(valid, everyKind(), StartKind::ArenaStart);
    std::mt19937 random(fuzzSeed);
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string text = valid.str();
        const int changes = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < changes; ++i)
            mutate(text, random);
        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + text);
        folder.write("Save/CustomBattle/fuzz.xml", text);

        Scenario scenario;
        const ScenarioStore::LoadResult result = store.load(ScenarioStore::customBattleFolder, "fuzz", scenario);
        if (!result.parsed) {
            ++refused;
            EXPECT_NE(result.error.find("Save/CustomBattle/fuzz.xml"), std::string::npos) << result.error;
        } else {
            std::ostringstream again;
            ScenarioWriter(library).write(again, scenario, StartKind::ArenaStart);
        }

        XmlDocument document;
        try {
            document.load(ScenarioStore::customBattleFolder, "fuzz.xml");
        } catch (const XmlParseError& error) {
            EXPECT_NE(std::string(error.what()).find("fuzz.xml"), std::string::npos);
            EXPECT_FALSE(result.parsed);
            continue;
        }
        EXPECT_TRUE(result.parsed);
        world.getLoader().loadSector(document.document(), "fuzz.xml");
        world.getLoader().finishSectorLoad();
        world.clearAll();
    }
    // The damage both breaks files and leaves some readable.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
}

} // namespace
