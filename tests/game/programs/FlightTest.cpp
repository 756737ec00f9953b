// A test-only program: the game's own framework, states and content, with a strategic map that hands
// over the shipped home sector, so the game enters space through the game state's own transition.
// Run by tests/game/flight_e2e.sh; the shipped program is not changed for it.
#include <exception>
#include <ostream>

#include "framework/GameApplication.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramStartUp.h"
#include "framework/XmlDocument.h"
#include "game/GameState.h"
#include "platform/System.h"
#include "world/WorldFactory.h"

namespace {

// The strategic map's part that space needs: the sector around the player is a shipped test sector,
// and a new game launches straight into it.
class SectorHandingMap : public StrategicMap
{
public:
    explicit SectorHandingMap(GameState& game) : game(game) {}

    void setWorld(WorldFactory* newWorld) override { world = newWorld; }
    Faction* findFaction(std::uint32_t) override { return nullptr; }
    Faction* getDefaultFaction() override { return nullptr; }
    Faction* getPlayerFaction() override { return nullptr; }
    bool isSimulator() const override { return false; }
    void payBounty(PhysicalObject*) override {}
    void onSpaceObjectUpdate(PhysicalObject*) override {}
    void onPhysicalObjectRemoved(PhysicalObject*) override {}
    bool isSunLightPermitted() const override { return true; }
    int nextAsteroidNumber() override { return ++nameNumber; }
    int nextCargoPodNumber() override { return ++nameNumber; }
    int nextDebrisNumber() override { return ++nameNumber; }

    void showMap() override {}
    void resume() override {}
    void leave() override {}
    void pushSheet() override {}
    void buildSpaceFromMap() override
    {
        XmlDocument sector;
        if (!world || !sector.load("Data/MainGame", "homeSector.xml"))
            return;
        world->loadSector(sector.document(), "homeSector");
        world->finishSectorLoad();
    }
    void launchEncounterForObject() override {}
    void prepareLaunchFromBase() override {}
    void enterStartMode() override
    {
        game.setGameMode(GameMode::Overworld);
        game.requestTransition(PendingTransition::SwitchOverworldSpace);
    }
    bool getReturnStatusText(bool) override { return false; }
    bool isTacticalModePermitted() const override { return false; }
    void endSimulator() override {}
    void readXml(XmlNode*) override {}
    void readCounts(XmlNode*) override {}
    void resolveReferencesAfterLoad() override {}
    void writeXml(std::ostream&) override {}
    void update(float, float) override {}
    void updateInSpace(float, float) override {}
    void pollCommands() override {}
    void keyPressed(int) override {}
    void mouseMoved(float, float, float, float, float) override {}
    void mousePressed(int) override {}
    void mouseReleased(int) override {}

private:
    GameState& game;
    WorldFactory* world = nullptr;
    int nameNumber = 0;
};

class TestModes : public GameModeFactory
{
public:
    std::unique_ptr<StrategicMap> createOverworld(GameState& game) override
    {
        return std::make_unique<SectorHandingMap>(game);
    }
};

class FlightTestStartUp : public ProgramStartUp
{
public:
    bool startFramework() override
    {
        auto* framework = new OgreFramework();
        if (framework->startUp("Kestrava", nullptr, nullptr, nullptr))
            return true;
        delete framework;
        return false;
    }
    MainLoopServices* loopServices() override { return nullptr; }
    std::string registerStates(AppStateListener& manager) override
    {
        GameState::create(&manager, "GameState", std::make_unique<TestModes>());
        return "GameState";
    }
    void stopFramework() override { delete OgreFramework::getSingletonPtr(); }
};

} // namespace

int main()
{
    try {
        FlightTestStartUp startUp;
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
