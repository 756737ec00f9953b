// A test-only program: the game's own framework, states, content and docked mode, with a strategic map
// whose player starts docked at one base with a small market ("Harrow Station": food sold at retail, ore
// at the producer's price, energy bought as a consumer; 1000 credits; a transport with two pod docks).
// The game enters the docked mode through the game state's own dock transition, and the launch goes
// through its undock transition into the space around the base (the home sector).
// Run by tests/docked/docked_e2e.sh; the shipped program is not changed for it.
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <OgreLogManager.h>

#include "../FakeDockedMap.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "docked/Docked.h"
#include "framework/FrameworkLoopServices.h"
#include "framework/GameApplication.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramStartUp.h"
#include "framework/XmlDocument.h"
#include "game/GameState.h"
#include "platform/System.h"
#include "view/FrameworkCameraEnvironment.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

class DockedStartMap : public StrategicMap, public OverworldLink
{
public:
    explicit DockedStartMap(MapHost& host) : host(host)
    {
        market.roles = {{Commodity::Food, TradeRole::Retailer},
                        {Commodity::Ore, TradeRole::Producer},
                        {Commodity::Energy, TradeRole::Consumer}};
        market.dockingMessage = "Docking clamps engaged";
        if (const DataLibrary* library = DataLibrary::instance())
            market.flownShip = library->getShip(hashString("hornet"));
    }

    OverworldLink& worldLink() override { return *this; }
    DockedMapLink* dockedLink() override { return &market; }

    void setWorld(WorldFactory* newWorld) override { world = newWorld; }
    Faction* findFaction(std::uint32_t hash) override
    {
        std::unique_ptr<Faction>& faction = factions[hash];
        if (!faction)
            faction = std::make_unique<Faction>(nullptr, hash == hashString("player") ? 0 : 8, hash);
        return faction.get();
    }
    Faction* getDefaultFaction() override { return findFaction(hashString("neutral")); }
    Faction* getPlayerFaction() override { return findFaction(hashString("player")); }
    bool isSimulator() const override { return false; }
    void payBounty(PhysicalObject*) override {}
    void onSpaceObjectUpdate(PhysicalObject*) override {}
    void onPhysicalObjectRemoved(PhysicalObject*) override {}
    void onFactionTurnedOnPlayer(Faction&) override {}
    void onPlayerSideMadeHostile(Faction&) override {}
    void payPlayerForRepair(Faction&, float) override {}
    void chargePlayerForRepair(Faction&, PhysicalObject*, float) override {}
    void onRaceStart(PhysicalObject*) override {}
    void onRaceGate(PhysicalObject*) override {}
    void onRaceEnd(PhysicalObject*) override {}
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
        XmlDocument file;
        if (!world || !file.load("Data/MainGame", "homeSector.xml"))
            return;
        world->getLoader().loadSector(file.document(), "homeSector");
        world->getLoader().finishSectorLoad();
    }
    void launchEncounterForObject() override {}
    void prepareLaunchFromBase() override
    {
        Ogre::LogManager::getSingleton().logMessage("DockedTest: launched from the base");
    }
    void enterStartMode() override
    {
        host.enterMapMode();
        host.requestTransition(PendingTransition::Dock);
    }
    bool getReturnStatusText(bool) override { return false; }
    bool isTacticalModePermitted() const override { return false; }
    void endSimulator() override {}
    void setDifficulty(int) override {}
    int getDifficulty() const override { return 0; }
    void readXml(XmlNode*) override {}
    bool readCounts(XmlNode*) override { return true; }
    void resolveReferencesAfterLoad() override {}
    void writeXml(std::ostream&) override {}
    void update(float, float) override {}
    void updateInSpace(float, float) override {}
    void pollCommands() override {}
    void refreshPlayerFactions() override {}
    void keyPressed(OIS::KeyCode) override {}
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion&) override {}
    void mousePressed(OIS::MouseButtonID) override {}
    void mouseReleased(OIS::MouseButtonID) override {}
    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    void fillEncounterLists(std::vector<Ogre::Vector3>&, std::vector<int>&) override {}
    void fillLandmarkLists(std::vector<Ogre::Vector3>&, std::vector<int>&) override {}
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject*) override { return {}; }

private:
    MapHost& host;
    FakeDockedMap market;
    std::map<std::uint32_t, std::unique_ptr<Faction>> factions;
    WorldFactory* world = nullptr;
    int nameNumber = 0;
};

class TestModes : public GameModeFactory
{
public:
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        return std::make_unique<DockedStartMap>(host);
    }
    std::unique_ptr<DockedMode> createDocked(DockedHost& host) override
    {
        return std::make_unique<Docked>(host, environment, DataLibrary::instance());
    }

private:
    FrameworkCameraEnvironment environment;
};

class DockedTestStartUp : public ProgramStartUp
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
    MainLoopServices* loopServices() override { return &loop; }
    std::string registerStates(AppStateListener& manager) override
    {
        GameState::create(&manager, "GameState", std::make_unique<TestModes>());
        return "GameState";
    }
    void stopFramework() override { delete OgreFramework::getSingletonPtr(); }

private:
    FrameworkLoopServices loop;
};

} // namespace

int main()
{
    try {
        DockedTestStartUp startUp;
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
