// A test-only program: the game's own framework, states, content and docked mode, with a strategic map
// whose player starts docked at one base with a small market ("Harrow Station": food sold at retail, ore
// at the producer's price, energy bought as a consumer; 1000 credits; a transport with two pod docks), a
// shipyard selling three of the game's ships, the game's upgrades for the flown ship after a cheap one of
// its own, and one courier mission on offer.
// The game enters the docked mode through the game state's own dock transition, and the launch goes
// through its undock transition into the space around the base (the home sector). The simulator's battles
// are the game's own; the map counts one as running from its start until the game state ends it.
// Every frame with the hangar built it writes where the walker's door ("regularDoor00") stands from the
// docked camera as a line of "walker.log": "door X Z D", X to the camera's right, Z behind it (ahead is
// negative), D the distance.
// Run by tests/docked/docked_e2e.sh; the shipped program is not changed for it.
#include <fstream>
#include <memory>

#include <OgreCamera.h>
#include <OgreFrameListener.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include "../FakeDockedMap.h"
#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "docked/Docked.h"
#include "framework/Hash.h"
#include "framework/ProgramEntry.h"
#include "frontend/ControlMapping.h"
#include "support/BareModeFactory.h"
#include "support/SectorHandingMap.h"
#include "support/XmlRecord.h"
#include "view/FrameworkCameraEnvironment.h"

namespace {

// The player starts docked at the base of a small market; the launch goes into the home sector.
class DockedStartMap : public SectorHandingMap
{
public:
    explicit DockedStartMap(MapHost& host)
        : SectorHandingMap(host, Settings{"homeSector", {}, false, {}, PendingTransition::Dock})
    {
        market.roles = {{Commodity::Food, TradeRole::Retailer},
                        {Commodity::Ore, TradeRole::Producer},
                        {Commodity::Energy, TradeRole::Consumer}};
        market.dockingMessage = "Docking clamps engaged";
        courier.missionName = "Courier to Vega";
        courier.missionType = 5;
        courier.creditReward = 500;
        courier.missionDescriptionText = {"Carry a sealed parcel to Vega."};
        market.board.offers = {&courier};
        const DataLibrary* library = DataLibrary::instance();
        if (!library)
            return;
        market.flownShip = library->getShip(hashString("hornet"));
        market.shipsForSale = true;
        for (const char* ship : {"hornet", "jackal01", "lancer01"})
            if (const Ship_LibraryObject* definition = library->getShip(hashString(ship)))
                market.shopFake.forSale.push_back(definition);
        if (!market.flownShip)
            return;
        market.playerShip.shipDefinition = market.flownShip;
        // An upgrade the player can afford after the commerce steps, listed first among the others.
        market.shopFake.offered[otherCategory].push_back(polish.get());
        for (int category = 0; category < 4; ++category)
            for (const ShipUpgrade_LibraryObject* upgrade : library->upgradesForShip(*market.flownShip, category))
                market.shopFake.offered[category].push_back(upgrade);
    }

    DockedMapLink* dockedLink() override { return &market; }
    // A simulator battle runs from the shop's entry into it until the game state ends it.
    bool isSimulator() const override { return market.shopFake.simulatorEntries > simulatorEnds; }
    void endSimulator() override
    {
        ++simulatorEnds;
        Ogre::LogManager::getSingleton().logMessage("DockedTest: simulator ended");
    }
    void prepareLaunchFromBase() override
    {
        Ogre::LogManager::getSingleton().logMessage("DockedTest: launched from the base");
    }

private:
    static constexpr int otherCategory = 3;

    FakeDockedMap market;
    int simulatorEnds = 0;
    Mission_LibraryObject courier;
    std::unique_ptr<ShipUpgrade_LibraryObject> polish = makeRecord<ShipUpgrade_LibraryObject>(
        "<displayName attr1=\"Hull Polish\"/>\n<upgradeType attr1=\"other\"/>\n<upgradeCategory attr1=\"other\"/>\n"
        "<cost attr1=\"300\"/>");
};

// Where the walker's door stands from the docked camera, written while the hangar exists.
class WalkerProbe : public Ogre::FrameListener
{
public:
    WalkerProbe() { Ogre::Root::getSingleton().addFrameListener(this); }
    ~WalkerProbe() override
    {
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeFrameListener(this);
    }
    WalkerProbe(const WalkerProbe&) = delete;
    WalkerProbe& operator=(const WalkerProbe&) = delete;

    bool frameStarted(const Ogre::FrameEvent&) override
    {
        Ogre::Root& root = Ogre::Root::getSingleton();
        if (!root.hasSceneManager("DockedSceneMgr"))
            return true;
        Ogre::SceneManager* scene = root.getSceneManager("DockedSceneMgr");
        if (!scene->hasCamera("DockedCam") || !scene->hasSceneNode("regularDoor00"))
            return true;
        const Ogre::Camera* camera = scene->getCamera("DockedCam");
        const Ogre::Vector3 offset =
            scene->getSceneNode("regularDoor00")->_getDerivedPosition() - camera->getDerivedPosition();
        const Ogre::Vector3 seen = camera->getDerivedOrientation().Inverse() * offset;
        log << "door " << seen.x << ' ' << seen.z << ' ' << offset.length() << '\n';
        log.flush();
        return true;
    }

private:
    std::ofstream log{"walker.log"};
};

class TestModes : public BareModeFactory
{
public:
    explicit TestModes(OgreFramework& framework)
        : framework(framework), environment(framework, platform::SoundManager::getSingleton())
    {}
    std::unique_ptr<StrategicMap> createOverworld(MapHost& host) override
    {
        return std::make_unique<DockedStartMap>(host);
    }
    std::unique_ptr<DockedMode> createDocked(DockedHost& host) override
    {
        // The walking keys come from the tactical command set, as the shipped program hands it over.
        const ControlMapping* mapping = framework.getControlMapping();
        const Docked::Services services{Ogre::Root::getSingleton(),
                                        Ogre::LogManager::getSingleton().getDefaultLog(),
                                        environment,
                                        framework.getDataLibrary(),
                                        framework.getUnlockManager(),
                                        mapping ? mapping->tacticalCommands.get() : nullptr};
        return std::make_unique<Docked>(host, services);
    }

private:
    OgreFramework& framework;
    FrameworkCameraEnvironment environment;
    WalkerProbe walker;
};

} // namespace

int main()
{
    SectorTestStartUp startUp([](OgreFramework& framework) { return std::make_unique<TestModes>(framework); });
    return runProgram(startUp);
}
