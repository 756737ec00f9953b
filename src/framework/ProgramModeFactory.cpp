#include "framework/ProgramModeFactory.h"

#include "data/DataLibrary.h"
#include "docked/Docked.h"
#include "frontend/TacticalModeCommands.h"
#include "overworld/OverworldMode.h"
#include "tactical/Tactical.h"

std::unique_ptr<StrategicMap> ProgramModeFactory::createOverworld(MapHost& host)
{
    const DataLibrary* library = DataLibrary::instance();
    if (!library || !host.getMapSceneManager())
        return nullptr;
    const OverworldMode::Services services{*library, environment, environment.aspectRatio(), nullptr};
    return std::make_unique<OverworldMode>(host, services);
}

std::unique_ptr<DockedMode> ProgramModeFactory::createDocked(DockedHost& host)
{
    return std::make_unique<Docked>(host, environment, DataLibrary::instance());
}

std::unique_ptr<TacticalMode> ProgramModeFactory::createTactical(SpaceHost& host, WorldFactory& world)
{
    if (!host.getTacticalSceneManager())
        return nullptr;
    const Tactical::Services services{environment, TacticalModeCommands::getSingletonPtr(), environment.aspectRatio()};
    return std::make_unique<Tactical>(host, world, services);
}
