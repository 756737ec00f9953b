/*
 * Stands in for the game state behind the docked screens, so a test can drive them and then read
 * what they asked for. Requests are appended to lists, counted, or kept as the latest value, and
 * the public fields start in a known state that a test may change between steps. Nothing is
 * carried out: a requested transition or simulator start is noted and the screen stays as its own
 * code leaves it. Scene sounds share one event log inside the host, so the host must outlive the
 * sounds it hands out.
 */
#pragma once
// The game state's docked face, recording the transitions asked for, the cues played and the hangar's sounds.
#include <string>
#include <utility>
#include <vector>

#include "RecordingSceneSound.h"
#include "frontend/Options.h"
#include "game/DockedHost.h"

class RecordingDockedHost : public DockedHost
{
public:
    void requestTransition(PendingTransition transition) override { transitions.push_back(transition); }
    void returnToMainMenu() override {}
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue cue) override { cues.push_back(cue); }
    void fadeOutCue(InterfaceSoundCues::Cue cue, float) override { fades.push_back(cue); }
    const OptionSettings* settings() const override { return &options; }
    GameMode getGameMode() const override { return GameMode::Docked; }
    // Source and scenario are joined by one space, so source 4 with "lastBattleAutoSave" is
    // compared as "4 lastBattleAutoSave"; the third argument is not recorded.
    void startSimulator(int source, const std::string& scenario, const std::string&) override
    {
        simulatorStarts.push_back(std::to_string(source) + " " + scenario);
    }
    void openBattleEditor() override { editorOpenings++; }
    void setStartKind(StartKind kind) override { startKind = kind; }
    BattleRequest battleRequest() const override { return battle; }
    // Lowers the flag but leaves the scenario name in place, so code has to look at raised before
    // using the rest.
    void clearBattleRequest() override { battle.raised = false; }
    // Keeps the address, not a copy, so a test can compare it with its own record, which must
    // still exist then.
    void replacePlayerShip(const Ship_LibraryObject& ship) override { replacedBy = &ship; }
    void fitPlayerShipUpgrades(const std::vector<const ShipUpgrade_LibraryObject*>& upgrades) override
    {
        fittedUpgrades = upgrades;
    }

    void fadeInScene(Ogre::SceneManager* scene) override { fadeScene = scene; }
    void fadeInBlack(float seconds, float delay) override { blackFadeIns.push_back({seconds, delay}); }
    void fadeOutBlack(float seconds) override { blackFadeOuts.push_back(seconds); }
    bool isScreenFading() const override { return fading; }
    void detachFadeRect() override { fadeRectDetaches++; }
    void resumeAllSounds() override { soundResumes++; }
    // Returns null when the log's soundsAvailable is false, which lets a test try a screen without
    // its sounds.
    std::unique_ptr<SceneSound> createSceneSound(std::uint32_t, const std::string& name, Ogre::SceneManager*,
                                                 Ogre::SceneNode*) override
    {
        return sounds.make(name);
    }

    bool played(InterfaceCue cue) const
    {
        for (InterfaceCue each : cues)
            if (each == cue)
                return true;
        return false;
    }

    OptionSettings options;
    std::vector<PendingTransition> transitions;
    std::vector<InterfaceCue> cues;
    std::vector<InterfaceCue> fades;
    std::vector<std::string> simulatorStarts;
    // Each fade in from black: its seconds and delay; each fade out to black: its seconds.
    std::vector<std::pair<float, float>> blackFadeIns;
    std::vector<float> blackFadeOuts;
    // Whether a fade runs (the test says), the scene the fades draw in, and how often a fade's black was taken off.
    bool fading = false;
    Ogre::SceneManager* fadeScene = nullptr;
    int fadeRectDetaches = 0;
    int soundResumes = 0;
    int editorOpenings = 0;
    // Starts at a value other than MainGame, so a test can see the screen change it.
    StartKind startKind = StartKind::LoadGame;
    BattleRequest battle;
    const Ship_LibraryObject* replacedBy = nullptr;
    std::vector<const ShipUpgrade_LibraryObject*> fittedUpgrades;
    SceneSoundLog sounds;
};
