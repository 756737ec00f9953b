// A test-only program: the game's own framework, states and content with the shipped mode factory (so the
// comms dialog is the shipped one), and a strategic map that hands over the home sector. Every frame in
// space it writes the game mode as a line of "comms.log" ("mode N"). When the file "hail.request" appears, it
// is removed and the station "Reach Transfer" hails the player with a greeting, the way a line not meant for
// the HUD opens the comms window ("hailed, mode N" is logged; space does not step while the window shows).
// Run by tests/docked/comms_e2e.sh; the shipped program is not changed for it.
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/GameApplication.h"
#include "framework/ProgramModeFactory.h"
#include "game/GameState.h"
#include "platform/System.h"
#include "support/SectorHandingMap.h"
#include "world/WorldQueries.h"

namespace {

class CommsModes : public ProgramModeFactory
{
public:
    explicit CommsModes(GameState*& game) : game(game) {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{"homeSector", {}, true, [this](WorldFactory& world) { step(world); }};
        return std::make_unique<SectorHandingMap>(host, std::move(settings));
    }

private:
    void step(WorldFactory& world)
    {
        if (!game)
            return;
        log << "mode " << static_cast<int>(game->getGameMode()) << '\n';
        log.flush();
        std::error_code error;
        if (!std::filesystem::remove("hail.request", error))
            return;
        game->sendComms(world.getQueries().findObjectByName("Reach Transfer"), DialogType::Greeting, false, false);
        log << "hailed, mode " << static_cast<int>(game->getGameMode()) << '\n';
        log.flush();
    }

    GameState*& game;
    std::ofstream log{"comms.log"};
};

// The start-up that keeps the game state, so the program can make a station hail it.
class CommsStartUp : public SectorTestStartUp
{
public:
    CommsStartUp() : SectorTestStartUp([this] { return std::make_unique<CommsModes>(game); }) {}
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

int main()
{
    try {
        CommsStartUp startUp;
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
