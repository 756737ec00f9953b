#pragma once
// Makes the mode objects that the game state owns but whose classes belong to other subsystems: the
// strategic map, the docked mode, the tactical controller, the mission manager, the cutscene
// player, the tutorial listener and the research manager. Each answers none by default, and the game state runs without
// an object it could not get.
#include <cstdint>
#include <memory>
#include <string>

#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/MissionControl.h"
#include "game/ResearchControl.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/TutorialControl.h"

namespace Ogre {
class SceneManager;
}
class GameState;
class WorldFactory;

class GameModeFactory
{
public:
    virtual ~GameModeFactory() = default;

    virtual std::unique_ptr<StrategicMap> createOverworld(GameState&) { return nullptr; }
    virtual std::unique_ptr<DockedMode> createDocked(GameState&) { return nullptr; }
    virtual std::unique_ptr<TacticalMode> createTactical(GameState&, WorldFactory&) { return nullptr; }
    virtual std::unique_ptr<MissionControl> createMissionManager(GameState&, const std::string& /*folder*/,
                                                                 const std::string& /*file*/, bool /*newGame*/)
    {
        return nullptr;
    }
    virtual std::unique_ptr<CutscenePlayback> createCutscenePlayer(GameState&, Ogre::SceneManager*) { return nullptr; }
    virtual std::unique_ptr<TutorialControl> createTutorialListener(GameState&) { return nullptr; }
    // For the faction of that identifier hash (the player's).
    virtual std::unique_ptr<ResearchControl> createResearchManager(GameState&, std::uint32_t /*factionHash*/)
    {
        return nullptr;
    }
};
