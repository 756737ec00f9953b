#pragma once
// The tool's start-up on the shared application object: its own framework titled "Vantor", the
// main loop's services over it, and its one app state "GameState". Owns all three; the state goes
// first, while the GUI windows it listens to still exist, and the framework last.
#include <memory>

#include "framework/ProgramStartUp.h"

namespace vantor {

class GameState;
class LoopServices;
class OgreFramework;

class ToolStartUp : public ProgramStartUp
{
public:
    ToolStartUp();
    ~ToolStartUp() override;

    ToolStartUp(const ToolStartUp&) = delete;
    ToolStartUp& operator=(const ToolStartUp&) = delete;

    bool startFramework() override;
    MainLoopServices* loopServices() override;
    std::string registerStates(AppStateListener& manager) override;
    void stopFramework() override;

private:
    std::unique_ptr<OgreFramework> framework;
    std::unique_ptr<LoopServices> services;
    std::unique_ptr<GameState> state;
};

} // namespace vantor
