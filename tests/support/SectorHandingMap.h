#pragma once
// For the test-only programs that start the game straight in space: a strategic map that hands over a
// shipped sector (named under "Data/MainGame") so the game enters space through the game state's own
// transition, fits upgrades to the player's ship, marks mission targets, answers every faction a sector
// names (the player's side, the others as pirates) and runs a hook every frame in space (or starts docked
// instead, for a program that adds the map's docked face); and the start-up
// that runs the game state over the mode factory the program makes and keeps it for the program.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "framework/FrameworkLoopServices.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramStartUp.h"
#include "framework/XmlDocument.h"
#include "frontend/GuideState.h"
#include "game/GameModeFactory.h"
#include "game/GameState.h"
#include "platform/SoundManager.h"
#include "ships/Ship.h"
#include "support/QuietSpaceNotices.h"
#include "world/WorldFactory.h"

// The strategic map's part that space needs: the sector around the player is a shipped test sector,
// and a new game launches straight into it.
class SectorHandingMap : public StrategicMap, public QuietSpaceNotices
{
public:
    struct Settings
    {
        std::string sector;
        // Upgrade identifiers to fit, and "target:NAME" entries that mark a ship as a mission's target.
        std::vector<std::string> upgrades;
        bool tacticalPermitted = false;
        // Runs every frame in space with the world.
        std::function<void(WorldFactory&)> eachFrame;
        // How a new game starts: in space, or docked at the map's base.
        PendingTransition start = PendingTransition::SwitchOverworldSpace;
    };

    SectorHandingMap(MapHost& host, Settings settings)
        : host(host), sector(std::move(settings.sector)), upgrades(std::move(settings.upgrades)),
          tacticalPermitted(settings.tacticalPermitted), eachFrame(std::move(settings.eachFrame)), start(settings.start)
    {}

    OverworldLink& worldLink() override { return *this; }
    // No docked market and no comms answers unless a test's map offers them.
    DockedMapLink* dockedLink() override { return nullptr; }
    CommsMapLink* commsLink() override { return nullptr; }

    void setWorld(WorldFactory* newWorld) override { world = newWorld; }
    // Every faction a sector names exists: the player's side, and the others as pirates, so that sides
    // that differ are hostile. The player's side has its shipped record (its name and colours), as in a game.
    Faction* findFaction(std::uint32_t hash) override
    {
        std::unique_ptr<Faction>& faction = factions[hash];
        if (!faction) {
            const bool player = hash == hashString("player");
            faction = std::make_unique<Faction>(player ? shippedRecord(hash) : nullptr, player ? 0 : 8, hash);
        }
        return faction.get();
    }
    const Faction_LibraryObject* shippedRecord(std::uint32_t hash) const
    {
        const DataLibrary* library = world ? world->getLibrary() : nullptr;
        const Faction_LibraryObject* record = library ? library->getFaction(hash) : nullptr;
        return record && record->objectIDHash == hash ? record : nullptr;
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
    // The sector's map keeps no purse, no map missions and no permits: money, completions and permits change
    // nothing; there is no base to dock at.
    void addPlayerCredits(int, bool) override {}
    void onMissionObjectiveDone(const std::string&) override {}
    void setOverworldPermitted(bool) override {}
    void setShipChangePermitted(bool) override {}
    void setTacticalModePermitted(bool) override {}
    bool canDockAtBase(PhysicalObject*) override { return false; }
    void dockPlayerAtBase(PhysicalObject*) override {}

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
        host.requestTransition(start);
    }
    bool getReturnStatusText(bool) override { return false; }
    bool isTacticalModePermitted() const override { return tacticalPermitted; }
    bool isShipChangePermitted() const override { return true; }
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
        if (world && eachFrame)
            eachFrame(*world);
    }
    void pollCommands() override {}
    // This map has no camera nor mouse to set.
    void applySettings() override {}
    bool backFromSubScreen() override { return false; }
    void refreshPlayerFactions() override {}
    void keyPressed(OIS::KeyCode) override {}
    void keyReleased(OIS::KeyCode) override {}
    void mouseMoved(const PointerMotion&) override {}
    void mousePressed(OIS::MouseButtonID) override {}
    void mouseReleased(OIS::MouseButtonID) override {}
    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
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
    bool tacticalPermitted;
    std::function<void(WorldFactory&)> eachFrame;
    PendingTransition start;
    std::map<std::uint32_t, std::unique_ptr<Faction>> factions;
    WorldFactory* world = nullptr;
    int nameNumber = 0;
};

// Starts the framework and the game state over the program's mode factory.
class SectorTestStartUp : public ProgramStartUp
{
public:
    // Input devices of the program's own (a joystick double), when given, join the system's; they outlive
    // the start-up.
    using MakeModes = std::function<std::unique_ptr<GameModeFactory>(OgreFramework&)>;
    explicit SectorTestStartUp(MakeModes makeModes, OIS::FactoryCreator* inputDevices = nullptr)
        : makeModes(std::move(makeModes)), inputDevices(inputDevices)
    {}
    bool startFramework() override
    {
        ownFramework = std::make_unique<OgreFramework>();
        if (inputDevices)
            ownFramework->addInputDevices(*inputDevices);
        if (ownFramework->startUp("Kestrava", nullptr, nullptr, nullptr))
            return true;
        ownFramework.reset();
        return false;
    }
    MainLoopServices* loopServices() override { return &loop; }
    std::string registerStates(AppStateListener& manager) override
    {
        GameState::create(&manager, "GameState", framework(), platform::SoundManager::getSingleton(),
                          makeModes(framework()));
        game = dynamic_cast<GameState*>(manager.findState("GameState"));
        // The guide, as the shipped program has it, for the help buttons.
        GuideState::create(&manager, "GuideState", framework());
        return "GameState";
    }
    void stopFramework() override { ownFramework.reset(); }
    // The game state, once the states are registered: a program's modes, made before it, keep this reference.
    GameState* const& gameState() const { return game; }

protected:
    OgreFramework& framework() { return *ownFramework; }

private:
    MakeModes makeModes;
    OIS::FactoryCreator* inputDevices;
    std::unique_ptr<OgreFramework> ownFramework;
    FrameworkLoopServices loop;
    GameState* game = nullptr;
};
