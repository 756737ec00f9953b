/*
 * Stands in for the game behind the space modes: code under test calls the overrides, which do no
 * game work, and the test then reads the public fields. Started cues and other recorded requests
 * go to separate lists, so the order between a cue and a call is not kept. Queries return either a
 * constant or a field the test sets; no recorded request changes those answers.
 */
#pragma once
// A space host that records what the space modes ask of it: the cues by name, in order, and the mode
// changes; the scenes are the ones the test hands it.
#include "game/SpaceHost.h"

#include <string>
#include <vector>

class RecordingSpaceHost : public SpaceHost
{
public:
    // The scenes are only stored and handed back, never freed here, so the test must keep them
    // alive.
    RecordingSpaceHost(Ogre::SceneManager* shipScene, Ogre::SceneManager* tacticalScene)
        : shipScene(shipScene), tacticalScene(tacticalScene)
    {}

    void requestTransition(PendingTransition) override { calls.push_back("requestTransition"); }
    void returnToMainMenu() override { calls.push_back("returnToMainMenu"); }
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue cue) override { cues.push_back(InterfaceSoundCues::cueName(cue)); }
    void fadeOutCue(InterfaceSoundCues::Cue cue, float) override
    {
        // The name follows a single space and the float is dropped; a fade leaves `cues`, and so
        // lastCue(), unchanged.
        calls.push_back(std::string("fadeOutCue ") + InterfaceSoundCues::cueName(cue));
    }
    const OptionSettings* settings() const override { return options; }
    // Stays Tactical even after enterShipMode() has been called.
    GameMode getGameMode() const override { return GameMode::Tactical; }

    bool isPaused() const override { return false; }
    void enterShipMode(bool, bool) override { calls.push_back("enterShipMode"); }
    void enterTactical(bool) override { calls.push_back("enterTactical"); }
    void fadeInBlack(float, float, bool) override { calls.push_back("fadeInBlack"); }
    bool isScreenCovered() const override { return screenCovered; }
    void showEffects(EffectView view) override { shownViews.push_back(view); }
    // Keeps just the latest rig, so a null call erases the earlier one.
    void followWithDust(OmniCam* rig) override { dustRig = rig; }
    // Leaves no trace, so a test cannot tell from this host that it was called.
    void closeMenuToShipMode() override {}
    void setTarget(PhysicalObject*, bool) override { calls.push_back("setTarget"); }
    bool isShipChangePermitted() const override { return true; }
    bool isOverworldActive() const override { return overworldActive; }
    void toggleShipSwitchFromPanel() override { calls.push_back("toggleShipSwitchFromPanel"); }
    bool isTimeDilationActive() const override { return timeDilation; }
    // Does not set `timeDilation`; a test that needs isTimeDilationActive() to be true sets the
    // field itself.
    void startTimeDilation(float, bool) override { calls.push_back("startTimeDilation"); }
    void changeTimeDilation(float, bool) override { calls.push_back("changeTimeDilation"); }
    Ogre::SceneManager* getGameSceneManager() const override { return shipScene; }
    Ogre::Camera* getShipCamera() const override { return nullptr; }
    Ogre::SceneManager* getTacticalSceneManager() const override { return tacticalScene; }

    // The last cue, or "" when none played.
    std::string lastCue() const { return cues.empty() ? std::string() : cues.back(); }

    std::vector<std::string> cues;
    // The settings handed to the mode; none unless the test sets them.
    const OptionSettings* options = nullptr;
    // Entries are bare method names without arguments, except fadeOutCue, which adds its cue.
    std::vector<std::string> calls;
    bool timeDilation = false;
    bool screenCovered = false;
    OmniCam* dustRig = nullptr;
    std::vector<EffectView> shownViews;
    bool overworldActive = false;

private:
    Ogre::SceneManager* shipScene;
    Ogre::SceneManager* tacticalScene;
};
