#pragma once
// The mode factory of the test programs that show one mode on its own: it makes none of the game's mode objects,
// and the game state runs without each. A program overrides the few it shows.
#include "game/GameModeFactory.h"

class BareModeFactory : public GameModeFactory
{
public:
    std::unique_ptr<StrategicMap> createOverworld(MapHost&) override { return nullptr; }
    std::unique_ptr<DockedMode> createDocked(DockedHost&) override { return nullptr; }
    std::unique_ptr<CommsDialog> createCommsHandler(CommsHost&, StrategicMap*) override { return nullptr; }
    std::unique_ptr<ShipSwitchPanel> createShipSwitch(SpaceHost&) override { return nullptr; }
    std::unique_ptr<TacticalMode> createTactical(SpaceHost&, WorldFactory&) override { return nullptr; }
    std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost&, TacticalMode*) override { return nullptr; }
    std::unique_ptr<MissionControl> createMissionManager(MissionHost&, WorldFactory*, MusicControl*, const std::string&,
                                                         const std::string&, bool) override
    {
        return nullptr;
    }
    std::unique_ptr<CutscenePlayback> createCutscenePlayer(CutsceneHost&, Ogre::SceneManager*) override
    {
        return nullptr;
    }
    std::unique_ptr<TutorialControl> createTutorialListener(TutorialHost&) override { return nullptr; }
    std::unique_ptr<ResearchControl> createResearchManager(ModeHost&, std::uint32_t) override { return nullptr; }
};
