/*
 * Stands in for the game program by answering each query from a plain public field or a fixed
 * value, and by turning many requests into lines of text. Those lines go into one vector owned by
 * the caller, so their order shows the order of the calls. Load failures, mouse buttons, keys and
 * window tops go into containers of their own and leave no line there. A test sets fields such as
 * the start kind, save name or held key, runs the game state, sets off bound GUI handlers through
 * fire, and then reads the containers. Screen effects and the save screen are made by one call and
 * handed over for keeping by another.
 */
#pragma once
// A game shell without a window: a headless engine root, and a log of what the game state asked of the
// program (log lines, sheets, loading screen, sounds, window visibility, load failures).
#include <OGRE/OgreRoot.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/SaveAndLoad.h"
#include "game/DockedHost.h"
#include "game/GameShell.h"
#include "platform/ParticleSystemManager.h"
#include "platform/SoundManager.h"
#include "support/HeadlessOgre.h"
#include "view/EffectDoubles.h"
#include "view/FixedCameraEnvironment.h"
#include "view/RttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "view/ScreenEffectManager.h"

class RecordingShell : public GameShell
{
public:
    // Only a reference is kept, so the vector must outlive the shell. Entries already in it stay,
    // and new ones follow them.
    explicit RecordingShell(std::vector<std::string>& eventLog) : events(eventLog) {}

    // The game's own log text shares the vector with the shell's entries, so the two can be
    // checked against each other in order.
    void logLine(const std::string& line) override { events.push_back(line); }
    void reportLoadFailure(const std::string& message) override { failures.push_back(message); }

    Ogre::Root* root() override { return &engine.root(); }
    void attachOverlaySystem(Ogre::SceneManager*) override {}
    void detachOverlaySystem(Ogre::SceneManager*) override {}
    float viewportAspectRatio() const override { return 1.6f; }
    void startLoadingScreen() override { events.push_back("loading screen"); }
    void advanceLoadingBar(float progress) override
    {
        // A stream prints the float in its short form, so 0.5 gives "loading bar 0.5", where
        // std::to_string would give "0.500000". Text compared with this entry depends on that
        // form.
        std::ostringstream line;
        line << "loading bar " << progress;
        events.push_back(line.str());
    }
    void finishLoadingScreen(Ogre::Camera*) override { events.push_back("loading screen finished"); }
    void clearRenderQueues() override {}
    void renderOneFrame() override { events.push_back("frame rendered"); }
    bool isWindowActive() const override { return true; }
    void takeScreenshot() override { events.push_back("screenshot"); }
    void toggleFrameStats() override {}
    void feedTrayFrame(float milliseconds) override { trayFrameMilliseconds = milliseconds; }

    int getStartKind() const override { return startKind; }
    void setStartKind(int kind) override { startKind = kind; }
    BattleRequest battleRequest() const override { return battle; }
    // Only the flag is lowered. The other contents of the request stay readable through
    // battleRequest.
    void clearBattleRequest() override { battle.raised = false; }
    std::string chosenSaveName() const override { return saveName; }
    bool chosenSaveIsAutosave() const override { return saveIsAutosave; }
    void loadSelectedSave() override { events.push_back("load selected save"); }
    void deleteSelectedSave() override { events.push_back("delete selected save"); }

    bool hasGui() const override { return gui; }
    // The parameter hides the field of the same name, so this-> is needed to reach the field.
    void setGuiSheet(GuiSheet sheet) override { this->sheet = sheet; }
    void showDefaultMouseCursor() override {}
    // The call is only logged. isMouseCursorShown goes on answering from cursorShown, which
    // changes only when that field is set directly.
    void hideMouseCursor() override { events.push_back("cursor hidden"); }
    bool isMouseCursorShown() const override { return cursorShown; }
    void pulseGui(float) override { events.push_back("gui pulse"); }
    // The cursor follows the moves and positions, kept inside the mouse area as the GUI keeps it.
    void injectMouseMove(float relativeX, float relativeY) override
    {
        // Going through injectMousePosition gives relative moves the same limits. From 640, 400 a
        // move of 700, -500 aims at 1340, -100 and ends at 1280, 0. The excess is dropped, so a
        // following move of -10, 0 ends at 1270, 0.
        injectMousePosition(cursorAtX + relativeX, cursorAtY + relativeY);
    }
    void injectMousePosition(float x, float y) override
    {
        cursorAtX = std::clamp(x, 0.0f, mouseAreaWidth());
        cursorAtY = std::clamp(y, 0.0f, mouseAreaHeight());
    }
    void syncMouseCursor() override { events.push_back("mouse cursor synchronised"); }
    void movePointer(int x, int y) override
    {
        // This leaves cursorAtX and cursorAtY alone. Only the two inject calls above move the
        // position that button entries report.
        events.push_back("pointer moved to " + std::to_string(x) + " " + std::to_string(y));
    }
    void injectMouseWheel(float) override {}
    // Each button with where the cursor stood when the GUI got it.
    void injectMouseButton(int button, bool pressed) override
    {
        // The casts cut off the fraction, so button 0 pressed at 640.7, 400 is stored as "down 0
        // at 640 400". A move must be injected before the button for its position to count.
        buttons.push_back(std::string(pressed ? "down " : "up ") + std::to_string(button) + " at " +
                          std::to_string(static_cast<int>(cursorAtX)) + " " +
                          std::to_string(static_cast<int>(cursorAtY)));
    }
    void injectKey(int key, char32_t text) override
    {
        // Both containers grow on each call, even when the text is zero, so the same index in
        // typed and typedText belongs to the same key press.
        typed.push_back(key);
        typedText.push_back(text);
    }
    float cursorX() const override { return cursorAtX; }
    float cursorY() const override { return cursorAtY; }
    float mouseAreaWidth() const override { return 1280.0f; }
    float mouseAreaHeight() const override { return 800.0f; }
    // The path is ignored: the answer is typedSaveName whichever window is asked for, and
    // setWindowText does not alter it.
    std::string windowText(const std::string&) const override { return typedSaveName; }
    bool isCheckboxSelected(const std::string& path) const override { return ticked.count(path) > 0; }
    void setCheckboxSelected(const std::string& path, bool selected) override
    {
        if (selected)
            ticked.insert(path);
        else
            ticked.erase(path);
        // Logged on each call, even if the box already had that state. Filling ticked directly
        // sets up a box without leaving an entry.
        events.push_back(path + (selected ? " ticked" : " unticked"));
    }
    void setWindowVisible(const std::string& path, bool visible) override
    {
        events.push_back(path + (visible ? " shown" : " hidden"));
    }
    void setWindowTop(const std::string& path, float top) override { tops[path] = top; }
    void bindGuiEvent(const std::string& path, GuiEvent event, std::function<void()> action) override
    {
        // Binding the same window and event again replaces the earlier action, so fire runs only
        // the latest one.
        handlers[{path, event}] = std::move(action);
    }
    void setWindowText(const std::string& path, const std::string& text) override
    {
        events.push_back(path + " text \"" + text + "\"");
    }
    void activateWindow(const std::string& path) override { events.push_back(path + " activated"); }
    void fillSaveList(const std::string& path, const std::string& folder) override
    {
        events.push_back(path + " filled from " + folder);
    }
    std::string selectedListTooltip(const std::string&) const override { return selectedSave; }
    void openGuide(AppStateListener&, Ogre::SceneManager*, int page) override
    {
        events.push_back("guide page " + std::to_string(page));
    }
    // Runs what the game state bound on the window's event; false when it bound nothing there.
    bool fire(const std::string& path, GuiEvent event = GuiEvent::Clicked)
    {
        const auto found = handlers.find({path, event});
        if (found == handlers.end())
            return false;
        found->second();
        return true;
    }

    platform::ParticleSystemManager& particles() const override
    {
        return platform::ParticleSystemManager::getSingleton();
    }
    platform::SoundManager& soundSystem() const override { return platform::SoundManager::getSingleton(); }
    bool isSoundStarted() const override { return false; }
    void setListenerScene(Ogre::SceneManager*) override {}
    void updateSound(float) override {}
    void stopAllSounds() override { events.push_back("sounds stopped"); }
    void pauseAllSounds() override {}
    void resumeAllSounds() override {}

    bool isCtrlAltDown() const override { return ctrlAlt; }
    // One key at most counts as held, the one in heldKey.
    bool isKeyDown(int key) const override { return heldKey == key; }
    bool hasJoysticks() const override { return joysticks; }

    Options* options() const override { return settings; }
    ControlMapping* controlMapping() const override { return mapping; }
    CommonCommands* commonCommands() const override { return nullptr; }
    ShipModeCommands* shipCommands() const override { return shipModeCommands; }
    UnlockManager* unlockManager() const override { return nullptr; }
    DataLibrary* dataLibrary() const override { return library; }
    InterfaceSoundCues* interfaceCues() const override { return cues; }
    // The cues and the music manager are held as plain pointers. The shell never deletes them, so
    // their lifetime is managed elsewhere.
    void keepInterfaceCues(InterfaceSoundCues* kept) override { cues = kept; }
    MusicManager* music() const override { return musicManager; }
    void keepMusic(MusicManager* kept) override { musicManager = kept; }
    ScreenEffectManager* screenEffects() const override { return effects.get(); }
    ScreenEffectManager* createScreenEffects() override
    {
        events.push_back("screen effects created");
        // The new manager belongs to the caller until it is passed to keepScreenEffects. Until
        // then screenEffects does not return it.
        return new ScreenEffectManager(compositors, screenServices);
    }
    // Takes ownership and deletes the manager held before; null just drops it. Hand over each
    // object once, since passing the pointer already held would delete it and leave it dangling.
    // keepSaveAndLoad follows the same rule.
    void keepScreenEffects(ScreenEffectManager* kept) override { effects.reset(kept); }
    SaveAndLoad* saveAndLoad() const override { return loadScreen.get(); }
    SaveAndLoad* createSaveAndLoad() override { return new SaveAndLoad(); }
    void keepSaveAndLoad(SaveAndLoad* kept) override { loadScreen.reset(kept); }
    std::unique_ptr<RttTarget> createRttTarget() override { return nullptr; }
    std::unique_ptr<RttTrackImageHandler> createTrackImage(OmniCam*, const std::string&,
                                                           const std::vector<std::string>&) override
    {
        return nullptr;
    }
    const CameraEnvironment* cameraEnvironment() const override { return &environment; }

    // Other recorders can write to the same vector, which puts their entries in one sequence with
    // the shell's.
    std::vector<std::string>& events;

    bool cursorShown = true;
    std::vector<std::string> buttons;
    std::vector<std::string> failures;
    std::vector<int> typed;
    std::u32string typedText;
    // Members are destroyed in reverse order of declaration, so the engine root outlives the
    // screen effects and the save screen declared below it.
    HeadlessOgre engine;
    int startKind = 0;
    BattleRequest battle;
    float trayFrameMilliseconds = 0.0f;
    std::string saveName;
    bool saveIsAutosave = false;
    std::string typedSaveName;
    std::string selectedSave;
    // Keyed by window path and event together, so one window can carry a separate action for each
    // event.
    std::map<std::pair<std::string, GuiEvent>, std::function<void()>> handlers;
    std::set<std::string> ticked;
    // The last top edge given to each window.
    std::map<std::string, float> tops;
    GuiSheet sheet = GuiSheet::None;
    bool ctrlAlt = false;
    int heldKey = -1;
    bool joysticks = false;
    bool gui = false;
    InterfaceSoundCues* cues = nullptr;
    MusicManager* musicManager = nullptr;
    ShipModeCommands* shipModeCommands = nullptr;
    DataLibrary* library = nullptr;
    ControlMapping* mapping = nullptr;
    Options* settings = nullptr;
    FixedCameraEnvironment environment;
    // The cursor starts in the middle of the 1280 by 800 mouse area, whose proportions match the
    // 1.6 returned by viewportAspectRatio.
    float cursorAtX = 640.0f;
    float cursorAtY = 400.0f;
    // These two are passed to the ScreenEffectManager. Keep them declared before effects, so that
    // they are still alive while the manager is destroyed.
    RecordingCompositors compositors;
    RecordingServices screenServices;
    std::unique_ptr<ScreenEffectManager> effects;
    std::unique_ptr<SaveAndLoad> loadScreen;
};
