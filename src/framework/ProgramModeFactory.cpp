/*
 * Builds the map, the docked and tactical modes, missions, cutscenes and their helpers, and hands
 * each to the caller as a unique_ptr. The methods ask the framework for its library, renderer and
 * control mapping at the time of the call, so these must be in place before a mode is made. Where
 * a method checks for something it needs and does not find it, it returns null instead of
 * throwing, so the caller must test the result.
 */
#include "framework/ProgramModeFactory.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include "data/DataLibrary.h"
#include "data/UnlockManager.h"
#include "docked/CommsHandler.h"
#include "docked/Docked.h"
#include "flight/GameShipSwitch.h"
#include "framework/OgreFramework.h"
#include "framework/Random.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMapping.h"
#include "frontend/Options.h"
#include "game/GameExplosionLink.h"
#include "game/PlayerResearch.h"
#include "game/UnifiedInGameGUI.h"
#include "missions/CutscenePlayer.h"
#include "missions/ScriptedMissionManager.h"
#include "missions/TutorialListener.h"
#include "overworld/OverworldMode.h"
#include "platform/UserStats.h"
#include "tactical/Tactical.h"
#include "view/OgreRttTarget.h"
#include "view/RttTrackImageHandler.h"

// Gives back a maker, not a preview: the handler and its own render target are made when the maker
// is called. Without a GUI renderer or library the maker is empty, so test it before calling. Null
// settings count as bare-bones off.
ProgramModeFactory::PreviewMaker ProgramModeFactory::previewMaker(const OptionSettings* settings)
{
    const DataLibrary* library = framework.getDataLibrary();
    if (!framework.guiRenderer || !library)
        return nullptr;
    const RttServices rtt{*framework.root, *library, framework, environment, settings && settings->bBareBones};
    CEGUI::OgreRenderer& renderer = *framework.guiRenderer;
    return [rtt, &renderer](const std::string& name, const std::vector<std::string>& windows) {
        return std::make_unique<RttImageHandler>(name, windows, rtt, std::make_unique<OgreRttTarget>(renderer));
    };
}

// Needs a library and a host that already has its map scene, since the explosion sounds are tied
// to it. Without a GUI renderer the map is still built, with an empty preview maker.
std::unique_ptr<StrategicMap> ProgramModeFactory::createOverworld(MapHost& host)
{
    const DataLibrary* library = framework.getDataLibrary();
    if (!library || !host.getMapSceneManager())
        return nullptr;
    // A local pointer lets both links capture the framework instead of this factory, so they
    // depend only on the framework's life.
    OgreFramework* owner = &framework;
    const ObjectDetails::OverlayLink attachOverlay = [owner](Ogre::SceneManager* scene) {
        owner->attachOverlaySystem(scene);
    };
    const ObjectDetails::OverlayLink detachOverlay = [owner](Ogre::SceneManager* scene) {
        owner->detachOverlaySystem(scene);
    };
    OverworldMode::Services services{*library, environment, environment.aspectRatio()};
    // Map explosions sound in the map's own scene; they shake no camera.
    services.sounds = std::make_shared<GameExplosionLink>(library, sound, host.getMapSceneManager(), nullptr);
    services.log = Ogre::LogManager::getSingleton().getDefaultLog();
    services.root = Ogre::Root::getSingletonPtr();
    services.attachOverlay = attachOverlay;
    services.detachOverlay = detachOverlay;
    const ControlMapping* mapping = framework.getControlMapping();
    services.commands = mapping ? mapping->tacticalCommands.get() : nullptr;
    services.makePreview = previewMaker(host.settings());
    return std::make_unique<OverworldMode>(host, services);
}

// Has no null result: library, unlock manager and commands may go on as null, but getSingleton
// needs the engine root to exist.
std::unique_ptr<DockedMode> ProgramModeFactory::createDocked(DockedHost& host)
{
    const ControlMapping* mapping = framework.getControlMapping();
    const Docked::Services services{Ogre::Root::getSingleton(),
                                    Ogre::LogManager::getSingleton().getDefaultLog(),
                                    environment,
                                    framework.getDataLibrary(),
                                    framework.getUnlockManager(),
                                    mapping ? mapping->tacticalCommands.get() : nullptr};
    return std::make_unique<Docked>(host, services);
}

std::unique_ptr<UnifiedInGameGUI> ProgramModeFactory::createPanel(PanelHost& host, TacticalMode* tactical)
{
    // The lookup serves only as a test, so this HUD window has to exist before the panel is asked
    // for.
    if (!findWindowByPath("HUD/unifiedHealthAndTime/chkTimeDilation"))
        return nullptr;
    return std::make_unique<UnifiedInGameGUI>(host, tactical);
}

std::unique_ptr<ShipSwitchPanel> ProgramModeFactory::createShipSwitch(SpaceHost& host)
{
    if (!ShipSwitch::available())
        return nullptr;
    return std::make_unique<GameShipSwitch>(host);
}

// The map's side of a conversation reaches the handler through the game state.
std::unique_ptr<CommsDialog> ProgramModeFactory::createCommsHandler(CommsHost& host, StrategicMap*)
{
    // The library goes on unchecked and may be null; randomInt is passed as a function, not called
    // here.
    return std::make_unique<CommsHandler>(host, CommsHandler::Services{framework.getDataLibrary(), randomInt});
}

std::unique_ptr<TacticalMode> ProgramModeFactory::createTactical(SpaceHost& host, WorldFactory& world)
{
    if (!host.getTacticalSceneManager())
        return nullptr;
    const ControlMapping* mapping = framework.getControlMapping();
    Tactical::Services services{environment, mapping ? mapping->tacticalCommands.get() : nullptr,
                                environment.aspectRatio()};
    // The callback keeps a copy of the pointer, so a later change of framework.viewport is not
    // followed. With no viewport it stays unset.
    if (Ogre::Viewport* viewport = framework.viewport)
        services.setMaterialScheme = [viewport](const std::string& scheme) { viewport->setMaterialScheme(scheme); };
    const DataLibrary* library = framework.getDataLibrary();
    services.makePreview = previewMaker(host.settings());
    // The same two conditions as in previewMaker, so both makers are set or both are empty: with a
    // library but no renderer, the mode gets neither.
    if (framework.guiRenderer && library) {
        const OptionSettings* settings = host.settings();
        const RttServices rtt{*framework.root, *library, framework, environment, settings && settings->bBareBones};
        CEGUI::OgreRenderer& renderer = *framework.guiRenderer;
        services.makeTrackPreview = [rtt, &renderer](OmniCam* source, const std::string& name,
                                                     const std::vector<std::string>& windows) {
            return std::make_unique<RttTrackImageHandler>(source, name, windows, rtt,
                                                          std::make_unique<OgreRttTarget>(renderer));
        };
    }
    return std::make_unique<Tactical>(host, world, services);
}

std::unique_ptr<MissionControl> ProgramModeFactory::createMissionManager(MissionHost& host, WorldFactory* world,
                                                                         MusicControl* music, const std::string& folder,
                                                                         const std::string& file, bool newGame)
{
    if (!world)
        return nullptr;
    // The null check above allows world to be dereferenced; music goes on unchecked. The file
    // comes before the folder here, the reverse of this method's parameters, and as both are
    // strings the compiler would not catch a swap.
    return std::make_unique<ScriptedMissionManager>(
        ScriptedMissionManager::Services{host, *world, music, platform::UserStats::get()}, file, folder, newGame);
}

std::unique_ptr<CutscenePlayback> ProgramModeFactory::createCutscenePlayer(CutsceneHost& host,
                                                                           Ogre::SceneManager* sceneManager)
{
    if (!sceneManager)
        return nullptr;
    return std::make_unique<CutscenePlayer>(host, sceneManager, environment);
}

std::unique_ptr<TutorialControl> ProgramModeFactory::createTutorialListener(TutorialHost& host)
{
    return std::make_unique<TutorialListener>(host, Ogre::Root::getSingletonPtr());
}

std::unique_ptr<ResearchControl> ProgramModeFactory::createResearchManager(ModeHost& host, std::uint32_t factionHash)
{
    const DataLibrary* library = framework.getDataLibrary();
    UnlockManager* unlocks = framework.getUnlockManager();
    if (!library || !unlocks)
        return nullptr;
    // The start kind is read at this moment, so setStartKind has to come before this call.
    return std::make_unique<PlayerResearch>(host, factionHash,
                                            PlayerResearch::Services{*library, *unlocks, framework.getStartKind()});
}
