#pragma once
// A game state on a recording shell and recording modes, with its base folder in a fresh temporary
// folder that holds a strategic-map start file, so `enter` starts a new game headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "framework/AppStateListener.h"
#include "framework/FileHelpers.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/MusicManager.h"
#include "game/RecordingModes.h"
#include "game/RecordingShell.h"
#include "support/TempFolder.h"

class RecordingListener : public AppStateListener
{
public:
    void registerState(std::string name, AppState* state) override { states[name] = state; }
    AppState* findState(const std::string& name) override
    {
        const auto found = states.find(name);
        return found == states.end() ? nullptr : found->second;
    }
    void changeState(AppState*) override {}
    bool pushState(AppState* state) override
    {
        pushed.push_back(state);
        return true;
    }
    void popState() override { ++pops; }
    void shutdown() override {}
    int pops = 0;
    std::map<std::string, AppState*> states;
    std::vector<AppState*> pushed;
};

class GameFixture : public ::testing::Test
{
protected:
    GameFixture() : shell(events), modes(events), game(shell, modes)
    {
        previousBase = baseFolder();
        setBaseFolder(folder.path());
        folder.write("Data/MainGame/00-overworld.xml", "<?xml version=\"1.0\"?>\n<playerCredits attr1=\"5\"/>\n");
        game.setListener(&listener);
    }
    ~GameFixture() override
    {
        delete shell.cues;
        delete shell.musicManager;
        setBaseFolder(previousBase);
    }

    // Enters the game and then puts it in the given mode with a world and the mode objects.
    void enterSpace()
    {
        game.enter();
        game.setGameMode(GameMode::Overworld);
        game.launchFromOverworld(false);
    }

    bool logged(const std::string& line) const { return std::find(events.begin(), events.end(), line) != events.end(); }
    // Position of the first entry equal to line, or -1.
    long indexOf(const std::string& line) const
    {
        const auto found = std::find(events.begin(), events.end(), line);
        return found == events.end() ? -1 : found - events.begin();
    }

    TempFolder folder;
    std::string previousBase;
    EventLog events;
    RecordingShell shell;
    RecordingModeFactory modes;
    RecordingListener listener;
    GameState game;
};
