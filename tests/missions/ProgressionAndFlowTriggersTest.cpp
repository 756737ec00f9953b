/*
 * Runs the triggers that steer the game's progress and checks whom they tell. The first fixture
 * points the trigger context at recorders, runs one trigger per table row and compares the
 * recorded calls as text. The second fixture has its own world and a real unlock manager, and asks
 * that manager what a trigger unlocked. In both, the effect is checked straight after the trigger
 * executes, with no world update between.
 */
#include "missions/TriggerFixture.h"

#include "data/Research_LibraryObject.h"
#include "data/UnlockManager.h"
#include "support/RecordingMusic.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

namespace {

// Adds a music recorder and one known research record to the trigger fixture. The game state and
// map recorders come with the base, and all three keep their calls until a test clears them.
class ProgressionAndFlowTriggersTest : public TriggerFixture
{
protected:
    RecordingMusic music{{"theme"}};

    ProgressionAndFlowTriggersTest()
    {
        context.music = &music;
        // The only research this fixture adds, so an identifier such as "unknown" finds no record.
        library.research.push_back(makeRecord<Research_LibraryObject>("<researchID attr1=\"optics\"/>"));
    }

    // Everything the game state, the map and the music heard, in that order.
    std::vector<std::string> heard() const
    {
        // Calls are grouped by recorder and not by time, so a row expecting calls from two
        // recorders would have to list the game state's first.
        std::vector<std::string> all = gameState.calls;
        all.insert(all.end(), overworld.events.begin(), overworld.events.end());
        all.insert(all.end(), music.calls.begin(), music.calls.end());
        return all;
    }
};

TEST_F(ProgressionAndFlowTriggersTest, EachKindTellsTheGameStateTheMapOrTheMusic)
{
    struct Case
    {
        const char* kind;
        const char* settings;
        std::vector<std::string> expected;
    };
    // An empty list means that the trigger must run without telling any of the three recorders.
    // The new_research row names two identifiers but expects a count of 1, as only "optics" is in
    // the library. The upgrade row expects the hash of its identifier, because that is what
    // reaches the game state, not the text.
    const Case cases[] = {
        {"load_new_map", "<newMapName attr1=\"deep\"/><bPreserveShips attr1=\"1\"/>", {"mapChange deep 10"}},
        {"play_music", "<musicID attr1=\"theme\"/>", {"play theme"}},
        {"queue_music", "<musicID attr1=\"theme\"/><timer attr1=\"5\"/>", {"queue theme 5"}},
        {"stop_music", "", {"stop"}},
        {"stop_music", "<bFade attr1=\"1\"/>", {"fade"}},
        {"preserve_ships", "<bSetting attr1=\"1\"/>", {"preserveShips 1"}},
        {"trigger_save",
         "<saveFileName attr1=\"checkpoint\"/><bResetAutoSaveTimer attr1=\"1\"/>",
         {"save checkpoint 1"}},
        {"game_over", "", {"gameOver"}},
        {"back_to_main_menu", "<bCameraOut attr1=\"1\"/>", {"mainMenu"}},
        {"back_to_main_menu", "<bCameraOut attr1=\"0\"/>", {"mainMenu"}},
        {"next_tutorial_trigger", "", {}},
        {"change_ship_mode_background", "<newBackgroundMaterial attr1=\"Sky/Red\"/>", {}},
        {"toggle_ship_switch", "", {"shipChange 1"}},
        {"toggle_tactical", "<bToggle attr1=\"0\"/>", {"tactical 0"}},
        {"toggle_overworld", "<bToggle attr1=\"0\"/>", {"overworld 0"}},
        {"toggle_overworld", "", {"overworld 1"}},
        {"next_mission", "<missionID attr1=\"rescue\"/>", {"missionDone rescue"}},
        {"create_tutorial_listener", "", {"tutorial"}},
        {"new_research", "<newResearchID attr1=\"optics\"/><newResearchID attr1=\"unknown\"/>", {"addResearch 1"}},
        {"complete_research", "<researchID attr1=\"optics\"/>", {"completeResearch 1"}},
        {"upgrade_completed",
         "<upgradeID attr1=\"x\"/><bUnhide attr1=\"0\"/>",
         {"upgrade " + std::to_string(hashString("x")) + " 0"}},
        {"command_ship_upgrade_max_level", "<upgradeID attr1=\"x\"/><newMaxLevel attr1=\"3\"/>", {}},
        {"command_ship_upgrade_unhide", "<upgradeID attr1=\"x\"/>", {}},
        {"command_ship_hide_all_upgrades", "", {}},
        {"command_ship_tutorial_upgrade", "", {}},
        {"set_as_command_ship", "<shipName attr1=\"x\"/>", {}},
        {"faction_type", "<firstFaction attr1=\"player\"/><secondFaction attr1=\"pirates\"/>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.settings);
        // All rows share one fixture, so calls left from the row before would fail the comparison.
        gameState.calls.clear();
        overworld.events.clear();
        music.calls.clear();
        run(triggerXml(c.kind, c.settings));
        EXPECT_EQ(heard(), c.expected);
    }
}

TEST_F(ProgressionAndFlowTriggersTest, WithoutMusicTheMusicKindsAreSilent)
{
    // The recorder itself stays alive, so its empty list shows that nothing reached it by another
    // way than the context.
    context.music = nullptr;
    for (const char* kind : {"play_music", "queue_music", "stop_music"})
        run(triggerXml(kind));
    EXPECT_TRUE(music.calls.empty());
}

TEST_F(ProgressionAndFlowTriggersTest, CommsOverrideIsSwitchedOnByDefault)
{
    Ship* s = ship("s");
    // No setting is given, so the trigger's own default decides.
    run(triggerXml("toggle_comms_override", "<objectName attr1=\"s\"/>"));
    EXPECT_TRUE(s->hasCommsOverride());
}

// A world of its own with an unlock manager writing its progress under a temporary base folder.
class UnlockTriggersTest : public ::testing::Test
{
protected:
    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The base folder is in place before the unlock manager is built and until it is
    // gone, and the world and its context come after the library and manager they point to.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    DataLibrary library;
    UnlockManager unlocks;
    WorldFixtureParts unlocking{&library, &unlocks};
    TriggerContext unlockContext{*unlocking.world, nullptr};

    void runUnlock(const std::string& xml)
    {
        // The document outlives the statement that builds and executes the trigger, so the node
        // handed over stays valid throughout.
        XmlDocument document;
        document.parse(xml, "test trigger");
        createTrigger(*document.document().first_node(), unlockContext)->execute();
    }
};

TEST_F(UnlockTriggersTest, OnlyShipsStationsAndBasesCanBeUnlocked)
{
    runUnlock(triggerXml("unlock_object", "<objectID attr1=\"cruiser\"/><objectType attr1=\"ship\"/>"
                                          "<bPlayable attr1=\"1\"/>"));
    EXPECT_TRUE(unlocks.isUnlocked(hashString("cruiser"), ObjectType::Ship));
    EXPECT_TRUE(unlocks.isPlayable(hashString("cruiser"), ObjectType::Ship));
    runUnlock(triggerXml("unlock_object", "<objectID attr1=\"earth\"/><objectType attr1=\"planet\"/>"));
    // All three kinds are asked, so a planet filed under one of them by mistake would show.
    for (ObjectType kind : {ObjectType::Ship, ObjectType::Station, ObjectType::AsteroidBase})
        EXPECT_FALSE(unlocks.isUnlocked(hashString("earth"), kind));
    runUnlock(triggerXml("unlock_object", "<objectType attr1=\"ship\"/>"));
    // An identifier without a type must not be taken for a ship.
    runUnlock(triggerXml("unlock_object", "<objectID attr1=\"frigate\"/>"));
    // A missing identifier could have been stored as 0 or as the hash of empty text, so both are
    // looked up.
    for (std::uint32_t id : {0u, hashString(""), hashString("frigate")})
        EXPECT_FALSE(unlocks.isUnlocked(id, ObjectType::Ship));
}

TEST_F(UnlockTriggersTest, ResearchUnlocksWithoutAResearchManagerStillCount)
{
    runUnlock(triggerXml("unlock_research", "<researchID attr1=\"optics\"/>"));
    runUnlock(triggerXml("unlock_screen", "<screenID attr1=\"intro2\"/>"));
    EXPECT_TRUE(unlocks.isIntroScreenUnlocked(hashString("intro2")));
    // The whole list is compared, so the two triggers together may leave just this one call.
    EXPECT_EQ(unlocking.gameState.calls, std::vector<std::string>{"unlockedResearch"});
}

} // namespace
