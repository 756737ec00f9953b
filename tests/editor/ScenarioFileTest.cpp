/*
 * Checks that a scenario survives the trip to XML text and back, and which keys are written or
 * left out on the way. ScenarioWriter turns a Scenario into text, XmlDocument parses it, and
 * ScenarioReader fills a Scenario in two passes, environment first and then objects and spawners.
 * Both ends look definitions up in one DataLibrary, which is filled before each test. Many tests
 * write, read and write again, then compare the texts, while others feed hand-written fragments to
 * pin down defaults, reading order and skipped elements.
 */
#include "editor/EditorLibrary.h"
#include "editor/ScenarioReader.h"
#include "editor/ScenarioWriter.h"
#include "framework/XmlDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

class ScenarioFileTest : public ::testing::Test
{
protected:
    DataLibrary library;

    void SetUp() override { fillEditorLibrary(library); }

    // The default start kind is one that writes the battle options, so tests that don't care about
    // it get the fuller file.
    std::string write(const Scenario& scenario, StartKind startKind = StartKind::ArenaStart)
    {
        std::ostringstream out;
        ScenarioWriter(library).write(out, scenario, startKind);
        return out.str();
    }

    // The scenario is taken by value and serves as the state before loading: what the text does
    // not name keeps its value in the returned copy, and the caller's own scenario stays
    // unchanged.
    Scenario read(const std::string& text, Scenario scenario = Scenario())
    {
        XmlDocument document;
        document.parse(text, "scenario.xml");
        // The environment and the content are read by separate calls, and leaving one out would
        // silently drop that half of the file.
        ScenarioReader::readEnvironment(&document.document(), scenario.environment);
        reader.readContent(document.document(), scenario);
        return scenario;
    }

    // The record keeps the faction only as a hash, so any string is accepted here, even one that
    // no faction has.
    static EditorObjectRecord object(ObjectType kind, const std::string& id, const std::string& faction = "pirates")
    {
        EditorObjectRecord record;
        record.kind = kind;
        record.objectID = id;
        record.name = "n";
        record.faction = hashString(faction);
        return record;
    }

    static Scenario holding(const EditorObjectRecord& record)
    {
        Scenario scenario;
        scenario.objects.push_back(record);
        return scenario;
    }

    // Declared after library because it is constructed from it, and members are built in
    // declaration order. At that point the library is still empty, as SetUp fills it later.
    ScenarioReader reader{library};
};

// A plain substring search: quotes, spaces and line breaks in the expected text must match the
// writer's layout exactly.
bool contains(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

TEST_F(ScenarioFileTest, ADefaultShipIsWrittenWithTheCommonKeysOnly)
{
    EditorObjectRecord ship = object(ObjectType::Ship, "raider");
    ship.position = Ogre::Vector3(1.5f, 0, -20);
    const std::string text = write(holding(ship));

    // Matching the whole element, from opening to closing tag, also proves that no further key was
    // written. bActivateOnDamage appears even at 0, because a missing key would be read back as
    // on.
    EXPECT_TRUE(contains(text, "<ship_Object>\n"
                               "     <objectID attr1=\"raider\"/>\n"
                               "     <name attr1=\"n\"/>\n"
                               "     <orientation w=\"1\" x=\"0\" y=\"0\" z=\"0\"/>\n"
                               "     <position x=\"1.5\" y=\"0\" z=\"-20\"/>\n"
                               "     <faction attr1=\"pirates\"/>\n"
                               "     <bActivateOnDamage attr1=\"0\"/>\n"
                               "</ship_Object>\n"))
        << text;
    // rfind with start position 0 can match only at the very beginning, so this tests that the
    // text starts with the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", 0), 0u);
}

// Each kind with every member of its own away from the default: the keys appear, and what is read back
// writes the same text again, so no member is lost on the way.
TEST_F(ScenarioFileTest, EveryKindWritesItsOwnMembersAndReadsThemBack)
{
    // One row per kind: change moves the kind's own members off their defaults, and lines holds
    // the keys that must then appear.
    struct Case
    {
        ObjectType kind;
        const char* id;
        const char* element;
        std::function<void(EditorObjectRecord&)> change;
        std::vector<std::string> lines;
    };
    // The first four rows have no members of their own to change, but they still go through the
    // element name, the common keys and the round trip.
    const std::vector<Case> cases = {
        {ObjectType::Sun, "sol", "sun_Object", [](EditorObjectRecord&) {}, {}},
        {ObjectType::Planet, "rockball", "planet_Object", [](EditorObjectRecord&) {}, {}},
        {ObjectType::Other, "beacon", "other_Object", [](EditorObjectRecord&) {}, {}},
        {ObjectType::Asteroid, "rock", "asteroid_Object", [](EditorObjectRecord&) {}, {}},
        {ObjectType::Ship,
         "raider",
         "ship_Object",
         [](EditorObjectRecord& o) {
             // The braces fill the members in declaration order, so reordering the struct would
             // change what this row sets. AI and pilot name are on by default, hence false here.
             o.ship = {true, true, false, false, "victim"};
         },
         {"<bPlayerShip attr1=\"1\"/>", "<bCommandShip attr1=\"1\"/>", "<bAIActive attr1=\"0\"/>",
          "<target attr1=\"victim\"/>", "<bCanHavePilotName attr1=\"0\"/>"}},
        {ObjectType::Station,
         "turret",
         "station_Object",
         [](EditorObjectRecord& o) {
             o.station = {"home", false};
         },
         {"<parent attr1=\"home\"/>", "<bIsActive attr1=\"0\"/>"}},
        {ObjectType::AsteroidBase,
         "outpost",
         "asteroidBase_Object",
         [](EditorObjectRecord& o) { o.asteroidBase = {3, 2.5f, 4.5f, 40, 100, 200, 300, false, 6, 2, 5}; },
         {"<maxAttackShips attr1=\"3\"/>", "<aiShipTimer attr1=\"2.5\"/>", "<aiStationTimer attr1=\"4.5\"/>",
          "<startingCrew attr1=\"40\"/>", "<energy attr1=\"100\"/>", "<food attr1=\"200\"/>", "<ore attr1=\"300\"/>",
          "<bIsActive attr1=\"0\"/>", "<defenseFighters attr1=\"6\"/>", "<defenseCapitals attr1=\"2\"/>",
          "<maxDefenseStations attr1=\"5\"/>"}},
        {ObjectType::CargoPod,
         "pod",
         "cargoPod_Object",
         [](EditorObjectRecord& o) { o.cargoPod.full = false; },
         {"<bFull attr1=\"0\"/>"}},
        {ObjectType::Debris,
         "scrap",
         "debris_Object",
         [](EditorObjectRecord& o) {
             o.debris = {true, 12.5f};
         },
         {"<bLimitLife attr1=\"1\"/>", "<lifeTimer attr1=\"12.5\"/>"}},
        {ObjectType::Gate,
         "gate",
         "gate_Object",
         [](EditorObjectRecord& o) { o.gate.firstEndDistanceFromGate = 900; },
         {"<firstEndDistanceFromGate attr1=\"900\"/>"}},
        {ObjectType::Mine,
         "mine",
         "mine_Object",
         [](EditorObjectRecord& o) { o.mine.noLifeLimit = false; },
         {"<bNoLifeLimit attr1=\"0\"/>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EditorObjectRecord record = object(c.kind, c.id);
        // Set only to show below that it never reaches the file.
        record.displayName = "shown";
        // The quaternion and the three angles are separate members, and setting one does not
        // update the other, so each has to survive by itself.
        record.orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
        record.yaw = 90;
        record.pitch = -5;
        record.roll = 2;
        record.linearVelocity = Ogre::Vector3(1, 2, 3);
        record.angularVelocity = Ogre::Vector3(0, 0.5f, 0);
        record.healthAsPercent = 0.25f;
        record.mustSurvive = record.unlock = record.activateOnDamage = true;
        record.autoRotate = false;
        // Runs after the common members are set, so a row could still override them.
        c.change(record);
        const std::string text = write(holding(record));
        // The line breaks on both sides require the tag to stand alone on its line without
        // indentation.
        EXPECT_TRUE(contains(text, "\n<" + std::string(c.element) + ">\n")) << text;
        EXPECT_TRUE(contains(text, "\n</" + std::string(c.element) + ">\n")) << text;
        // The five leading spaces and the closing line break make this match a whole line inside
        // the element.
        for (const std::string& line : c.lines)
            EXPECT_TRUE(contains(text, "     " + line + "\n")) << line << "\n" << text;
        for (const char* common : {"<yaw attr1=\"90\"/>", "<pitch attr1=\"-5\"/>", "<roll attr1=\"2\"/>",
                                   "<linearVelocity x=\"1\" y=\"2\" z=\"3\"/>", "<healthAsPercent attr1=\"0.25\"/>",
                                   "<bMustSurvive attr1=\"1\"/>", "<bUnlock attr1=\"1\"/>",
                                   "<bAutoRotate attr1=\"0\"/>", "<bActivateOnDamage attr1=\"1\"/>"})
            EXPECT_TRUE(contains(text, common)) << common;
        EXPECT_FALSE(contains(text, "displayName"));

        const Scenario back = read(text);
        ASSERT_EQ(back.objects.size(), 1u);
        EXPECT_EQ(back.objects[0].kind, c.kind);
        // Texts are compared rather than records, since displayName is not written and the records
        // would differ in it.
        EXPECT_EQ(write(back), text);
    }
}

TEST_F(ScenarioFileTest, SmallAnglesAndFullHealthAreLeftOut)
{
    struct Case
    {
        float yaw;
        float health;
        bool yawLine;
        bool healthLine;
    };
    // Yaw is written only when its size exceeds 0.01, whatever the sign: 0.0101 and -0.02 are
    // kept, 0.005 and -0.01 are dropped. Health is written only below 1.1: 1.0 and 1.0999 are
    // kept, 1.1 and 1.2 are dropped.
    for (const Case& c : {Case{0.005f, 1.1f, false, false}, Case{-0.02f, 1.0f, true, true},
                          Case{0.0101f, 1.2f, true, false}, Case{-0.01f, 1.0999f, false, true}}) {
        EditorObjectRecord record = object(ObjectType::Sun, "sol");
        record.yaw = c.yaw;
        record.healthAsPercent = c.health;
        const std::string text = write(holding(record));
        EXPECT_EQ(contains(text, "<yaw "), c.yawLine) << c.yaw;
        EXPECT_EQ(contains(text, "<healthAsPercent "), c.healthLine) << c.health;
        // Copied rather than bound to a reference, because the scenario that read() returns is
        // gone at the end of this statement.
        const EditorObjectRecord back = read(text).objects.at(0);
        EXPECT_FLOAT_EQ(back.yaw, c.yawLine ? c.yaw : 0);
        // A health above the limit is not restored: 1.2 is left out of the file and comes back as
        // 1.1.
        EXPECT_FLOAT_EQ(back.healthAsPercent, c.healthLine ? c.health : 1.1f);
    }
}

TEST_F(ScenarioFileTest, AMissingActivateOnDamageReadsAsOn)
{
    // The attribute is called a here but attr1 in written files, and the reader takes the value
    // either way.
    const std::string start = "<ship_Object><objectID a='raider'/>";
    // This differs from a freshly made record, where the flag is off. The writer therefore has to
    // state the 0 explicitly.
    EXPECT_TRUE(read(start + "</ship_Object>").objects.at(0).activateOnDamage);
    EXPECT_FALSE(read(start + "<bActivateOnDamage a='0'/></ship_Object>").objects.at(0).activateOnDamage);
    EXPECT_TRUE(read(start + "<bActivateOnDamage a='1'/></ship_Object>").objects.at(0).activateOnDamage);
}

TEST_F(ScenarioFileTest, MissingKeysGiveTheDefaults)
{
    // The elements stand side by side without an enclosing root, which the parser accepts. The
    // indexes below rely on the reader's order of kinds, which here agrees with the text.
    const Scenario back = read("<ship_Object><objectID a='raider'/></ship_Object>"
                               "<mine_Object><objectID a='mine'/></mine_Object>"
                               "<cargoPod_Object><objectID a='pod'/></cargoPod_Object>");
    ASSERT_EQ(back.objects.size(), 3u);
    const EditorObjectRecord& ship = back.objects[0];
    EXPECT_EQ(ship.name, "");
    // Zero is what a record holds when the file names no faction.
    EXPECT_EQ(ship.faction, 0u);
    EXPECT_EQ(ship.orientation, Ogre::Quaternion::IDENTITY);
    // The same 1.1 from which the writer starts leaving the key out, so an omitted health and a
    // full one agree.
    EXPECT_FLOAT_EQ(ship.healthAsPercent, 1.1f);
    EXPECT_TRUE(ship.autoRotate);
    EXPECT_TRUE(ship.ship.aiActive);
    EXPECT_TRUE(ship.ship.canHavePilotName);
    EXPECT_FALSE(ship.ship.playerShip);
    EXPECT_TRUE(back.objects[1].mine.noLifeLimit);
    EXPECT_TRUE(back.objects[2].cargoPod.full);
}

TEST_F(ScenarioFileTest, TheBattleOptionsAreWrittenForSkirmishAndArenaStartsOnly)
{
    struct Case
    {
        StartKind kind;
        const char* name;
        bool options;
    };
    Scenario scenario;
    scenario.environment.commandShipFullyUpgraded = true;
    scenario.environment.mustResearch = false;
    // Each start kind writes its own name, but only two of the four bring the options with them.
    for (const Case& c :
         {Case{StartKind::InstantAction, "instant_action", false},
          Case{StartKind::InstantActionMod, "instant_action_mod", true},
          Case{StartKind::ArenaStart, "arena_start", true}, Case{StartKind::MainGame, "main_game", false}}) {
        const std::string text = write(scenario, c.kind);
        EXPECT_TRUE(contains(text, std::string("<startType attr1=\"") + c.name + "\"/>")) << c.name;
        EXPECT_EQ(contains(text, "<bMustResearch attr1=\"0\"/>"), c.options) << c.name;
        // This option was not changed above, so its presence shows that the options are written
        // even at their defaults.
        EXPECT_EQ(contains(text, "<bMaxUnitCap attr1=\"0\"/>"), c.options) << c.name;
        // One setting goes out under two keys, and both must follow the start kind.
        EXPECT_EQ(contains(text, "<bCommandShipFullyUpgraded attr1=\"1\"/>"), c.options) << c.name;
        // The game's loader knows the upgrade option by this key.
        EXPECT_EQ(contains(text, "<bShipActiveUpgradeHandlerFullyUpgraded attr1=\"1\"/>"), c.options) << c.name;
    }
}

TEST_F(ScenarioFileTest, TheEnvironmentComesBackAsItWasWritten)
{
    Scenario scenario;
    ScenarioEnvironment& environment = scenario.environment;
    environment = {false, true, true, true, true, true, false, false, "Space/Red", "Tac/Bg", "research01", "", {}};
    // The vectors are set after the braces, since that assignment replaces the whole environment
    // and would wipe them.
    environment.lightPosition = Ogre::Vector3(100, 200, -300);
    environment.mainDiffuse = Ogre::Vector3(1, 0.5f, 0.25f);
    environment.mainAmbient = Ogre::Vector3(0.2f, 0.2f, 0.2f);
    const std::string text = write(scenario);
    EXPECT_FALSE(contains(text, "dustCloud_Object"));

    // Read into an editor whose settings all differ.
    Scenario editor;
    // Both are off in the written scenario, so a reader that left them alone would return true and
    // fail below. Dust must go off even though the text holds no dust cloud.
    editor.environment.dust = true;
    editor.environment.music = true;
    const ScenarioEnvironment back = read(text, editor).environment;
    Scenario again;
    again.environment = back;
    // Comparing the full text covers the light, the colours and the file names without listing
    // each one.
    EXPECT_EQ(write(again), text);
    EXPECT_FALSE(back.dust);
    EXPECT_FALSE(back.music);
    EXPECT_TRUE(back.hostileStart);
    EXPECT_EQ(back.researchFile, "research01");
}

TEST_F(ScenarioFileTest, DustIsWrittenAsTheDustCloudAndReadBackFromIt)
{
    Scenario scenario;
    scenario.environment.dust = true;
    const std::string text = write(scenario);
    EXPECT_TRUE(contains(text, "<dustCloud_Object>\n     <objectID attr1=\"fullCDC01\"/>\n</dustCloud_Object>\n"));

    Scenario editor;
    // Off beforehand, so the true below can only have come from the file.
    editor.environment.dust = false;
    EXPECT_TRUE(read(text, editor).environment.dust);
}

TEST_F(ScenarioFileTest, ALoadedFileLeavesTheSettingsItDoesNotNameAsTheyWere)
{
    Scenario editor;
    editor.environment.lightPosition = Ogre::Vector3(5, 6, 7);
    editor.environment.researchFile = "kept";
    // The text names a single setting, so anything else that changes was touched by mistake.
    const Scenario back = read("<bMusic a='0'/>", editor);
    EXPECT_EQ(back.environment.lightPosition, Ogre::Vector3(5, 6, 7));
    EXPECT_EQ(back.environment.researchFile, "kept");
    EXPECT_FALSE(back.environment.music);
}

TEST_F(ScenarioFileTest, ASpawnerWritesOnlyWhatDiffersFromItsDefinition)
{
    const EnemySpawner_LibraryObject& definition = *library.enemySpawners.front();
    Scenario scenario;
    scenario.spawners.push_back(EnemySpawnerRecord::fromDefinition(definition));
    const std::string plain = write(scenario);
    // The element closes straight after spawnTimer, so the match also shows that unchanged counts
    // and timeTillSpawn are left out.
    EXPECT_TRUE(contains(plain, "<enemy_Object>\n     <objectID attr1=\"raid\"/>\n"
                                "     <spawnPosition x=\"0\" y=\"0\" z=\"-10000\"/>\n"
                                "     <orientation w=\"1\" x=\"0\" y=\"0\" z=\"0\"/>\n"
                                "     <faction attr1=\"pirates\"/>\n"
                                "     <spawnTimer attr1=\"90\"/>\n</enemy_Object>\n"))
        << plain;
    const EnemySpawnerRecord plainBack = read(plain).spawners.at(0);
    // Counts missing from the file are taken from the definition, not set to zero.
    EXPECT_EQ(plainBack.counts, definitionCounts(definition));
    // -1 is the value for a spawner whose file gives no timeTillSpawn.
    EXPECT_FLOAT_EQ(plainBack.timeTillSpawn, -1);

    EnemySpawnerRecord& spawner = scenario.spawners.front();
    // Slot 1 is written as maxFighters and slot 13 as maxMarineShips. Adding one to the
    // definition's value guarantees a difference, and the 16 expected below means that the
    // definition holds 15.
    spawner.counts[1] = definition.maxFighters + 1;
    spawner.counts[13] = 3;
    spawner.timeTillSpawn = 30;
    const std::string changed = write(scenario);
    EXPECT_TRUE(contains(changed, "<maxFighters attr1=\"16\"/>"));
    EXPECT_TRUE(contains(changed, "<maxMarineShips attr1=\"3\"/>"));
    // The fighter count was not touched, so its key stays out although its maximum is now written.
    EXPECT_FALSE(contains(changed, "<fighters "));
    EXPECT_TRUE(contains(changed, "<timeTillSpawn attr1=\"30\"/>"));
    const EnemySpawnerRecord back = read(changed).spawners.at(0);
    // The whole list must agree: the two changed slots come from the file and the others from the
    // definition.
    EXPECT_EQ(back.counts, spawner.counts);
    EXPECT_FLOAT_EQ(back.timeTillSpawn, 30);
}

TEST_F(ScenarioFileTest, ElementsAreReadKindByKindEachInDocumentOrder)
{
    auto element = [](const std::string& kind, const std::string& id, const std::string& name) {
        return "<" + kind + "><objectID a='" + id + "'/><name a='" + name + "'/></" + kind + ">";
    };
    const Scenario back = read(element("ship_Object", "raider", "first") + element("station_Object", "turret", "st") +
                               element("enemy_Object", "raid", "") + element("ship_Object", "raider", "second") +
                               element("sun_Object", "sol", "sun") + element("other_Object", "beacon", "b"));
    std::vector<std::string> names;
    for (const EditorObjectRecord& o : back.objects)
        names.push_back(o.name);
    // The sun comes first although it is fifth in the text, and the station precedes both ships.
    // Within one kind the document order holds, so "first" stays before "second".
    EXPECT_EQ(names, (std::vector<std::string>{"sun", "st", "first", "second", "b"}));
    // The enemy element becomes a spawner and not an object, which is why its empty name is
    // missing from the list above.
    EXPECT_EQ(back.spawners.size(), 1u);
}

TEST_F(ScenarioFileTest, ElementsOfUnknownDefinitionsAreSkippedAndNamed)
{
    // "raider" exists, but as a ship, so the second element is skipped too: an id has to be known
    // for the kind that its element states. The last element shows that reading goes on after a
    // skip.
    const Scenario back = read("<ship_Object><objectID a='ghost'/></ship_Object>"
                               "<other_Object><objectID a='raider'/></other_Object>"
                               "<enemy_Object><objectID a='nobody'/></enemy_Object>"
                               "<ship_Object><objectID a='raider'/></ship_Object>");
    EXPECT_EQ(back.objects.size(), 1u);
    EXPECT_TRUE(back.spawners.empty());
    // The order is that in which the reader visits the kinds: the enemy is listed first although
    // it comes third in the text.
    EXPECT_EQ(reader.skipped(), (std::vector<std::string>{"enemy_Object \"nobody\"", "ship_Object \"ghost\"",
                                                          "other_Object \"raider\""}));
}

TEST_F(ScenarioFileTest, AnUnknownFactionIsWrittenAsTheFirstFaction)
{
    // The library's first faction is its default one.
    const std::string first = library.getFirstFaction()->objectID;
    // If the first faction were also the helper's usual one, the result below would not show that
    // a fallback took place.
    ASSERT_NE(first, "pirates");
    // The record carries only the hash of "nobody", which matches no faction, so the writer has no
    // name to put out and uses the first one.
    const std::string text = write(holding(object(ObjectType::Ship, "raider", "nobody")));
    EXPECT_TRUE(contains(text, "<faction attr1=\"" + first + "\"/>")) << text;
}

TEST_F(ScenarioFileTest, TextsWithMarkupCharactersSurvive)
{
    EditorObjectRecord record = object(ObjectType::Ship, "raider");
    // Written as it stands, the double quote would end the attribute value early, and the
    // ampersand and angle bracket would break the parse, so the writer must escape them and the
    // reader must turn them back.
    record.name = "A & B <\"C\">";
    record.ship.targetName = "x'y";
    const EditorObjectRecord back = read(write(holding(record))).objects.at(0);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.ship.targetName, "x'y");
}

} // namespace
