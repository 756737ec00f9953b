/*
 * Plays clicks and device input into the control mapping screen and checks the resulting bindings,
 * button texts and messages. A click on a binding button starts a capture and reports it to the
 * owner; `updateCapture` then reads the fake keyboard and mouse, while joystick input is handed to
 * the mapping directly. An accepted key is stored in the binding and reported to the owner, which
 * cancels the capture. Buttons and bindings meet in the window's user data, so the tests find a
 * `CommandBinding` by its window path. The last test walks the window trees of the three command
 * sets and compares their row captions.
 */
#include "FakeInput.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "framework/GuiHelpers.h"
#include "frontend/ControlMapping.h"
#include "frontend/ControlMappingOwner.h"

#include <CEGUI/Window.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace BindingValue;

// Path prefixes of the two tabs under test; a test appends the group and the button, as in
// "General/btnTacticalKey".
const std::string common = "ControlMapping/Main/Tab/Common/Tab/";
const std::string ship = "ControlMapping/Main/Tab/Ship/Tab/";
const char* const conflictLine = "ControlMapPopUp/winPopup/txtConflict";

// Takes the place of the menu that owns the screen and logs its calls in order, so a test can
// compare the whole sequence and notice a call made twice.
class RecordingMappingOwner : public ControlMappingOwner
{
public:
    explicit RecordingMappingOwner(ControlMapping*& mapping) : mapping(mapping) {}
    void beginBindingCapture() override { calls.push_back("begin"); }
    void endBindingCapture() override
    {
        // Logged first, then passed on: the mapping leaves it to its owner to cancel the capture.
        calls.push_back("end");
        mapping->cancelCapture();
    }
    void closeControlMapping() override { calls.push_back("close"); }
    // Bound to the fixture's pointer variable, which is still null when this object is built and
    // is filled in the fixture's constructor body. A copied pointer would stay null.
    ControlMapping*& mapping;
    std::vector<std::string> calls;
};

// The control mapping on fake devices with the real screen on the GUI's null renderer.
class ControlMappingScreenTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    ControlMappingScreenTest()
    {
        // Built in the body, when the temporary base folder is already in force, so no saved key
        // map is found there and the default bindings apply.
        mapping = std::make_unique<ControlMapping>(input.devices());
        raw = mapping.get();
        mapping->setMenuState(&menu);
        mapping->setReturnTarget(0);
        // The GUI is started once for the whole suite, so the box is put into a known state before
        // each test. The override tests tick it themselves.
        setCheckboxSelected("ControlMapping/Options/chkOverrideOnConflict", false);
    }

    // Fires the clicked event straight at the window, so no pointer position is involved and the
    // handlers have run by the time this returns.
    static void click(const std::string& path)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
    }
    // Holds the keys for one frame of the owner's capture loop.
    void pressKeys(std::initializer_list<int> keys)
    {
        input.keyboard.press(keys);
        // The keys are down for exactly this one update. Without the release afterwards a later
        // capture would still see them, modifiers included.
        mapping->updateCapture();
        input.keyboard.releaseAll();
    }
    // Reads the binding that the screen has stored as the button's user data. The cast is
    // unchecked, so the path must name a binding button, and the reference must not be kept beyond
    // the mapping that owns the binding.
    CommandBinding& binding(const std::string& button)
    {
        return *static_cast<CommandBinding*>(getWindow(button)->getUserData());
    }

    TempFolder folder;
    // Declared before the mapping, so its files are read and written in the temporary folder for
    // as long as it lives.
    ScopedBaseFolder base{folder.path()};
    // The mapping receives pointers to these devices; being declared earlier, they are destroyed
    // after it.
    FakeDevices input;
    std::unique_ptr<ControlMapping> mapping;
    ControlMapping* raw = nullptr;
    RecordingMappingOwner menu{raw};
};

TEST_F(ControlMappingScreenTest, ButtonsShowTheBindingsAndAKeyIsCapturedWithItsModifier)
{
    // 57 is the key code of Space, and the fake keyboard names a key "Key" plus its code.
    EXPECT_EQ("Key57", getWindowText(common + "General/btnTacticalKey"));
    click(ship + "Movement/btnAutoThrustKey");
    EXPECT_EQ((std::vector<std::string>{"begin"}), menu.calls);
    EXPECT_EQ("Keyboard", getWindowText("ControlMapPopUp/winPopup/txtDeviceHere"));
    EXPECT_TRUE(mapping->shipCommands->capturing);

    pressKeys({OIS::KC_LSHIFT}); // a modifier alone keeps waiting
    EXPECT_TRUE(mapping->shipCommands->capturing);
    // With Shift and Ctrl both held the binding takes Shift: a binding stores one modifier, and J
    // is the key that completes it.
    pressKeys({OIS::KC_LSHIFT, OIS::KC_LCONTROL, OIS::KC_J});
    EXPECT_FALSE(mapping->shipCommands->capturing);
    EXPECT_EQ((std::vector<std::string>{"begin", "end"}), menu.calls);
    const CommandBinding& autoThrust = binding(ship + "Movement/btnAutoThrustKey");
    EXPECT_EQ(OIS::KC_J, autoThrust.keyID);
    EXPECT_EQ(shift, autoThrust.modifierID);
    EXPECT_TRUE(autoThrust.changed);
    // The expected text comes from the command set itself, so this line checks that the button was
    // refreshed, not how a modifier is spelt.
    EXPECT_EQ(mapping->shipCommands->getBindingKeyText(autoThrust), getWindowText(ship + "Movement/btnAutoThrustKey"));
}

TEST_F(ControlMappingScreenTest, ConflictsAreRefusedWithTheirMessage)
{
    struct Case
    {
        std::string button;
        int key;
        const char* message; // null: accepted
    };
    // Tactical sits on Space in the common set. The second case therefore presses the key the
    // button already has, and that counts as a conflict too. Refused cases change nothing, so
    // Space is still taken when the third case tries it from the ship set.
    const Case cases[] = {
        {common + "General/btnTacticalKey", OIS::KC_F,
         "[colour='FFFF0000']Conflict with ship commands... try another key..."},
        {common + "General/btnTacticalKey", OIS::KC_SPACE, "[colour='FFFF0000']Key conflict... try another key..."},
        {ship + "Movement/btnAutoThrustKey", OIS::KC_SPACE,
         "[colour='FFFF0000']Conflict with common commands... try another key..."},
        // A common command is checked against the tactical set as well; a ship command is not.
        {common + "General/btnTacticalKey", OIS::KC_H,
         "[colour='FFFF0000']Conflict with tactical commands... try another key..."},
        {ship + "Wingmen/btnFormUpKey", OIS::KC_H, nullptr},
    };
    for (const Case& c : cases) {
        const int before = binding(c.button).keyID;
        // A message from the case before would still be showing, and the accepted case expects the
        // line to be hidden.
        hideWindow(conflictLine);
        click(c.button);
        pressKeys({c.key});
        if (c.message) {
            EXPECT_EQ(c.message, getWindowText(conflictLine)) << c.button;
            EXPECT_EQ(before, binding(c.button).keyID);
            // A refusal asks for another key, so the capture is ended by hand before the next case
            // clicks its button.
            mapping->cancelCapture();
        } else {
            EXPECT_FALSE(getWindow(conflictLine)->isVisible());
            EXPECT_EQ(c.key, binding(c.button).keyID);
        }
    }
}

// The same key press that is refused without the box now goes through: auto thrust gets Space, and
// tactical, in another set, loses its key.
TEST_F(ControlMappingScreenTest, WithTheOverrideBoxTheConflictingBindingIsCleared)
{
    setCheckboxSelected("ControlMapping/Options/chkOverrideOnConflict", true);
    click(ship + "Movement/btnAutoThrustKey");
    pressKeys({OIS::KC_SPACE});
    const CommandBinding& tactical = binding(common + "General/btnTacticalKey");
    // Key 0 together with no modifier is the unbound state, which the button shows as an empty
    // text.
    EXPECT_EQ(0, tactical.keyID);
    EXPECT_EQ(noModifier, tactical.modifierID);
    EXPECT_EQ("", getWindowText(common + "General/btnTacticalKey"));
    EXPECT_EQ("Cleared: Device - keyboard Command - tactical", getWindowText("ControlMapping/txtGeneralInfo"));
    EXPECT_EQ(OIS::KC_SPACE, binding(ship + "Movement/btnAutoThrustKey").keyID);
}

TEST_F(ControlMappingScreenTest, WithTheOverrideBoxAClashInTheOwnSetClearsOnlyThatBinding)
{
    setCheckboxSelected("ControlMapping/Options/chkOverrideOnConflict", true);
    // Written straight into the binding, because the screen would not let the same key be bound
    // twice.
    CommandBinding& formUp = binding(ship + "Wingmen/btnFormUpKey");
    formUp.keyID = OIS::KC_SPACE; // now bound in the ship set and, as tactical, in the common set
    formUp.modifierID = noModifier;
    click(ship + "Movement/btnAutoThrustKey");
    pressKeys({OIS::KC_SPACE});
    EXPECT_EQ(0, formUp.keyID);
    // The clash inside the ship set is settled first and the common set is left alone, so Space
    // ends up on tactical and on auto thrust at once.
    EXPECT_EQ(OIS::KC_SPACE, binding(common + "General/btnTacticalKey").keyID);
    EXPECT_EQ(OIS::KC_SPACE, binding(ship + "Movement/btnAutoThrustKey").keyID);
}

TEST_F(ControlMappingScreenTest, JoystickAxesPovsAndMouseButtons)
{
    const std::string joy = common + "General/btnTacticalJoy";
    click(joy);
    // The arguments are axis, position and joystick. The two calls sit on either side of the
    // threshold: a deflection of 22935 is taken for noise and the capture goes on, while 22936 in
    // the other direction is bound as axis -2.
    mapping->onJoystickInputWhileMapping(2, 22935, 1);
    EXPECT_TRUE(mapping->commonCommands->capturing);
    mapping->onJoystickInputWhileMapping(2, -22936, 1);
    EXPECT_EQ("Axis: -2", getWindowText(joy));
    EXPECT_EQ(1, binding(joy).deviceID);
    EXPECT_FALSE(binding(joy).bPositive);

    click(joy);
    // The same binding now changes from an axis to a hat direction, so the input type has to be
    // rewritten along with the value.
    mapping->onInputWhileMapping(0, OIS::Pov::North, 0);
    EXPECT_EQ(JoystickPov, binding(joy).joystickInputType);
    EXPECT_EQ("POV: " + MappedCommandCommon::getPovDirectionName(OIS::Pov::North), getWindowText(joy));

    const std::string mouseButton = common + "General/btnTacticalMouse";
    click(mouseButton);
    // Pressed in the order 6, 4, which sets the bits 64 and 16. Button 4 wins because it has the
    // lower number, not because it came first.
    input.mouse.press(6);
    input.mouse.press(4); // two buttons at once: the lower one counts
    mapping->updateCapture();
    EXPECT_EQ(4, binding(mouseButton).mouseButton);
}

TEST_F(ControlMappingScreenTest, ACancelledCaptureTakesNoLaterInput)
{
    const std::string joy = common + "General/btnTacticalJoy";
    click(joy);
    mapping->cancelCapture(); // the owner's Escape
    // Full deflection, far beyond the 22936 that a running capture accepts, so -1 (unbound) can
    // remain only because the capture is over.
    mapping->onJoystickInputWhileMapping(0, 32767, 0);
    EXPECT_EQ(-1, binding(joy).joystickInput);
}

TEST_F(ControlMappingScreenTest, DefaultButtonRestoresEveryButtonAndHandlersStaySingle)
{
    click(common + "General/btnTacticalKey");
    pressKeys({OIS::KC_K});
    mapping->saveAll();
    // Makes sure the file was there, otherwise its absence after the reset would prove nothing.
    ASSERT_TRUE(fileExists("commonKeyMap.xml", "Config"));
    click("ControlMapping/btnDefault");
    EXPECT_EQ("Key57", getWindowText(common + "General/btnTacticalKey"));
    EXPECT_FALSE(fileExists("commonKeyMap.xml", "Config"));

    // Restoring the defaults refreshes the buttons. Had that subscribed the click handlers again,
    // one click would now log "begin" twice.
    menu.calls.clear();
    click(common + "General/btnTacticalKey");
    EXPECT_EQ((std::vector<std::string>{"begin"}), menu.calls);
    mapping->cancelCapture();
    click("ControlMapping/btnClose");
    EXPECT_EQ("close", menu.calls.back());
}

TEST_F(ControlMappingScreenTest, ARebindingSurvivesInTheKeyMap)
{
    click(ship + "Movement/btnAutoThrustKey");
    // H also belongs to the tactical set, but a ship command is not checked against that set, so
    // it is accepted.
    pressKeys({OIS::KC_H});
    mapping->saveAll();
    // The old mapping goes first, so the windows point at the bindings of the new one when
    // `binding` looks them up. The new mapping gets its keys from the saved files in its
    // constructor.
    mapping.reset();
    ControlMapping reread(input.devices());
    EXPECT_EQ(OIS::KC_H, binding(ship + "Movement/btnAutoThrustKey").keyID);
    EXPECT_EQ("Key35", getWindowText(ship + "Movement/btnAutoThrustKey"));
}

} // namespace

// Every row of a command set reads as its own command: two rows with one caption leave the player guessing which
// is which, and a caption made from a misspelt button name reads as a typo.
TEST_F(ControlMappingScreenTest, EachRowOfASetHasItsOwnCaption)
{
    for (const char* set : {"Common", "Ship", "Tactical"}) {
        CEGUI::Window* tabs = getWindow(std::string("ControlMapping/Main/Tab/") + set + "/Tab");
        std::map<std::string, std::string> rowOfCaption;
        // Walks the window tree with a stack instead of recursion; the order of visits does not
        // matter for finding duplicates.
        std::vector<CEGUI::Window*> pending{tabs};
        while (!pending.empty()) {
            CEGUI::Window* window = pending.back();
            pending.pop_back();
            for (std::size_t i = 0; i < window->getChildCount(); ++i)
                pending.push_back(window->getChildAtIdx(i));
            const std::string name = window->getName().c_str();
            // `rfind` with position 0 tests for a prefix: only windows named "lbl..." are row
            // captions.
            if (name.rfind("lbl", 0) != 0)
                continue;
            const std::string caption = window->getText().c_str();
            EXPECT_EQ(caption.find("Foreward"), std::string::npos) << set << " " << name;
            // On a repeated caption `emplace` inserts nothing and returns the earlier entry, so
            // the message can name both rows.
            const auto [first, fresh] = rowOfCaption.emplace(caption, name);
            EXPECT_TRUE(fresh) << set << ": \"" << caption << "\" on " << first->second << " and " << name;
        }
        // Guards against an empty pass: with no label found, the checks above would not have run
        // at all.
        EXPECT_FALSE(rowOfCaption.empty()) << set;
    }
}
