#pragma once
// The shipped program's mode objects: the strategic map, made over the framework's definition library and
// camera environment; the docked mode; the comms dialog over the definition library; the tactical controller, over the
// same camera environment and the tactical command set; the mission manager of a sector's mission file, the cutscene
// player, the tutorial listener and the player's research over the definition library and the unlock progress; the
// in-game panel and the ship-switch panel. An object is none when what it is made over (its windows, scene manager,
// world or the definition library) is missing, and the game state runs without it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameModeFactory.h"
#include "view/FrameworkCameraEnvironment.h"

class OgreFramework;
class RttImageHandler;
struct OptionSettings;
namespace platform {
class SoundManager;
}

class ProgramModeFactory : public GameModeFactory
{
public:
    // The framework (with its definition library, unlock progress and control mapping) and the sound system outlive
    // the factory.
    ProgramModeFactory(OgreFramework& framework, platform::SoundManager& sound)
        : framework(framework), sound(sound), environment(framework, sound)
    {}

    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override;
    std::unique_ptr<DockedMode> createDocked(DockedHost& host) override;
    std::unique_ptr<ShipSwitchPanel> createShipSwitch(SpaceHost& host) override;
    std::unique_ptr<CommsDialog> createCommsHandler(CommsHost& host, StrategicMap* map) override;
    std::unique_ptr<TacticalMode> createTactical(SpaceHost& host, WorldFactory& world) override;
    std::unique_ptr<UnifiedInGameGUI> createPanel(PanelHost& host, TacticalMode* tactical) override;
    std::unique_ptr<MissionControl> createMissionManager(MissionHost& host, WorldFactory* world, MusicControl* music,
                                                         const std::string& folder, const std::string& file,
                                                         bool newGame) override;
    std::unique_ptr<CutscenePlayback> createCutscenePlayer(CutsceneHost& host,
                                                           Ogre::SceneManager* sceneManager) override;
    std::unique_ptr<TutorialControl> createTutorialListener(TutorialHost& host) override;
    std::unique_ptr<ResearchControl> createResearchManager(ModeHost& host, std::uint32_t factionHash) override;

private:
    using PreviewMaker =
        std::function<std::unique_ptr<RttImageHandler>(const std::string&, const std::vector<std::string>&)>;

    // The render-to-texture previews of the GUI's windows; none without the GUI's renderer or the library.
    PreviewMaker previewMaker(const OptionSettings* settings);

    OgreFramework& framework;
    platform::SoundManager& sound;
    FrameworkCameraEnvironment environment;
};
