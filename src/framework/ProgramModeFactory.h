#pragma once
// The shipped program's mode objects: the strategic map, made over the framework's definition library and
// camera environment, the docked mode, and the tactical controller, over the same camera environment and the
// tactical command set. Every other mode object is none until its subsystem comes (the game state runs
// without it).
#include "game/GameModeFactory.h"
#include "view/FrameworkCameraEnvironment.h"

class ProgramModeFactory : public GameModeFactory
{
public:
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override;
    std::unique_ptr<DockedMode> createDocked(DockedHost& host) override;
    std::unique_ptr<TacticalMode> createTactical(SpaceHost& host, WorldFactory& world) override;

private:
    FrameworkCameraEnvironment environment;
};
