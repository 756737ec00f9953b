// A base's mission board: which missions each side offers at which rank, the fields every listed record
// leaves with, and the board's life over a stay (built once, pruned, emptied at launch, built anew).
#include "overworld/MapShipFixture.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/links/MapDockedLink.h"
#include "overworld/missions/BaseMissionBoard.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/fields/FieldSettings.h"

#include <algorithm>
#include <map>

namespace {

// Adds four sides to the ones the base fixture brings, so that each kind of base can be tested on
// one map. The tests also use civ and pirates, which are not added here. A test places its bases,
// sets the player's standing with a side, builds a board and then compares types, counts or
// destinations.
class BaseMissionBoardTest : public MapShipFixture
{
protected:
    // The sides go into the library first and the map is made after them, so the map is
    // constructed with all of them present. This replaces the map the base fixture may have held,
    // so a pointer into an earlier map must not be kept across this constructor.
    BaseMissionBoardTest()
    {
        for (const auto& [id, type] :
             {std::pair{"army", FactionType::Military}, std::pair{"games", FactionType::Games},
              std::pair{"miners", FactionType::Mining}, std::pair{"hunters", FactionType::BountyHunter}}) {
            auto definition = std::make_unique<Faction_LibraryObject>();
            definition->objectID = id;
            definition->objectIDHash = hashString(id);
            definition->factionType = static_cast<int>(type);
            library.factions.push_back(std::move(definition));
        }
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        // A fixed seed makes the random draws of a board repeat from run to run. It is set after
        // the map is made, so each test starts from the same state whatever the construction drew.
        seedRandom(11);
    }

    // The side has to be an identifier the map knows, either one of the four added above or one
    // from the base fixture. It decides which family of missions the board offers.
    BaseOverworldObject* addBase(const std::string& name, const Ogre::Vector3& position, const std::string& side)
    {
        BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, name, position, 40.0f);
        base->setFaction(faction(side));
        return base;
    }

    // The player's mission rank with a side and the side's highest difficulty, as a save sets them.
    void setStanding(const std::string& side, int rank, const std::string& difficulty = "very_hard")
    {
        XmlDocument document;
        // The standing goes in through the same element reader that a save uses, so the difficulty
        // is given by its name and not as a number. Both keys are written on each call, so a test
        // that sets only the rank also puts the difficulty back to very_hard.
        document.parse("<faction><playerMissionRank attr1=\"" + std::to_string(rank) +
                           "\"/><playerMissionMaxDifficulty attr1=\"" + difficulty + "\"/></faction>",
                       "standing");
        faction(side)->readPlayerStanding(document.document().first_node());
    }

    // How long ago the base was last attacked, as its element sets it.
    static void setLastAttack(BaseOverworldObject& base, float seconds)
    {
        // The number is passed as text, so 0.5 arrives as 0.500000. In the civilian test a value
        // of 0.0 leaves the defence mission on offer and 0.5 keeps it off the board.
        XmlDocument document;
        document.parse("<base><lastBaseAttackTimer attr1=\"" + std::to_string(seconds) + "\"/></base>", "attack");
        base.timers().readXml(document.document().first_node());
    }

    void addDebrisField(const std::string& name, const Ogre::Vector3& position)
    {
        MapObjectParams values{
            *map, name, name, nullptr, nullptr, position, Ogre::Quaternion::IDENTITY, MapObjectKind::DebrisField};
        map->lists().debrisFields.push_back(new DebrisFieldOverworldObject(values, FieldSettings::debrisDefaults()));
    }

    // The station is only a record in the library; nothing is placed on the map. Its side is
    // stored as the hash of the identifier, so the spelling must match the faction's objectID
    // exactly.
    void addDefenceStation(const std::string& side)
    {
        library.stations.push_back(makeRecord<Station_LibraryObject>(""));
        library.stations.back()->stationClass = 1;
        library.stations.back()->faction = hashString(side);
    }

    // No mission type is set, and the board test expects such a record to count as Standard. The
    // identifier and its hash are set together and must agree. The returned pointer stays good
    // when more missions are added, because the library holds each record through its own
    // unique_ptr.
    Mission_LibraryObject* addStandardMission(const std::string& id)
    {
        library.missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = library.missions.back().get();
        mission->objectID = id;
        mission->objectIDHash = hashString(id);
        return mission;
    }

    // Calls the builder directly and so goes past getMissions, which keeps a base's board for the
    // stay. Each call makes a new list, yet missions generated by earlier calls in the same test
    // still count: the bounty test relies on their targets being taken.
    std::vector<Mission_LibraryObject*> build(BaseOverworldObject* base)
    {
        return map->missionBoard().buildMissions(*base);
    }

    // Keeps the order of the board, so a comparison with this list checks the order of the
    // missions as well as their kinds.
    static std::vector<MissionType> typesOf(const std::vector<Mission_LibraryObject*>& missions)
    {
        std::vector<MissionType> types;
        for (const Mission_LibraryObject* mission : missions)
            types.push_back(missionTypeOf(*mission));
        return types;
    }

    // A type that is not on the board has no entry at all. Reading it with [] on a non-const map
    // gives 0, while a const map needs count() or at().
    static std::map<MissionType, int> countsOf(const std::vector<Mission_LibraryObject*>& missions)
    {
        std::map<MissionType, int> counts;
        for (const Mission_LibraryObject* mission : missions)
            ++counts[missionTypeOf(*mission)];
        return counts;
    }

    // The names stay in board order, which lets a test see that nearer bases are listed before
    // farther ones.
    static std::vector<std::string> locationsOf(const std::vector<Mission_LibraryObject*>& missions, MissionType type)
    {
        std::vector<std::string> names;
        for (const Mission_LibraryObject* mission : missions)
            if (missionTypeOf(*mission) == type)
                names.push_back(mission->missionLocation);
        return names;
    }
};

using Types = std::vector<MissionType>;

// Of the three standard missions only the one with no list location and no hiding flag may appear:
// one is bound to Far Port, the other is flagged as hidden. The debris hunt depends on a field
// being on the map, so the board is built once without a field and once with it.
TEST_F(BaseMissionBoardTest, ACivilianBaseAtRankZeroListsItsStandardMissionsAndAtMostOneDebrisHunt)
{
    BaseOverworldObject* home = addBase("Home Port", Ogre::Vector3::ZERO, "civ");
    addBase("Far Port", Ogre::Vector3(3000, 0, 0), "civ");
    Mission_LibraryObject* listed = addStandardMission("listed");
    addStandardMission("elsewhere")->missionListLocation = "Far Port";
    addStandardMission("hidden")->bNoShowInMissionList = true;

    EXPECT_EQ(typesOf(build(home)), Types{MissionType::Standard}) << "no debris field, no debris hunt";

    addDebrisField("Wreck Belt", Ogre::Vector3(800, 0, 0));
    const std::vector<Mission_LibraryObject*> board = build(home);
    EXPECT_EQ(typesOf(board), (Types{MissionType::Standard, MissionType::DestroyDebris}));
    // The board lists the library's own record and not a copy, so the fields checked below are
    // stamped onto the shared definition.
    EXPECT_EQ(board.front(), listed);
    for (const Mission_LibraryObject* mission : board) {
        EXPECT_EQ(mission->missionOriginLocation, "Home Port");
        EXPECT_EQ(mission->missionListLocation, "Home Port");
        EXPECT_EQ(mission->missionFactionID, hashString("civ"));
    }
}

TEST_F(BaseMissionBoardTest, ACivilianBaseOffersCouriersEscortsAndDefenceAsTheRankGrows)
{
    BaseOverworldObject* home = addBase("Home Port", Ogre::Vector3::ZERO, "civ");
    setLastAttack(*home, 0.0f);
    for (int index = 1; index <= 5; ++index)
        addBase("Port " + std::to_string(index), Ogre::Vector3(1000.0f * static_cast<float>(index), 0, 0), "civ");
    addBase("Pirate Den", Ogre::Vector3(0, 0, 500), "pirates");

    struct Case
    {
        // Traced with the rule below: rank 1 gives n = 2, so two of the three couriers; rank 2
        // gives n = 3, so all three couriers and three of the four escorts; rank 3 gives n = 4,
        // where the couriers stop at their three candidates. Rank 9 still gives n = 4 and so the
        // same board as rank 4. Escorts are absent at rank 1 and the defence mission is absent
        // below rank 4.
        int rank;
        int couriers;
        int escorts;
        int defendBase;
    };
    // n = rank + 1 (at most 4); three courier candidates (two nearest and one drawn), four escort candidates.
    for (const Case& c : {Case{1, 2, 0, 0}, Case{2, 3, 3, 0}, Case{3, 3, 4, 0}, Case{4, 3, 4, 1}, Case{9, 3, 4, 1}}) {
        setStanding("civ", c.rank);
        std::map<MissionType, int> counts = countsOf(build(home));
        EXPECT_EQ(counts[MissionType::Courier], c.couriers) << "rank " << c.rank;
        EXPECT_EQ(counts[MissionType::Escort], c.escorts) << "rank " << c.rank;
        EXPECT_EQ(counts[MissionType::DefendBase], c.defendBase) << "rank " << c.rank;
        EXPECT_EQ(counts[MissionType::DestroyDebris], 0) << "no debris field";
    }
    // The rank is still 9 from the last case, so the attack timer alone takes the defence mission
    // away.
    setLastAttack(*home, 0.5f);
    EXPECT_EQ(countsOf(build(home))[MissionType::DefendBase], 0) << "attacked too recently";
}

TEST_F(BaseMissionBoardTest, CouriersGoToTheTwoNearestFriendlyBasesAndOneDrawnFromTheRest)
{
    // The bases are added out of distance order, so the expected order can't come from the order
    // of the list. Near at 1000 and Middle at 2000 are the two nearest friendly ones; that leaves
    // Far alone for the draw, which makes the result certain whatever the seed. Den at 100 would
    // come first if hostile bases counted.
    BaseOverworldObject* home = addBase("Home Port", Ogre::Vector3::ZERO, "civ");
    addBase("Far", Ogre::Vector3(5000, 0, 0), "civ");
    addBase("Near", Ogre::Vector3(1000, 0, 0), "civ");
    addBase("Middle", Ogre::Vector3(2000, 0, 0), "civ");
    addBase("Den", Ogre::Vector3(100, 0, 0), "pirates");
    setStanding("civ", 5);
    const std::vector<std::string> couriers = locationsOf(build(home), MissionType::Courier);
    EXPECT_EQ(couriers, (std::vector<std::string>{"Near", "Middle", "Far"})) << "a hostile base is never a destination";
}

TEST_F(BaseMissionBoardTest, AMilitaryBaseScoutsRivalBasesFromItsRankAndSkipsThoseCoolingDown)
{
    BaseOverworldObject* fort = addBase("Fort", Ogre::Vector3::ZERO, "army");
    BaseOverworldObject* scouted = addBase("Scouted Den", Ogre::Vector3(500, 0, 0), "pirates");
    addBase("Open Den", Ogre::Vector3(900, 0, 0), "pirates");
    addBase("Far Den", Ogre::Vector3(2900, 0, 0), "pirates");
    // The scouted base is the nearest rival at 500, so it would head the list if its cooldown were
    // ignored.
    scouted->timers().markScouted();

    setStanding("army", 0);
    // No debris field was added, and the military debris mission is offered all the same, unlike
    // the civilian debris hunt.
    EXPECT_EQ(typesOf(build(fort)), Types{MissionType::DestroyMilitaryDebris});

    setStanding("army", 4); // below the scout-base rank
    EXPECT_EQ(countsOf(build(fort))[MissionType::DestroyMilitaryDebris], 4);
    EXPECT_TRUE(locationsOf(build(fort), MissionType::ScoutBase).empty());

    setStanding("army", 5);
    const std::vector<Mission_LibraryObject*> board = build(fort);
    EXPECT_EQ(countsOf(board)[MissionType::DestroyMilitaryDebris], 4);
    EXPECT_EQ(locationsOf(board, MissionType::ScoutBase), (std::vector<std::string>{"Open Den", "Far Den"}))
        << "nearest first; the empty picks are used up";
}

TEST_F(BaseMissionBoardTest, AGamesBaseAddsRacesAndDuelsAsTheRankReachesEach)
{
    BaseOverworldObject* arena = addBase("Arena", Ogre::Vector3::ZERO, "games");
    using M = MissionType;
    struct Case
    {
        int rank;
        Types types;
    };
    // Unlike the other sides, a higher rank here adds new kinds and not more of the same kind. New
    // entries slot into a fixed order of tracks, duels by number of opponents, then the
    // free-for-all: at rank 5 OneOnFour comes before FreeForAll. Ranks 2 and 4 are not tried, so
    // the table does not show which of two neighbouring ranks first brings some of the kinds.
    for (const Case& c :
         {Case{0, {M::RaceTrack00, M::OneOnTwo}}, Case{1, {M::RaceTrack00, M::RaceTrack01, M::OneOnTwo}},
          Case{3, {M::RaceTrack00, M::RaceTrack01, M::RaceTrack02, M::OneOnTwo, M::OneOnThree, M::FreeForAll}},
          Case{5,
               {M::RaceTrack00, M::RaceTrack01, M::RaceTrack02, M::OneOnTwo, M::OneOnThree, M::OneOnFour,
                M::FreeForAll}}}) {
        setStanding("games", c.rank);
        EXPECT_EQ(typesOf(build(arena)), c.types) << "rank " << c.rank;
    }
}

TEST_F(BaseMissionBoardTest, AMiningBaseOffersRebelPlatformsOnlyWhileItsSideHasADefenceStation)
{
    BaseOverworldObject* mine = addBase("Mine", Ogre::Vector3::ZERO, "miners");
    setStanding("miners", 0);
    EXPECT_EQ(typesOf(build(mine)), Types{MissionType::ClearMineField});

    setStanding("miners", 3);
    EXPECT_EQ(countsOf(build(mine))[MissionType::DestroyOldPlatformSpawned], 0) << "no defence station";
    // The records are added after the map was made and after earlier boards were built, so the
    // board has to look through the library each time it is built. A station of the pirates must
    // not open the platform missions of the miners.
    addDefenceStation("pirates");
    EXPECT_EQ(countsOf(build(mine))[MissionType::DestroyOldPlatformSpawned], 0) << "another side's station";
    addDefenceStation("miners");
    std::map<MissionType, int> counts = countsOf(build(mine));
    EXPECT_EQ(counts[MissionType::ClearMineField], 4);
    EXPECT_EQ(counts[MissionType::DestroyOldPlatformSpawned], 2);
}

TEST_F(BaseMissionBoardTest, ABountyHunterBaseDrawsItsBountiesDifficultyBelowTheSidesMaximumPlusTwo)
{
    BaseOverworldObject* lodge = addBase("Lodge", Ogre::Vector3::ZERO, "hunters");
    fighter->shipClassSize = 0;
    for (int index = 0; index < 7; ++index)
        addShip("trader " + std::to_string(index), Ogre::Vector3(100.0f * static_cast<float>(index), 0, 300), "civ");
    addShip("raider", Ogre::Vector3(0, 0, 600), "pirates");

    setStanding("hunters", 1, "very_easy"); // m = 0 + 2: difficulties 0 and 1
    // The difficulty is drawn, so the loop accepts either value of the range and not one fixed
    // number. Five of the seven traders become targets here, which leaves 7 - 5 = 2 for the next
    // board.
    const std::vector<Mission_LibraryObject*> board = build(lodge);
    EXPECT_EQ(typesOf(board), Types(5, MissionType::BountyCivilian)) << "no pirate bounty below its rank";
    for (const Mission_LibraryObject* mission : board)
        EXPECT_TRUE(mission->missionDifficulty == 0 || mission->missionDifficulty == 1) << mission->missionDifficulty;

    setStanding("hunters", 2, "very_easy");
    const std::map<MissionType, int> counts = countsOf(build(lodge));
    EXPECT_EQ(counts.at(MissionType::BountyCivilian), 2) << "five traders are bounty targets already";
    EXPECT_EQ(counts.count(MissionType::BountyPirate) ? counts.at(MissionType::BountyPirate) : 0, 1)
        << "the one pirate fighter";
}

TEST_F(BaseMissionBoardTest, APirateBaseHuntsCouriersAtTheNearestCivilianBasesAndTransports)
{
    BaseOverworldObject* den = addBase("Den", Ogre::Vector3::ZERO, "pirates");
    addBase("Far Port", Ogre::Vector3(4000, 0, 0), "civ");
    addBase("Near Port", Ogre::Vector3(1000, 0, 0), "civ");
    addBase("Mid Port", Ogre::Vector3(2000, 0, 0), "civ");
    setStanding("pirates", 1);
    // Rank 1 gives two missions of each of the three kinds. The transport missions are listed
    // though the test puts no ship on the map, and Far Port at 4000 is left out as the third
    // nearest.
    const std::vector<Mission_LibraryObject*> board = build(den);
    EXPECT_EQ(typesOf(board), (Types{MissionType::KillCourier, MissionType::KillCourier, MissionType::KillTransport,
                                     MissionType::KillTransport, MissionType::KillMilitaryTransport,
                                     MissionType::KillMilitaryTransport}));
    EXPECT_EQ(locationsOf(board, MissionType::KillCourier), (std::vector<std::string>{"Near Port", "Mid Port"}));
}

TEST_F(BaseMissionBoardTest, TheBoardIsBuiltOncePerStayAndAnewAfterTheLaunch)
{
    BaseOverworldObject* home = addBase("Home Port", Ogre::Vector3::ZERO, "civ");
    addBase("Far Port", Ogre::Vector3(3000, 0, 0), "civ");
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3(10, 0, 10));
    setStanding("civ", 1);
    player->dockAt(home);
    MapDockedLink link(*map);

    const std::vector<Mission_LibraryObject*> first = link.missionBoard().offeredMissions();
    // The rank would allow two couriers, but Far Port is the one friendly destination, so the
    // board holds one.
    ASSERT_EQ(typesOf(first), Types{MissionType::Courier});
    EXPECT_EQ(link.missionBoard().offeredMissions(), first) << "a second look shows the same board";
    EXPECT_EQ(map->generatedMissions().missions().size(), 1u);

    // The launch is played by hand: the accepted mission is made to run first, then the board is
    // emptied, and then the missions nobody accepted are dropped. The drop must come after the
    // accepting, or the accepted mission would go as well.
    link.missionBoard().acceptMission(*first.front());
    link.activateDockedAcceptedMissions();
    link.resetBaseForNextVisit();
    EXPECT_TRUE(home->getListedMissions().empty()) << "the launch empties the board";
    map->missionLifeCycle().dropUnacceptedMissions();
    EXPECT_TRUE(map->generatedMissions().holds(first.front())) << "the accepted mission runs";

    const std::vector<Mission_LibraryObject*> second = link.missionBoard().offeredMissions();
    ASSERT_EQ(second.size(), 1u);
    // Comparing the pointers is sound because the first mission is still held and its address
    // can't have been used again.
    EXPECT_NE(second.front(), first.front()) << "the next visit gets a new board";
}

TEST_F(BaseMissionBoardTest, AMissionDeletedWhileListedLeavesTheBoard)
{
    BaseOverworldObject* home = addBase("Home Port", Ogre::Vector3::ZERO, "civ");
    addBase("Near Port", Ogre::Vector3(1000, 0, 0), "civ");
    addBase("Far Port", Ogre::Vector3(3000, 0, 0), "civ");
    setStanding("civ", 1);
    // Uses getMissions and not build(), since the test is about the kept board. After the removal
    // a rebuilt board would offer two couriers again; the single entry shows that the old list was
    // pruned. The vector here is the test's own copy, so its front pointer must not be followed
    // once that mission is removed.
    const std::vector<Mission_LibraryObject*> board = map->missionBoard().getMissions(*home);
    ASSERT_EQ(board.size(), 2u);
    map->generatedMissions().removeGeneratedMission(board.front());
    EXPECT_EQ(map->missionBoard().getMissions(*home), std::vector<Mission_LibraryObject*>{board.back()});
}

} // namespace
