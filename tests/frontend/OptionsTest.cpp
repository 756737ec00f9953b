/*
 * Checks Options by pointing the base folder at a temporary folder, changing settings and looking
 * at the values and config files that result. An Options object reads its files while it is
 * constructed, so tests that load settings put the files in place first and then make a new
 * object. Written files hold the XML declaration and then their elements line by line, which lets
 * tests compare whole lines and positions. Speeds derived from slider percentages are checked both
 * through their setters and after loading. A recording owner takes the place of the menu and game
 * states to count the calls Options makes.
 */
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "frontend/Options.h"
#include "frontend/OptionsOwner.h"
#include "support/XmlDeclaration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// GoogleTest builds a new fixture for each test, and with it a new TempFolder, so files written by
// one test do not reach the next.
class OptionsTest : public ::testing::Test
{
protected:
    // The body holds only the elements; the declaration is put in front here. Writing the same
    // name again replaces the earlier content, and the range table below relies on that.
    void writeConfig(const std::string& file, const std::string& body)
    {
        folder.write("Config/" + file, xmlDeclaration + body);
    }
    // Splits with getline, so the newlines are gone and a final newline adds no extra entry. In a
    // written file index 0 is the XML declaration, which makes index n the nth line after it. An
    // empty result can mean an empty file or one that was not written.
    std::vector<std::string> lines(const std::string& file)
    {
        std::istringstream text(folder.read("Config/" + file));
        std::vector<std::string> result;
        for (std::string line; std::getline(text, line);)
            result.push_back(line);
        return result;
    }
    // Matches the whole line including its indentation, so a nested element such as the deviceID
    // of an ignored button needs its leading spaces.
    bool hasLine(const std::string& file, const std::string& line)
    {
        const auto all = lines(file);
        return std::find(all.begin(), all.end(), line) != all.end();
    }

    // Must be declared before base, whose initialiser uses its path. Destruction runs the other
    // way, so base ends while the folder object still exists.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
};

// Logs the name of each call in order and drops the arguments, so two owners can be compared
// through their calls vectors. For setGamma this shows that it was called but not with which
// value.
class RecordingOptionsOwner : public OptionsOwner
{
public:
    void applyOptions() override { calls.push_back("applyOptions"); }
    void refreshMouseSpeed() override { calls.push_back("refreshMouseSpeed"); }
    void applyFov() override { calls.push_back("applyFov"); }
    void setGamma(float) override { calls.push_back("setGamma"); }
    void closeOptions() override { calls.push_back("closeOptions"); }
    std::vector<std::string> calls;
};

// No config file exists here, so the values come from the defaults alone. The derived speeds must
// already be worked out: 1.3 fits 1 + 3 * 0.1 for the mouse, and 700 fits 100 + 1000 * 0.6 for the
// zoom.
TEST_F(OptionsTest, WithoutFilesTheDefaultsAndDerivedSpeedsHold)
{
    Options options;
    EXPECT_FLOAT_EQ(1.3f, options.mouseSpeedMultiplier);
    EXPECT_FLOAT_EQ(700.0f, options.zoomSpeed);
    EXPECT_FLOAT_EQ(250.0f, options.orbitSpeed);
    EXPECT_FLOAT_EQ(600.0f, options.mapMoveSpeed);
    EXPECT_FLOAT_EQ(120.0f, options.fov);
    EXPECT_EQ(2, options.shipModeVisualType);
    EXPECT_EQ(250, options.soundSources);
    EXPECT_EQ("", options.soundDriver);
    EXPECT_FALSE(options.isOpen());
}

TEST_F(OptionsTest, DerivedSpeedsFollowTheSliders)
{
    Options options;
    RecordingOptionsOwner menu, game;
    options.menuState = &menu;
    options.gameState = &game;

    options.setMouseSpeedPercent(0.02f);
    EXPECT_FLOAT_EQ(1.06f, options.mouseSpeedMultiplier);
    // Setting the flag alone recomputes nothing, so the same percentage is set again. In slow mode
    // the multiplier is the percentage itself with a floor of 0.05: 0.02 becomes 0.05, while 0.5
    // stays 0.5.
    options.bMouseSlow = true;
    options.setMouseSpeedPercent(0.02f);
    EXPECT_FLOAT_EQ(0.05f, options.mouseSpeedMultiplier);
    options.setMouseSpeedPercent(0.5f);
    EXPECT_FLOAT_EQ(0.5f, options.mouseSpeedMultiplier);
    // Three setter calls give one announcement each, and both owners must see the same sequence.
    EXPECT_EQ(3u, menu.calls.size());
    EXPECT_EQ(menu.calls, game.calls);

    options.setZoomSpeedPercent(1.0f);
    options.setOrbitSpeedPercent(0.0f);
    options.setMapMoveSpeedPercent(0.25f);
    EXPECT_FLOAT_EQ(1100.0f, options.zoomSpeed);
    EXPECT_FLOAT_EQ(50.0f, options.orbitSpeed);
    EXPECT_FLOAT_EQ(350.0f, options.mapMoveSpeed);
    EXPECT_EQ(3u, menu.calls.size()); // only the mouse speed is announced
}

// The framework opens the joystick this names; empty lets the input system choose. The saved name stays.
TEST_F(OptionsTest, TheDefaultJoystickIsNamedOnlyWhileItIsAttached)
{
    // The rows cover a saved name that is attached, one that is not, no devices at all, no saved
    // name, and a name that differs only in case. The last one opens nothing because the match is
    // case-sensitive.
    const struct
    {
        const char* saved;
        std::vector<std::string> attached;
        const char* opened;
    } cases[] = {{"Pad B", {"Pad A", "Pad B"}, "Pad B"},
                 {"Pad C", {"Pad A", "Pad B"}, ""},
                 {"Pad B", {}, ""},
                 {"", {"Pad A"}, ""},
                 {"pad b", {"Pad B"}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Options options;
        options.defaultJoystick = c.saved;
        options.setJoystickNames(c.attached);
        EXPECT_EQ(options.getDefaultJoystickName(), c.opened);
        // "Pad C" stays saved although nothing is opened for it, so the choice can take effect
        // again when that device returns.
        EXPECT_EQ(options.defaultJoystick, c.saved);
    }
}

// Mixes values that setDefaults must reset with values it must leave alone. The volume goes from
// 0.1 back to 0.5, while the attached names, the chosen stick and the ignored button survive.
TEST_F(OptionsTest, SetDefaultsKeepsTheJoystickChoicesAndTheScreenState)
{
    Options options;
    options.setJoystickNames({"Pad A", "Pad B"});
    options.defaultJoystick = "Pad B";
    options.addIgnoredButton(1, 4);
    // The argument becomes returnTarget. It has to survive the reset because the screen is still
    // open afterwards and needs to know where to go back to.
    options.open(1);
    options.masterVolume = 0.1f;
    options.zoomSpeedPercent = 0.0f;
    options.setDefaults();
    EXPECT_EQ((std::vector<std::string>{"Pad A", "Pad B"}), options.joystickNames);
    EXPECT_EQ("Pad B", options.defaultJoystick);
    EXPECT_EQ(1u, options.ignoredButtons.size());
    EXPECT_EQ(1, options.returnTarget);
    EXPECT_TRUE(options.isOpen());
    EXPECT_FLOAT_EQ(0.5f, options.masterVolume);
    EXPECT_FLOAT_EQ(700.0f, options.zoomSpeed);
}

// One object writes and another reads, so a value can only arrive through the files. A setting
// lost on the way would show its default, for example a fov of 120 instead of 75.5.
TEST_F(OptionsTest, SettingsFilesRoundTrip)
{
    {
        Options options;
        options.bShipModeSSAO = true;
        options.shipModeVisualType = 3;
        options.fov = 75.5f;
        options.particlesCount = 0.35f;
        options.textureFiltering = 3;
        options.textureAnisotropy = 8;
        options.bVoiceOn = false;
        options.uiVolume = 1.0f;
        options.soundSources = 64;
        // The ampersand and angle brackets here, and the quotes in the joystick name below, have a
        // meaning in XML. They come back intact only if the writer escapes them and the reader
        // undoes it.
        options.soundDriver = "Speakers & <Headphones>";
        options.defaultTacticalMode = 0;
        // Set before the percentage because the setter computes the multiplier from both. With the
        // flag 0.25 gives 0.25; without it the result would be 1 + 3 * 0.25 = 1.75.
        options.bMouseSlow = true;
        options.setMouseSpeedPercent(0.25f);
        options.setZoomSpeedPercent(0.3f);
        options.defaultJoystick = "Stick \"Pro\"";
        // Device 2 is added before device 0, so the check after loading also shows that the list
        // keeps its insertion order and is not sorted.
        options.addIgnoredButton(2, 7);
        options.addIgnoredButton(0, 1);
        options.joystickDeadZone = 0.2f;
        options.bHideLocked = true;
        options.yawAxisDeviceID = 3;
        // A failed write ends the test here, since the comparisons below would otherwise only
        // report defaults.
        ASSERT_TRUE(options.writeGraphicsConfig());
        ASSERT_TRUE(options.writeSoundConfig());
        ASSERT_TRUE(options.writeGameplayConfig());
    }
    Options options;
    EXPECT_TRUE(options.bShipModeSSAO);
    EXPECT_EQ(3, options.shipModeVisualType);
    EXPECT_FLOAT_EQ(75.5f, options.fov);
    EXPECT_FLOAT_EQ(0.35f, options.particlesCount);
    EXPECT_EQ(3, options.textureFiltering);
    EXPECT_EQ(8, options.textureAnisotropy);
    EXPECT_FALSE(options.bVoiceOn);
    EXPECT_FLOAT_EQ(1.0f, options.uiVolume);
    EXPECT_EQ(64, options.soundSources);
    EXPECT_EQ("Speakers & <Headphones>", options.soundDriver);
    EXPECT_EQ(0, options.defaultTacticalMode);
    EXPECT_TRUE(options.bMouseSlow);
    // Both speeds come back in step with the stored percentages: 0.25 in slow mode, and 100 + 1000
    // * 0.3 = 400 for the zoom.
    EXPECT_FLOAT_EQ(0.25f, options.mouseSpeedMultiplier);
    EXPECT_FLOAT_EQ(400.0f, options.zoomSpeed);
    EXPECT_EQ("Stick \"Pro\"", options.defaultJoystick);
    ASSERT_EQ(2u, options.ignoredButtons.size());
    EXPECT_EQ((IgnoredButton{2, 7}), options.ignoredButtons[0]);
    EXPECT_EQ((IgnoredButton{0, 1}), options.ignoredButtons[1]);
    EXPECT_FLOAT_EQ(0.2f, options.joystickDeadZone);
    EXPECT_TRUE(options.bHideLocked);
    EXPECT_EQ(3, options.yawAxisDeviceID);
    // The float is written in its short form, not with the extra digits of the nearest binary
    // value, and the visual type goes out as a name instead of the number 3.
    EXPECT_TRUE(hasLine("graphicsConfig.cfg1", "<particlesCount attr1=\"0.35\"/>"));
    EXPECT_TRUE(hasLine("graphicsConfig.cfg1", "<shipModeVisualType attr1=\"magic_theatre\"/>"));
}

// Fixes positions as well as content, so adding, removing or moving a setting in a writer means
// updating these counts and indexes. With the defaults, some settings are left out of their files:
// bHideLocked while it is false, and the sound sources and driver.
TEST_F(OptionsTest, FilesHoldTheirLinesInOrderWithTheirWriteConditions)
{
    Options options;
    ASSERT_TRUE(options.writeGraphicsConfig());
    ASSERT_TRUE(options.writeSoundConfig());
    ASSERT_TRUE(options.writeGameplayConfig());
    EXPECT_EQ(18u, lines("graphicsConfig.cfg1").size());
    // Index 0 is the declaration, so index 13 is the thirteenth of seventeen settings.
    EXPECT_EQ("<fov attr1=\"120\"/>", lines("graphicsConfig.cfg1")[13]);
    EXPECT_EQ(34u, lines("gameplayConfig.cfg1").size()); // xmlDeclaration and 33 settings
    EXPECT_FALSE(hasLine("gameplayConfig.cfg1", "<bHideLocked attr1=\"0\"/>"));

    const auto sound = lines("soundConfig.cfg1");
    ASSERT_EQ(11u, sound.size()); // xmlDeclaration and ten settings: no sources, no driver
    // getline removed the newline that ends xmlDeclaration, so it is added back for the
    // comparison.
    EXPECT_EQ(xmlDeclaration, sound[0] + "\n");
    EXPECT_EQ("<masterVolume attr1=\"0.5\"/>", sound[3]);
    EXPECT_EQ("<voiceVolume attr1=\"1\"/>", sound[10]);

    // Once a source count and a driver are chosen, their lines follow voiceVolume at index 10 and
    // take indexes 11 and 12.
    options.soundSources = 64;
    options.soundDriver = "Card";
    ASSERT_TRUE(options.writeSoundConfig());
    EXPECT_EQ("<soundSources attr1=\"64\"/>", lines("soundConfig.cfg1")[11]);
    EXPECT_EQ("<soundDriver attr1=\"Card\"/>", lines("soundConfig.cfg1")[12]);

    options.addIgnoredButton(1, 2);
    ASSERT_TRUE(options.writeGameplayConfig());
    const auto gameplay = lines("gameplayConfig.cfg1");
    // The block is indented by five spaces per level, and the comparison includes those spaces.
    const std::vector<std::string> block = {
        "<controllerButtonIgnoreList>",      "     <ignoreButton>",  "          <deviceID attr1=\"1\"/>",
        "          <buttonID attr1=\"2\"/>", "     </ignoreButton>", "</controllerButtonIgnoreList>"};
    EXPECT_EQ("<joystickDeadZone attr1=\"0.1\"/>", gameplay[30]);
    // The end iterator is exclusive, so this takes indexes 31 to 36, the six lines between
    // joystickDeadZone at 30 and bAutoPauseOnShipSwitch at 37.
    EXPECT_EQ(block, std::vector<std::string>(gameplay.begin() + 31, gameplay.begin() + 37));
    EXPECT_EQ("<bAutoPauseOnShipSwitch attr1=\"1\"/>", gameplay[37]);
}

// Every setting with a range, read from its file below, inside and above that range; the settings
// without one keep what they read.
TEST_F(OptionsTest, EverySettingReadFromAFileIsClampedToItsRange)
{
    using Field = float (*)(const Options&);
    // Each row makes a file with a single element and names the field to look at. Integer fields
    // are cast to float so that one function pointer type fits every row, and the lambdas convert
    // to it because they capture nothing. Rows may share an input and check different fields:
    // mouseSpeedPercent 9 clamps to 1, and the multiplier then becomes 1 + 3 * 1 = 4.
    const struct
    {
        const char* file;
        const char* key;
        const char* text;
        Field field;
        float expected;
    } table[] = {
        {"graphicsConfig.cfg1", "fov", "0", [](const Options& o) { return o.fov; }, 1},
        {"graphicsConfig.cfg1", "fov", "90", [](const Options& o) { return o.fov; }, 90},
        {"graphicsConfig.cfg1", "fov", "400", [](const Options& o) { return o.fov; }, 179},
        {"graphicsConfig.cfg1", "particlesCount", "-1", [](const Options& o) { return o.particlesCount; }, 0},
        {"graphicsConfig.cfg1", "particlesCount", "0.35", [](const Options& o) { return o.particlesCount; }, 0.35f},
        {"graphicsConfig.cfg1", "particlesCount", "3", [](const Options& o) { return o.particlesCount; }, 1},
        {"graphicsConfig.cfg1", "gammaCorrection", "-1", [](const Options& o) { return o.gammaCorrection; }, 0},
        {"graphicsConfig.cfg1", "gammaCorrection", "0.5", [](const Options& o) { return o.gammaCorrection; }, 0.5f},
        {"graphicsConfig.cfg1", "gammaCorrection", "2", [](const Options& o) { return o.gammaCorrection; }, 1},
        {"graphicsConfig.cfg1", "textureAnisotropy", "0", [](const Options& o) { return float(o.textureAnisotropy); },
         1},
        {"graphicsConfig.cfg1", "textureAnisotropy", "16", [](const Options& o) { return float(o.textureAnisotropy); },
         16},
        {"graphicsConfig.cfg1", "textureFiltering", "7", [](const Options& o) { return float(o.textureFiltering); }, 7},
        {"soundConfig.cfg1", "masterVolume", "-0.5", [](const Options& o) { return o.masterVolume; }, 0},
        {"soundConfig.cfg1", "masterVolume", "0.3", [](const Options& o) { return o.masterVolume; }, 0.3f},
        {"soundConfig.cfg1", "masterVolume", "2.5", [](const Options& o) { return o.masterVolume; }, 1},
        {"soundConfig.cfg1", "soundFXVolume", "-0.5", [](const Options& o) { return o.soundFXVolume; }, 0},
        {"soundConfig.cfg1", "soundFXVolume", "2.5", [](const Options& o) { return o.soundFXVolume; }, 1},
        {"soundConfig.cfg1", "musicVolume", "-0.5", [](const Options& o) { return o.musicVolume; }, 0},
        {"soundConfig.cfg1", "musicVolume", "2.5", [](const Options& o) { return o.musicVolume; }, 1},
        {"soundConfig.cfg1", "uiVolume", "-0.5", [](const Options& o) { return o.uiVolume; }, 0},
        {"soundConfig.cfg1", "uiVolume", "2.5", [](const Options& o) { return o.uiVolume; }, 1},
        {"soundConfig.cfg1", "voiceVolume", "-0.5", [](const Options& o) { return o.voiceVolume; }, 0},
        {"soundConfig.cfg1", "voiceVolume", "2.5", [](const Options& o) { return o.voiceVolume; }, 1},
        {"soundConfig.cfg1", "soundSources", "-4", [](const Options& o) { return float(o.soundSources); }, 1},
        {"soundConfig.cfg1", "soundSources", "64", [](const Options& o) { return float(o.soundSources); }, 64},
        {"gameplayConfig.cfg1", "mouseSpeedPercent", "-2", [](const Options& o) { return o.mouseSpeedPercent; }, 0},
        {"gameplayConfig.cfg1", "mouseSpeedPercent", "9", [](const Options& o) { return o.mouseSpeedPercent; }, 1},
        {"gameplayConfig.cfg1", "mouseSpeedPercent", "9", [](const Options& o) { return o.mouseSpeedMultiplier; }, 4},
        {"gameplayConfig.cfg1", "zoomSpeedPercent", "-2", [](const Options& o) { return o.zoomSpeedPercent; }, 0},
        {"gameplayConfig.cfg1", "zoomSpeedPercent", "-2", [](const Options& o) { return o.zoomSpeed; }, 100},
        {"gameplayConfig.cfg1", "zoomSpeedPercent", "9", [](const Options& o) { return o.zoomSpeedPercent; }, 1},
        {"gameplayConfig.cfg1", "orbitSpeedPercent", "-2", [](const Options& o) { return o.orbitSpeedPercent; }, 0},
        {"gameplayConfig.cfg1", "orbitSpeedPercent", "9", [](const Options& o) { return o.orbitSpeedPercent; }, 1},
        {"gameplayConfig.cfg1", "orbitSpeedPercent", "9", [](const Options& o) { return o.orbitSpeed; }, 550},
        {"gameplayConfig.cfg1", "mapMoveSpeedPercent", "-2", [](const Options& o) { return o.mapMoveSpeedPercent; }, 0},
        {"gameplayConfig.cfg1", "mapMoveSpeedPercent", "9", [](const Options& o) { return o.mapMoveSpeedPercent; }, 1},
        {"gameplayConfig.cfg1", "joystickDeadZone", "-1", [](const Options& o) { return o.joystickDeadZone; }, 0},
        {"gameplayConfig.cfg1", "joystickDeadZone", "0.25", [](const Options& o) { return o.joystickDeadZone; }, 0.25f},
        {"gameplayConfig.cfg1", "joystickDeadZone", "1.5", [](const Options& o) { return o.joystickDeadZone; }, 1},
        {"gameplayConfig.cfg1", "defaultTacticalMode", "9",
         [](const Options& o) { return float(o.defaultTacticalMode); }, 9},
        {"gameplayConfig.cfg1", "pitchAxis", "-3", [](const Options& o) { return float(o.pitchAxis); }, -3},
    };
    for (const auto& row : table) {
        // Replaces the file left by the previous row of the same group. Files of other groups stay
        // in the folder, but a row only looks at a value that comes from the key it has just
        // written.
        writeConfig(row.file, std::string("<") + row.key + " attr1=\"" + row.text + "\"/>");
        const Options options;
        EXPECT_FLOAT_EQ(row.expected, row.field(options)) << row.key << " read as " << row.text;
    }
}

// An unknown name gives 0 and not the default 2, so a key that is present replaces the default
// even when its text means nothing.
TEST_F(OptionsTest, AnUnknownVisualTypeNameReadsAsNone)
{
    writeConfig("graphicsConfig.cfg1", "<shipModeVisualType attr1=\"sparkles\"/>");
    Options options;
    EXPECT_EQ(0, options.shipModeVisualType);
}

// A missing key keeps its own default without affecting its neighbours: the driver, voice switch
// and UI volume are read, while soundSources stays 250. The tag in the graphics file is not
// closed, so its 90 is not used and fov stays 120.
TEST_F(OptionsTest, MissingKeysAndUnreadableFilesKeepTheDefaults)
{
    writeConfig("soundConfig.cfg1", "<soundDriver attr1=\"Card\"/><bVoiceOn attr1=\"0\"/><uiVolume attr1=\"1\"/>");
    writeConfig("graphicsConfig.cfg1", "<fov attr1=\"90\"");
    // The repeated pair 1, 2 is kept once, the button without a deviceID gets device 0, and the
    // unrelated element is skipped. That leaves {1, 2} and {0, 5}.
    writeConfig("gameplayConfig.cfg1",
                "<controllerButtonIgnoreList><ignoreButton><deviceID attr1=\"1\"/><buttonID attr1=\"2\"/>"
                "</ignoreButton><ignoreButton><deviceID attr1=\"1\"/><buttonID attr1=\"2\"/></ignoreButton>"
                "<ignoreButton><buttonID attr1=\"5\"/></ignoreButton><other/></controllerButtonIgnoreList>");
    Options options;
    EXPECT_EQ("Card", options.soundDriver);
    EXPECT_EQ(250, options.soundSources);
    EXPECT_FALSE(options.bVoiceOn);
    EXPECT_TRUE(options.bUISoundOn);
    EXPECT_FLOAT_EQ(1.0f, options.uiVolume);
    EXPECT_FLOAT_EQ(120.0f, options.fov); // the malformed graphics file is passed over
    EXPECT_EQ((std::vector<IgnoredButton>{{1, 2}, {0, 5}}), options.ignoredButtons);
    EXPECT_FLOAT_EQ(1.3f, options.mouseSpeedMultiplier);
}

TEST_F(OptionsTest, HideLockedAndTurretTrackingWriteOnlyWhenTheyChange)
{
    Options options;
    options.setHideLocked(false);
    // False is already the value, so nothing is saved and there are no lines to find.
    EXPECT_TRUE(lines("gameplayConfig.cfg1").empty());
    options.setHideLocked(true);
    EXPECT_TRUE(hasLine("gameplayConfig.cfg1", "<bHideLocked attr1=\"1\"/>"));

    options.setTurretAutoTrack(true);
    EXPECT_EQ(
        (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<bTurretAutoTrack attr1=\"1\"/>"}),
        lines("turretAutoTrack.cfg1"));
    // Emptying the file makes a further write visible: if the second call with the same value
    // saved again, the file would have content.
    folder.write("Config/turretAutoTrack.cfg1", "");
    options.setTurretAutoTrack(true);
    EXPECT_TRUE(lines("turretAutoTrack.cfg1").empty());
}

TEST_F(OptionsTest, TextureFilteringReachesTheEngineOnlyWhenValid)
{
    Options options;
    // Each pair is the stored value and the value handed out. 0, 1 and 3 pass through, while 4 and
    // -1 become 0. The getter has to do this because loading keeps an out-of-range number such as
    // 7.
    for (const auto& [stored, given] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {3, 3}, {4, 0}, {-1, 0}}) {
        options.textureFiltering = stored;
        EXPECT_EQ(given, options.getTextureFiltering()) << stored;
    }
}

} // namespace
