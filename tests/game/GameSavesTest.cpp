#include <regex>

#include "frontend/SaveAndLoad.h"
#include "game/CommonCommand.h"
#include "game/GameFixture.h"
#include "support/XmlDeclaration.h"

namespace {

using Saves = GameFixture;

TEST_F(Saves, ASaveHasItsHeaderThenTheMapThenTheDockedMode)
{
    game.enter();
    ASSERT_TRUE(game.saveGame("first", false));
    const std::string onMap = folder.read("Save/first.sav1");
    const std::regex header("<\\?xml version=\"1.0\" encoding=\"utf-8\"\\?>\n"
                            "<version attr1=\"8888\"/>\n"
                            "<startType attr1=\"main_game\"/>\n"
                            "<dateSaved attr1=\"[0-9]{1,2}-[0-9]{1,2}-[0-9]{4} [0-9]{1,2}:[0-9]{2}(AM|PM)\"/>\n"
                            "<playerCredits attr1=\"500\"/>\n");
    // regex_match needs the whole text to fit, so this also proves that nothing follows the
    // credits here. The date is matched by its shape because it changes with each run.
    EXPECT_TRUE(std::regex_match(onMap, header)) << onMap;

    game.dock();
    ASSERT_TRUE(game.saveGame("docked", true));
    const std::string docked = folder.read("Save/Autosave/docked.sav1");
    EXPECT_NE(docked.find("<playerCredits attr1=\"500\"/>\n<docked>"), std::string::npos) << docked;
    game.exit();
}

TEST_F(Saves, OnlyPlainNamesAreSaved)
{
    game.enter();
    for (const char* name : {"", "..", "../outside", "Sub/inside", "back\\slash"})
        EXPECT_FALSE(game.saveGame(name, false)) << name;
    // These are the places the refused names would have reached: "../outside" climbs from Save to
    // the folder above it, and "Sub/inside" would need a directory Save/Sub.
    EXPECT_FALSE(std::filesystem::exists(folder.path("outside.sav1")));
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Sub")));
    EXPECT_TRUE(game.saveGame("My save & more", false));
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/My save & more.sav1")));
    game.exit();
}

TEST_F(Saves, TheAutosaveCyclesThroughFiveNamesOnTheMap)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    // Each pass is sixty updates of 1000 ms, which makes the 60 seconds of one autosave interval.
    // Six passes therefore use the numbers 1, 2, 3, 4, 5 and 1.
    for (int save = 1; save <= 6; ++save) {
        for (int second = 0; second < 60; ++second)
            game.update(1000);
    }
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Autosave/AutoSave" + std::to_string(number) + ".sav1")))
            << number;
    // The sixth save went to number 1 again, so the counter now stands at 2.
    EXPECT_EQ(std::string(xmlDeclaration) + "<autoSaveNumber attr1=\"2\"/>\n",
              folder.read("Save/Autosave/autoSaveNumber.xml"));
    game.exit();
}

// The game numbers its saves with the load screen's counters: the same files and elements, and the values
// stored there taken as they stand (a 9 names one autosave 9; a -2 counts up from there).
TEST_F(Saves, TheGameNumbersItsSavesWithTheLoadScreensCounters)
{
    folder.write("Save/Autosave/autoSaveNumber.xml", std::string(xmlDeclaration) + "<autoSaveNumber attr1=\"9\"/>\n");
    folder.write("Save/Autosave/lastDockAutoSaveNumber.xml",
                 std::string(xmlDeclaration) + "<lastDockAutoSaveNumber attr1=\"2\"/>\n");
    folder.write("Save/quickSaveNumber.xml", std::string(xmlDeclaration) + "<quickSaveNumber attr1=\"-2\"/>\n");
    game.enter();
    ASSERT_NE(shell.saveAndLoad(), nullptr);
    EXPECT_EQ(shell.saveAndLoad()->gameState, &game);
    game.setGameMode(GameMode::Overworld);
    // One step of 60 seconds ends the interval at once, so a single call is enough to write the
    // autosave.
    game.updateAutosave(60.0f);
    game.saveLastDockAutoSave();
    game.executeCommonCommand(static_cast<int>(CommonCommand::QuickSave));
    for (const char* file :
         {"Save/Autosave/AutoSave9.sav1", "Save/Autosave/LastDockAutoSave2.sav1", "Save/Quick Save -2.sav1"})
        EXPECT_TRUE(std::filesystem::exists(folder.path(file))) << file;
    // Each file holds the number for the next save. The 9 lies past the fifth name and so goes to
    // 1, the 2 goes on to 3, and the -2 rises to -1.
    EXPECT_EQ(std::string(xmlDeclaration) + "<autoSaveNumber attr1=\"1\"/>\n",
              folder.read("Save/Autosave/autoSaveNumber.xml"));
    EXPECT_EQ(std::string(xmlDeclaration) + "<lastDockAutoSaveNumber attr1=\"3\"/>\n",
              folder.read("Save/Autosave/lastDockAutoSaveNumber.xml"));
    EXPECT_EQ(std::string(xmlDeclaration) + "<quickSaveNumber attr1=\"-1\"/>\n",
              folder.read("Save/quickSaveNumber.xml"));
    // The quick save counter belongs in Save itself, beside the quick saves, unlike the two
    // autosave counters.
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Autosave/quickSaveNumber.xml")));
    game.exit();
}

TEST_F(Saves, TheAutosaveWaitsInSpaceAndAfterDefeat)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    game.openInGameMenu();
    game.setGameMode(GameMode::InGameMenu);
    // A menu opened over the map still allows saving; the same menu over space, further down, does
    // not.
    EXPECT_TRUE(game.isSaveAllowed());
    game.exit();

    enterSpace();
    EXPECT_FALSE(game.isSaveAllowed());
    game.openInGameMenu();
    EXPECT_FALSE(game.isSaveAllowed());
    // Refused at the end of the interval: another try ten seconds later.
    game.updateAutosave(60.0f);
    EXPECT_FLOAT_EQ(game.getAutosave().getTimeLeft(), 10.0f);

    game.closeMenu();
    game.onPlayerDefeated(nullptr);
    game.setGameMode(GameMode::Overworld);
    // 120 seconds is longer than a full interval, so the absent file means the save was refused
    // and not that the timer was still running.
    game.updateAutosave(120.0f);
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Autosave/AutoSave1.sav1")));
    game.saveLastDockAutoSave();
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/Autosave/LastDockAutoSave1.sav1")));
    game.exit();
}

TEST_F(Saves, QuickSavesAndNamedSaves)
{
    game.enter();
    // With no counter file present the numbering starts at 1, and the second save takes 2 instead
    // of overwriting the first.
    game.executeCommonCommand(11); // "quick_save"
    game.executeCommonCommand(11);
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Quick Save 1.sav1")));
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Quick Save 2.sav1")));

    game.setGameMode(GameMode::Overworld);
    // Half the interval is used up first. Without a restart by saveNamed() the timer would read 30
    // below, so the 60 shows that a named autosave begins a new interval.
    game.updateAutosave(30.0f);
    EXPECT_TRUE(game.saveNamed("mission", true));
    EXPECT_FLOAT_EQ(game.getAutosave().getTimeLeft(), 60.0f);
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Autosave/mission.sav1")));
    game.exit();
}

TEST_F(Saves, AMenuSaveWithAnEmptyNameWritesNothing)
{
    game.enter();
    game.saveFromMenu();
    // An empty name would leave only the extension as the file name, so that is the path to look
    // for.
    EXPECT_FALSE(std::filesystem::exists(folder.path("Save/.sav1")));
    shell.typedSaveName = "Named";
    game.saveFromMenu();
    EXPECT_TRUE(std::filesystem::exists(folder.path("Save/Named.sav1")));
    game.exit();
}

TEST_F(Saves, ALoadedSaveSetsTheStartKindAndHandsTheMapItsPart)
{
    folder.write("Save/Autosave/Back.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n"
                                            "<startType attr1=\"custom_battle\"/>\n<bPreserveShips attr1=\"1\"/>\n");
    shell.startKind = 1;
    shell.saveName = "Back";
    // This flag makes the load look in Save/Autosave, where the file above was written.
    shell.saveIsAutosave = true;
    game.enter();
    // The shell came in with 1, so the 6 must come from the save's custom_battle start type, which
    // replaces the kind set before.
    EXPECT_EQ(shell.startKind, 6);
    EXPECT_LT(indexOf("map: readCounts"), indexOf("map: enterStartMode"));
    EXPECT_FALSE(game.isPopRequested());
    game.exit();
}

TEST_F(Saves, AMissingOrMalformedSaveReturnsToTheMenuNamingTheFile)
{
    struct Case
    {
        const char* name;
        const char* text; // null: no file
    };
    // The three cases are a plain name with no file, a file cut off in the middle of a tag, and a
    // name that would lead out of the Save folder. They must all end in the same way.
    for (const Case& c :
         {Case{"Gone", nullptr}, Case{"Broken", "<version attr1=\"8888\"><startType"}, Case{"../Escape", nullptr}}) {
        if (c.text)
            folder.write(std::string("Save/") + c.name + ".sav1", c.text);
        // The game is entered anew for each case, so the failures are emptied first; otherwise the
        // count of one would fail from the second case on.
        shell.failures.clear();
        shell.startKind = 1;
        shell.saveName = c.name;
        game.enter();
        ASSERT_EQ(shell.failures.size(), 1u) << c.name;
        EXPECT_NE(shell.failures.front().find(c.name), std::string::npos) << shell.failures.front();
        EXPECT_TRUE(game.isPopRequested()) << c.name;
        EXPECT_FALSE(logged("map: enterStartMode")) << c.name;
        game.exit();
        events.clear();
    }
    // Nothing else is touched: the malformed save stays as it was and no other file appears beside it.
    EXPECT_EQ(folder.read("Save/Broken.sav1"), "<version attr1=\"8888\"><startType");
    // The one entry is Broken.sav1, written by the test itself. A counter file or an Autosave
    // folder made during a failed load would raise the count.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder.path("Save")), std::filesystem::directory_iterator()),
        1);
}

TEST_F(Saves, ASaveWithoutThePlayersShipReturnsToTheMenuNamingTheFile)
{
    folder.write("Save/Empty.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    // The file is well formed, so reading it succeeds; the refusal comes from the map reporting
    // that its part has no player. The outcome must match that of a missing file.
    modes.mapSaveHasPlayer = false;
    shell.startKind = 1;
    shell.saveName = "Empty";
    game.enter();
    ASSERT_EQ(shell.failures.size(), 1u);
    EXPECT_NE(shell.failures.front().find("Save/Empty.sav1"), std::string::npos) << shell.failures.front();
    EXPECT_TRUE(game.isPopRequested());
    EXPECT_FALSE(logged("map: enterStartMode"));
    game.exit();
}

TEST_F(Saves, ALoadedSaveShowsTheSavedDifficulty)
{
    folder.write("Save/Hard.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    shell.startKind = 1;
    shell.saveName = "Hard";
    // The save text above holds no difficulty. The 2 is what the map mode reports as loaded, and
    // it has to travel from there to the map's setting and the checkbox.
    modes.mapSavedDifficulty = 2;
    game.enter();
    EXPECT_TRUE(logged("map: setDifficulty 2")) << "the map's setting, handed back to the difficulty screen";
    EXPECT_TRUE(shell.isCheckboxSelected("Difficulty/Main/chkGameBreaking"));
    game.exit();
}

// Loading a save while the game runs starts from a clean screen: every screen effect goes off first.
// Loading a chosen save deletes every mode object, then makes the ship-switch panel, the map and the comms
// dialog afresh before the map reads its part; the click that chose the save is not passed on.
TEST_F(Saves, LoadingAChosenSaveRebuildsTheModeObjects)
{
    folder.write("Save/Back.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    game.enter();
    // Creates the docked mode, so that there is one for the load to delete in the order checked
    // below.
    game.ensureDocked();
    game.setGameMode(GameMode::InGameMenu);
    shell.saveName = "Back";
    events.clear();
    game.loadChosenSave();
    const char* const order[] = {
        "ship switch deleted", "docked deleted",          "comms deleted",   "map deleted",        "loading screen",
        "ship switch made",    "comms made with the map", "map: readCounts", "map: enterStartMode"};
    // Starting at -1 lets the first line stand at index 0. Each line must come later than the one
    // before it, while other events may lie in between.
    long previous = -1;
    for (const char* line : order) {
        EXPECT_GT(indexOf(line), previous) << line;
        previous = indexOf(line);
    }
    events.clear();
    game.setGameMode(GameMode::Overworld);
    // Exactly one release is swallowed, the one that ends the choosing click. The next one must
    // reach the map, or the first real click after a load would be lost.
    game.mouseReleased(OIS::MouseEvent(nullptr, OIS::MouseState()), OIS::MB_Left);
    EXPECT_FALSE(logged("map: mouseReleased"));
    game.mouseReleased(OIS::MouseEvent(nullptr, OIS::MouseState()), OIS::MB_Left);
    EXPECT_TRUE(logged("map: mouseReleased"));
    game.exit();
}

TEST_F(Saves, LoadingAChosenSaveTurnsTheScreenEffectsOff)
{
    folder.write("Save/Back.sav1", "<?xml version=\"1.0\"?>\n<version attr1=\"8888\"/>\n");
    game.enter();
    // Switches an effect on so that the load has something to turn off, then empties the call list
    // so that its first entry comes from the load.
    shell.screenEffects()->enableGlowGeneral();
    shell.compositors.calls.clear();
    shell.saveName = "Back";
    game.loadChosenSave();
    ASSERT_FALSE(shell.compositors.calls.empty());
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test: the first compositor call has to be a disabling one.
    EXPECT_EQ(shell.compositors.calls.front().rfind("disable ", 0), 0u) << shell.compositors.calls.front();
    EXPECT_FALSE(game.isPopRequested());
    game.exit();
}

} // namespace
