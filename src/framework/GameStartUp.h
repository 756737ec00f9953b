#pragma once
// The game's start-up: the framework object with the game's engine start-up, and the four app
// states, starting from "MenuState".
#include "framework/FrameworkLoopServices.h"
#include "framework/ProgramStartUp.h"

class GameStartUp : public ProgramStartUp
{
public:
    bool startFramework() override;
    MainLoopServices* loopServices() override { return &loop; }
    std::string registerStates(AppStateListener& manager) override;
    void stopFramework() override;

private:
    FrameworkLoopServices loop;
};
