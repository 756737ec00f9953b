/*
 * Checks that key-map files under Config survive a round trip between a command set and disk.
 * Constructing a set reads its file over the built-in defaults, and writeKeyMap saves the bindings
 * flagged as changed. The tests therefore put a file in place before building a set, or edit
 * bindings, write them and build a second set to compare. The last tests cover input without
 * usable sections, text that does not parse, and a reset that deletes the file.
 */
#include "FakeInput.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "frontend/ControlMapping.h"
#include "support/XmlDeclaration.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace BindingValue;

// The base folder is redirected to a temporary one, so the sets read and write there. Member order
// matters: folder must exist before base takes its path, and base is destroyed before folder is.
class KeyMapTest : public ::testing::Test
{
protected:
    void writeKeyMap(const std::string& file, const std::string& body)
    {
        // The body follows the XML declaration directly, so a test supplies only the elements it
        // is about.
        folder.write("Config/" + file, xmlDeclaration + body);
    }
    bool exists(const std::string& file) { return std::filesystem::exists(folder.path("Config/" + file)); }

    // Looks through the buffered list first, then the unbuffered one, and returns the first
    // binding of that name. The reference points into the set, so it must not be used after the
    // set is gone or its lists are rebuilt.
    static CommandBinding& binding(MappedCommandCommon& set, const std::string& name)
    {
        for (BindingList* list : {&set.buffered, &set.unbuffered}) {
            for (auto& b : *list) {
                if (b->name == name)
                    return *b;
            }
        }
        // A misspelled name in a test ends that test here, instead of leaving a null binding to
        // dereference.
        throw std::runtime_error("no binding " + name);
    }

    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    FakeDevices input;
};

// A plain copy of a binding's settings, so expected and loaded ones compare as a whole. It is
// filled by position, and most members are ints: reordering them without changing valuesOf, the
// operators and the tables would still compile but mix up the values.
struct Values
{
    int key, modifier, mouse, joystick, type, device, index;
    bool positive;
    bool operator==(const Values& o) const
    {
        return key == o.key && modifier == o.modifier && mouse == o.mouse && joystick == o.joystick && type == o.type &&
               device == o.device && index == o.index && positive == o.positive;
    }
};

Values valuesOf(const CommandBinding& b)
{
    return {b.keyID,    b.modifierID, b.mouseButton, b.joystickInput, b.joystickInputType,
            b.deviceID, b.index,      b.bPositive};
}

// GoogleTest prints a failed comparison through this operator. It has to stay in the namespace of
// Values to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Values& v)
{
    return out << v.key << "/" << v.modifier << "/" << v.mouse << "/" << v.joystick << "/" << v.type << "/" << v.device
               << "/" << v.index << "/" << v.positive;
}

TEST_F(KeyMapTest, ChangedBindingsOfEveryKindSurviveARestart)
{
    // The rows cover key, mouse, button, axis, slider and hat input, with both axis directions.
    // Only the slider and hat rows give a nonzero index and only an axis row is positive, because
    // the file keeps those two fields for no other type. The names must match the set's own
    // spelling, "thrust_foreward" included, or binding throws.
    const std::vector<std::pair<std::string, Values>> changes = {
        {"auto_thrust", {OIS::KC_F, shift, -1, -1, JoystickButton, 0, 0, false}},
        {"cruise_speed", {-1, noModifier, OIS::MB_Middle, -1, JoystickButton, 0, 0, false}},
        {"zero_speed", {OIS::KC_BACKSLASH, noModifier, -1, 4, JoystickAxis, 2, 0, true}},
        {"next_hop", {OIS::KC_G, noModifier, -1, OIS::Pov::SouthWest, JoystickPov, 1, 3, false}},
        {"comms_insult", {OIS::KC_R, alt, -1, -1, JoystickButton, 0, 0, false}},
        {"comms_insult_target", {OIS::KC_Y, ctrl, -1, -1, JoystickButton, 0, 0, false}},
        {"thrust_foreward", {OIS::KC_UP, noModifier, -1, 7, JoystickButton, 3, 0, false}},
        {"pitch_up", {0, noModifier, -1, -1, noJoystickInputType, 0, 0, false}},
        {"next_target", {-1, noModifier, -1, 1, JoystickSlider, 2, 1, false}},
        {"previous_target", {OIS::KC_H, noModifier, -1, 5, JoystickAxis, 1, 0, false}},
    };
    {
        // The inner scope destroys this set before the second one is built, as only one of a kind
        // may exist at a time.
        ShipModeCommands ship(input.devices());
        for (const auto& [name, v] : changes) {
            CommandBinding& b = binding(ship, name);
            b.keyID = v.key;
            b.modifierID = v.modifier;
            b.mouseButton = v.mouse;
            b.joystickInput = v.joystick;
            b.joystickInputType = v.type;
            b.deviceID = v.device;
            b.index = v.index;
            b.bPositive = v.positive;
            // Editing the fields alone would not be saved: writeKeyMap goes by this flag.
            b.changed = true;
        }
        ship.writeKeyMap();
    }
    ShipModeCommands reloaded(input.devices());
    for (const auto& [name, v] : changes) {
        EXPECT_EQ(v, valuesOf(binding(reloaded, name))) << name;
        // The flag itself is not in the file. It is set again on loading because the values differ
        // from the defaults, so the next write keeps these bindings, while "target_select" was
        // never written and stays unflagged.
        EXPECT_TRUE(binding(reloaded, name).changed) << name;
    }
    EXPECT_FALSE(binding(reloaded, "target_select").changed);
}

TEST_F(KeyMapTest, WritesOnlyChangedBindingsInTheLineFormat)
{
    CommonCommands common(input.devices());
    common.writeKeyMap();
    EXPECT_FALSE(exists("commonKeyMap.xml")); // nothing changed: nothing written

    CommandBinding& overworld = binding(common, "overworld");
    // The default has a modifier, so removing it is a real change even though the key remains 28.
    overworld.modifierID = noModifier;
    overworld.changed = true;
    common.writeKeyMap();
    // The exact text shows what is left out: no modifierID line for noModifier, no index or
    // direction for a button, and no unbuffered section when nothing in it changed.
    EXPECT_EQ(std::string(xmlDeclaration) + "<buffered>\n"
                                            "     <command>\n"
                                            "          <commandID attr1=\"overworld\"/>\n"
                                            "          <keyID attr1=\"28\"/>\n"
                                            "          <mouseButton attr1=\"-1\"/>\n"
                                            "          <joystickInput attr1=\"-1\"/>\n"
                                            "          <joystickInputType attr1=\"joystick_button\"/>\n"
                                            "          <deviceID attr1=\"0\"/>\n"
                                            "     </command>\n"
                                            "</buffered>\n",
              folder.read("Config/commonKeyMap.xml"));
}

TEST_F(KeyMapTest, ReadsOnlyWhatDiffersFromTheDefaults)
{
    writeKeyMap("commonKeyMap.xml",
                "<buffered>"
                // "overworld" with only a key: the absent modifier reads as none, so it changed.
                "<command><commandID attr1=\"overworld\"/><keyID attr1=\"28\"/></command>"
                // The defaults repeated exactly: not a change.
                "<command><commandID attr1=\"tactical\"/><keyID attr1=\"57\"/><mouseButton attr1=\"-1\"/>"
                "<joystickInput attr1=\"-1\"/><joystickInputType attr1=\"joystick_button\"/>"
                "<deviceID attr1=\"0\"/></command>"
                // Unknown names, a missing name and a value element without attribute are passed over.
                "<command><commandID attr1=\"fly_to_the_moon\"/><keyID attr1=\"5\"/></command>"
                "<command><keyID attr1=\"5\"/></command>"
                "<command><commandID attr1=\"comms\"/><keyID/><modifierID attr1=\"1\"/></command>"
                // Listed twice: the later entry wins.
                "<command><commandID attr1=\"quick_save\"/><keyID attr1=\"60\"/></command>"
                "<command><commandID attr1=\"quick_save\"/><keyID attr1=\"61\"/></command>"
                // An axis without "bPositive" is the negative half; "joystickButton" beats "joystickInput".
                "<command><commandID attr1=\"ability_up\"/><keyID attr1=\"201\"/>"
                "<joystickInput attr1=\"1\"/><joystickButton attr1=\"2\"/>"
                "<joystickInputType attr1=\"joystick_axis\"/></command>"
                "</buffered>"
                // A buffered command under "unbuffered" has no binding there.
                "<unbuffered><command><commandID attr1=\"comms\"/><keyID attr1=\"3\"/></command></unbuffered>");
    // The file must be complete by now, since the set reads it while being constructed.
    CommonCommands common(input.devices());

    EXPECT_EQ((Values{28, noModifier, -1, -1, JoystickButton, 0, 0, false}), valuesOf(binding(common, "overworld")));
    EXPECT_TRUE(binding(common, "overworld").changed);
    EXPECT_FALSE(binding(common, "tactical").changed);
    // KC_F3 is 61, the value of the second "quick_save" entry; the first one held 60.
    EXPECT_EQ(OIS::KC_F3, binding(common, "quick_save").keyID);
    // The 2 comes from "joystickButton", not the 1 in "joystickInput".
    EXPECT_EQ((Values{201, noModifier, -1, 2, JoystickAxis, 0, 0, false}), valuesOf(binding(common, "ability_up")));
    // Neither the entry with an empty keyID nor the one under "unbuffered" with key 3 alters this
    // binding: it keeps 46 with shift.
    EXPECT_EQ((Values{46, shift, -1, -1, JoystickButton, 0, 0, false}), valuesOf(binding(common, "comms")));
    EXPECT_FALSE(binding(common, "comms").changed);
}

TEST_F(KeyMapTest, AFileWithoutSectionsChangesNothing)
{
    writeKeyMap("tacticalKeyMap.xml", "<something/>");
    TacticalModeCommands tactical(input.devices());
    for (const BindingList* list : {&tactical.buffered, &tactical.unbuffered}) {
        for (const auto& b : *list)
            EXPECT_FALSE(b->changed) << b->name;
    }
}

TEST_F(KeyMapTest, AMalformedKeyMapEndsTheStartNamingTheFile)
{
    writeKeyMap("shipKeyMap.xml", "<buffered><command>");
    try {
        // Building the mapping loads the key maps, and the parse error must leave the constructor
        // rather than be swallowed with the defaults put in place.
        ControlMapping mapping(input.devices());
        FAIL() << "a malformed key map was accepted";
    } catch (const XmlParseError& error) {
        EXPECT_NE(std::string(error.what()).find("shipKeyMap.xml"), std::string::npos) << error.what();
    }
}

TEST_F(KeyMapTest, ResetDeletesTheFileAndRebuildsTheDefaults)
{
    writeKeyMap("tacticalKeyMap.xml", "<buffered><command><commandID attr1=\"attack_move\"/><keyID attr1=\"31\"/>"
                                      "<modifierID attr1=\"1\"/></command></buffered>");
    TacticalModeCommands tactical(input.devices());
    // With "attack_move" on key 31, Shift+A no longer finds command 50 and the lookup gives 4.
    EXPECT_EQ(4, tactical.findCommandByKeys(OIS::KC_A, shift)); // "attack" once "attack_move" moved away

    tactical.resetToDefaults();
    EXPECT_FALSE(exists("tacticalKeyMap.xml"));
    EXPECT_EQ(50, tactical.findCommandByKeys(OIS::KC_A, shift));
    // The count would grow if the reset appended the defaults to the old lists instead of
    // replacing them.
    EXPECT_EQ(53u, tactical.buffered.size());
    // The rebuilt bindings carry no changed flag, so this write must not bring the deleted file
    // back.
    tactical.writeKeyMap();
    EXPECT_FALSE(exists("tacticalKeyMap.xml"));
}

} // namespace
