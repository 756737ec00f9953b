#pragma once
// Makes the mode objects that the game state owns but whose classes belong to other subsystems: the
// strategic map, the docked mode, the comms dialog, the ship-switch panel, the tactical controller, the
// mission manager, the cutscene player, the tutorial listener and the research manager. A factory answers none for
// an object it cannot make, and the game state runs without it. Each mode is handed the host it asks of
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

    virtual std::unique_ptr<StrategicMap> createOverworld(MapHost& host) = 0;
    virtual std::unique_ptr<DockedMode> createDocked(DockedHost& host) = 0;
    virtual std::unique_ptr<CommsDialog> createCommsHandler(CommsHost& host, StrategicMap* map) = 0;
    virtual std::unique_ptr<ShipSwitchPanel> createShipSwitch(SpaceHost& host) = 0;
    virtual std::unique_ptr<TacticalMode> createTactical(SpaceHost& host, WorldFactory& world) = 0;
    // The unified in-game panel; none without its windows.
    virtual std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost& host, TacticalMode* tactical) = 0;
    // The missions of folder/file, acting in the world (none without one) with the music (may be null).
    virtual std::unique_ptr<MissionControl> createMissionManager(MissionHost& host, WorldFactory* world,
                                                                 MusicControl* music, const std::string& folder,
                                                                 const std::string& file, bool newGame) = 0;
    virtual std::unique_ptr<CutscenePlayback> createCutscenePlayer(CutsceneHost& host,
                                                                   Ogre::SceneManager* sceneManager) = 0;
    virtual std::unique_ptr<TutorialControl> createTutorialListener(TutorialHost& host) = 0;
    // For the faction of that identifier hash (the player's).
    virtual std::unique_ptr<ResearchControl> createResearchManager(ModeHost& host, std::uint32_t factionHash) = 0;
};
