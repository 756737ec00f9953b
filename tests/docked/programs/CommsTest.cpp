// A test-only program: the game's own framework, states and content with the shipped mode factory (so the
// comms dialog is the shipped one), and a strategic map that hands over the home sector. Every frame in
// space it writes the game mode as a line of "comms.log" ("mode N"). When the file "hail.request" appears, it
// is removed and the station "Reach Transfer" hails the player with a greeting, the way a line not meant for
// the HUD opens the comms window ("hailed, mode N" is logged; space does not step while the window shows);
// "dock.request" makes the asteroid base "Hollow Reach" hail the same way ("base hailed, mode N"), and
// "ship.request" the wingman "Warden" ("ship hailed, mode N"). The map's
// comms face holds the player wanted, so every base answers a docking request with "criminal" (each answer
// logs "dock answer N").
// Run by tests/docked/comms_e2e.sh; the shipped program is not changed for it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/ProgramEntry.h"
#include "framework/ProgramModeFactory.h"
#include "game/CommsMapLink.h"
#include "game/GameState.h"
#include "support/SectorHandingMap.h"
#include "world/WorldQueries.h"

namespace {

// The map's comms face of a wanted player with no missions and no map ships.
class WantedPlayerComms : public CommsMapLink
{
public:
    explicit WantedPlayerComms(std::ofstream& log) : log(log) {}
    int pirateReputation() const override { return 0; }
    void changePirateReputation(int) override {}
    int wantedLevel() const override { return 1; }
    bool isWanted() const override { return true; }
    std::string wantedText() const override { return ""; }
    void addWantedTime(float, float) override {}
    bool isBountyTarget(const PhysicalObject*) const override { return false; }
    bool bountyTargetFights(const PhysicalObject*) override { return false; }
    void payRansomFor(PhysicalObject*, Faction&) override {}
    bool hasEscortMissionFor(const PhysicalObject*) const override { return false; }
    bool startEscortMission(PhysicalObject*) override { return false; }
    float remainingOrderDistance(const PhysicalObject*) const override { return 0.0f; }
    bool orderFollowPlayer(PhysicalObject*, PhysicalObject*) override { return false; }
    DialogType dockAnswer(const PhysicalObject*) const override
    {
        log << "dock answer " << static_cast<int>(DialogType::RequestDockResponseCriminal) << '\n';
        log.flush();
        return DialogType::RequestDockResponseCriminal;
    }
    // The wanted player is never asked to pay.
    void payCredits(int) override {}

private:
    std::ofstream& log;
};

class WantedPlayerMap : public SectorHandingMap
{
public:
    WantedPlayerMap(MapHost& host, Settings settings, std::ofstream& log)
        : SectorHandingMap(host, std::move(settings)), comms(log)
    {}
    CommsMapLink* commsLink() override { return &comms; }

private:
    WantedPlayerComms comms;
};

class CommsModes : public ProgramModeFactory
{
public:
    CommsModes(OgreFramework& framework, GameState* const& game)
        : ProgramModeFactory(framework, platform::SoundManager::getSingleton()), game(game)
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        SectorHandingMap::Settings settings{"homeSector", {}, true, [this](WorldFactory& world) { step(world); }};
        return std::make_unique<WantedPlayerMap>(host, std::move(settings), log);
    }

private:
    void step(WorldFactory& world)
    {
        if (!game)
            return;
        log << "mode " << static_cast<int>(game->getGameMode()) << '\n';
        log.flush();
        hailOnRequest(world, "hail.request", "Reach Transfer", "hailed");
        hailOnRequest(world, "dock.request", "Hollow Reach", "base hailed");
        hailOnRequest(world, "ship.request", "Warden", "ship hailed");
    }

    void hailOnRequest(WorldFactory& world, const char* request, const char* caller, const char* logged)
    {
        std::error_code error;
        if (!std::filesystem::remove(request, error))
            return;
        game->sendComms(world.getQueries().findObjectByName(caller), DialogType::Greeting, false, false);
        log << logged << ", mode " << static_cast<int>(game->getGameMode()) << '\n';
        log.flush();
    }

    GameState* const& game;
    std::ofstream log{"comms.log"};
};

} // namespace

int main()
{
    SectorTestStartUp startUp(
        [&startUp](OgreFramework& framework) { return std::make_unique<CommsModes>(framework, startUp.gameState()); });
    return runProgram(startUp);
}
