#pragma once
// The game's start-up: owns the framework object, made with the game's engine start-up, and hands it to the
// four app states, starting from "MenuState".
#include "framework/FrameworkLoopServices.h"
#include "framework/ProgramStartUp.h"

#include <memory>

class OgreFramework;

class GameStartUp : public ProgramStartUp
{
public:
    GameStartUp();
    ~GameStartUp() override;

    bool startFramework() override;
    MainLoopServices* loopServices() override { return &loop; }
    std::string registerStates(AppStateListener& manager) override;
    void stopFramework() override;

private:
    std::unique_ptr<OgreFramework> framework;
    FrameworkLoopServices loop;
};
