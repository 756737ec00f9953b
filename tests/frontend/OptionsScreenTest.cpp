/*
 * Drives the options screen through its real windows and checks what reaches the settings object,
 * the owner and the config files. Opening copies settings into the controls, and the buttons,
 * sliders and joystick events then act on them. Some controls take effect at once, others only
 * when Confirm reads them. The GUI system is shared by the whole suite, while each test has its
 * own settings object and base folder.
 */
#include "support/GuiTestSystem.h"
#include "support/TempFolder.h"

#include "framework/FileHelpers.h"
#include "framework/GuiHelpers.h"
#include "frontend/JoystickTab.h"
#include "frontend/Options.h"
#include "frontend/OptionsOwner.h"
#include "frontend/OptionsScreen.h"

#include <gtest/gtest.h>

namespace {

// Window paths are joined to these prefixes directly, so the trailing slash is part of each.
const std::string graphics = "Options/Main/Graphics/";
const std::string mouse = "Options/Main/TabCtrl/Ship/TabCtrl/Mouse/";
const std::string joystick = "Options/Main/TabCtrl/Ship/TabCtrl/Joystick/";

// Stands in for the menu that owns the screen and logs calls as text, so tests can check their
// order as well as their arguments. refreshMouseSpeed and applyFov are not logged, so their
// absence from the list tells nothing.
class RecordingScreenOwner : public OptionsOwner
{
public:
    explicit RecordingScreenOwner(Options& options) : options(options) {}
    void applyOptions() override { calls.push_back("applyOptions"); }
    void refreshMouseSpeed() override {}
    void applyFov() override {}
    void setGamma(float value) override { calls.push_back("setGamma " + std::to_string(value)); }
    // The buttons leave closing to the owner. Without clearOpen here, isOpen would stay true after
    // Confirm or Cancel.
    void closeOptions() override
    {
        calls.push_back("closeOptions");
        options.clearOpen();
    }
    Options& options;
    std::vector<std::string> calls;
};

// The settings object with its screen on the GUI's null renderer, in a fresh base folder.
class OptionsScreenTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The old base folder is saved before the new one is set, and the destructor body restores it
    // before the temporary folder is removed along with the members. Settings objects live inside
    // the test bodies, so they are created and destroyed while the temporary base is in force.
    OptionsScreenTest() : previousBase(baseFolder()) { setBaseFolder(folder.path()); }
    ~OptionsScreenTest() override { setBaseFolder(previousBase); }

    // Delivers the event straight to the window. Its handlers run before fireEvent returns, so a
    // test can check the outcome on the next line.
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    static void click(const std::string& path) { fire(path, CEGUI::PushButton::EventClicked); }
    // A check box clicked by the player: its state flips, then the click arrives.
    static void tick(const std::string& path)
    {
        setCheckboxSelected(path, !isCheckboxSelected(path));
        fire(path, CEGUI::Window::EventMouseClick);
    }
    bool hasFile(const char* name) const { return fileExists(name, "Config"); }

    TempFolder folder;
    std::string previousBase;
};

TEST_F(OptionsScreenTest, OpeningFillsTheControlsAndConfirmWritesWhatThePlayerChanged)
{
    // Held by pointer so it can be destroyed in mid-test, before a second settings object reads
    // the files.
    auto firstRun = std::make_unique<Options>();
    Options& options = *firstRun;
    RecordingScreenOwner menu(options);
    options.menuState = &menu;
    // These are set before opening, so the controls can show them only if open copies the settings
    // across.
    options.bShipRibbonTrails = false;
    options.musicVolume = 0.25f;
    options.textureAnisotropy = 8;
    options.open(0);
    ASSERT_TRUE(options.isOpen());
    EXPECT_FALSE(isCheckboxSelected(graphics + "chkShipRibbonTrails"));
    EXPECT_FLOAT_EQ(0.25f, getScrollbarPosition("Options/Main/Sound/sldrMusicVolume"));
    EXPECT_EQ("8", getWindowText(graphics + "comAnisotropy"));
    EXPECT_EQ("Bilinear", getWindowText(graphics + "comFiltering"));
    EXPECT_EQ("Mouse speed multiplier: 1.3", getWindowText(mouse + "txtMouseSpeed"));

    setCheckboxSelected(graphics + "chkShipRibbonTrails", true);
    setScrollbarPosition("Options/Main/Sound/sldrMusicVolume", 0.75f);
    setWindowText(graphics + "comFiltering", "Trilinear");
    setCheckboxSelected("Options/Main/TabCtrl/Ship/TabCtrl/General/chkTacModeClassic", true);
    click("Options/btnConfirm");
    EXPECT_FALSE(options.isOpen());
    // The order counts: the settings are applied before the screen closes.
    EXPECT_EQ((std::vector<std::string>{"applyOptions", "closeOptions"}), menu.calls);
    EXPECT_TRUE(options.bShipRibbonTrails);
    // The text "Trilinear" has become the number 2; the stored setting is not the text.
    EXPECT_EQ(2, options.textureFiltering);
    EXPECT_EQ(0, options.defaultTacticalMode);

    firstRun.reset();
    Options reread; // the files hold the confirmed values
    EXPECT_TRUE(reread.bShipRibbonTrails);
    EXPECT_FLOAT_EQ(0.75f, reread.musicVolume);
    EXPECT_EQ(2, reread.textureFiltering);
    // Anisotropy was not touched on the screen. Its 8 went from the setting into the control and
    // back, then through the file.
    EXPECT_EQ(8, reread.textureAnisotropy);
}

TEST_F(OptionsScreenTest, UnmatchedChoicesFallBackToNoFilteringAndAnisotropyOne)
{
    Options options;
    options.open(0);
    setWindowText(graphics + "comFiltering", "Sharpest");
    setWindowText(graphics + "comAnisotropy", "3");
    // Reads the tab directly, without Confirm, so only the conversion from text to setting is
    // tested. The "3" is not moved to a neighbouring choice such as 2 or 4: it gives 1.
    options.getScreen()->readGraphicsTab();
    EXPECT_EQ(0, options.textureFiltering);
    EXPECT_EQ(1, options.textureAnisotropy);
}

TEST_F(OptionsScreenTest, DefaultThenCancelKeepsTheDefaultsAndTheOpeningMouseSpeedWithoutWriting)
{
    Options options;
    RecordingScreenOwner menu(options);
    options.menuState = &menu;
    // Two values of 0.5 meet in this test. This one is the speed at opening, which Cancel must
    // bring back; the volume's 0.5 further down is the default that replaces 0.2.
    options.setMouseSpeedPercent(0.5f);
    options.masterVolume = 0.2f;
    options.open(0);
    setScrollbarPosition("Options/Main/TabCtrl/Ship/TabCtrl/Mouse/sldrZoomSpeed", 1.0f);
    click("Options/btnDefault");
    EXPECT_TRUE(options.isOpen());
    EXPECT_FLOAT_EQ(0.5f, getScrollbarPosition("Options/Main/Sound/sldrMasterVolume"));
    click("Options/btnCancel");
    EXPECT_FALSE(options.isOpen());
    // Cancel does not undo Default: the volume stays at 0.5 and does not return to the 0.2 it had
    // when the screen opened.
    EXPECT_FLOAT_EQ(0.5f, options.masterVolume);
    EXPECT_FLOAT_EQ(0.5f, options.mouseSpeedPercent);
    EXPECT_FALSE(hasFile("graphicsConfig.cfg1") || hasFile("soundConfig.cfg1") || hasFile("gameplayConfig.cfg1"));

    options.open(0);
    setScrollbarPosition(mouse + "sldrZoomSpeed", 1.0f); // acts at once, kept on Cancel
    click("Options/btnCancel");
    EXPECT_FLOAT_EQ(1100.0f, options.zoomSpeed);
}

TEST_F(OptionsScreenTest, LiveControlsActAtOnce)
{
    Options options;
    RecordingScreenOwner menu(options);
    options.menuState = &menu;
    options.open(0);

    setScrollbarPosition(graphics + "Gamma/sldrGamma", 0.5f);
    EXPECT_FLOAT_EQ(0.5f, options.gammaCorrection);
    // std::to_string prints six decimals, hence the long form of 0.5.
    EXPECT_EQ("setGamma 0.500000", menu.calls.back());

    // The look boxes act as one choice: ticking outline gives 1, and unticking it falls back to 0
    // with the "none" box ticked, so one look stays selected.
    tick(graphics + "chkShipModeOutline");
    EXPECT_EQ(1, options.shipModeVisualType);
    tick(graphics + "chkShipModeOutline"); // unticking the chosen look selects none
    EXPECT_EQ(0, options.shipModeVisualType);
    EXPECT_TRUE(isCheckboxSelected(graphics + "chkShipModeNone"));
    EXPECT_FALSE(isCheckboxSelected(graphics + "chkShipModeOutline"));

    setScrollbarPosition(mouse + "sldrMouseSpeed", 0.02f);
    tick(mouse + "chkMouseSlow");
    EXPECT_FLOAT_EQ(0.05f, options.mouseSpeedMultiplier);

    setScrollbarPosition("Options/Main/Misc/sldrGUIScale", 0.1f);
    // A scale of 0.1 is raised to 0.3, and the slider itself moves to the value in force, so
    // control and layout agree.
    EXPECT_FLOAT_EQ(0.3f, getScrollbarPosition("Options/Main/Misc/sldrGUIScale"));
    EXPECT_FLOAT_EQ(0.3f, findLayoutRoot("Options")->getSize().d_width.d_scale);
    // The GUI outlives this test, so the scale is not left at 0.3.
    setScrollbarPosition("Options/Main/Misc/sldrGUIScale", 1.0f);
}

TEST_F(OptionsScreenTest, ResolutionChoicesNeverOfferSixteenBitModes)
{
    // Without an engine the render system's options are absent: the texture choices stand alone.
    Options options;
    // The screen is not opened here: the lists are already filled once the settings object is
    // constructed. The cast is unchecked and relies on the layout having a Combobox at this path.
    auto* resolution = static_cast<CEGUI::Combobox*>(getWindow(graphics + "comResolution"));
    for (std::size_t i = 0; i < resolution->getItemCount(); ++i)
        EXPECT_EQ(std::string::npos,
                  std::string(resolution->getListboxItemFromIndex(i)->getText().c_str()).find("16-bit"));
    EXPECT_EQ(4u, static_cast<CEGUI::Combobox*>(getWindow(graphics + "comFiltering"))->getItemCount());
    EXPECT_EQ(5u, static_cast<CEGUI::Combobox*>(getWindow(graphics + "comAnisotropy"))->getItemCount());
}

TEST_F(OptionsScreenTest, AxisSliderAndButtonCapturesWaitForTheirInput)
{
    Options options;
    options.open(0);
    click(joystick + "btnJoystickSpeed");
    EXPECT_TRUE(getWindow(joystick + "MapSlider")->isVisible());
    // Starting an axis capture ends the waiting slider capture, so a single movement cannot bind
    // both.
    click(joystick + "btnJoystickYaw");
    EXPECT_FALSE(getWindow(joystick + "MapSlider")->isVisible());
    EXPECT_FALSE(options.sliderBindingActive);
    EXPECT_TRUE(getWindow(joystick + "MapAxis")->isVisible());
    EXPECT_EQ("Ready to map axis: 1", getWindowText(joystick + "MapAxis/txtMapAxis"));

    options.onJoystickSliderMoved(0, 30000, 4); // no slider capture waits
    EXPECT_EQ(0, options.speedSliderDeviceID);
    // The arguments are axis, position and device. A negative deflection binds as well as a
    // positive one, giving axis 3 on device 7.
    options.onJoystickAxisMoved(3, -30000, 7);
    EXPECT_EQ(3, options.yawAxis);
    EXPECT_EQ(7, options.yawAxisDeviceID);
    EXPECT_EQ("3", getWindowText(joystick + "txtYawAxis"));
    EXPECT_FALSE(options.axisBindingActive);
    options.onJoystickAxisMoved(5, 30000, 7); // the capture is over
    EXPECT_EQ(3, options.yawAxis);

    // The same button is captured twice, and the list must still hold it once.
    for (int i = 0; i < 2; ++i) {
        click(joystick + "btnJoystickAddToIgnoreList");
        options.onJoystickButton(7, 2);
    }
    EXPECT_EQ(1u, options.ignoredButtons.size());
    EXPECT_EQ("Button Ignore List\n[colour='FFFF0000']1 - buttons ignored",
              getWindowText(joystick + "btnJoystickAddToIgnoreList"));

    // Closing the screen leaves the capture pending. Movement is dropped while closed, so roll
    // stays on axis 2, and the same movement after reopening binds axis 1.
    click(joystick + "btnJoystickRoll");
    options.clearOpen(); // a closed screen captures nothing
    options.onJoystickAxisMoved(1, 32767, 7);
    EXPECT_EQ(2, options.rollAxis);
    options.open(0); // opening again hides the prompt but the capture still waits
    EXPECT_FALSE(getWindow(joystick + "MapAxis")->isVisible());
    options.onJoystickAxisMoved(1, 32767, 7);
    EXPECT_EQ(1, options.rollAxis);
}

TEST_F(OptionsScreenTest, MultiControllerBoxShowsDeviceTextsAtOnceAndChangesTheSettingOnConfirm)
{
    Options options;
    RecordingScreenOwner menu(options);
    options.menuState = &menu;
    options.pitchAxisDeviceID = 3;
    options.open(0);
    EXPECT_EQ("0", getWindowText(joystick + "txtPitchAxis"));
    EXPECT_TRUE(getWindow(joystick + "comDefaultDevice")->isVisible());
    // No click is fired: the change of state alone refreshes the texts. The setting stays false
    // because it waits for Confirm, and Cancel follows here.
    setCheckboxSelected(joystick + "chkMultiController", true);
    EXPECT_EQ("0 DeviceID: 3", getWindowText(joystick + "txtPitchAxis"));
    EXPECT_FALSE(getWindow(joystick + "comDefaultDevice")->isVisible());
    EXPECT_FALSE(options.bEnableMultiController);
    click("Options/btnCancel");
    EXPECT_FALSE(options.bEnableMultiController);
}

TEST_F(OptionsScreenTest, JoystickNamesDeadZoneAndIgnoredButtons)
{
    Options options;
    options.setJoystickNames({"Pad A", "Pad B"});
    // The names fill the list before the screen is opened.
    EXPECT_EQ(2u, static_cast<CEGUI::Combobox*>(getWindow(joystick + "comDefaultDevice"))->getItemCount());
    options.open(0);
    EXPECT_EQ("Auto detect", getWindowText(joystick + "comDefaultDevice"));

    // Fractions of a percent round up: 0.101 is 10.1% and shows as 11%. The 0.1 case guards the
    // exact step, since 0.1f is slightly above 0.1 and rounding up in double precision would give
    // 11%.
    const std::pair<float, const char*> deadZones[] = {{0.1f, "Deadzone: 10%"}, {0.101f, "Deadzone: 11%"}};
    for (const auto& [position, text] : deadZones) {
        setScrollbarPosition(joystick + "DeadZoneHolder/sldrDeadzone", position);
        EXPECT_EQ(text, getWindowText(joystick + "txtDeadzone"));
    }

    // Ignored buttons are kept per device. Filtering 3, 4, 5, 6 for device 1 drops 4 and 6, but 5
    // stays because it is ignored only on device 2.
    options.addIgnoredButton(1, 4);
    options.addIgnoredButton(1, 6);
    options.addIgnoredButton(2, 5);
    std::vector<int> buttons = {3, 4, 5, 6};
    options.filterIgnoredButtons(1, buttons);
    EXPECT_EQ((std::vector<int>{3, 5}), buttons);
    EXPECT_TRUE(getWindow("ControlMapPopUp/winPopup/txtIgnoreList")->isVisible());
    // Hidden by hand so the next check can tell whether filtering an empty list shows the notice
    // again. It must not, as nothing was dropped.
    hideWindow("ControlMapPopUp/winPopup/txtIgnoreList");
    std::vector<int> none;
    options.filterIgnoredButtons(1, none);
    EXPECT_FALSE(getWindow("ControlMapPopUp/winPopup/txtIgnoreList")->isVisible());
}

} // namespace
