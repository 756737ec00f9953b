/*
 * Implements the GameShell interface on top of one framework and one sound system, so that the
 * game state can work through that interface alone. Logging, the loading screen, GUI input, sound
 * and the shared managers are all reached through it. For screen effects and the save screen, the
 * create method makes an object without storing it, the keep method hands it to the framework, and
 * the plain getter asks the framework for it. Getters that return pointers can give null, except
 * cameraEnvironment.
 */
#pragma once
// The game state's shell over the framework: every operation forwards to the framework object it is handed, the
// GUI system and the sound system of the running program.
#include "frontend/GuiConnections.h"
#include "game/GameShell.h"
#include "view/FrameworkCameraEnvironment.h"

class OgreFramework;

class FrameworkGameShell : public GameShell
{
public:
    // Both arguments are stored as references and not copied, so the framework and the sound
    // manager must outlive the shell. Nothing is called on them in the constructor's own body.
    FrameworkGameShell(OgreFramework& framework, platform::SoundManager& sound);

    void logLine(const std::string& line) override;
    void reportLoadFailure(const std::string& message) override;

    Ogre::Root* root() override;
    void attachOverlaySystem(Ogre::SceneManager* sceneManager) override;
    void detachOverlaySystem(Ogre::SceneManager* sceneManager) override;
    float viewportAspectRatio() const override;
    void startLoadingScreen() override;
    void advanceLoadingBar(float progress) override;
    void finishLoadingScreen(Ogre::Camera* camera) override;
    void clearRenderQueues() override;
    void renderOneFrame() override;
    bool isWindowActive() const override;
    void takeScreenshot() override;
    void toggleFrameStats() override;
    void feedTrayFrame(float milliseconds) override;

    int getStartKind() const override;
    void setStartKind(int kind) override;
    // Returned by value: the caller holds a snapshot, and clearBattleRequest does not change a
    // copy taken earlier.
    BattleRequest battleRequest() const override;
    void clearBattleRequest() override;
    std::string chosenSaveName() const override;
    bool chosenSaveIsAutosave() const override;
    void loadSelectedSave() override;
    void deleteSelectedSave() override;

    bool hasGui() const override;
    void setGuiSheet(GuiSheet sheet) override;
    void showDefaultMouseCursor() override;
    void hideMouseCursor() override;
    bool isMouseCursorShown() const override;
    void pulseGui(float seconds) override;
    // Takes a distance, while injectMousePosition takes the place itself; both act on the GUI
    // cursor and leave the system's pointer alone, which is what movePointer moves.
    void injectMouseMove(float relativeX, float relativeY) override;
    void injectMousePosition(float x, float y) override;
    void syncMouseCursor() override;
    void movePointer(int x, int y) override;
    void injectMouseWheel(float change) override;
    void injectMouseButton(int button, bool pressed) override;
    void injectKey(int key, char32_t text) override;
    float cursorX() const override;
    float cursorY() const override;
    float mouseAreaWidth() const override;
    float mouseAreaHeight() const override;
    std::string windowText(const std::string& windowPath) const override;
    void setWindowVisible(const std::string& windowPath, bool visible) override;
    void setWindowTop(const std::string& windowPath, float top) override;
    void setCheckboxSelected(const std::string& windowPath, bool selected) override;
    bool isCheckboxSelected(const std::string& windowPath) const override;
    // The action is taken by value so that it can be moved into the subscription. Whatever it
    // captures by reference must live as long as the subscription can fire.
    void bindGuiEvent(const std::string& windowPath, GuiEvent event, std::function<void()> action) override;
    void setWindowText(const std::string& windowPath, const std::string& text) override;
    void activateWindow(const std::string& windowPath) override;
    void fillSaveList(const std::string& listPath, const std::string& folder) override;
    std::string selectedListTooltip(const std::string& listPath) const override;
    void openGuide(AppStateListener& states, Ogre::SceneManager* scene, int page) override;

    platform::ParticleSystemManager& particles() const override;
    // Gives the manager received at construction, so it can be a reference and needs no null test.
    // The playback methods below ask the framework for its manager instead and accept that there
    // is none.
    platform::SoundManager& soundSystem() const override { return sound; }
    bool isSoundStarted() const override;
    void setListenerScene(Ogre::SceneManager* sceneManager) override;
    void updateSound(float seconds) override;
    void stopAllSounds() override;
    void pauseAllSounds() override;
    void resumeAllSounds() override;

    bool isCtrlAltDown() const override;
    bool isKeyDown(int key) const override;
    bool hasJoysticks() const override;

    Options* options() const override;
    ControlMapping* controlMapping() const override;
    CommonCommands* commonCommands() const override;
    ShipModeCommands* shipCommands() const override;
    UnlockManager* unlockManager() const override;
    DataLibrary* dataLibrary() const override;
    InterfaceSoundCues* interfaceCues() const override;
    void keepInterfaceCues(InterfaceSoundCues* cues) override;
    MusicManager* music() const override;
    void keepMusic(MusicManager* music) override;
    ScreenEffectManager* screenEffects() const override;
    ScreenEffectManager* createScreenEffects() override;
    // The caller owns the result, and null is a normal answer that has to be tested, here and for
    // createTrackImage.
    std::unique_ptr<RttTarget> createRttTarget() override;
    std::unique_ptr<RttTrackImageHandler> createTrackImage(OmniCam* sourceCamera, const std::string& name,
                                                           const std::vector<std::string>& windows) override;
    void keepScreenEffects(ScreenEffectManager* effects) override;
    SaveAndLoad* saveAndLoad() const override;
    SaveAndLoad* createSaveAndLoad() override;
    void keepSaveAndLoad(SaveAndLoad* screen) override;
    // Points at a member, so it is never null, and it is valid only as long as the shell lives.
    const CameraEnvironment* cameraEnvironment() const override { return &environment; }

private:
    OgreFramework& framework;
    platform::SoundManager& sound;
    // Built from the two references above. Members are initialised in the order they are declared,
    // so this one must stay below them; moved up, it would receive references that are not bound
    // yet.
    FrameworkCameraEnvironment environment{framework, sound};
    // Holds the subscriptions made by bindGuiEvent. As the last member it is destroyed first,
    // while the environment and the references still exist.
    GuiConnections connections;
};
