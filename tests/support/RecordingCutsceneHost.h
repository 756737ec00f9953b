#pragma once
// The recording double of CutsceneHost: cutscene mode on and off, world steps (with their paused flag), fragment
// starts, screen fades ("fade N", N the fade mode's code) and cue fades ("fadeCue N", N the cue's code) are lines of
// the shared call log ("enterCutscene", "step", "step paused", "fragment", "leaveCutscene"); entering and leaving also
// set the mode it answers. The world, the cutscenes folder and the music are set by the test.
#include <string>
#include <vector>

#include "game/CutsceneHost.h"
#include "view/ScreenEffectManager.h"

class RecordingCutsceneHost : public CutsceneHost
{
public:
    explicit RecordingCutsceneHost(std::vector<std::string>& log) : calls(log) {}

    void requestTransition(PendingTransition) override {}
    void returnToMainMenu() override {}
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue) override {}
    void fadeOutCue(InterfaceSoundCues::Cue cue, float) override
    {
        calls.push_back("fadeCue " + std::to_string(static_cast<int>(cue)));
    }
    const OptionSettings* settings() const override { return nullptr; }
    GameMode getGameMode() const override { return mode; }

    void stepWorldForCutscene(bool skip) override { calls.push_back(skip ? "step paused" : "step"); }
    void enterCutsceneMode() override
    {
        calls.push_back("enterCutscene");
        mode = GameMode::Cutscene;
    }
    void leaveCutsceneMode() override
    {
        calls.push_back("leaveCutscene");
        mode = GameMode::Ship;
    }
    void onCutsceneFragmentStarted() override { calls.push_back("fragment"); }
    void playScreenFade(FadeMode mode) override { calls.push_back("fade " + std::to_string(static_cast<int>(mode))); }
    std::string getCutscenesFolder() const override { return folder; }
    WorldFactory* getCutsceneWorld() const override { return world; }
    MusicControl* getMusic() const override { return nullptr; }

    GameMode mode = GameMode::Ship;
    std::string folder = "Cutscenes";
    WorldFactory* world = nullptr;

private:
    std::vector<std::string>& calls;
};
