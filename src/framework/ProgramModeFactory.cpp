#include "framework/ProgramModeFactory.h"

#include "data/DataLibrary.h"
#include "docked/Docked.h"
#include "overworld/OverworldMode.h"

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
