#pragma once
// The one settings object of the game: every user setting (sound, graphics, gameplay, mouse and
// joystick) with its default, the values derived from the speed sliders, and the state of the
// Options screen. Created by the framework at start-up, which reads the four settings files in
// "Config" (graphics, sound, gameplay, turret); values read from a file are clamped to their valid
// ranges and a missing file or key keeps the default. Writers replace a whole file atomically. The
// main menu and the game state register themselves (menuState, gameState) and are called back to
// apply settings. The framework hands it to whoever needs it; main thread only.

#include <memory>
#include <string>
#include <vector>

class OgreFramework;
class OptionsOwner;
class OptionsScreen;

// A joystick button that input capture ignores.
struct IgnoredButton
{
    int deviceID = 0;
    int buttonID = 0;
    bool operator==(const IgnoredButton& other) const
    {
        return deviceID == other.deviceID && buttonID == other.buttonID;
    }
};

// Every setting with its default: what setDefaults restores.
struct OptionSettings
{
    static constexpr int defaultSoundSources = 250;

    bool bMasterSoundOn = true;
    bool bSoundFXOn = true;
    bool bMusicOn = true;
    bool bUISoundOn = true;
    bool bVoiceOn = true;
    float masterVolume = 0.5f;
    float soundFXVolume = 1.0f;
    float musicVolume = 0.8f;
    float uiVolume = 0.6f;
    float voiceVolume = 1.0f;
    bool bCrewControlOffOnEnter = true;
    bool bTurretCrewControlOnOnEnter = true;
    bool bTurretCrewControlOffOnLeave = true;
    bool bTurretManualControlOnEnter = true;
    bool b2dGrid = false;
    bool bMomBrackets = false;
    bool bFlipMouseVert = false;
    bool bFlipMouseRot = false;
    bool bFlipMouseVertRot = false;
    bool bMouseLookToManeuver = false;
    float mouseSpeedMultiplier = 1.3f;
    float savedMouseSpeedPercent = 0.1f;
    float mouseSpeedRange = 3.0f;
    float mouseSpeedPercent = 0.1f;
    bool bMouseSlow = false;
    float zoomSpeedBase = 100.0f;
    float zoomSpeed = 700.0f;
    float zoomSpeedPercent = 0.6f;
    float orbitSpeedBase = 50.0f;
    float orbitSpeed = 250.0f;
    float orbitSpeedPercent = 0.4f;
    float mapMoveSpeedBase = 100.0f;
    float mapMoveSpeed = 600.0f;
    float mapMoveSpeedPercent = 0.5f;
    bool bDisableJoystick = false;
    bool bFlipJoystickVertical = false;
    bool bFlipJoystickRoll = false;
    bool bEnableMultiController = false;
    bool axisBindingActive = false;
    float joystickDeadZone = 0.1f;
    bool sliderBindingActive = false;
    bool ignoreBindingActive = false;
    int pitchAxis = 0;
    int pitchAxisDeviceID = 0;
    int yawAxis = 1;
    int yawAxisDeviceID = 0;
    int rollAxis = 2;
    int rollAxisDeviceID = 0;
    bool bDisableSpeedSlider = true;
    int speedSliderIndex = 0;
    int speedSliderDeviceID = 0;
    bool bAutoPauseOnShipSwitch = true;
    bool bCrewControlOverride = false;
    bool bDustSystem = true;
    bool bBareBones = false;
    float fov = 120.0f;
    bool bProjectileExpireExplosionEnabled = true;
    bool bShipRibbonTrails = true;
    bool bShipModeGeneralGlow = true;
    bool bShipModeCamShake = true;
    bool bShipModeSpeedEffect = true;
    bool bShipModeSSAO = false;
    bool bShipActiveUpgradeHandlerHit = true;
    bool bTacGlow = true;
    bool bTacEdgeBlurr = true;
    int shipModeVisualType = 2;
    float particlesCount = 1.0f;
    float gammaCorrection = 0.0f;
    int textureFiltering = 1;
    int textureAnisotropy = 1;
    int defaultTacticalMode = 1;
    bool bHideLocked = false;
    bool bTurretAutoTrack = false;
    std::string soundDriver;
    int soundSources = defaultSoundSources;
    bool bColorBlindAssist = false;
};

class Options : public OptionSettings
{
public:
    // Sets the defaults, then reads the settings files. The framework, when given, takes the field of view and
    // the bare-bones setting from the graphics file and hands its own field of view back on refreshFov.
    explicit Options(OgreFramework* framework = nullptr);
    ~Options();
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    void setDefaults();

    // Accessors.
    int getTextureFiltering() const; // 1, 2 or 3 as stored, anything else 0
    int getTextureAnisotropy() const { return textureAnisotropy; }
    int getDefaultTacticalMode() const { return defaultTacticalMode; }
    void setDefaultTacticalMode(int mode) { defaultTacticalMode = mode; }
    bool isDefaultTacticalModeZero() const { return defaultTacticalMode == 0; }
    bool isClassicTacticalDefault() const { return defaultTacticalMode == 0; }
    bool getHideLocked() const { return bHideLocked; }
    void setHideLocked(bool value); // writes the gameplay file when the value changes
    bool getTurretAutoTrack() const { return bTurretAutoTrack; }
    void setTurretAutoTrack(bool value); // writes the turret file when the value changes
    // The saved default joystick when it is attached; otherwise empty, so the input system chooses one.
    std::string getDefaultJoystickName() const;
    // Appends the attached joysticks' names (and offers them as default joysticks on the screen).
    void setJoystickNames(const std::vector<std::string>& names);
    // Adds a pair unless it is already listed.
    void addIgnoredButton(int deviceID, int buttonID);
    // Removes the device's ignored buttons from the list; the capture popup notes each removal.
    void filterIgnoredButtons(int deviceID, std::vector<int>& buttons) const;

    // The Options screen (when the GUI holds its layout): opened by the main menu (0) or the
    // game (1), left through `close`, which calls the opener back.
    void initControls();
    OptionsScreen* getScreen() const { return screen.get(); }
    void open(int target);
    bool isOpen() const { return isOpenFlag; }
    void clearOpen() { isOpenFlag = false; }
    void close();

    // Joystick events from the states' listeners, for the screen's captures.
    void onJoystickAxisMoved(int axis, int value, int deviceID);
    void onJoystickSliderMoved(int slider, int value, int deviceID);
    void onJoystickButton(int deviceID, int button);

    // Speed sliders (0..1): each stores the value and derives its speed.
    void setMouseSpeedPercent(float p);
    void setZoomSpeedPercent(float p);
    void setOrbitSpeedPercent(float p);
    void setMapMoveSpeedPercent(float p);
    void notifyMouseSpeed();
    // The registered states apply the framework's field of view, which becomes `fov`.
    void refreshFov();

    // Engine texture defaults from the settings, then the registered states apply everything.
    void applyTextureSettings();

    static int shipModeVisualTypeFromName(const std::string& name);
    static std::string shipModeVisualTypeName(int index);

    // Settings files.
    void readConfigFiles();
    void readGraphicsConfig();
    void readSoundConfig();
    void readGameplayConfig();
    void readTurretConfig();
    bool writeGraphicsConfig() const;
    bool writeSoundConfig() const;
    bool writeGameplayConfig() const;

    // The range of field-of-view degrees the camera accepts.
    static constexpr float minFov = 1.0f;
    static constexpr float maxFov = 179.0f;
    static constexpr const char* configFolder = "Config";
    static constexpr const char* turretFileName = "turretAutoTrack.cfg1";

    int returnTarget = 0;
    OptionsOwner* menuState = nullptr;
    OptionsOwner* gameState = nullptr;
    int axisBeingBound = 0;
    std::vector<std::string> joystickNames;
    std::string defaultJoystick;
    std::vector<IgnoredButton> ignoredButtons;
    std::string graphicsFileName = "graphicsConfig.cfg1";
    std::string soundFileName = "soundConfig.cfg1";
    std::string gameplayFileName = "gameplayConfig.cfg1";
    bool isOpenFlag = false;

private:
    OgreFramework* framework;

    bool writeTurretConfig() const;
    void showSpeed(const char* window, const char* label, float value) const;

    std::unique_ptr<OptionsScreen> screen;
};
