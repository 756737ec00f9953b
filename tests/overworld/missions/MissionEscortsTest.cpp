// The couriers and escorts of the player's missions when an encounter starts: the courier's follower at the
// beginner's difficulty only, the escorted freighter by difficulty (with its follower at 0 and on a coin flip at
// 1), the escorted ship named as the mission's location, marked on the map and, in a sector world, as the
// player's escort; each made once per mission, and a missing base makes nothing. The comms escort marks its ship,
// and the once-only flag comes back from the save.
#include "overworld/EncounterWorldFixture.h"

#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/missions/MissionEscorts.h"
#include "ships/Ship.h"

#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

// Starts courier and escort missions on a map with two bases and checks the ships that the
// encounter set-ups add for them. The fixture registers civilian hulls that differ in weight or
// number of bays, so the hull's id tells which choice was made. Tests start a mission, run the
// set-ups through launch or directly, and then read the map's ship list, where the player's ship
// comes first and made ships follow. The mission's location gives the name of the escorted ship,
// and its prepared flag keeps later launches from making ships again.
constexpr int escortObjectiveCode = 26;

class MissionEscortsTest : public EncounterWorldFixture
{
protected:
    MissionEscortsTest()
    {
        // A fixed seed makes each run draw the same numbers; the coin-flip test sets its own seeds
        // afterwards.
        seedRandom(11);
        home = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", Ogre::Vector3::ZERO, 50.0f);
        far = addLandmark(map->lists().bases, MapObjectKind::Base, "Far Port", Ogre::Vector3(3000, 0, 0), 40.0f);
        // The player must be the first ship added, because madeShips skips exactly one entry.
        player = addPlayer(Ogre::Vector3(10, 0, 10));
        // The weights 0 and 1 separate the two fighters: the courier's follower is expected to be
        // the light one and the freighter's follower the medium one.
        for (const auto& [id, weight] : {std::pair<std::string, int>{"light", 0}, {"medium", 1}})
            addCivShip(id, ShipClass::Fighter, weight, 0);
        // One hull for each number of bays, so "freighter2" in a result can only mean that two
        // bays were asked for.
        for (const int bays : {1, 2, 4})
            addCivShip("freighter" + std::to_string(bays), ShipClass::Transport, 2, bays);
    }

    void addCivShip(const std::string& id, ShipClass shipClass, int weight, int bays)
    {
        Ship_LibraryObject* definition = addShipDefinition(id, shipClassCode(shipClass));
        definition->shipClassSize = weight;
        definition->faction = hashString("civ");
        // The number of bays is simply the number of dock entries. It must not be negative, as the
        // cast would turn it into an enormous size.
        definition->docks.resize(static_cast<std::size_t>(bays));
        // Ogre's built-in cube, so ships can appear in the sector world without a mesh file.
        definition->meshName = "Prefab_Cube";
    }

    Mission_LibraryObject* startCourier(int difficulty)
    {
        Mission_LibraryObject* courier = map->generatedMissions().createCourierMission(far, home, difficulty);
        return start(courier, difficulty);
    }

    Mission_LibraryObject* startEscort(int difficulty)
    {
        // The first base is the destination and the second the origin: the escorted ship sets out
        // from home and is ordered to far.
        Mission_LibraryObject* escort = map->generatedMissions().createEscortToBaseMission(far, home, difficulty);
        return start(escort, difficulty);
    }

    Mission_LibraryObject* start(Mission_LibraryObject* mission, int difficulty)
    {
        EXPECT_NE(mission, nullptr);
        // Set before the start so that the level is exactly the one the test asked for, whatever
        // the generator stored.
        mission->missionDifficulty = difficulty;
        map->missionLifeCycle().startMission(*mission);
        return mission;
    }

    void launch() { MissionEncounters(*map).launchEncounterForObject(); }
    // Runs the escort set-up alone, for tests that must know which random numbers are drawn or how
    // many ships one call adds.
    void setUpEscorts() { MissionEscorts(*map).setUpEscortMissions(); }

    // The ships that the set-ups made (the map's ships after the player's).
    std::vector<ShipOverworldObject*> madeShips() const
    {
        // Relies on the list holding at least the player, since stepping past the start of an
        // empty list is undefined.
        return {map->lists().ships.begin() + 1, map->lists().ships.end()};
    }

    static const Mission_LibraryObject* orderMission(const ShipOverworldObject& ship)
    {
        const OverworldCommand* order = ship.commands().current();
        // A ship with no current order gives null, which then fails the comparison with the
        // expected mission instead of crashing.
        return order ? order->getMission() : nullptr;
    }

    static const std::string& hull(const ShipOverworldObject* ship) { return ship->getShipDefinition().objectID; }

    // The mission's escorted ship and its follower (null when none came), among the ships made after `before`.
    std::pair<ShipOverworldObject*, ShipOverworldObject*> escortedAndFollower(const Mission_LibraryObject& escort,
                                                                              std::size_t before = 1)
    {
        // The set-up writes the escorted ship's name into the mission's location, so this lookup
        // makes sense only after the set-up has run.
        ShipOverworldObject* escorted = map->registry().findShipByName(escort.missionLocation);
        ShipOverworldObject* follower = nullptr;
        // Any other ship from this index on counts as the follower. The default of 1 skips the
        // player; when earlier missions have left ships behind, the caller passes the count taken
        // before its own set-up.
        for (std::size_t index = before; index < map->lists().ships.size(); ++index)
            if (map->lists().ships[index] != escorted)
                follower = map->lists().ships[index];
        return {escorted, follower};
    }

    BaseOverworldObject* home = nullptr;
    BaseOverworldObject* far = nullptr;
    PlayerOverworldObject* player = nullptr;
};

TEST_F(MissionEscortsTest, ACourierAtTheBeginnersDifficultyGetsALightFighterFollowingThePlayerOnce)
{
    Mission_LibraryObject* courier = startCourier(0);
    launch();
    // The second launch is there to show that the prepared flag holds: one ship is expected, not
    // two.
    launch();
    EXPECT_TRUE(courier->bMissionOverworldPrepared);
    const std::vector<ShipOverworldObject*> made = madeShips();
    ASSERT_EQ(made.size(), 1u) << "made once";
    const ShipOverworldObject* follower = made.front();
    EXPECT_EQ(hull(follower), "light");
    EXPECT_EQ(follower->getFaction(), home->getFaction());
    EXPECT_EQ(follower->getPosition(), player->getPosition());
    EXPECT_EQ(follower->getCommandKind(), OverworldCommandType::FollowShip);
    EXPECT_EQ(follower->getOrderTarget(), player);
    EXPECT_EQ(orderMission(*follower), courier);
}

TEST_F(MissionEscortsTest, ACourierAboveTheBeginnersDifficultyOrWithoutItsBaseSpawnsNothingButIsPrepared)
{
    std::vector<Mission_LibraryObject*> couriers;
    for (const int difficulty : {1, 2, 3, 4})
        couriers.push_back(startCourier(difficulty));
    Mission_LibraryObject* orphan = startCourier(0);
    // Changed after the start, so the mission runs as usual but its base can no longer be found.
    // Its difficulty of 0 would otherwise bring a follower.
    orphan->missionOriginLocation = "Gone Port";
    launch();
    EXPECT_TRUE(madeShips().empty());
    couriers.push_back(orphan);
    // A courier counts as prepared even when nothing was made for it, unlike an escort with a
    // missing base, which stays unprepared.
    for (const Mission_LibraryObject* courier : couriers)
        EXPECT_TRUE(courier->bMissionOverworldPrepared) << courier->missionDifficulty;
}

TEST_F(MissionEscortsTest, AnEscortAtTheBeginnersDifficultyIsADockingFreighterWithAMediumFighterBehindIt)
{
    Mission_LibraryObject* escort = startEscort(0);
    launch();
    launch();
    ASSERT_EQ(madeShips().size(), 2u) << "made once";
    const auto [escorted, follower] = escortedAndFollower(*escort);
    ASSERT_NE(escorted, nullptr) << "the location names the escorted ship";
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(escort->bMissionOverworldPrepared);
    EXPECT_EQ(hull(escorted), "freighter4");
    // A plain trip to the base at this level, where the two-bay freighter of the higher levels
    // gets a trade run instead.
    EXPECT_EQ(escorted->getCommandKind(), OverworldCommandType::GoToBase);
    EXPECT_EQ(escorted->getOrderTarget(), far);
    EXPECT_EQ(orderMission(*escorted), escort);
    EXPECT_EQ(escorted->getMissionMarkerType(), static_cast<int>(MissionType::Escort));
    EXPECT_EQ(hull(follower), "medium");
    EXPECT_EQ(follower->getPosition(), escorted->getPosition());
    EXPECT_EQ(follower->getCommandKind(), OverworldCommandType::FollowShip);
    EXPECT_EQ(follower->getOrderTarget(), escorted);
    EXPECT_EQ(orderMission(*follower), escort);
}

TEST_F(MissionEscortsTest, AnEscortFromCompetentUpIsATwoBayFreighterOnATradeRunAlone)
{
    for (const int difficulty : {2, 3, 4}) {
        Mission_LibraryObject* escort = startEscort(difficulty);
        // The escorts of earlier rounds are still running but already prepared, so one more ship
        // per round shows both that no follower came and that the older missions made nothing new.
        const std::size_t before = map->lists().ships.size();
        setUpEscorts();
        ASSERT_EQ(map->lists().ships.size(), before + 1) << difficulty;
        ShipOverworldObject* escorted = map->lists().ships.back();
        EXPECT_EQ(escort->missionLocation, escorted->getName());
        EXPECT_EQ(hull(escorted), "freighter2");
        EXPECT_EQ(escorted->getCommandKind(), OverworldCommandType::TransportGoToBase);
        EXPECT_EQ(escorted->getOrderTarget(), far);
        EXPECT_EQ(orderMission(*escorted), escort);
    }
}

TEST_F(MissionEscortsTest, AtTheBeginnersLevelTwoIndependentCoinFlipsPickTheFreighterAndTheFollower)
{
    // Seen combinations of (one-bay trade run, follower).
    std::set<std::pair<bool, bool>> seen;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        Mission_LibraryObject* escort = startEscort(1);
        const std::size_t before = map->lists().ships.size();
        // The seed is set after the mission exists, so nothing drawn while creating it can shift
        // the sequence. The first draw is read here in advance, then the same seed is set again
        // for the set-up.
        seedRandom(seed);
        // This must mirror the set-up's own first draw, which picks the freighter. With a result
        // of 51 or more a one-bay trade run is expected, otherwise the four-bay freighter. A new
        // draw placed ahead of it in the set-up would break this test.
        const bool tradeRun = randomInt(100) > 50;
        seedRandom(seed);
        setUpEscorts();
        const auto [escorted, follower] = escortedAndFollower(*escort, before);
        ASSERT_NE(escorted, nullptr) << seed;
        EXPECT_EQ(hull(escorted), tradeRun ? "freighter1" : "freighter4") << seed;
        EXPECT_EQ(escorted->getCommandKind(),
                  tradeRun ? OverworldCommandType::TransportGoToBase : OverworldCommandType::GoToBase);
        if (follower) {
            EXPECT_EQ(follower->getOrderTarget(), escorted);
        }
        seen.insert({tradeRun, follower != nullptr});
        // Ends this round's mission so that the next set-up has a single escort to deal with.
        map->missionLifeCycle().cancelMission(escort);
    }
    // Two flips give four combinations, and all must turn up within the 40 seeds. Were the
    // follower tied to the freighter's flip, fewer would be seen.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(MissionEscortsTest, AnEscortWithoutItsOriginOrDestinationMakesNothingAndStaysUnprepared)
{
    Mission_LibraryObject* noOrigin = startEscort(0);
    noOrigin->missionOriginLocation = "Gone Port";
    // A difficulty without a follower is used here and one with a follower above, so both kinds of
    // escort are covered.
    Mission_LibraryObject* noDestination = startEscort(3);
    noDestination->missionDestinationLocation = "Gone Port";
    launch();
    EXPECT_TRUE(madeShips().empty());
    for (const Mission_LibraryObject* escort : {noOrigin, noDestination}) {
        EXPECT_FALSE(escort->bMissionOverworldPrepared);
        EXPECT_TRUE(escort->missionLocation.empty());
    }
}

TEST_F(MissionEscortsTest, InASectorWorldTheEscortedShipFliesFromItsBaseAsThePlayersEscort)
{
    std::vector<PhysicalObject*> watched;
    map->worldLink().setWatchRequest([&watched](PhysicalObject* object) { watched.push_back(object); });
    // The escorted ship sets out from the home base; with the player there too, it is expected to
    // have a body in space as soon as it is made.
    player->setPosition(home->getPosition());
    build();
    Mission_LibraryObject* escort = startEscort(2);
    launch();
    ShipOverworldObject* escorted = map->registry().findShipByName(escort->missionLocation);
    ASSERT_NE(escorted, nullptr);
    ASSERT_NE(escorted->getShip(), nullptr) << "in space at once";
    EXPECT_EQ(escorted->getShip()->getObjectiveType(), escortObjectiveCode);
    EXPECT_EQ(watched, (std::vector<PhysicalObject*>{escorted->getShip()})) << "on the player's watched list";
}

TEST_F(MissionEscortsTest, ACommsEscortMarksItsShipOnTheMapAndInSpace)
{
    std::vector<PhysicalObject*> watched;
    map->worldLink().setWatchRequest([&watched](PhysicalObject* object) { watched.push_back(object); });
    // Placed close to the player before build, so that the world already holds this ship. Here the
    // mission adopts an existing ship by name instead of making one.
    ShipOverworldObject* trader = addShip("Trader", Ogre::Vector3(20, 0, 0), "civ", transport);
    build();
    ASSERT_NE(trader->getShip(), nullptr);
    Mission_LibraryObject* escort = map->generatedMissions().createEscortMissionForShip("Trader");
    ASSERT_NE(escort, nullptr);
    map->missionLifeCycle().startMission(*escort);
    MissionEscorts(*map).launchEscortEncounter();
    EXPECT_EQ(trader->getMissionMarkerType(), static_cast<int>(MissionType::CommsEscort));
    EXPECT_EQ(trader->getShip()->getObjectiveType(), escortObjectiveCode);
    EXPECT_EQ(watched, (std::vector<PhysicalObject*>{trader->getShip()}));
}

TEST_F(MissionEscortsTest, ThePreparedEscortComesBackFromTheSaveAndSpawnsNothingAgain)
{
    Mission_LibraryObject* escort = startEscort(3);
    launch();
    // A copy of the name, so that the later comparison does not depend on the mission object once
    // the player's missions have been replaced.
    const std::string escortedName = escort->missionLocation;
    ASSERT_FALSE(escortedName.empty());
    std::ostringstream out;
    map->missionSaves().writePlayerMissions(out, player->missions());

    XmlDocument document;
    // The writer's output is wrapped in one root element to make a whole document, and the reader
    // is handed that root node.
    document.parse("<ship_Object>" + out.str() + "</ship_Object>", "saved player");
    // Clears the running missions first, so the single escort found afterwards must have come from
    // the saved text.
    player->missions() = PlayerMissions();
    map->missionSaves().readPlayerMissions(document.document().first_node(), *player);
    const std::vector<Mission_LibraryObject*> back = player->missions().getMissionsOfType(MissionType::Escort);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back.front()->bMissionOverworldPrepared);
    EXPECT_EQ(back.front()->missionLocation, escortedName);
    const std::size_t ships = map->lists().ships.size();
    // The mission read back has to carry its prepared flag, or this launch would make a second
    // freighter.
    launch();
    EXPECT_EQ(map->lists().ships.size(), ships);
}

} // namespace
