// A test-only program: the game's own framework, states and content with the shipped mode factory (so the
// missions, the cutscene player and the tactical view are the shipped ones), and a strategic map that hands
// over a shipped sector (the first argument, "tutorialSector" without one). On the first frame in space the
// world changes the map to the sector named by the second argument ("tutorialSector" without one), the way a
// mission's map change does, so the game state loads that sector file with the mission file it names.
// Every frame in space it writes the player ship's distance to the object named by the third argument
// ("Beacon" without one) and the flight HUD's mission text as lines of "missions.log" ("distance D", -1
// without either object; "hud TEXT"). When the file "missionScreen.request" appears, it is removed, the
// mission screen is toggled, as the objective command would (that command has no input of its own), and the
// screen's text is logged ("screen TEXT"). Line breaks of the texts are logged as " | ".
// Run by tests/missions/missions_e2e.sh; the shipped program is not changed for it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <CEGUI/Window.h>

#include "framework/ProgramEntry.h"
#include "framework/ProgramModeFactory.h"
#include "framework/WindowPath.h"
#include "support/SectorHandingMap.h"
#include "world/EventRelays.h"

namespace {

struct MissionsRun
{
    std::string firstSector = "tutorialSector";
    std::string missionSector = "tutorialSector";
    std::string watchedObject = "Beacon";
};

class MissionsModes : public ProgramModeFactory
{
public:
    MissionsModes(OgreFramework& framework, MissionsRun run, GameState*& game)
        : ProgramModeFactory(framework, platform::SoundManager::getSingleton()), run(std::move(run)), game(game)
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{run.firstSector, {}, true, [this](WorldFactory& world) { step(world); }};
        return std::make_unique<SectorHandingMap>(host, std::move(settings));
    }

private:
    void step(WorldFactory& world)
    {
        if (!mapChanged) {
            mapChanged = true;
            world.getEventRelays().changeMap(run.missionSector, false, false);
            return;
        }
        logDistance(world);
        logText("hud", "HUD/txtMissionHUDText");
        const std::string request = "missionScreen.request";
        std::error_code error;
        if (!game || !std::filesystem::remove(request, error))
            return;
        game->toggleMissionScreen();
        logText("screen", "MissionScreen/frmMissions/txtObjectives");
    }

    void logText(const std::string& label, const std::string& path)
    {
        const CEGUI::Window* window = findWindowByPath(path);
        std::string text = window ? window->getText().c_str() : "";
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
            text.replace(at, 1, " | ");
        log << label << ' ' << text << '\n';
        log.flush();
    }

    void logDistance(WorldFactory& world)
    {
        const Ship* ship = world.getQueries().getPlayerShip();
        const PhysicalObject* watched = world.getQueries().findObjectByName(run.watchedObject);
        const float distance = ship && watched ? ship->getPosition().distance(watched->getPosition()) : -1.0f;
        log << "distance " << distance << '\n';
        log.flush();
    }

    MissionsRun run;
    GameState*& game;
    bool mapChanged = false;
    std::ofstream log{"missions.log"};
};

// The start-up that keeps the game state, so the program can toggle its mission screen.
class MissionsStartUp : public SectorTestStartUp
{
public:
    MissionsStartUp(MissionsRun run)
        : SectorTestStartUp(
              [this, run](OgreFramework& framework) { return std::make_unique<MissionsModes>(framework, run, game); })
    {}
    std::string registerStates(AppStateListener& manager) override
    {
        const std::string name = SectorTestStartUp::registerStates(manager);
        game = dynamic_cast<GameState*>(manager.findState(name));
        return name;
    }

private:
    GameState* game = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    MissionsRun run;
    if (argc > 1)
        run.firstSector = argv[1];
    if (argc > 2)
        run.missionSector = argv[2];
    if (argc > 3)
        run.watchedObject = argv[3];
    MissionsStartUp startUp(run);
    return runProgram(startUp);
}
