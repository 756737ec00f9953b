#pragma once
// Makes the mode objects that the game state owns but whose classes belong to other subsystems: the
// strategic map, the docked mode, the comms dialog, the ship-switch panel, the tactical controller, the
// mission manager, the cutscene player, the tutorial listener and the research manager. Each answers none by default,
// and the game state runs without an object it could not get. Each mode is handed the host it asks of
// (the game state, through its narrow face), never the game state itself.
#include <cstdint>
#include <memory>
#include <string>

#include "game/CommsDialog.h"
#include "game/CommsHost.h"
#include "game/CutsceneHost.h"
#include "game/CutscenePlayback.h"
#include "game/DockedHost.h"
#include "game/DockedMode.h"
#include "game/MapHost.h"
#include "game/MissionControl.h"
#include "game/MissionHost.h"
#include "game/ModeHost.h"
#include "game/PanelHost.h"
#include "game/ResearchControl.h"
#include "game/ShipSwitchPanel.h"
#include "game/SpaceHost.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/TutorialControl.h"
#include "game/TutorialHost.h"
#include "game/UnifiedInGameGUI.h"

namespace Ogre {
class SceneManager;
}
class MusicControl;
class WorldFactory;

class GameModeFactory
{
public:
    virtual ~GameModeFactory() = default;

    virtual std::unique_ptr<StrategicMap> createOverworld(MapHost&) { return nullptr; }
    virtual std::unique_ptr<DockedMode> createDocked(DockedHost&) { return nullptr; }
    virtual std::unique_ptr<CommsDialog> createCommsHandler(CommsHost&, StrategicMap*) { return nullptr; }
    virtual std::unique_ptr<ShipSwitchPanel> createShipSwitch(SpaceHost&) { return nullptr; }
    virtual std::unique_ptr<TacticalMode> createTactical(SpaceHost&, WorldFactory&) { return nullptr; }
    // The unified in-game panel; none without its windows.
    virtual std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost&, TacticalMode*) { return nullptr; }
    // The missions of folder/file, acting in the world (none without one) with the music (may be null).
    virtual std::unique_ptr<MissionControl> createMissionManager(MissionHost&, WorldFactory*, MusicControl*,
                                                                 const std::string& /*folder*/,
                                                                 const std::string& /*file*/, bool /*newGame*/)
    {
        return nullptr;
    }
    virtual std::unique_ptr<CutscenePlayback> createCutscenePlayer(CutsceneHost&, Ogre::SceneManager*)
    {
        return nullptr;
    }
    virtual std::unique_ptr<TutorialControl> createTutorialListener(TutorialHost&) { return nullptr; }
    // For the faction of that identifier hash (the player's).
    virtual std::unique_ptr<ResearchControl> createResearchManager(ModeHost&, std::uint32_t /*factionHash*/)
    {
        return nullptr;
    }
};
