#pragma once
// A map host that records what the strategic map asks of the game state, in order: the cues it plays and fades
// by name, the effect sets of the views it shows, the time-dilation and transition calls; the scene is the one
// the test hands it, and the time dilation's state is the test's to set.
#include "game/MapHost.h"

#include <string>
#include <vector>

class RecordingMapHost : public MapHost
{
public:
    explicit RecordingMapHost(Ogre::SceneManager* scene) : scene(scene) {}

    void requestTransition(PendingTransition) override { calls.push_back("requestTransition"); }
    void returnToMainMenu() override { calls.push_back("returnToMainMenu"); }
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue cue) override
    {
        calls.push_back(std::string("play ") + InterfaceSoundCues::cueName(cue));
    }
    void fadeOutCue(InterfaceSoundCues::Cue cue, float seconds) override
    {
        calls.push_back(std::string("fade ") + InterfaceSoundCues::cueName(cue) + " " +
                        std::to_string(static_cast<int>(seconds * 1000.0f)) + " ms");
    }
    const OptionSettings* settings() const override { return nullptr; }
    GameMode getGameMode() const override { return GameMode::Overworld; }

    Ogre::SceneManager* getMapSceneManager() const override { return scene; }
    void enterMapMode() override { calls.push_back("enterMapMode"); }
    void playCutscenes(const std::vector<std::string>&) override { calls.push_back("playCutscenes"); }
    bool isTimeDilationActive() const override { return dilationActive; }
    bool isTimeDilationEngaged() const override { return dilationEngaged; }
    void startTimeDilation(float, bool) override { calls.push_back("startTimeDilation"); }
    void changeTimeDilation(float, bool) override { calls.push_back("changeTimeDilation"); }
    void toggleTimeDilation() override { calls.push_back("toggleTimeDilation"); }
    void setTimeScale(float, float, bool) override { calls.push_back("setTimeScale"); }
    // As the game state's hold: the time stands at the floor from now on.
    void holdTimeDilation() override
    {
        calls.push_back("holdTimeDilation");
        dilationActive = true;
        dilationEngaged = true;
    }
    void fadeInBlack(float, float) override { calls.push_back("fadeInBlack"); }
    void showEffects(EffectView view) override
    {
        calls.push_back(view == EffectView::Details ? "showEffects details"
                        : view == EffectView::Map   ? "showEffects map"
                                                    : "showEffects other");
    }
    int placePointMarker(const Ogre::Vector3&) override { return 0; }
    void removePointMarker(int) override {}
    void movePointMarker(int, const Ogre::Vector3&) override {}
    void refreshControlPanels() override { calls.push_back("refreshControlPanels"); }
    MusicControl* getMusic() const override { return nullptr; }
    void loadMissionFile(const Mission_LibraryObject&) override { calls.push_back("loadMissionFile"); }
    void refreshWatchedObject(PhysicalObject*) override {}
    void setLeaveSpaceAllowed(bool) override {}
    void saveLastDockAutoSave() override { calls.push_back("saveLastDockAutoSave"); }

    Ogre::SceneManager* scene;
    bool dilationActive = false;
    bool dilationEngaged = false;
    std::vector<std::string> calls;
};
