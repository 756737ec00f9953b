/*
 * Checks how the common, ship and tactical command sets turn input into commands, and commands
 * into text for display. Press lookups search the buffered bindings and return a command id, with
 * commandCount standing for "no command". Held-input queries read the current state of the fake
 * keyboard, mouse and joysticks and return matching bindings from the unbuffered list. Several
 * tests change default bindings in place, picking them by list position; the fixture builds new
 * sets for each test, so such changes do not carry over.
 */
#include "FakeInput.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "frontend/ControlMapping.h"

#include <gtest/gtest.h>

namespace {

using namespace BindingValue;

// All three sets on fake devices, with no key map on disk.
class CommandSetsTest : public ::testing::Test
{
protected:
    CommandSetsTest() : mapping(std::make_unique<ControlMapping>(input.devices())) {}

    // The test tables refer to sets by these numbers. A number other than 0 or 1 gives the
    // tactical set, so a mistyped one is not reported by itself.
    MappedCommandCommon& set(int kind)
    {
        switch (kind) {
        case 0:
            return *mapping->commonCommands;
        case 1:
            return *mapping->shipCommands;
        default:
            return *mapping->tacticalCommands;
        }
    }
    // Turns the "no command" id into the word "none", so that tables can compare names and
    // failures show which command was found.
    std::string pressed(int kind, int key, int modifier)
    {
        const int id = set(kind).findCommandByKeys(key, modifier);
        return id == set(kind).commandCount ? "none" : set(kind).commandName(id);
    }
    // Keeps the order of the bindings, so comparing with a list of names also checks the order in
    // which they were collected.
    std::vector<std::string> heldNames(const std::vector<CommandBinding*>& held)
    {
        std::vector<std::string> names;
        for (const CommandBinding* binding : held)
            names.push_back(binding->name);
        return names;
    }

    // The order of these members matters. base needs the path of folder, and mapping is built on
    // the devices of input and reads its base folder, so it comes last and is destroyed first.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    FakeDevices input;
    std::unique_ptr<ControlMapping> mapping;
};

TEST_F(CommandSetsTest, SetsAnswerTheirCountForNoCommand)
{
    // Valid ids run from 0 to the count minus one, so the count itself can mean that nothing
    // matched. Adding a command shifts this value, and code comparing with a fixed number would
    // break.
    EXPECT_EQ(25, mapping->commonCommands->commandCount);
    EXPECT_EQ(61, mapping->shipCommands->commandCount);
    EXPECT_EQ(59, mapping->tacticalCommands->commandCount);
    for (int kind : {0, 1, 2}) {
        EXPECT_EQ(set(kind).commandCount, set(kind).findCommandByKeys(OIS::KC_ESCAPE, noModifier));
        EXPECT_EQ(set(kind).commandCount, set(kind).getCommandId(5));
        EXPECT_EQ(set(kind).commandCount, set(kind).findCommand(9, 0, JoystickButton, 0, 0, false));
        EXPECT_EQ(set(kind).commandCount, set(kind).commandIdFromName("no_such_command"));
    }
}

TEST_F(CommandSetsTest, KeyPressesFindTheFirstBindingWithTheExactModifier)
{
    struct Case
    {
        int set, key, modifier;
        const char* command;
    };
    // A key without a binding for exactly that modifier gives "none", even if it has one with
    // another modifier: in the common set A answers with Alt but not with Shift or Ctrl. The sets
    // are independent, so Shift+A means something different in each of the ship and tactical sets.
    const Case cases[] = {
        {0, OIS::KC_RETURN, noModifier, "ship_switch_gui"},
        {0, OIS::KC_RETURN, shift, "overworld"},
        {0, OIS::KC_SPACE, noModifier, "tactical"},
        {0, OIS::KC_SPACE, shift, "tactical_mode_toggle"},
        {0, OIS::KC_1, shift, "ability_0"},
        {0, OIS::KC_0, shift, "ability_9"},
        {0, OIS::KC_1, noModifier, "none"},
        {0, OIS::KC_A, alt, "auto_pilot"},
        {0, OIS::KC_A, shift, "none"},
        {0, OIS::KC_A, ctrl, "none"},
        {1, OIS::KC_A, shift, "turret_track"},
        {1, OIS::KC_A, ctrl, "attack_my_target"},
        {1, OIS::KC_A, noModifier, "none"}, // thrust_left is held, not pressed
        {1, OIS::KC_F5, noModifier, "command"},
        {1, OIS::KC_F5, shift, "toggle_command_mode_primary_fire"},
        {1, OIS::KC_M, noModifier, "enable_mouse_look_to_turn"},
        {1, OIS::KC_M, shift, "target_missile"},
        {1, OIS::KC_R, ctrl, "comms_insult"},
        {1, OIS::KC_T, ctrl, "comms_insult_target"},
        {2, OIS::KC_A, shift, "attack_move"}, // earlier row than "attack" on the same keys
        {2, OIS::KC_T, noModifier, "wait"},
        {2, OIS::KC_T, shift, "cancel_wait"},
        {2, OIS::KC_H, noModifier, "hold"},
        {2, OIS::KC_H, shift, "toggle_hud"},
        {2, OIS::KC_3, noModifier, "select_grp3"},
        {2, OIS::KC_3, ctrl, "designate_grp3"},
        {2, OIS::KC_3, alt, "select_nav3"},
        {2, OIS::KC_3, shift, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.command, pressed(c.set, c.key, c.modifier)) << "set " << c.set << " key " << c.key;
    }
}

TEST_F(CommandSetsTest, ShipCommandsSixtyAndFiftyNineHaveDistinctNames)
{
    ShipModeCommands& ship = *mapping->shipCommands;
    EXPECT_EQ(59, ship.commandIdFromName("comms_insult"));
    // Going from id 60 to its name and back only works if no earlier command has the same name, as
    // the lookup by name could not tell the two apart.
    EXPECT_EQ(60, ship.commandIdFromName(ship.commandName(60)));
    EXPECT_NE(ship.commandName(59), ship.commandName(60));
    EXPECT_EQ("N/A", ship.commandName(-1));
}

TEST_F(CommandSetsTest, MouseButtonsAnswerPressesAndHeldButtons)
{
    // The right button has two roles in the ship set: a press gives mouse_orbit, while holding it
    // gives fire_primary, as checked below. The two come from different lists and do not exclude
    // each other.
    EXPECT_EQ("mouse_orbit", set(1).commandName(set(1).getCommandId(OIS::MB_Right)));
    EXPECT_EQ("target_select", set(1).commandName(set(1).getCommandId(OIS::MB_Left)));
    EXPECT_EQ("mouse_select", set(2).commandName(set(2).getCommandId(OIS::MB_Left)));
    // 25 is the count of the common set, so the left button has no command there.
    EXPECT_EQ(25, set(0).getCommandId(OIS::MB_Left));

    input.mouse.press(OIS::MB_Right);
    input.mouse.press(OIS::MB_Middle);
    EXPECT_EQ(std::vector<std::string>{"fire_primary"}, heldNames(set(1).collectHeldMouseCommands()));
    EXPECT_TRUE(set(2).collectHeldMouseCommands().empty()); // tactical mouse commands are presses only
}

TEST_F(CommandSetsTest, HeldKeysCompareTheModifierExactly)
{
    input.keyboard.press({OIS::KC_Q});
    EXPECT_EQ(std::vector<std::string>{"thrust_up"}, heldNames(set(1).getHeldCommands()));

    // Q is still down, so adding Shift swaps the result: thrust_up wants no modifier and drops out
    // as camera_up comes in.
    input.keyboard.press({OIS::KC_LSHIFT});
    EXPECT_EQ(std::vector<std::string>{"camera_up"}, heldNames(set(1).getHeldCommands()));

    // With Shift and Ctrl both down only Shift is reported.
    input.keyboard.releaseAll();
    input.keyboard.press({OIS::KC_LSHIFT, OIS::KC_LCONTROL, OIS::KC_W});
    EXPECT_EQ(shift, set(1).getPressedModifier());
    EXPECT_EQ(std::vector<std::string>{"camera_right"}, heldNames(set(1).getHeldCommands()));
    EXPECT_TRUE(set(2).getHeldCommands().empty()); // tactical camera keys need no modifier

    input.keyboard.releaseAll();
    input.keyboard.press({OIS::KC_W, OIS::KC_S, OIS::KC_Q, OIS::KC_E, OIS::KC_D, OIS::KC_A});
    // The result follows the order of the binding list, not the order in which the keys went down;
    // otherwise "foreward" for W would come first. The names must be spelled as the command set
    // spells them.
    EXPECT_EQ((std::vector<std::string>{"up", "foreward", "down", "left", "backward", "right"}),
              heldNames(set(2).getHeldCommands()));
}

TEST_F(CommandSetsTest, KeyScansPutModifierKeysLastAndIgnoreUnlistedKeys)
{
    // The scan goes through its own list of keys, so the order of pressing does not matter: Shift
    // went down first, yet F is found first. Space comes after Shift in that list.
    input.keyboard.press({OIS::KC_LSHIFT, OIS::KC_F, OIS::KC_SPACE});
    EXPECT_EQ(OIS::KC_F, set(0).getFirstPressedKey());
    EXPECT_EQ((std::vector<int>{OIS::KC_F, OIS::KC_LSHIFT, OIS::KC_SPACE}), set(0).getPressedKeys());

    input.keyboard.releaseAll();
    // None of these keys is in the scan list, so no key is reported and 0 stands for none. Left
    // Alt still counts as a modifier, because that is read separately.
    input.keyboard.press({OIS::KC_ESCAPE, OIS::KC_GRAVE, OIS::KC_LMENU, OIS::KC_LWIN, OIS::KC_OEM_102});
    EXPECT_EQ(0, set(0).getFirstPressedKey());
    EXPECT_TRUE(set(0).getPressedKeys().empty());
    EXPECT_EQ(alt, set(0).getPressedModifier());
}

TEST_F(CommandSetsTest, JoystickEventsApplyDeadZoneDirectionIndexAndDevice)
{
    MappedCommandCommon& ship = set(1);
    // The arguments are the button, axis or direction, the axis position, the kind of input, the
    // device, the hat index and whether the device is compared. Button 2 is a default for
    // target_select, next to the left mouse button.
    EXPECT_EQ("target_select", ship.commandName(ship.findCommand(2, 0, JoystickButton, 0, 0, false)));

    // Two press bindings share axis 1, one for each direction. The second leaves bPositive at its
    // default, which selects the negative half.
    CommandBinding& axis = *ship.buffered[2]; // auto_thrust
    axis.joystickInputType = JoystickAxis;
    axis.joystickInput = 1;
    axis.bPositive = true;
    CommandBinding& negative = *ship.buffered[3]; // cruise_speed
    negative.joystickInputType = JoystickAxis;
    negative.joystickInput = 1;
    negative.deviceID = 1;
    struct Case
    {
        int position;
        bool checkDevice;
        int deviceID;
        const char* command;
    };
    // An axis counts as pushed from 3276 on in either direction; 3275 is still inside the dead
    // zone. The sign then chooses between the two bindings. In the last two rows the device is
    // compared as well, so full deflection on device 0 finds nothing, while device 1 matches.
    const Case cases[] = {
        {0, false, 0, "none"},
        {3275, false, 0, "none"},
        {3276, false, 0, "auto_thrust"},
        {-3275, false, 0, "none"},
        {-3276, false, 0, "cruise_speed"},
        {-32767, true, 0, "none"}, // the negative binding belongs to device 1
        {-32767, true, 1, "cruise_speed"},
    };
    for (const Case& c : cases) {
        const int id = ship.findCommand(1, c.position, JoystickAxis, c.deviceID, 0, c.checkDevice);
        EXPECT_EQ(c.command, id == ship.commandCount ? "none" : ship.commandName(id)) << c.position;
    }

    CommandBinding& pov = *ship.buffered[4]; // zero_speed on the second hat, north-east
    pov.joystickInputType = JoystickPov;
    pov.joystickInput = OIS::Pov::NorthEast;
    pov.index = 1;
    // 7 is the command id of zero_speed, which differs from its position 4 in the list. The same
    // direction on hat 0 finds nothing, since the binding asks for hat 1.
    EXPECT_EQ(7, ship.findCommand(OIS::Pov::NorthEast, 0, JoystickPov, 0, 1, true));
    EXPECT_EQ(ship.commandCount, ship.findCommand(OIS::Pov::NorthEast, 0, JoystickPov, 0, 0, true));

    // A button binding with a hat index is never found by a press (presses pass index 0).
    CommandBinding& indexed = *ship.buffered[5]; // next_hop
    indexed.joystickInput = 3;
    indexed.index = 2;
    EXPECT_EQ(ship.commandCount, ship.findCommand(3, 0, JoystickButton, 0, 0, false));

    // The device is compared only with the multi-controller flag.
    EXPECT_EQ(0, ship.findCommand(2, 0, JoystickButton, 5, 0, false));
    EXPECT_EQ(ship.commandCount, ship.findCommand(2, 0, JoystickButton, 5, 0, true));
}

TEST_F(CommandSetsTest, HeldJoystickInputsAreCollectedButtonsAxesThenHats)
{
    MappedCommandCommon& ship = set(1);
    CommandBinding& axis = *ship.unbuffered[0]; // increase_speed on axis 2, positive half
    axis.joystickInputType = JoystickAxis;
    axis.joystickInput = 2;
    axis.bPositive = true;
    CommandBinding& hat = *ship.unbuffered[1]; // decrease_speed on hat 0 south
    hat.joystickInputType = JoystickPov;
    hat.joystickInput = OIS::Pov::South;
    CommandBinding& indexedButton = *ship.unbuffered[2]; // afterburner on button 3 with an index
    indexedButton.joystickInput = 3;
    indexedButton.index = 2;

    // For held input the dead zone ends one step later than for presses: 3276 is still ignored
    // here, and 3277 below is the first position that counts.
    input.joystick1.setAxis(2, 3276);
    input.joystick1.setButton(0, true);
    input.joystick1.setButton(3, true);
    // The afterburner binding has index 2 and is still found, so the index plays no part for held
    // buttons, unlike for presses.
    EXPECT_EQ((std::vector<std::string>{"fire_primary", "afterburner"}), heldNames(ship.collectHeldCommands(false)));

    input.joystick1.setAxis(2, 3277);
    // The hat is on joystick 0 while the buttons and the axis are on joystick 1. Without the
    // device flag both joysticks are read, so the two results are joined in one list.
    input.joystick0.setPov(0, OIS::Pov::South);
    EXPECT_EQ((std::vector<std::string>{"fire_primary", "afterburner", "increase_speed", "decrease_speed"}),
              heldNames(ship.collectHeldCommands(false)));
    // Default bindings are made on device 0: with the device flag only joystick 0 answers them.
    EXPECT_EQ(std::vector<std::string>{"decrease_speed"}, heldNames(ship.collectHeldCommands(true)));

    // ship and the binding references above point into mapping, so nothing after this line may use
    // them.
    mapping.reset();
    // Without joysticks in the device list the held query returns an empty list instead of reading
    // a missing device.
    ShipModeCommands withoutJoysticks(input.devices(false));
    EXPECT_TRUE(withoutJoysticks.collectHeldCommands(false).empty());
}

TEST_F(CommandSetsTest, TextsNameKeysModifiersButtonsAndDirections)
{
    // The number is the key code, so Key30 is the A key that the press table lists with Shift for
    // this command.
    EXPECT_EQ("shift + Key30", set(1).getCommandKeyText("turret_track"));
    EXPECT_EQ("Key46", set(1).getCommandKeyText("roll_right")); // held list is searched too
    EXPECT_EQ(" ", set(1).getCommandKeyText("pitch_up"));       // no key, no modifier
    EXPECT_EQ("", set(1).getCommandKeyText("no_such_command"));
    EXPECT_EQ("ctrl + Key11", mapping->getCommandKeyText("tactical_command", "designate_grp0"));
    EXPECT_EQ("alt + Key30", mapping->getCommandKeyText("command_common", "auto_pilot"));
    // An unknown set name gives empty text, although auto_pilot itself exists in the common set.
    EXPECT_EQ("", mapping->getCommandKeyText("no_type_command", "auto_pilot"));

    // Texts name the button a command answers when it has no key, and key 0 is no key.
    EXPECT_EQ("Right mouse button", set(1).getCommandKeyText("fire_primary"));
    // target_select also answers joystick button 2, so a mouse button comes before a joystick
    // button in the text.
    EXPECT_EQ("Left mouse button", set(1).getCommandKeyText("target_select"));
    EXPECT_EQ(" ", set(1).getCommandKeyText("target_targets_target"));
    // With the key cleared and a joystick button set, the text falls through to the joystick. Only
    // buttons have such a text: once the type is changed to an axis, the result is the single
    // space used for a command with nothing to show.
    CommandBinding& secondary = *set(1).unbuffered[16]; // fire_secondary, moved to a joystick button
    secondary.keyID = BindingValue::noKey;
    secondary.joystickInput = 4;
    EXPECT_EQ("joystick button 4", set(1).getCommandKeyText("fire_secondary"));
    secondary.joystickInputType = JoystickAxis;
    EXPECT_EQ(" ", set(1).getCommandKeyText("fire_secondary"));

    EXPECT_EQ("none", MappedCommandCommon::getModifierName(9990));
    EXPECT_EQ("Middle", MappedCommandCommon::getMouseButtonName(2));
    EXPECT_EQ("Unassigned", MappedCommandCommon::getMouseButtonName(-1));
    EXPECT_EQ("5", MappedCommandCommon::getMouseButtonName(5));
    EXPECT_EQ("Unassigned", MappedCommandCommon::getJoystickInputText(-1));
    // Directions are bit values that combine: South is 16 and West is 4096, so 4112 is SouthWest.
    // 2 matches no direction and gives "N/A", while 0 means the hat is centred.
    EXPECT_EQ("SouthWest", MappedCommandCommon::getPovDirectionName(4112));
    EXPECT_EQ("Center", MappedCommandCommon::getPovDirectionName(0));
    EXPECT_EQ("N/A", MappedCommandCommon::getPovDirectionName(2));
}

TEST_F(CommandSetsTest, DefaultsMatchTheirListsAndCommandCoverage)
{
    // The common set has 24 bindings for 25 commands, so at least one command is unbound, and the
    // coverage check below leaves this set out. For the others the list sizes add up to the
    // command count: 40 + 21 = 61 and 53 + 6 = 59. As each command must also be covered, each has
    // exactly one default binding.
    EXPECT_EQ(24u, set(0).buffered.size());
    EXPECT_TRUE(set(0).unbuffered.empty());
    EXPECT_EQ(40u, set(1).buffered.size());
    EXPECT_EQ(21u, set(1).unbuffered.size());
    EXPECT_EQ(53u, set(2).buffered.size());
    EXPECT_EQ(6u, set(2).unbuffered.size());
    // Every ship and tactical command has a binding, and each binding carries its command's name.
    for (int kind : {1, 2}) {
        std::vector<bool> bound(set(kind).commandCount, false);
        for (const BindingList* list : {&set(kind).buffered, &set(kind).unbuffered}) {
            for (const auto& binding : *list) {
                // at() throws for an id outside the set, such as the "no command" value, so a bad
                // default fails the test instead of writing past the vector.
                bound.at(binding->commandID) = true;
                EXPECT_EQ(set(kind).commandName(binding->commandID), binding->name);
                // A default binding must not start out marked as changed.
                EXPECT_FALSE(binding->changed);
            }
        }
        EXPECT_EQ(std::vector<bool>(set(kind).commandCount, true), bound) << "set " << kind;
    }
}

} // namespace
