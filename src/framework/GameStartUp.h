#pragma once
// The game's start-up: the framework object with the game's engine start-up, and the four app
// states, starting from "MenuState".
#include "framework/ProgramStartUp.h"

class GameStartUp : public ProgramStartUp
{
public:
    bool startFramework() override;
    MainLoopServices* loopServices() override { return nullptr; }
    std::string registerStates(AppStateListener& manager) override;
    void stopFramework() override;
};
