/*
 * Checks which ships and stations each asteroid base may build, and how faction, research, mission
 * rewards, unlocks and capture change that. The fixture puts base and station definitions of two
 * factions into a library, builds a headless world on it, and lets a test give a base an owner
 * that differs from the faction of its definition. A test then calls the build lists, the rewards
 * or the ownership code and reads the result back from the bases, the unlock manager and the calls
 * recorded by the game state. Objects are found by the hash of their ID, so a definition has to be
 * in the library before the call that looks it up.
 */
#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Research_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"
#include "stations/ResearchLink.h"
#include "stations/Shipyard.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reports a project in progress at all times, so a base linked to it has research lines to show.
// Added points are dropped, so the progress stays at 10 percent however long a test runs.
class IdleResearch : public ResearchLink
{
public:
    bool isResearching() const override { return true; }
    void addResearchPoints(float) override {}
    std::string getCurrentResearchName() const override { return "Hulls"; }
    int getCurrentResearchPercent() const override { return 10; }
    std::string getFirstQueuedResearchName() const override { return ""; }
};

class BuildListTest : public ::testing::Test
{
protected:
    // The order of these members matters. The world parts take the addresses of the library and
    // the unlocks, so both are declared first and are destroyed last, and the world reference
    // points into the parts.
    DataLibrary library;
    UnlockManager unlocks;
    WorldFixtureParts parts{&library, &unlocks};
    WorldFactory& world = *parts.world;
    std::uint32_t player = parts.overworld.playerHash;
    std::uint32_t pirates = parts.overworld.pirateHash;

    void SetUp() override
    {
        // Tests also reach these two by position: "haven" is asteroidBases[0] and "den" is
        // asteroidBases[1], so a new definition must go after them.
        defineObject(library.asteroidBases, "haven")->faction = player;
        defineObject(library.asteroidBases, "den")->faction = pirates;
        defineObject(library.stations, "bastion")->faction = player;
        defineObject(library.stations, "lair")->faction = pirates;
    }

    // The owner and the definition are passed separately because the definition carries a faction
    // of its own. A base owned by the player but made from "den" therefore looks like one captured
    // from the pirates.
    AsteroidBase* baseOf(const std::string& name, std::uint32_t faction, const char* definition)
    {
        return world.getFactories().createAsteroidBase(name, name, hashString(definition), Ogre::Quaternion::IDENTITY,
                                                       {0, 0, 4000}, true, faction);
    }
    // Compares by ID hash, as the build lists do when they are asked for a ship. The base must
    // have a shipyard, since the pointer is used unchecked.
    static bool offers(const AsteroidBase* base, const char* ship)
    {
        const auto& ships = base->getShipyard()->getBuildableShips();
        return std::any_of(ships.begin(), ships.end(),
                           [ship](const Ship_LibraryObject* d) { return d->objectIDHash == hashString(ship); });
    }
    // A base shows its research lines exactly while a research manager serves it.
    static bool servedByResearch(const AsteroidBase* base)
    {
        std::vector<std::string> lines;
        base->getBase().getStatusText(lines);
        return !lines.empty();
    }
    // Keeps the order and any duplicates of the base's own list, so that comparing the whole
    // vector catches a station listed twice as well as a missing one.
    static std::vector<std::string> stationsOf(const AsteroidBase* base)
    {
        std::vector<std::string> ids;
        for (const Station_LibraryObject* station : base->getFriendlyStationDefinitions())
            ids.push_back(station->objectID);
        return ids;
    }
    // The library owns the record and the caller gets a plain pointer. Later additions may move
    // the owning pointers inside the vector but not the records, so several results can be used
    // together in one list. In these tests type 0 stands for a ship and type 1 for a station.
    const Research_LibraryObject* research(const char* object, int type)
    {
        library.research.push_back(makeRecord<Research_LibraryObject>(""));
        library.research.back()->researchedObjectID = hashString(object);
        library.research.back()->researchType = type;
        return library.research.back().get();
    }
    void unlockStation(const char* id)
    {
        unlocks.stations.getOrAdd(hashString(id), ObjectType::Station)->bLocked = false;
    }
};

TEST_F(BuildListTest, ShipsJoinOnlyTheBasesOfTheFactionWhoseDefinitionSharesTheShipsFaction)
{
    defineObject(library.ships, "scout")->faction = player;
    // Each of the other two bases breaks one condition only: "captured" has the right owner but a
    // pirate definition, "theirs" the right definition but a pirate owner.
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* captured = baseOf("captured", player, "den");
    AsteroidBase* theirs = baseOf("theirs", pirates, "haven");
    ASSERT_NE(home->getShipyard(), nullptr);

    world.getBuildLists().addShipToBuildLists(hashString("scout"), player, false, false);
    // No definition has this hash, so the call has to pass without adding anything.
    world.getBuildLists().addShipToBuildLists(hashString("unknown"), player, false, false);
    EXPECT_TRUE(offers(home, "scout"));
    EXPECT_FALSE(offers(captured, "scout")) << "its definition names another faction";
    EXPECT_FALSE(offers(theirs, "scout")) << "another faction identifier";
}

TEST_F(BuildListTest, StationsJoinTheBasesOfTheFactionOnceAndOnlyOfTheirDefinitionsFaction)
{
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* captured = baseOf("captured", player, "den");
    AsteroidBase* theirs = baseOf("theirs", pirates, "haven");

    world.getBuildLists().addStationToBuildLists(hashString("bastion"), player);
    // The repeated call must change nothing; a second entry would make the list {"bastion",
    // "bastion"} and fail the comparison below.
    world.getBuildLists().addStationToBuildLists(hashString("bastion"), player);
    // The player is named as the faction, yet "lair" is a pirate station. It lands on "captured",
    // whose owner is the player and whose definition is pirate, and stays off "home".
    world.getBuildLists().addStationToBuildLists(hashString("lair"), player);
    world.getBuildLists().addStationToBuildLists(hashString("unknown"), player);
    EXPECT_EQ(stationsOf(home), std::vector<std::string>{"bastion"});
    EXPECT_EQ(stationsOf(captured), std::vector<std::string>{"lair"})
        << "only the stations of its definition's faction";
    EXPECT_TRUE(stationsOf(theirs).empty()) << "another faction identifier";
}

TEST_F(BuildListTest, ShipAndStationRewardsReachThePlayersBasesNowAndLater)
{
    Ship_LibraryObject* prize = defineObject(library.ships, "prize");
    prize->faction = player;
    prize->bEveryShipyardOk = true;
    AsteroidBase* early = baseOf("early", player, "haven");
    // The type is left at its default, which has to mean a ship for the prize to be offered below.
    Reward ship;
    ship.shipId = "prize";
    Reward station;
    station.type = RewardType::Station;
    station.stationId = "bastion";
    world.getMissionRewards().applyMissionReward(ship);
    world.getMissionRewards().applyMissionReward(station);
    EXPECT_TRUE(offers(early, "prize")) << "a reward reaches the bases already there";
    EXPECT_EQ(stationsOf(early), std::vector<std::string>{"bastion"});

    // Made after both rewards were applied, so it can only receive them if the world remembers
    // what was granted.
    AsteroidBase* home = baseOf("home", player, "haven");
    // Shares the definition of "home", which leaves the owner as the one difference that keeps the
    // rewards away.
    AsteroidBase* theirs = baseOf("theirs", pirates, "haven");
    world.getBuildLists().addRewardsToBase(home);
    world.getBuildLists().addRewardsToBase(theirs);
    EXPECT_TRUE(offers(home, "prize"));
    EXPECT_EQ(stationsOf(home), std::vector<std::string>{"bastion"});
    EXPECT_FALSE(offers(theirs, "prize"));
    EXPECT_TRUE(stationsOf(theirs).empty());
}

TEST_F(BuildListTest, CompletedResearchOfTheBasesFactionFillsItsListsAndIsUnlocked)
{
    defineObject(library.ships, "lancer")->faction = player;
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* theirs = baseOf("theirs", pirates, "den");
    // The completed research belongs to this faction alone; a base of another owner gets nothing
    // from it.
    parts.gameState.researchFaction = player;
    parts.gameState.completedResearch = {research("lancer", 0), research("bastion", 1)};
    world.getBuildLists().addResearchToBase(home);
    world.getBuildLists().addResearchToBase(theirs);
    EXPECT_TRUE(offers(home, "lancer"));
    EXPECT_EQ(stationsOf(home), std::vector<std::string>{"bastion"});
    EXPECT_TRUE(stationsOf(theirs).empty()) << "the manager serves the player only";

    // The progress file outlives the test: both start locked whatever an earlier run saved.
    unlocks.ships.getOrAdd(hashString("lancer"), ObjectType::Ship)->bLocked = true;
    unlocks.stations.getOrAdd(hashString("bastion"), ObjectType::Station)->bLocked = true;
    AsteroidBase* later = baseOf("later", player, "haven");
    // The last record has a type that is neither of the two used for ships and stations. It must
    // not disturb the handling of the others.
    world.getBuildLists().onResearchCompleted({research("lancer", 0), research("bastion", 1), research("lancer", 7)});
    EXPECT_TRUE(offers(later, "lancer"));
    EXPECT_EQ(stationsOf(later), std::vector<std::string>{"bastion"});
    EXPECT_TRUE(unlocks.isShipUnlocked(hashString("lancer")));
    EXPECT_TRUE(unlocks.isStationUnlocked(hashString("bastion")));
    EXPECT_EQ(world.getMessages().get(WorldFactory::EconomyLine).text, "Research completed...");
}

TEST_F(BuildListTest, StartResearchCompletesThenLinksEachBaseToTheManagerOfItsFaction)
{
    // A local object, which is gone before the fixture's world is torn down. The bases therefore
    // have to drop their link to it before the test ends.
    IdleResearch manager;
    parts.gameState.research = &manager;
    parts.gameState.researchFaction = player;
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* theirs = baseOf("theirs", pirates, "den");
    // Cleared after the bases are made, so that the exact comparison below covers only what
    // completing the start research records.
    parts.gameState.calls.clear();

    world.getBuildLists().completeStartResearch();
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"completeResearch"});
    EXPECT_TRUE(servedByResearch(home));
    EXPECT_FALSE(servedByResearch(theirs));

    // The pointer is cleared first and the links refreshed afterwards, because the refresh works
    // from the manager the game state holds at that moment.
    parts.gameState.research = nullptr;
    world.getBuildLists().refreshBaseResearchLinks();
    EXPECT_FALSE(servedByResearch(home)) << "a base whose manager is gone lets go of it";
}

TEST_F(BuildListTest, UnlockedStationsAreResearchedAndListedUnlessResearchIsRequired)
{
    unlockStation("bastion");
    AsteroidBase* home = baseOf("home", player, "haven");
    world.getBuildLists().registerUnlockedProduction();
    EXPECT_EQ(stationsOf(home), std::vector<std::string>{"bastion"});
    // Each pair is an object hash and a research type, 1 being a station. The single entry shows
    // that only the unlocked station was reported as researched.
    EXPECT_EQ(parts.gameState.researched, (std::vector<std::pair<std::uint32_t, int>>{{hashString("bastion"), 1}}));

    // A new base is needed here because "home" already lists the station from the first call.
    AsteroidBase* second = baseOf("second", player, "haven");
    world.getSettings().bMustResearch = true;
    world.getBuildLists().registerUnlockedProduction();
    EXPECT_TRUE(stationsOf(second).empty());
}

TEST_F(BuildListTest, StartStationListsTakeUnlockedOnesForThePlayerAndAllForOthers)
{
    // Each entry covers one case: "bastion" is defined and unlocked, "keep" is defined but not
    // unlocked here, and "gone" has no definition. For the player three entries shrink to one.
    library.asteroidBases[0]->iaStationBuildList = {hashString("bastion"), hashString("keep"), hashString("gone")};
    // Nothing unlocks "lair", yet the pirate base has to list it; only the undefined "gone" drops
    // out.
    library.asteroidBases[1]->iaStationBuildList = {hashString("lair"), hashString("gone")};
    defineObject(library.stations, "keep")->faction = player;
    unlockStation("bastion");
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* theirs = baseOf("theirs", pirates, "den");

    world.getBuildLists().fillBaseStationBuildLists();
    EXPECT_EQ(stationsOf(home), std::vector<std::string>{"bastion"}) << "only what the player unlocked";
    EXPECT_EQ(stationsOf(theirs), std::vector<std::string>{"lair"}) << "everything the library knows";
}

TEST_F(BuildListTest, WithResearchRequiredOnlyThePlayersOwnBaseKeepsItsLoadedLists)
{
    library.asteroidBases[0]->iaStationBuildList = {hashString("bastion")};
    library.asteroidBases[1]->iaStationBuildList = {hashString("lair")};
    unlockStation("bastion");
    // The station is unlocked and on the start list, so without this setting "home" would list it,
    // as in the test before. The empty list below is due to the setting alone.
    world.getSettings().bMustResearch = true;
    AsteroidBase* home = baseOf("home", player, "haven");
    AsteroidBase* theirs = baseOf("theirs", pirates, "den");

    world.getBuildLists().fillBaseStationBuildLists();
    EXPECT_TRUE(stationsOf(home).empty());
    EXPECT_EQ(stationsOf(theirs), std::vector<std::string>{"lair"});
}

TEST_F(BuildListTest, ACaptureTellsTheMissionsAndOnlyThePlayersSideUnlocksTheBase)
{
    // The progress file outlives the test: the item starts locked whatever an earlier run saved.
    PhysicalUnlockItem* item = unlocks.asteroidBases.getOrAdd(hashString("den"), ObjectType::AsteroidBase);
    item->bLocked = true;
    item->bPlayable = false;
    AsteroidBase* base = baseOf("rock", pirates, "den");
    parts.gameState.calls.clear();
    // First a capture by the pirates: the missions hear of it, but the player's item must stay
    // locked.
    world.getOwnership().onBaseCaptured(base, parts.overworld.pirates());
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"capture rock"});
    EXPECT_TRUE(item->isLocked());

    // Dropping the earlier entry lets the next comparison check both the content and the order of
    // the second capture's calls, the cue before the mission event.
    parts.gameState.calls.clear();
    world.getOwnership().onBaseCaptured(base, parts.overworld.findFaction(player));
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"baseCapturedCue", "capture rock"}));
    EXPECT_EQ(parts.missionEvents.events.back().factionHash, player);
    EXPECT_TRUE(item->isUnlocked());
    EXPECT_TRUE(item->isPlayable());
}

} // namespace
