/*
 * Checks what the scenario store writes to disk and reads back, using a temporary base folder and
 * a small library. Most tests build a scenario, save it with a fixed name seed, then search the
 * XML text for the expected elements; others write a file by hand and load it. A save also changes
 * the scenario it is given, since generated names are put back into its objects. Whether entries
 * of an existing file survive depends on the start kind, the name and the file that was loaded,
 * and the tests vary these three.
 */
#include "editor/ScenarioStore.h"
#include "editor/EditorLibrary.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The store is built over the library before SetUp fills it. The members depend on each other in
// order: base needs the folder's path and the store needs the library.
class ScenarioStoreTest : public ::testing::Test
{
protected:
    DataLibrary library;
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    ScenarioStore store{library};

    void SetUp() override { fillEditorLibrary(library); }

    // Makes an object with no position or settings of its own. The ID should be one that
    // fillEditorLibrary provides, since the generated names are made from it.
    static EditorObjectRecord placed(ObjectType kind, const std::string& id, const std::string& faction,
                                     const std::string& name = "")
    {
        EditorObjectRecord record;
        record.kind = kind;
        record.objectID = id;
        record.faction = hashString(faction);
        record.name = name;
        return record;
    }

    // The seed is fixed at 251 so that generated names can be written out in the tests. With the
    // default empty current file the save counts as a new scenario and keeps nothing from disk.
    ScenarioStore::SaveResult save(const std::string& name, Scenario& scenario, StartKind kind = StartKind::ArenaStart,
                                   const std::string& currentFile = "")
    {
        return store.save(name, scenario, kind, currentFile, "251");
    }

    std::string saved(const std::string& name) { return folder.read("Save/CustomBattle/" + name + ".xml"); }
};

// A plain substring search, so it also finds a bare element name such as bNoTactical anywhere in
// the text.
bool hasLine(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

// The number after IA is the count of earlier objects of the same kind followed by the seed. Named
// objects count too: "Named" is ship 0, the Wardrum ship 1 and the last raider ship 2, which gives
// IA2251. Asteroids and gates have their own counts starting at 0, and their names carry no
// faction even though one is set.
TEST_F(ScenarioStoreTest, UnnamedObjectsAreNamedOnceByKindCountAndTimeSeed)
{
    Scenario scenario;
    scenario.objects = {placed(ObjectType::Ship, "raider", "pirates", "Named"),
                        placed(ObjectType::Asteroid, "rock", "pirates"), placed(ObjectType::Ship, "wardrum", "player"),
                        placed(ObjectType::Ship, "raider", "pirates"), placed(ObjectType::Gate, "gate", "pirates")};
    ASSERT_EQ(save("battle", scenario), ScenarioStore::SaveResult::Saved);

    std::vector<std::string> names;
    for (const EditorObjectRecord& object : scenario.objects)
        names.push_back(object.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Named", "Rock IA0251", "Player Wardrum IA1251", "Pirates Raider IA2251",
                                               "Gate IA0251"}));
    EXPECT_TRUE(hasLine(saved("battle"), "<name attr1=\"Pirates Raider IA2251\"/>"));

    // The first save left the names in the scenario, so a second save with another seed finds
    // nothing unnamed and writes the same text again.
    const std::string first = saved("battle");
    ASSERT_EQ(store.save("battle", scenario, StartKind::ArenaStart, "", "999"), ScenarioStore::SaveResult::Saved);
    EXPECT_EQ(saved("battle"), first);
}

// The scenario asks for other values on purpose. The save must replace the diffuse light and the
// background with its fixed ones and leave both "no" flags out of the file altogether.
TEST_F(ScenarioStoreTest, EverySaveSetsTheFixedEnvironmentValues)
{
    Scenario scenario;
    ScenarioEnvironment& environment = scenario.environment;
    environment.mainDiffuse = Ogre::Vector3(0.1f, 0.1f, 0.1f);
    environment.shipModeBackground = "Space/Red";
    environment.noTactical = environment.noShipChange = true;
    ASSERT_EQ(save("plain", scenario), ScenarioStore::SaveResult::Saved);

    const std::string text = saved("plain");
    EXPECT_TRUE(hasLine(text, "<mainDiffuse x=\"1\" y=\"1\" z=\"1\"/>"));
    EXPECT_TRUE(hasLine(text, "<mainAmbient x=\"0.2\" y=\"0.2\" z=\"0.2\"/>"));
    EXPECT_TRUE(hasLine(text, "<shipModeBackground attr1=\"Space/Blue_Space\"/>"));
    EXPECT_FALSE(hasLine(text, "bNoTactical"));
    EXPECT_FALSE(hasLine(text, "bNoShipChange"));
}

// Saving over the scenario the arena editor loaded keeps what only the file can set, and writes the
// player's edits of everything else.
TEST_F(ScenarioStoreTest, SavingOverTheLoadedScenarioKeepsItsFixedEntriesAndThePlayersEdits)
{
    // The values are given in attribute a, while a save writes attr1, so the test also covers
    // reading the one and writing the other.
    folder.write("Save/CustomBattle/mine.xml", R"(<lightPosition x="1" y="2" z="3"/>
<mainDiffuse x="0.5" y="0.5" z="0.5"/><shipModeBackground a="Space/Red"/><tacticalBackground a="Tac/Old"/>
<bNoTactical a="1"/><researchFile a="oldResearch"/><bHostileStart a="1"/><bMusic a="1"/>
<bMustResearch a="1"/>)");
    Scenario scenario;
    ASSERT_TRUE(store.load("Save/CustomBattle", "mine", scenario).parsed);
    scenario.environment.hostileStart = false;
    scenario.environment.music = false;
    scenario.environment.mustResearch = false;
    scenario.environment.lightPosition = Ogre::Vector3(9, 9, 9);

    // Old entries are kept because all three conditions hold: the kind is ArenaStart, a current
    // file is given, and it equals the name plus ".xml".
    ASSERT_EQ(save("mine", scenario, StartKind::ArenaStart, "mine.xml"), ScenarioStore::SaveResult::Saved);
    const std::string text = saved("mine");
    for (const char* kept : {"<mainDiffuse x=\"0.5\" y=\"0.5\" z=\"0.5\"/>",
                             "<shipModeBackground attr1=\"Space/Red\"/>", "<tacticalBackground attr1=\"Tac/Old\"/>",
                             "<bNoTactical attr1=\"1\"/>", "<researchFile attr1=\"oldResearch\"/>"})
        EXPECT_TRUE(hasLine(text, kept)) << kept;
    // The old file had these flags at 1. A flag turned off is written as 0, not left out.
    for (const char* edited : {"<bHostileStart attr1=\"0\"/>", "<bMusic attr1=\"0\"/>", "<bMustResearch attr1=\"0\"/>",
                               "<lightPosition x=\"9\" y=\"9\" z=\"9\"/>"})
        EXPECT_TRUE(hasLine(text, edited)) << edited;
}

TEST_F(ScenarioStoreTest, OnlyTheArenaEditorSavingOverItsLoadedFileKeepsTheOldEntries)
{
    struct Case
    {
        StartKind kind;
        const char* name;
        const char* currentFile;
    };
    folder.write("Save/CustomBattle/mine.xml", "<researchFile a='old'/>");
    // Each case breaks one condition for keeping entries: the first has another start kind, the
    // second a name that differs from the loaded file, the third no loaded file.
    for (const Case& c : {Case{StartKind::InstantAction, "mine", "mine.xml"},
                          Case{StartKind::ArenaStart, "other", "mine.xml"}, Case{StartKind::ArenaStart, "mine", ""}}) {
        Scenario scenario;
        scenario.environment.researchFile = "new";
        ASSERT_EQ(save(c.name, scenario, c.kind, c.currentFile), ScenarioStore::SaveResult::Saved);
        EXPECT_TRUE(hasLine(saved(c.name), "<researchFile attr1=\"new\"/>")) << c.name;
    }
}

TEST_F(ScenarioStoreTest, NamesThatAreNotPlainNamesAreRefusedAndAnEmptyNameWritesNothing)
{
    Scenario scenario;
    EXPECT_EQ(save("", scenario), ScenarioStore::SaveResult::EmptyName);
    // An empty name is a quiet refusal with no message to show, unlike an invalid name, which must
    // have one.
    EXPECT_EQ(ScenarioStore::describe(ScenarioStore::SaveResult::EmptyName, ""), "");
    for (const char* name : {"../escape", "a/b", "a\\b", "..", "."}) {
        EXPECT_EQ(save(name, scenario), ScenarioStore::SaveResult::InvalidName) << name;
        EXPECT_FALSE(ScenarioStore::describe(ScenarioStore::SaveResult::InvalidName, name).empty());
    }
    // From Save/CustomBattle, "../escape" would land here, one folder up.
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/escape.xml")));
    const std::string scenarios = folder.path("Save/CustomBattle");
    // The store may or may not have made the folder. The existence test comes first because
    // is_empty throws for a path that does not exist.
    EXPECT_TRUE(!std::filesystem::exists(scenarios) || std::filesystem::is_empty(scenarios));
}

TEST_F(ScenarioStoreTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    Scenario scenario;
    // The scenario's file name is taken by a folder, so the finished file cannot be put in its place.
    std::filesystem::create_directories(folder.path("Save/CustomBattle/blocked.xml"));
    const ScenarioStore::SaveResult result = save("blocked", scenario);
    EXPECT_EQ(result, ScenarioStore::SaveResult::WriteFailed);
    EXPECT_EQ(ScenarioStore::describe(result, "blocked"), "Can't save: the file for \"blocked\" could not be written.");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("Save/CustomBattle/blocked.xml")));

    // The scenario folder cannot be made: a file has its name.
    std::filesystem::remove_all(folder.path("Save/CustomBattle"));
    folder.write("Save/CustomBattle", "");
    EXPECT_EQ(save("any", scenario), ScenarioStore::SaveResult::WriteFailed);
}

// The scenario is carried from one load to the next, so each step shows what the load did to the
// objects left by the one before.
TEST_F(ScenarioStoreTest, ALoadReplacesTheObjectsAndAMalformedFileIsNamedAndChangesNothing)
{
    Scenario scenario;
    scenario.objects = {placed(ObjectType::Ship, "raider", "player", "keep")};
    // The closing tag is missing, which makes the whole file malformed. The error has to carry the
    // file's path, and the ship already in the scenario must stay.
    folder.write("Save/CustomBattle/broken.xml", "<ship_Object><objectID a='raider'/>");
    const ScenarioStore::LoadResult broken = store.load("Save/CustomBattle", "broken", scenario);
    EXPECT_FALSE(broken.parsed);
    EXPECT_TRUE(hasLine(broken.error, "Save/CustomBattle/broken.xml")) << broken.error;
    ASSERT_EQ(scenario.objects.size(), 1u);

    // No library record has the ID "ghost". Such an object is left out and listed by element and
    // ID, while the load itself still succeeds.
    folder.write("Save/CustomBattle/good.xml", "<sun_Object><objectID a='sol'/></sun_Object>"
                                               "<ship_Object><objectID a='ghost'/></ship_Object>");
    const ScenarioStore::LoadResult good = store.load("Save/CustomBattle", "good", scenario);
    EXPECT_TRUE(good.parsed);
    ASSERT_EQ(scenario.objects.size(), 1u);
    EXPECT_EQ(scenario.objects[0].kind, ObjectType::Sun);
    EXPECT_EQ(good.skipped, (std::vector<std::string>{"ship_Object \"ghost\""}));

    // A file that does not exist is no error: it reads as a scenario without objects and so
    // empties the list.
    const ScenarioStore::LoadResult missing = store.load("Save/CustomBattle", "missing", scenario);
    EXPECT_TRUE(missing.parsed);
    EXPECT_TRUE(scenario.objects.empty());

    // Since a missing file counts as parsed, a false result here shows that the name itself was
    // refused.
    EXPECT_FALSE(store.load("Save/CustomBattle", "../good", scenario).parsed);
}

} // namespace
