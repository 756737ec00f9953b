#include "stations/Hangar.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "stations/Base.h"
#include "stations/HangarStation.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A hangar station of three fighters and one ore drone, 10 s apart, in a world that knows the craft.
class HangarTest : public ::testing::Test
{
protected:
    HeadlessOgre ogre;
    DataLibrary library;
    std::unique_ptr<WorldFactory> world;
    std::unique_ptr<Hangar_LibraryObject> bay =
        makeRecord<Hangar_LibraryObject>(R"(<fighterShipID attr1="fighter"/><oreDroneShipID attr1="drone"/>)"
                                         R"(<maxFighters attr1="3"/><maxOreDrones attr1="1"/>)"
                                         R"(<fighterBuildTime attr1="10"/><oreCost attr1="20"/>)"
                                         R"(<energyCost attr1="10"/>)");
    std::unique_ptr<Station_LibraryObject> platform = makeRecord<Station_LibraryObject>("");
    Base base{"base"};
    std::unique_ptr<HangarStation> owner;

    void SetUp() override
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(R"(<objectID attr1="fighter"/>)"));
        library.ships.push_back(makeRecord<Ship_LibraryObject>(R"(<objectID attr1="drone"/>)"));
        world =
            std::make_unique<WorldFactory>(ogre.sceneManager(), ogre.sceneManager(),
                                           platform::ParticleSystemManager::getSingleton(), nullptr, nullptr, &library);
        owner = std::make_unique<HangarStation>(nullptr, "platform", "Platform", &base, platform.get(), true,
                                                Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
    }
    void TearDown() override
    {
        owner.reset();
        world.reset();
    }

    // A ship of that definition that the world owns.
    Ship* craft(const std::string& name, const std::string& definition = "fighter")
    {
        auto* ship = new Ship(nullptr, name, name, library.getShip(hashString(definition)), false,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
        world->insertObject(ship);
        return ship;
    }
    Hangar makeHangar() { return Hangar(world.get(), "platform", owner.get(), bay.get()); }
};

std::string saved(const Hangar& hangar)
{
    std::ostringstream stream;
    hangar.save(stream);
    return stream.str();
}

// Loads the saved text (wrapped in an owner element) into the hangar; answers what is left of the owner.
std::string loadInto(Hangar& hangar, const std::string& text)
{
    XmlDocument document;
    document.parse("<station>" + text + "<keep attr1=\"1\"/></station>", "test save");
    XmlNode* station = document.document().first_node("station");
    hangar.load(station);
    std::string left;
    for (XmlNode* child = station->first_node(); child; child = child->next_sibling())
        left += child->name();
    return left;
}
} // namespace

TEST_F(HangarTest, StartsFullAndReplacesEachCraftThatLeaves)
{
    Hangar hangar = makeHangar();
    base.addResources(100, 0, 100, 0);
    EXPECT_EQ(hangar.getDockedCount(), 3);
    EXPECT_EQ(hangar.getOreDroneDockedCount(), 1);
    hangar.update(1);
    EXPECT_FALSE(hangar.isBuilding());
    EXPECT_EQ(base.getResource(Base::Ore), 100);

    // One fighter leaves and docks back in: counted up to the cap, and marked for removal either way.
    Ship* fighter = craft("f1");
    hangar.dockCraft(fighter);
    EXPECT_EQ(hangar.getDockedCount(), 3);
    EXPECT_TRUE(fighter->isFinished());

    // Loading a lower count: the timer starts at 0, so the first craft is back at the next update, the next
    // one takes the build time; each is paid 20 ore and 10 energy from the station's base.
    loadInto(hangar, R"(<hangar><fighterDockedCount attr1="1"/><oreDroneDockedCount attr1="1"/></hangar>)");
    hangar.update(0.5f);
    EXPECT_EQ(hangar.getDockedCount(), 2);
    EXPECT_TRUE(hangar.isBuilding());
    EXPECT_FLOAT_EQ(hangar.getBuildProgress(), 0.0f);
    hangar.update(5);
    EXPECT_FLOAT_EQ(hangar.getBuildProgress(), 0.5f);
    hangar.update(5.5f);
    EXPECT_EQ(hangar.getDockedCount(), 3);
    EXPECT_EQ(base.getResource(Base::Ore), 60);
    EXPECT_EQ(base.getResource(Base::Energy), 80);
    EXPECT_FLOAT_EQ(hangar.getDockedRatio(), 1.0f);

    // A base that cannot pay still gets its craft.
    Base poor{"poor"};
    owner->setBase(&poor);
    loadInto(hangar, R"(<hangar><fighterDockedCount attr1="2"/><oreDroneDockedCount attr1="1"/></hangar>)");
    hangar.update(0.5f);
    EXPECT_EQ(hangar.getDockedCount(), 3);
}

TEST_F(HangarTest, TheFrameThatSendsAnOreDroneStillBuildsAndDropsASingleLaunchRequest)
{
    library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(
        R"(<objectID attr1="nugget"/><asteroidType attr1="ore"/><meshName attr1="shipBox.mesh"/>)"));
    ASSERT_NE(world->getFactories().addAsteroid("Nugget", "Nugget", hashString("nugget"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(0, 0, 500), false),
              nullptr);
    Hangar hangar = makeHangar();
    // No fighter at home to answer the request, one short of the cap, so the bay is building one.
    loadInto(
        hangar,
        R"(<hangar><fighterDockedCount attr1="0"/><fighterBuildTimer attr1="8"/><oreDroneDockedCount attr1="1"/></hangar>)");
    hangar.requestLaunch(true);
    hangar.update(1);
    EXPECT_EQ(hangar.getMode(), Hangar::LaunchOreDrone);
    EXPECT_TRUE(hangar.isBuilding());
    EXPECT_FLOAT_EQ(hangar.getBuildProgress(), 0.3f);
    EXPECT_FALSE(hangar.isLaunchRequested());
}

TEST_F(HangarTest, LaunchRequestsNeedAutoLaunchOrForce)
{
    Hangar hangar = makeHangar();
    hangar.setAutoLaunch(false);
    hangar.requestLaunch(false);
    hangar.requestLaunchAll(false);
    EXPECT_FALSE(hangar.isLaunchRequested());
    EXPECT_FALSE(hangar.isLaunchAllRequested());
    hangar.requestLaunch(true);
    hangar.requestLaunchAll(true);
    EXPECT_TRUE(hangar.isLaunchRequested());
    EXPECT_TRUE(hangar.isLaunchAllRequested());
}

TEST_F(HangarTest, DefaultStateWritesOnlyTheElement)
{
    Hangar hangar = makeHangar();
    loadInto(hangar, R"(<hangar><fighterDockedCount attr1="0"/><oreDroneDockedCount attr1="0"/></hangar>)");
    EXPECT_EQ(saved(hangar), "     <hangar>\n     </hangar>\n");
}

TEST_F(HangarTest, StateRoundTripsAndMissingCraftAreDropped)
{
    Ship* f1 = craft("f1");
    Ship* f2 = craft("f2");
    Ship* d1 = craft("d1", "drone");
    Hangar hangar = makeHangar();
    const std::string text =
        R"(<hangar><bAutoLaunch attr1="0"/><bLaunch attr1="1"/><bLaunchAll attr1="1"/>)"
        R"(<fighterBuildTimer attr1="4.5"/><launchedFighters><launchedFighter attr1="f1"/>)"
        R"(<launchedFighter attr1="gone"/><launchedFighter attr1="f2"/></launchedFighters>)"
        R"(<fighterDockedCount attr1="1"/><oreDroneBuildTimer attr1="2.25"/>)"
        R"(<launchedOreDrones><launchedOreDrone attr1="d1"/></launchedOreDrones>)"
        R"(<triggerFighterQueue><faction attr1="pirates"/><target attr1="Gate &amp; Co"/>)"
        R"(<shipIDOverride attr1="raider"/><shipName attr1="Raider 1"/><shipName attr1="Raider 2"/>)"
        R"(</triggerFighterQueue></hangar>)";
    EXPECT_EQ(loadInto(hangar, text), "keep");
    EXPECT_EQ(hangar.getLaunchedFighters(), (std::vector<Ship*>{f1, f2}));
    EXPECT_EQ(hangar.getLaunchedOreDrones(), std::vector<Ship*>{d1});
    EXPECT_FALSE(hangar.isAutoLaunch());
    EXPECT_TRUE(hangar.isLaunchRequested());
    EXPECT_FLOAT_EQ(hangar.getFighterBuildTimer(), 4.5f);
    EXPECT_FLOAT_EQ(hangar.getOreDroneBuildTimer(), 2.25f);
    EXPECT_EQ(hangar.getDockedCount(), 1);
    EXPECT_EQ(hangar.getOreDroneDockedCount(), 0);
    EXPECT_EQ(hangar.getTriggerFighterQueue(), (std::vector<std::string>{"Raider 1", "Raider 2"}));

    // What is written reads back into a fresh hangar and is written again the same way.
    const std::string first = saved(hangar);
    EXPECT_NE(first.find(R"(<target attr1="Gate &amp; Co"/>)"), std::string::npos);
    EXPECT_EQ(first.find("gone"), std::string::npos);
    Hangar copy = makeHangar();
    loadInto(copy, first);
    EXPECT_EQ(saved(copy), first);
}

TEST_F(HangarTest, LoadKeepsDefaultsAndCaps)
{
    Hangar hangar = makeHangar();
    hangar.queueTriggerLaunch("Queued 0");
    // No element: nothing changes.
    EXPECT_EQ(loadInto(hangar, ""), "keep");
    EXPECT_EQ(hangar.getDockedCount(), 3);
    // Unknown keys are ignored; auto-launch keeps its default when absent; a timer above the build time is
    // cut to it; counts are held to their caps; a queue already holding names keeps them.
    loadInto(hangar, R"(<hangar><mystery attr1="5"/><fighterBuildTimer attr1="25"/>)"
                     R"(<fighterDockedCount attr1="99"/><oreDroneDockedCount attr1="-4"/>)"
                     R"(<triggerFighterQueue><shipName attr1="Queued 1"/></triggerFighterQueue></hangar>)");
    EXPECT_TRUE(hangar.isAutoLaunch());
    EXPECT_FLOAT_EQ(hangar.getFighterBuildTimer(), 10.0f);
    EXPECT_EQ(hangar.getDockedCount(), 3);
    EXPECT_EQ(hangar.getOreDroneDockedCount(), 0);
    EXPECT_EQ(hangar.getTriggerFighterQueue(), (std::vector<std::string>{"Queued 0", "Queued 1"}));
}

TEST_F(HangarTest, RemovedCraftLeaveTheLaunchedLists)
{
    Ship* f1 = craft("f1");
    Ship* d1 = craft("d1", "drone");
    Hangar hangar = makeHangar();
    loadInto(hangar, R"(<hangar><launchedFighters><launchedFighter attr1="f1"/></launchedFighters>)"
                     R"(<launchedOreDrones><launchedOreDrone attr1="d1"/></launchedOreDrones></hangar>)");
    EXPECT_FLOAT_EQ(hangar.getLaunchedRatio(), 1.0f / 3.0f);
    hangar.onObjectRemoved(d1);
    EXPECT_TRUE(hangar.getLaunchedOreDrones().empty());
    EXPECT_EQ(hangar.getLaunchedCount(), 1);
    hangar.onObjectRemoved(f1);
    EXPECT_EQ(hangar.getLaunchedCount(), 0);
}
