/*
 * Ties each settings file to a table whose rows pair a key with a member, so reading and writing
 * share one description. A read looks up each row's key in the parsed document, clamps numbers and
 * stores the value, through a setter where another value depends on it; a write walks the same
 * rows in order. The constructor applies defaults, builds the screen if its layout is loaded, then
 * reads the files over both. The screen, the framework and the registered states may each be null,
 * so calls into them are guarded. Speed setters also refresh a text and, for the mouse, notify the
 * states.
 */
#include "frontend/Options.h"

#include "framework/GuiHelpers.h"
#include "framework/NameTablesControls.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"
#include "frontend/OptionsOwner.h"
#include "frontend/OptionsScreen.h"

#include <OGRE/OgreMaterialManager.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <variant>

namespace {

// Stands for "no limit" in a row. It is the largest finite float, so a row without a range runs
// from its negative to its positive.
constexpr float unbounded = std::numeric_limits<float>::max();

using FieldRef =
    std::variant<bool OptionSettings::*, int OptionSettings::*, float OptionSettings::*, std::string Options::*>;

// One line of a settings file: its key, the field, the range a value read from the file is clamped
// to, a setter that stores a slider value and derives from it, and the condition for writing it.
struct Setting
{
    const char* key;
    // The string alternative points into Options rather than OptionSettings because
    // defaultJoystick is declared there; a pointer to the inherited soundDriver converts to it
    // implicitly.
    FieldRef field;
    // The range applies to int and float fields only; bool and string rows ignore it.
    float low = -unbounded;
    float high = unbounded;
    // Used for reading only. A write takes the stored field, from which the setter can derive the
    // rest again at the next start.
    void (Options::*setter)(float) = nullptr;
    // Null means the line is always written. When the condition fails the key is left out, and the
    // next start then keeps the default for it.
    bool (*written)(const Options&) = nullptr;
};

// Builds a row for a slider value between 0 and 1: a volume of 1.4 in the file is read as 1.0, and
// -0.2 as 0.
Setting fraction(const char* key, float OptionSettings::*field, void (Options::*setter)(float) = nullptr)
{
    return {key, field, 0.0f, 1.0f, setter};
}

// Row order is the order of lines in the written file. textureFiltering has no range here, so a
// number outside 0 to 3 is stored as read and dealt with where it is used.
const Setting graphicsSettings[] = {
    {"bProjectileExpireExplosionEnabled", &Options::bProjectileExpireExplosionEnabled},
    {"bShipRibbonTrails", &Options::bShipRibbonTrails},
    {"bShipModeGeneralGlow", &Options::bShipModeGeneralGlow},
    {"bShipModeCamShake", &Options::bShipModeCamShake},
    {"bShipModeSpeedEffect", &Options::bShipModeSpeedEffect},
    {"bShipModeSSAO", &Options::bShipModeSSAO},
    {"bShipActiveUpgradeHandlerHit", &Options::bShipActiveUpgradeHandlerHit},
    {"shipModeVisualType", &Options::shipModeVisualType}, // written and read by name
    {"bTacGlow", &Options::bTacGlow},
    {"bTacEdgeBlurr", &Options::bTacEdgeBlurr},
    {"bColorBlindAssist", &Options::bColorBlindAssist},
    {"bBareBones", &Options::bBareBones},
    {"fov", &Options::fov, Options::minFov, Options::maxFov},
    fraction("particlesCount", &Options::particlesCount),
    fraction("gammaCorrection", &Options::gammaCorrection),
    {"textureFiltering", &Options::textureFiltering},
    {"textureAnisotropy", &Options::textureAnisotropy, 1.0f},
};

// A soundSources of 0 or less is read as 1. The line is written only when the value differs from
// 250, and soundDriver only when it is not empty, so an untouched setup leaves both keys out.
const Setting soundSettings[] = {
    {"bMasterSoundOn", &Options::bMasterSoundOn},
    {"bSoundFXOn", &Options::bSoundFXOn},
    fraction("masterVolume", &Options::masterVolume),
    fraction("soundFXVolume", &Options::soundFXVolume),
    {"bMusicOn", &Options::bMusicOn},
    fraction("musicVolume", &Options::musicVolume),
    {"bUISoundOn", &Options::bUISoundOn},
    fraction("uiVolume", &Options::uiVolume),
    {"bVoiceOn", &Options::bVoiceOn},
    fraction("voiceVolume", &Options::voiceVolume),
    {"soundSources", &Options::soundSources, 1.0f, unbounded, nullptr,
     [](const Options& o) { return o.soundSources != Options::defaultSoundSources; }},
    // Written whenever set, so that confirming the settings screen keeps a chosen driver.
    {"soundDriver", &Options::soundDriver, -unbounded, unbounded, nullptr,
     [](const Options& o) { return !o.soundDriver.empty(); }},
};

// The ignore list sits between "joystickDeadZone" and "bAutoPauseOnShipSwitch".
constexpr std::size_t ignoreListPosition = 31;

// Order matters twice here. bMouseSlow stands before mouseSpeedPercent because rows are read from
// top to bottom and the mouse setter picks its formula by that flag. ignoreListPosition is the
// zero-based index of the bAutoPauseOnShipSwitch row, so a row added or removed above it must
// change that constant too.
const Setting gameplaySettings[] = {
    {"defaultTacticalMode", &Options::defaultTacticalMode},
    {"bCrewControlOffOnEnter", &Options::bCrewControlOffOnEnter},
    {"bTurretCrewControlOnOnEnter", &Options::bTurretCrewControlOnOnEnter},
    {"bTurretCrewControlOffOnLeave", &Options::bTurretCrewControlOffOnLeave},
    {"bTurretManualControlOnEnter", &Options::bTurretManualControlOnEnter},
    {"b2dGrid", &Options::b2dGrid},
    {"bMomBrackets", &Options::bMomBrackets},
    {"bFlipMouseVert", &Options::bFlipMouseVert},
    {"bFlipMouseRot", &Options::bFlipMouseRot},
    {"bFlipMouseVertRot", &Options::bFlipMouseVertRot},
    {"bMouseLookToManeuver", &Options::bMouseLookToManeuver},
    {"bMouseSlow", &Options::bMouseSlow},
    fraction("mouseSpeedPercent", &Options::mouseSpeedPercent, &Options::setMouseSpeedPercent),
    fraction("zoomSpeedPercent", &Options::zoomSpeedPercent, &Options::setZoomSpeedPercent),
    fraction("orbitSpeedPercent", &Options::orbitSpeedPercent, &Options::setOrbitSpeedPercent),
    fraction("mapMoveSpeedPercent", &Options::mapMoveSpeedPercent, &Options::setMapMoveSpeedPercent),
    {"bDisableJoystick", &Options::bDisableJoystick},
    {"bEnableMultiController", &Options::bEnableMultiController},
    {"bFlipJoystickVertical", &Options::bFlipJoystickVertical},
    {"bFlipJoystickRoll", &Options::bFlipJoystickRoll},
    {"pitchAxis", &Options::pitchAxis},
    {"pitchAxisDeviceID", &Options::pitchAxisDeviceID},
    {"yawAxis", &Options::yawAxis},
    {"yawAxisDeviceID", &Options::yawAxisDeviceID},
    {"rollAxis", &Options::rollAxis},
    {"rollAxisDeviceID", &Options::rollAxisDeviceID},
    {"speedSliderIndex", &Options::speedSliderIndex},
    {"speedSliderDeviceID", &Options::speedSliderDeviceID},
    {"bDisableSpeedSlider", &Options::bDisableSpeedSlider},
    {"defaultJoystick", &Options::defaultJoystick, -unbounded, unbounded, nullptr,
     [](const Options& o) { return !o.defaultJoystick.empty(); }},
    fraction("joystickDeadZone", &Options::joystickDeadZone),
    {"bAutoPauseOnShipSwitch", &Options::bAutoPauseOnShipSwitch},
    {"bCrewControlOverride", &Options::bCrewControlOverride},
    {"bDustSystem", &Options::bDustSystem},
    {"bHideLocked", &Options::bHideLocked, -unbounded, unbounded, nullptr,
     [](const Options& o) { return o.bHideLocked; }},
};

// Kept in a file of its own, which setTurretAutoTrack rewrites without touching the gameplay file.
const Setting turretSettings[] = {
    {"bTurretAutoTrack", &Options::bTurretAutoTrack},
};

// Recognises the one int that is stored as a name. get_if yields null for rows of another type, so
// only int members are compared.
bool isVisualType(const Setting& setting)
{
    const auto* member = std::get_if<int OptionSettings::*>(&setting.field);
    return member && *member == &OptionSettings::shipModeVisualType;
}

// A value element counts only when it carries an attribute; one without is taken as absent.
const XmlNode* valueElement(XmlDocument& file, const char* key)
{
    const XmlNode* element = file.find(key);
    return element && element->first_attribute() ? element : nullptr;
}

// Needs low <= high, as std::clamp does. With the field-of-view row, 200 becomes 179 and 0 becomes
// 1.
float clampRead(float value, const Setting& s)
{
    return std::clamp(value, s.low, s.high);
}

// Tries three routes in turn: by name, through the setter, or straight into the member. The caller
// passes only elements found by valueElement, so an absent key never gets here and the member
// keeps its value.
void readSetting(Options& options, const Setting& s, const XmlNode* element)
{
    // Must come before the visit below, which would take the name for an integer.
    if (isVisualType(s)) {
        options.shipModeVisualType = Options::shipModeVisualTypeFromName(readXmlString(element));
        return;
    }
    // Storing the percentage alone would leave the derived speed at its old value. The setter does
    // both.
    if (s.setter) {
        (options.*s.setter)(clampRead(readXmlReal(element), s));
        return;
    }
    // One generic lambda serves the four member types. The branches use if constexpr because each
    // assignment has to compile only for its own type.
    std::visit(
        [&](auto member) {
            using Value = std::decay_t<decltype(options.*member)>;
            if constexpr (std::is_same_v<Value, bool>) {
                options.*member = readXmlBool(element);
            } else if constexpr (std::is_same_v<Value, int>) {
                // The bounds are taken in double, where every int is exact: an unbounded float
                // limit converted straight to int would overflow.
                const double low = std::max<double>(s.low, std::numeric_limits<int>::min());
                const double high = std::min<double>(s.high, std::numeric_limits<int>::max());
                // For soundSources the bounds become 1 and the largest int, so a stored 0 gives 1.
                // A row without a range gets the full int range, which changes nothing.
                options.*member = std::clamp(readXmlInt(element), static_cast<int>(low), static_cast<int>(high));
            } else if constexpr (std::is_same_v<Value, float>) {
                options.*member = clampRead(readXmlReal(element), s);
            } else {
                options.*member = readXmlString(element);
            }
        },
        s.field);
}

// A settings file that is not well-formed is passed over like a missing one: the settings keep their
// values and the game still starts.
template <std::size_t N>
bool readSettings(Options& options, const std::string& fileName, const Setting (&settings)[N], XmlDocument& file)
{
    // On false the document holds nothing to use, and callers stop there.
    if (!file.loadOrPassOver(Options::configFolder, fileName))
        return false;
    // Goes by table order, not file order, so a row can rely on those above it having been
    // applied.
    for (const Setting& s : settings) {
        if (const XmlNode* element = valueElement(file, s.key))
            readSetting(options, s, element);
    }
    // True means that the file was loaded, not that any key was found. The caller can go on to
    // take other elements from the document.
    return true;
}

// Counterpart of readSetting. It has no setter route, since a percentage is an ordinary float when
// written.
void writeSetting(std::ostream& out, const Options& options, const Setting& s)
{
    if (s.written && !s.written(options))
        return;
    if (isVisualType(s)) {
        writeXmlString(out, s.key, Options::shipModeVisualTypeName(options.shipModeVisualType), 0);
        return;
    }
    std::visit(
        [&](auto member) {
            // A const reference, so the type below needs decay to lose both the reference and the
            // const before it is compared.
            const auto& value = options.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                writeXmlBool(out, s.key, value, 0);
            } else if constexpr (std::is_same_v<Value, int>) {
                writeXmlInt(out, s.key, value, 0);
            } else if constexpr (std::is_same_v<Value, float>) {
                writeXmlReal(out, s.key, value, 0);
            } else {
                writeXmlString(out, s.key, value, 0);
            }
        },
        s.field);
}

// Writes one ignoreButton block per pair, under the names that readGameplayConfig looks for. An
// empty list writes no block at all. Closing tags come from the same helper, given a name that
// starts with a slash, and the last argument grows with the nesting from 0 to 2.
void writeIgnoreList(std::ostream& out, const std::vector<IgnoredButton>& buttons)
{
    if (buttons.empty())
        return;
    writeXmlOpenTag(out, "controllerButtonIgnoreList", 0);
    for (const IgnoredButton& button : buttons) {
        writeXmlOpenTag(out, "ignoreButton", 1);
        writeXmlInt(out, "deviceID", button.deviceID, 2);
        writeXmlInt(out, "buttonID", button.buttonID, 2);
        writeXmlOpenTag(out, "/ignoreButton", 1);
    }
    writeXmlOpenTag(out, "/controllerButtonIgnoreList", 0);
}

// Writes the declaration and the lines; `extra` writes any block at its position in the table.
template <std::size_t N, class Extra>
bool writeSettings(const Options& options, const std::string& fileName, const Setting (&settings)[N], Extra extra)
{
    // Collects the new content; the existing file is replaced only by the commit at the end.
    AtomicFile out;
    if (!openFileInExeFolder(fileName, Options::configFolder, out))
        return false;
    writeXmlLine(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    for (std::size_t i = 0; i < N; ++i) {
        // Called before the row is written, so a block for position i lands between rows i - 1 and
        // i. A position of N or more would never be reached.
        extra(out, i);
        writeSetting(out, options, settings[i]);
    }
    return out.commit();
}

// For tables without an extra block: passes a callable that does nothing.
template <std::size_t N>
bool writeSettings(const Options& options, const std::string& fileName, const Setting (&settings)[N])
{
    return writeSettings(options, fileName, settings, [](std::ostream&, std::size_t) {});
}

// Maps 0..1 onto 1 to 11 times the base. The defaults follow from it: zoom (10 * 0.6 + 1) * 100 =
// 700, orbit (10 * 0.4 + 1) * 50 = 250, map (10 * 0.5 + 1) * 100 = 600.
float derivedSpeed(float percent, float base)
{
    return (10.0f * percent + 1.0f) * base;
}

} // namespace

Options::Options(OgreFramework* framework) : framework(framework)
{
    setDefaults();
    // Without the layout, screen stays null and the settings work with no user interface. The
    // screen is built before the files are read, so the speed texts and the ignore-list caption
    // are updated by that read.
    if (findLayoutRoot("Options"))
        initControls();
    readConfigFiles();
}

// Defined here, where OptionsScreen is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Options::~Options() = default;

void Options::initControls()
{
    screen = std::make_unique<OptionsScreen>(*this, framework);
}

// Assigns a fresh base part only. What Options itself declares stays: the ignored buttons, the
// default joystick, joystick names, file names and registered states. No file is written.
void Options::setDefaults()
{
    static_cast<OptionSettings&>(*this) = OptionSettings{};
    // The setters run on the values just restored, to bring the texts and the registered states in
    // line. The mouse gives 3 * 0.1 + 1 = 1.3.
    setMouseSpeedPercent(mouseSpeedPercent);
    setZoomSpeedPercent(zoomSpeedPercent);
    setOrbitSpeedPercent(orbitSpeedPercent);
    setMapMoveSpeedPercent(mapMoveSpeedPercent);
}

int Options::getTextureFiltering() const
{
    return textureFiltering >= 1 && textureFiltering <= 3 ? textureFiltering : 0;
}

// An unchanged value costs no disk access. A changed one rewrites the whole gameplay file, so
// other gameplay values changed in memory are saved along with it.
void Options::setHideLocked(bool value)
{
    if (value == bHideLocked)
        return;
    bHideLocked = value;
    writeGameplayConfig();
}

void Options::setTurretAutoTrack(bool value)
{
    if (value == bTurretAutoTrack)
        return;
    bTurretAutoTrack = value;
    writeTurretConfig();
}

// Compares with the attached names only. A joystick that is unplugged keeps its place in
// defaultJoystick and so in the settings file, and counts again once it is attached.
std::string Options::getDefaultJoystickName() const
{
    const bool attached = std::find(joystickNames.begin(), joystickNames.end(), defaultJoystick) != joystickNames.end();
    return attached ? defaultJoystick : std::string();
}

// A second call adds to the earlier names rather than replacing them, and repeated names are kept.
void Options::setJoystickNames(const std::vector<std::string>& names)
{
    joystickNames.insert(joystickNames.end(), names.begin(), names.end());
    if (screen)
        screen->joystick.showJoystickNames();
}

// Changes memory only; the pair reaches the file with the next write of the gameplay settings.
// Reading that file comes through here too, so repeated entries in it collapse into one.
void Options::addIgnoredButton(int deviceID, int buttonID)
{
    const IgnoredButton button{deviceID, buttonID};
    if (std::find(ignoredButtons.begin(), ignoredButtons.end(), button) != ignoredButtons.end())
        return;
    ignoredButtons.push_back(button);
    if (screen)
        screen->joystick.showIgnoreListCaption();
}

// With button 3 of device 0 ignored, {3, 5} from device 0 becomes {5}, while the same list from
// device 1 is left alone. The note is hidden first and shown again only if something was removed,
// so it reflects this call. An empty list returns before the note is touched.
void Options::filterIgnoredButtons(int deviceID, std::vector<int>& buttons) const
{
    if (buttons.empty())
        return;
    const char* const note = "ControlMapPopUp/winPopup/txtIgnoreList";
    const bool popup = findWindowByPath(note) != nullptr;
    if (popup)
        hideWindow(note);
    for (const IgnoredButton& ignored : ignoredButtons) {
        if (ignored.deviceID != deviceID)
            continue;
        const auto removed = std::remove(buttons.begin(), buttons.end(), ignored.buttonID);
        // Nothing matched, so the note must not appear for this entry.
        if (removed == buttons.end())
            continue;
        buttons.erase(removed, buttons.end());
        if (popup)
            showWindow(note);
    }
}

void Options::open(int target)
{
    isOpenFlag = true;
    // Set before the screen opens, because its gamma handler uses the target to find the state to
    // inform.
    returnTarget = target;
    // OptionsScreen::open saves the mouse speed itself; without a screen it is saved here.
    if (screen)
        screen->open();
    else
        savedMouseSpeedPercent = mouseSpeedPercent;
}

// Hands control back to the state that opened the screen. A target other than 0 or 1, or a state
// that is not registered, makes this do nothing. isOpenFlag is not changed here; clearOpen resets
// it.
void Options::close()
{
    OptionsOwner* owner = returnTarget == 0 ? menuState : returnTarget == 1 ? gameState : nullptr;
    if (owner)
        owner->closeOptions();
}

void Options::onJoystickAxisMoved(int axis, int value, int deviceID)
{
    if (screen)
        screen->joystick.onAxisMoved(axis, value, deviceID);
}

void Options::onJoystickSliderMoved(int slider, int value, int deviceID)
{
    if (screen)
        screen->joystick.onSliderMoved(slider, value, deviceID);
}

void Options::onJoystickButton(int deviceID, int button)
{
    if (screen)
        screen->joystick.onButton(deviceID, button);
}

// The texts follow the setters even while the screen is hidden.
void Options::showSpeed(const char* window, const char* label, float value) const
{
    if (!screen)
        return;
    // A stream prints 1.3 as "1.3", where std::to_string would give "1.300000".
    std::ostringstream text;
    text << label << value;
    setWindowText(std::string("Options/Main/TabCtrl/Ship/TabCtrl/Mouse/") + window, text.str());
}

void Options::setMouseSpeedPercent(float p)
{
    mouseSpeedPercent = p;
    // Normally the multiplier runs from 1 to 4: 0.1 gives 1.3 and 1 gives 4. In slow mode it is
    // the slider value itself, with 0.05 as the floor so that the mouse still moves at 0.
    mouseSpeedMultiplier = bMouseSlow ? std::max(p, 0.05f) : mouseSpeedRange * p + 1.0f;
    showSpeed("txtMouseSpeed", "Mouse speed multiplier: ", mouseSpeedMultiplier);
    // Comes last, so a state that asks for the multiplier gets the new one.
    notifyMouseSpeed();
}

// Expects 0..1 and does not clamp; readSetting clamps before it calls. Unlike the mouse setter,
// this one and the two below notify no state.
void Options::setZoomSpeedPercent(float p)
{
    zoomSpeedPercent = p;
    zoomSpeed = derivedSpeed(p, zoomSpeedBase);
    showSpeed("txtZoomSpeed", "Zoom speed: ", zoomSpeed);
}

void Options::setOrbitSpeedPercent(float p)
{
    orbitSpeedPercent = p;
    orbitSpeed = derivedSpeed(p, orbitSpeedBase);
    showSpeed("txtOrbitSpeed", "Orbit speed: ", orbitSpeed);
}

void Options::setMapMoveSpeedPercent(float p)
{
    mapMoveSpeedPercent = p;
    mapMoveSpeed = derivedSpeed(p, mapMoveSpeedBase);
    showSpeed("txtMapMoveSpeed", "Camera move speed: ", mapMoveSpeed);
}

void Options::notifyMouseSpeed()
{
    if (menuState)
        menuState->refreshMouseSpeed();
    if (gameState)
        gameState->refreshMouseSpeed();
}

// The framework owns the live angle. The states take it first, then it is copied into fov, which
// is what the graphics file saves, and the screen shows it last. With no framework, fov keeps its
// value.
void Options::refreshFov()
{
    if (gameState)
        gameState->applyFov();
    if (menuState)
        menuState->applyFov();
    if (framework)
        fov = framework->getFov();
    if (screen)
        screen->showFov();
}

void Options::applyTextureSettings()
{
    // Null while the engine is not running; the states are still told to apply their part.
    if (auto* materials = Ogre::MaterialManager::getSingletonPtr()) {
        const Ogre::TextureFilterOptions filters[] = {Ogre::TFO_NONE, Ogre::TFO_BILINEAR, Ogre::TFO_TRILINEAR,
                                                      Ogre::TFO_ANISOTROPIC};
        // The stored number indexes the array directly, so it must be checked. Anything else
        // leaves the engine's filtering default as it is.
        if (textureFiltering >= 0 && textureFiltering <= 3) {
            materials->setDefaultTextureFiltering(filters[textureFiltering]);
        }
        materials->setDefaultAnisotropy(textureAnisotropy);
    }
    if (menuState)
        menuState->applyOptions();
    if (gameState)
        gameState->applyOptions();
}

int Options::shipModeVisualTypeFromName(const std::string& name)
{
    // The leading :: picks the global function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::shipModeVisualTypeFromName(name);
}

std::string Options::shipModeVisualTypeName(int index)
{
    return ::shipModeVisualTypeName(index);
}

void Options::readConfigFiles()
{
    readGraphicsConfig();
    readSoundConfig();
    readGameplayConfig();
    readTurretConfig();
}

void Options::readGraphicsConfig()
{
    XmlDocument file;
    if (!readSettings(*this, graphicsFileName, graphicsSettings, file))
        return;
    if (!framework)
        return;
    framework->bareBones = bBareBones;
    // The angle is passed on only when the file names one; otherwise the framework keeps its own.
    // bareBones is passed on whenever the file was loaded.
    if (valueElement(file, "fov"))
        framework->setFov(fov);
}

void Options::readSoundConfig()
{
    XmlDocument file;
    readSettings(*this, soundFileName, soundSettings, file);
}

void Options::readGameplayConfig()
{
    XmlDocument file;
    if (!readSettings(*this, gameplayFileName, gameplaySettings, file))
        return;
    XmlNode* list = file.find("controllerButtonIgnoreList");
    // Each entry is taken out of the parsed tree once read, so the search finds the next one;
    // without the removal it would return the first entry forever. The file on disk is not
    // affected. Pairs already in ignoredButtons stay, so a second read adds to them.
    while (XmlNode* entry = findChild(list, "ignoreButton")) {
        addIgnoredButton(readChildXmlInt(entry, "deviceID"), readChildXmlInt(entry, "buttonID"));
        list->remove_node(entry);
    }
}

void Options::readTurretConfig()
{
    XmlDocument file;
    readSettings(*this, turretFileName, turretSettings, file);
}

bool Options::writeGraphicsConfig() const
{
    return writeSettings(*this, graphicsFileName, graphicsSettings);
}

bool Options::writeSoundConfig() const
{
    return writeSettings(*this, soundFileName, soundSettings);
}

bool Options::writeGameplayConfig() const
{
    // The callback runs for each row and acts at one index only, which puts the list where the
    // table's order expects it.
    return writeSettings(*this, gameplayFileName, gameplaySettings, [this](std::ostream& out, std::size_t line) {
        if (line == ignoreListPosition)
            writeIgnoreList(out, ignoredButtons);
    });
}

bool Options::writeTurretConfig() const
{
    return writeSettings(*this, turretFileName, turretSettings);
}
