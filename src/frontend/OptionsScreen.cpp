/*
 * Connects the widgets of the options layout to the settings object. Opening fills each tab from
 * the settings, and Confirm reads the tabs back, writes three files, has the states apply the
 * result and closes. Some controls act at once: speeds, gamma, the slow-mouse box, the field of
 * view and the visual-type boxes change the settings while the screen is open, so the tab readers
 * need not fetch all of them. Tables of widget paths and member pointers drive both directions.
 * Widgets get their first values before the event handlers are subscribed.
 */
#include "frontend/OptionsScreen.h"

#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "frontend/InterfaceCue.h"
#include "frontend/Options.h"
#include "frontend/OptionsOwner.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

// Path prefixes for the tables below. The later ones are built from ship, and the tables from all
// of them, so these definitions must stay in this order and above the tables: objects in one
// source file are initialised from top to bottom.
const std::string graphics = "Options/Main/Graphics/";
const std::string sound = "Options/Main/Sound/";
const std::string ship = "Options/Main/TabCtrl/Ship/";
const std::string generalTab = ship + "TabCtrl/General/";
const std::string mouse = ship + "TabCtrl/Mouse/";
const std::string joystickTab = ship + "TabCtrl/Joystick/";
const std::string misc = "Options/Main/Misc/";

// The index is the stored textureFiltering value, so the order may not change.
const char* const filterNames[] = {"No Filtering", "Bilinear", "Trilinear", "Anisotropic"};
// The choices offered. Confirm matches the combobox text against these numbers.
const int anisotropies[] = {1, 2, 4, 8, 16};
// The same angle that OptionSettings starts with; keep the two equal.
const float defaultFov = 120.0f;
// One step of a degree each 0.05 s makes about twenty degrees a second while a button is held and
// repeating.
const float fovRepeatSeconds = 0.05f;

// Pairs a checkbox with the bool it shows. The same row serves for filling the box and for reading
// it back, so the two cannot drift apart.
struct Check
{
    std::string path;
    bool OptionSettings::*field;
};

// The full-screen and vertical-sync boxes are not listed: they belong to the render system's
// configuration, not to OptionSettings.
const Check effectChecks[] = {
    {graphics + "chkProjectileExpireExplosions", &OptionSettings::bProjectileExpireExplosionEnabled},
    {graphics + "chkShipRibbonTrails", &OptionSettings::bShipRibbonTrails},
    {graphics + "chkShipModeGeneralGlow", &OptionSettings::bShipModeGeneralGlow},
    {graphics + "chkShipModeCameraShake", &OptionSettings::bShipModeCamShake},
    {graphics + "chkShipModeSpeedEffect", &OptionSettings::bShipModeSpeedEffect},
    {graphics + "chkShipModeSSAO", &OptionSettings::bShipModeSSAO},
    {graphics + "chkCommandShipHit", &OptionSettings::bShipActiveUpgradeHandlerHit},
    {graphics + "chkTacGlow", &OptionSettings::bTacGlow},
    {graphics + "chkTacEdgeBlurr", &OptionSettings::bTacEdgeBlurr},
    {graphics + "chkColorBlindAssistHud", &OptionSettings::bColorBlindAssist},
};

// The Ship tab's boxes in the order they are read on Confirm (the tactical default is apart).
const Check shipChecks[] = {
    {generalTab + "chkCrewControlEnter", &OptionSettings::bCrewControlOffOnEnter},
    {generalTab + "chkTurretCrewControlEnter", &OptionSettings::bTurretCrewControlOnOnEnter},
    {generalTab + "chkTurretCrewControlLeave", &OptionSettings::bTurretCrewControlOffOnLeave},
    {generalTab + "chkTurretManualControlEnter", &OptionSettings::bTurretManualControlOnEnter},
    {generalTab + "chk2DGrid", &OptionSettings::b2dGrid},
    {generalTab + "chkMomBrackets", &OptionSettings::bMomBrackets},
    {mouse + "chkFlipVert", &OptionSettings::bFlipMouseVert},
    {mouse + "chkFlipRot", &OptionSettings::bFlipMouseRot},
    {mouse + "chkFlipVertRot", &OptionSettings::bFlipMouseVertRot},
    {mouse + "chkMouseLookToManeuver", &OptionSettings::bMouseLookToManeuver},
    {joystickTab + "chkDisableDevice", &OptionSettings::bDisableJoystick},
    {joystickTab + "chkMultiController", &OptionSettings::bEnableMultiController},
    {joystickTab + "chkFlipVert", &OptionSettings::bFlipJoystickVertical},
    {joystickTab + "chkFlipRoll", &OptionSettings::bFlipJoystickRoll},
    {joystickTab + "chkDisableSpeedSlider", &OptionSettings::bDisableSpeedSlider},
    {generalTab + "chkAutoPauseOnShipSwitch", &OptionSettings::bAutoPauseOnShipSwitch},
    {generalTab + "chkOverrideCrewControl", &OptionSettings::bCrewControlOverride},
    {generalTab + "chkSpaceDust", &OptionSettings::bDustSystem},
};

// One sound channel: its on/off box, its slider with the bar beside it, and the two members behind
// them.
struct Volume
{
    std::string check;
    bool OptionSettings::*on;
    std::string slider;
    std::string progress;
    float OptionSettings::*volume;
};

const Volume volumes[] = {
    {sound + "chkMasterSoundOn", &OptionSettings::bMasterSoundOn, sound + "sldrMasterVolume",
     sound + "MasterVolumeHolder/progress", &OptionSettings::masterVolume},
    {sound + "chkSFXOn", &OptionSettings::bSoundFXOn, sound + "sldrSFXVolume", sound + "SoundEffectsHolder/progress",
     &OptionSettings::soundFXVolume},
    {sound + "chkMusicOn", &OptionSettings::bMusicOn, sound + "sldrMusicVolume", sound + "MusicHolder/progress",
     &OptionSettings::musicVolume},
    {sound + "chkUISoundOn", &OptionSettings::bUISoundOn, sound + "sldrUISoundVolume", sound + "UIHolder/progress",
     &OptionSettings::uiVolume},
    {sound + "chkVoiceOn", &OptionSettings::bVoiceOn, sound + "sldrVoiceVolume", sound + "VoiceHolder/progress",
     &OptionSettings::voiceVolume},
};

// The camera speed sliders with their bars and setters.
struct Speed
{
    std::string slider;
    std::string progress;
    float OptionSettings::*percent;
    // Reading a slider back goes through this setter, since writing percent alone would leave the
    // derived speed unchanged.
    void (Options::*setter)(float);
};

// The mouse speed must stay first: readMouseSpeedSlider uses speeds[0], and subscribeSliders
// treats that row apart from the rest. The map-move bar has its path under the Ship tab, unlike
// the other three.
const Speed speeds[] = {
    {mouse + "sldrMouseSpeed", mouse + "MouseSpeedHolder/progress", &OptionSettings::mouseSpeedPercent,
     &Options::setMouseSpeedPercent},
    {mouse + "sldrZoomSpeed", mouse + "ZoomSpeedHolder/progress", &OptionSettings::zoomSpeedPercent,
     &Options::setZoomSpeedPercent},
    {mouse + "sldrOrbitSpeed", mouse + "OrbitSpeedHolder/progress", &OptionSettings::orbitSpeedPercent,
     &Options::setOrbitSpeedPercent},
    {mouse + "sldrMapMoveSpeed", ship + "TacMouseSpeedHolder/progress", &OptionSettings::mapMoveSpeedPercent,
     &Options::setMapMoveSpeedPercent},
};

// The index is the stored shipModeVisualType, and the loops over types count to 4, so order and
// length both matter.
const std::string visualBoxes[] = {graphics + "chkShipModeNone", graphics + "chkShipModeOutline",
                                   graphics + "chkShipModeTO", graphics + "chkShipModeMagicTheatre"};

// Sets the bar as well as the slider, because the bar otherwise follows only through a scroll
// handler, and none is subscribed yet when initControls calls this.
void setSlider(const std::string& slider, const std::string& progress, float value)
{
    setScrollbarPosition(slider, value);
    setProgressBar(progress, value);
}

// Null when the engine has no root or no render system is selected. Callers then leave out the
// display choices.
Ogre::RenderSystem* renderSystem()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    return root ? root->getRenderSystem() : nullptr;
}

// Interface windows resized or moved by the Misc sliders: the Options screen and the HUD.
void forEachScaledRoot(const std::function<void(CEGUI::Window*)>& action)
{
    // A layout that is not loaded is skipped, so the sliders also work where there is no HUD.
    for (const char* name : {"Options", "HUD"})
        if (CEGUI::Window* root = findLayoutRoot(name))
            action(root);
}

} // namespace

OptionsScreen::OptionsScreen(Options& options, OgreFramework* framework)
    : joystick(options, framework), options(options), framework(framework)
{
    initControls();
}

// Positions are set before subscribeGuiEvents, so preparing the widgets triggers no handler and
// plays no cue. Scale and position have no stored setting and start at 1 and 0 whenever the screen
// is built.
void OptionsScreen::initControls()
{
    refreshWindowSize(graphics + "Gamma/sldrGamma");
    refreshWindowSize(misc + "sldrGUIScale");
    setSlider(misc + "sldrGUIScale", misc + "GUIScaleHolder/progress", 1.0f);
    refreshWindowSize(misc + "sldrPosition");
    setSlider(misc + "sldrPosition", misc + "PositionHolder/progress", 0.0f);
    refreshWindowSize(graphics + "sldrParticles");
    for (const Volume& v : volumes)
        refreshWindowSize(v.slider);
    for (const Speed& s : speeds)
        refreshWindowSize(s.slider);
    refreshWindowSize(joystickTab + "DeadZoneHolder/sldrDeadzone");
    fillGraphicsChoices();
    subscribeGuiEvents();
}

void OptionsScreen::fillGraphicsChoices()
{
    // Emptied first, so filling them a second time would not double the entries.
    for (const char* combo : {"comResolution", "comFSAA", "comFiltering", "comAnisotropy"})
        resetComboboxList(graphics + combo);
    if (Ogre::RenderSystem* system = renderSystem()) {
        // The choices come from what the render system offers. Its options other than these two
        // have no list here and are passed over.
        for (const auto& [name, option] : system->getConfigOptions()) {
            const char* combo = name == "Video Mode" ? "comResolution" : name == "FSAA" ? "comFSAA" : nullptr;
            if (!combo)
                continue;
            // Only video modes are filtered, and those with "16-bit" in their text are left out;
            // every FSAA value is offered.
            for (const std::string& value : option.possibleValues)
                if (name != "Video Mode" || value.find("16-bit") == std::string::npos)
                    addComboboxItem(graphics + combo, value);
        }
    }
    // Added in index order, and without need of a render system.
    for (const char* filter : filterNames)
        addComboboxItem(graphics + "comFiltering", filter);
    for (int anisotropy : anisotropies)
        addComboboxItem(graphics + "comAnisotropy", std::to_string(anisotropy));
}

void OptionsScreen::subscribeGuiEvents()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& scrolled = CEGUI::Scrollbar::EventScrollPositionChanged;
    // A mouse click, unlike a state change, is not raised when code ticks a box. The fill
    // functions and showShipModeVisualType can therefore set boxes without running these handlers.
    const CEGUI::String& mouseClick = CEGUI::Window::EventMouseClick;
    connections.subscribe("Options/btnConfirm", clicked, [this] { onConfirm(); });
    connections.subscribe("Options/btnCancel", clicked, [this] { onCancel(); });
    connections.subscribe("Options/btnDefault", clicked, [this] { onDefault(); });
    // The two field-of-view buttons repeat while held.
    for (const auto& [name, step] : {std::pair{"btnFovMore", 1.0f}, std::pair{"btnFovLess", -1.0f}}) {
        CEGUI::Window* button = getWindow(graphics + name);
        // Auto-repeat sends further button-down events while the button is held, which is why the
        // handler listens for those; a click would count once, on release.
        button->setMouseAutoRepeatEnabled(true);
        button->setAutoRepeatRate(fovRepeatSeconds);
        connections.subscribe(graphics + name, CEGUI::Window::EventMouseButtonDown,
                              [this, step = step] { onFovStep(step); });
    }
    connections.subscribe(graphics + "Gamma/sldrGamma", scrolled, [this] { onGammaChanged(); });
    connections.subscribe(graphics + "btnFovDefault", clicked, [this] { onFovDefault(); });
    connections.subscribe(misc + "sldrGUIScale", scrolled, [this] { onGuiScaleChanged(); });
    connections.subscribe(misc + "sldrPosition", scrolled, [this] { onGuiPositionChanged(); });
    connections.subscribe(mouse + "chkMouseSlow", mouseClick, [this] { onMouseSlowClicked(); });
    // The joystick part adds its handlers to the same set of connections.
    joystick.subscribe(connections);
    // type is captured by value, so each handler keeps its own number after the loop has moved on.
    for (int type = 0; type < 4; ++type)
        connections.subscribe(visualBoxes[type], mouseClick,
                              [this, type] { onShipModeVisualClicked(visualBoxes[type], type); });
    subscribeSliders();
    connections.subscribe(joystickTab + "DeadZoneHolder/sldrDeadzone", scrolled,
                          [this] { this->joystick.onDeadZoneChanged(); });
    connections.subscribe(ship + "TabCtrl", CEGUI::TabControl::EventSelectionChanged, [] {
        // The map move speed bar lies on the Ship tab itself; it belongs to the Mouse sub-tab.
        auto* tabs = static_cast<CEGUI::TabControl*>(getWindow(ship + "TabCtrl"));
        // Runs only when the selection changes, and compares the name of the selected tab's
        // content window.
        getWindow(ship + "TacMouseSpeedHolder")
            ->setVisible(tabs->getTabContentsAtIndex(tabs->getSelectedTabIndex())->getName() == "Mouse");
    });
}

// Each speed slider first sets its speed, then (like every other slider) moves its bar and plays
// the scroll cue.
void OptionsScreen::subscribeSliders()
{
    const CEGUI::String& scrolled = CEGUI::Scrollbar::EventScrollPositionChanged;
    // Shares its function with the slow-mouse box and the tab filling, so all of them derive the
    // multiplier in the same way.
    connections.subscribe(speeds[0].slider, scrolled, [this] { readMouseSpeedSlider(); });
    // Starts at the second row. The captured pointer stays valid because the table lives as long
    // as the program.
    for (const Speed* s = speeds + 1; s != std::end(speeds); ++s)
        connections.subscribe(s->slider, scrolled,
                              [this, s] { (options.*s->setter)(getScrollbarPosition(s->slider)); });
    // Sliders that only need their bar moved. The particle count and the volumes stay unchanged in
    // the settings until Confirm reads them. Gamma, dead zone and the Misc sliders are absent
    // because they have handlers of their own.
    std::vector<std::pair<std::string, std::string>> bars = {
        {graphics + "sldrParticles", graphics + "ParticlesHolder/progress"}};
    for (const Speed& s : speeds)
        bars.emplace_back(s.slider, s.progress);
    for (const Volume& v : volumes)
        bars.emplace_back(v.slider, v.progress);
    // The handlers outlive this local vector, so they hold copies of both paths.
    for (const auto& [slider, progress] : bars)
        connections.subscribe(slider, scrolled, [slider = slider, progress = progress] {
            setProgressBar(progress, getScrollbarPosition(slider));
            playInterfaceCue(InterfaceCue::Scroll);
        });
}

// Fills the widgets before the sheet is shown, so old values are never visible. Without a
// framework the sheet is not switched.
void OptionsScreen::open()
{
    fillGraphicsTab();
    fillSoundTab();
    fillShipTab();
    // The value that Cancel goes back to. It is needed because the mouse slider takes effect while
    // it is being dragged.
    options.savedMouseSpeedPercent = options.mouseSpeedPercent;
    if (framework)
        framework->setGuiSheet(findLayoutRoot("Options"));
}

void OptionsScreen::fillGraphicsTab()
{
    if (Ogre::RenderSystem* system = renderSystem()) {
        // Shows the render system's own configured values, which are not kept in Options. A
        // control whose option is not offered keeps what it had.
        for (const auto& [name, option] : system->getConfigOptions()) {
            if (name == "Video Mode")
                setWindowText(graphics + "comResolution", option.currentValue);
            else if (name == "FSAA")
                setWindowText(graphics + "comFSAA", option.currentValue);
            else if (name == "Full Screen")
                setCheckboxSelected(graphics + "chkFullScreen", option.currentValue == "Yes");
            else if (name == "VSync")
                setCheckboxSelected(graphics + "chkVsynch", option.currentValue == "Yes");
        }
    }
    showFov();
    for (const Check& c : effectChecks)
        setCheckboxSelected(c.path, options.*c.field);
    setSlider(graphics + "sldrParticles", graphics + "ParticlesHolder/progress", options.particlesCount);
    setSlider(graphics + "Gamma/sldrGamma", graphics + "Gamma/progress", options.gammaCorrection);
    // Brings any number outside 1 to 3 to 0, since the result indexes filterNames: a stored 7
    // shows "No Filtering", and Confirm then saves 0.
    const int filter = options.textureFiltering >= 1 && options.textureFiltering <= 3 ? options.textureFiltering : 0;
    setWindowText(graphics + "comFiltering", filterNames[filter]);
    // Shown as stored, even if the list does not offer it. A 3 appears as "3", and Confirm turns
    // it into 1 because it matches no choice.
    setWindowText(graphics + "comAnisotropy", std::to_string(options.textureAnisotropy));
    showShipModeVisualType();
}

void OptionsScreen::fillSoundTab()
{
    for (const Volume& v : volumes)
        setSlider(v.slider, v.progress, options.*v.volume);
    for (const Volume& v : volumes)
        setCheckboxSelected(v.check, options.*v.on);
}

void OptionsScreen::fillShipTab()
{
    // The box stands for mode 0, so it is ticked when the number is zero.
    setCheckboxSelected(generalTab + "chkTacModeClassic", options.isClassicTacticalDefault());
    // Not part of shipChecks, because its click handler stores the flag at once and Confirm has
    // nothing left to read.
    setCheckboxSelected(mouse + "chkMouseSlow", options.bMouseSlow);
    for (const Check& c : shipChecks)
        setCheckboxSelected(c.path, options.*c.field);
    for (const Speed& s : speeds)
        setSlider(s.slider, s.progress, options.*s.percent);
    // Derives the multiplier and its text again even if the slider was already at this position
    // and did not move.
    readMouseSpeedSlider();
    joystick.fill();
}

// Reads only what is still waiting in the widgets. The field of view, gamma and visual type were
// stored by their own handlers when they changed.
void OptionsScreen::readGraphicsTab()
{
    for (const Check& c : effectChecks)
        options.*c.field = isCheckboxSelected(c.path);
    options.particlesCount = getScrollbarPosition(graphics + "sldrParticles");
    const std::string filter = getWindowText(graphics + "comFiltering");
    // The fallback when the text matches no name.
    options.textureFiltering = 0;
    for (int i = 0; i < 4; ++i)
        if (filter == filterNames[i])
            options.textureFiltering = i;
    const std::string anisotropy = getWindowText(graphics + "comAnisotropy");
    // Falls back to 1 in the same way. The text "8" is compared with each choice and stored as 8.
    options.textureAnisotropy = 1;
    for (int value : anisotropies)
        if (anisotropy == std::to_string(value))
            options.textureAnisotropy = value;
}

void OptionsScreen::readShipTab()
{
    // Goes through the setters so that speeds and texts follow. bMouseSlow is already current, so
    // the mouse speed uses the right formula.
    for (const Speed& s : speeds)
        (options.*s.setter)(getScrollbarPosition(s.slider));
    // The reverse of the filling: ticked stores 0, unticked stores 1.
    options.setDefaultTacticalMode(isCheckboxSelected(generalTab + "chkTacModeClassic") ? 0 : 1);
    for (const Check& c : shipChecks)
        options.*c.field = isCheckboxSelected(c.path);
    options.joystickDeadZone = getScrollbarPosition(joystickTab + "DeadZoneHolder/sldrDeadzone");
}

void OptionsScreen::readSoundTab()
{
    for (const Volume& v : volumes) {
        options.*v.on = isCheckboxSelected(v.check);
        options.*v.volume = getScrollbarPosition(v.slider);
    }
}

// Applies the slider under the current bMouseSlow. At position 0.5 the multiplier is 3 * 0.5 + 1 =
// 2.5 normally and 0.5 in slow mode.
void OptionsScreen::readMouseSpeedSlider()
{
    options.setMouseSpeedPercent(getScrollbarPosition(speeds[0].slider));
}

void OptionsScreen::showFov()
{
    std::ostringstream text;
    // Streamed, so a whole angle prints as "120" without trailing zeros.
    text << options.fov;
    setWindowText(graphics + "txtFovDegree", text.str());
}

// Each tab is read before its file is written, as the writers take their values from the settings
// object. The states are told to apply only after all three tabs are in, so they see the complete
// set, and closing comes last because it hands control back to the opener.
void OptionsScreen::onConfirm()
{
    readGraphicsTab();
    options.writeGraphicsConfig();
    applyRenderSystemOptions();
    readShipTab();
    options.writeGameplayConfig();
    readSoundTab();
    options.writeSoundConfig();
    options.applyTextureSettings();
    options.close();
}

// The running window keeps its mode; the engine takes the new values at the next start.
void OptionsScreen::applyRenderSystemOptions()
{
    Ogre::RenderSystem* system = renderSystem();
    if (!system)
        return;
    const Ogre::ConfigOptionMap& offered = system->getConfigOptions();
    // Sets only options that the render system lists, since an unknown name can make it throw.
    const auto set = [&](const std::string& name, const std::string& value) {
        if (offered.count(name))
            system->setConfigOption(name, value);
    };
    set("Video Mode", getWindowText(graphics + "comResolution"));
    set("FSAA", getWindowText(graphics + "comFSAA"));
    set("Full Screen", isCheckboxSelected(graphics + "chkFullScreen") ? "Yes" : "No");
    set("VSync", isCheckboxSelected(graphics + "chkVsynch") ? "Yes" : "No");
    // Stores the choices in the engine's configuration file. The root exists here, because system
    // was obtained from it.
    Ogre::Root::getSingleton().saveConfig();
}

// Puts back the mouse speed saved on opening. The setter also refreshes the text and notifies the
// registered states, which have been following the slider.
void OptionsScreen::onCancel()
{
    options.setMouseSpeedPercent(options.savedMouseSpeedPercent);
    options.close();
}

void OptionsScreen::onDefault()
{
    // Cancel afterwards still returns to the mouse speed the screen opened with.
    const float openingMouseSpeed = options.savedMouseSpeedPercent;
    // Resets savedMouseSpeedPercent too, as it is one of the OptionSettings; that is why it is
    // kept aside and put back. Nothing is written to disk until Confirm.
    options.setDefaults();
    options.savedMouseSpeedPercent = openingMouseSpeed;
    fillGraphicsTab();
    fillSoundTab();
    fillShipTab();
}

// Steps the framework's angle, not the stored one; refreshFov then carries it to the states, the
// settings and the text. From 178.5 a step up gives 179, and further steps stay there.
void OptionsScreen::onFovStep(float degrees)
{
    if (framework)
        framework->setFov(std::clamp(framework->getFov() + degrees, Options::minFov, Options::maxFov));
    options.refreshFov();
}

void OptionsScreen::onFovDefault()
{
    if (framework)
        framework->setFov(defaultFov);
    options.refreshFov();
}

// Acts while the slider moves, so the change can be seen at once. Only the state that opened the
// screen is informed, by the same target rule as Options::close; any other target just stores the
// value and moves the bar.
void OptionsScreen::onGammaChanged()
{
    options.gammaCorrection = getScrollbarPosition(graphics + "Gamma/sldrGamma");
    setProgressBar(graphics + "Gamma/progress", options.gammaCorrection);
    OptionsOwner* owner = options.returnTarget == 0   ? options.menuState
                          : options.returnTarget == 1 ? options.gameState
                                                      : nullptr;
    if (owner)
        owner->setGamma(options.gammaCorrection);
    playInterfaceCue(InterfaceCue::Scroll);
}

void OptionsScreen::onMouseSlowClicked()
{
    // Stored first, because the line below picks the multiplier's formula by this flag.
    options.bMouseSlow = isCheckboxSelected(mouse + "chkMouseSlow");
    readMouseSpeedSlider();
}

// Exactly one box stays ticked; unticking the chosen one selects "none".
void OptionsScreen::onShipModeVisualClicked(const std::string& box, int value)
{
    // The click has already changed the box. Unticking type 2 while it is chosen selects 0.
    // Unticking "none" changes no value, and the redraw below ticks it again.
    if (isCheckboxSelected(box))
        options.shipModeVisualType = value;
    else if (value != 0)
        options.shipModeVisualType = 0;
    showShipModeVisualType();
}

// Clears all the boxes, then ticks the chosen one. A stored number outside 0 to 3 ticks none, and
// the check keeps it from indexing past the array.
void OptionsScreen::showShipModeVisualType()
{
    for (const std::string& box : visualBoxes)
        setCheckboxSelected(box, false);
    const int type = options.shipModeVisualType;
    if (type >= 0 && type < 4)
        setCheckboxSelected(visualBoxes[type], true);
}

void OptionsScreen::onGuiScaleChanged()
{
    const std::string slider = misc + "sldrGUIScale";
    // The lower limit keeps the Options window, which holds this very slider, wide enough to use:
    // at 0 it would have no width.
    const float scale = std::clamp(getScrollbarPosition(slider), 0.3f, 1.0f);
    // Moves the slider back to the limit, for example from 0.1 to 0.3. If that raises the scroll
    // event again, the nested call finds both values equal and goes no deeper.
    if (scale != getScrollbarPosition(slider))
        setScrollbarPosition(slider, scale);
    forEachScaledRoot([scale](CEGUI::Window* root) {
        // Only the width is scaled, as a fraction of the parent's; the height stays full.
        root->setSize(CEGUI::USize(CEGUI::UDim(scale, 0.0f), CEGUI::UDim(1.0f, 0.0f)));
    });
    setProgressBar(misc + "GUIScaleHolder/progress", scale);
    playInterfaceCue(InterfaceCue::Scroll);
}

void OptionsScreen::onGuiPositionChanged()
{
    const float position = getScrollbarPosition(misc + "sldrPosition");
    forEachScaledRoot([position](CEGUI::Window* root) {
        // The slider is the left edge as a fraction of the parent's width: 0.25 starts the window
        // a quarter of the way across. The top edge stays at 0.
        root->setPosition(CEGUI::UVector2(CEGUI::UDim(position, 0.0f), CEGUI::UDim(0.0f, 0.0f)));
    });
    setProgressBar(misc + "PositionHolder/progress", position);
    playInterfaceCue(InterfaceCue::Scroll);
}
