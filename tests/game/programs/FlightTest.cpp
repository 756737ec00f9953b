// A test-only program: the game's own framework, states and content, with a strategic map that hands
// over a shipped sector (the first argument names it under "Data/MainGame"; the home sector without one),
// so the game enters space through the game state's own transition. Further arguments name upgrade
// definitions that the map fits to the player's ship, as the strategic map fits a ship's abilities, or, as
// "target:NAME", a ship of the sector that a mission marks as its target before ship mode begins.
// Every frame in space the map writes the player ship's orientation ("w x y z") as a line of
// "orientation.log", from which the script reads which way the ship turned under a key.
// Run by tests/game/flight_e2e.sh; the shipped program is not changed for it.
#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "framework/FrameworkLoopServices.h"
#include "framework/GameApplication.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramStartUp.h"
#include "framework/XmlDocument.h"
#include "game/GameState.h"
#include "platform/System.h"
#include "ships/Ship.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// The strategic map's part that space needs: the sector around the player is a shipped test sector,
// and a new game launches straight into it.
class SectorHandingMap : public StrategicMap, public OverworldLink
{
public:
    SectorHandingMap(MapHost& host, std::string sector, std::vector<std::string> upgrades)
        : host(host), sector(std::move(sector)), upgrades(std::move(upgrades))
    {}

    OverworldLink& worldLink() override { return *this; }

    void setWorld(WorldFactory* newWorld) override { world = newWorld; }
    // Every faction a sector names exists: the player's side, and the others as pirates, so that sides
    // that differ are hostile.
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
        if (!world || !file.load("Data/MainGame", sector + ".xml"))
            return;
        world->getLoader().loadSector(file.document(), sector);
        world->getLoader().finishSectorLoad();
        fitUpgrades();
        markTargets();
    }
    void launchEncounterForObject() override {}
    void prepareLaunchFromBase() override {}
    void enterStartMode() override
    {
        host.enterMapMode();
        host.requestTransition(PendingTransition::SwitchOverworldSpace);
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
    void updateInSpace(float, float) override
    {
        Ship* ship = world ? world->getQueries().getPlayerShip() : nullptr;
        if (!ship)
            return;
        const Ogre::Quaternion q = ship->getOrientation();
        orientationLog << q.w << ' ' << q.x << ' ' << q.y << ' ' << q.z << std::endl;
    }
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
    void fitUpgrades()
    {
        Ship* ship = world->getQueries().getPlayerShip();
        if (!ship || !world->getLibrary())
            return;
        for (const std::string& id : upgrades)
            if (ShipUpgrade_LibraryObject* upgrade = world->getLibrary()->getShipUpgrade(hashString(id)))
                ship->addInstalledUpgrade(upgrade);
    }
    void markTargets()
    {
        const std::string prefix = "target:";
        for (const std::string& argument : upgrades)
            if (argument.compare(0, prefix.size(), prefix) == 0)
                world->getGameRelays().markShipTarget(argument.substr(prefix.size()));
    }

    MapHost& host;
    std::string sector;
    std::vector<std::string> upgrades;
    std::map<std::uint32_t, std::unique_ptr<Faction>> factions;
    WorldFactory* world = nullptr;
    int nameNumber = 0;
    std::ofstream orientationLog{"orientation.log"};
};

class TestModes : public GameModeFactory
{
public:
    TestModes(std::string sector, std::vector<std::string> upgrades)
        : sector(std::move(sector)), upgrades(std::move(upgrades))
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        return std::make_unique<SectorHandingMap>(host, sector, upgrades);
    }

private:
    std::string sector;
    std::vector<std::string> upgrades;
};

class FlightTestStartUp : public ProgramStartUp
{
public:
    FlightTestStartUp(std::string sector, std::vector<std::string> upgrades)
        : sector(std::move(sector)), upgrades(std::move(upgrades))
    {}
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
        GameState::create(&manager, "GameState", std::make_unique<TestModes>(sector, upgrades));
        return "GameState";
    }
    void stopFramework() override { delete OgreFramework::getSingletonPtr(); }

private:
    std::string sector;
    std::vector<std::string> upgrades;
    FrameworkLoopServices loop;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        std::vector<std::string> upgrades(argv + std::min(argc, 2), argv + argc);
        FlightTestStartUp startUp(argc > 1 ? argv[1] : "homeSector", std::move(upgrades));
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
