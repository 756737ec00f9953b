/*
 * Checks the missions that GeneratedMissions builds from bases, fields, platforms and ships on a
 * small map. One table lists factories with the fields they must fill in, and a parameterised test
 * runs once per row against the fixture's objects. The other tests each take one rule further:
 * numbering, difficulty bounds, rewards, sites, routes, bounties, escorts and transports. They
 * change the fixture's objects first where a rule depends on them, such as a base's difficulty or
 * a ship's orders. Rewards and some choices are drawn at random, so those tests check ranges
 * rather than single values.
 */
#include "overworld/MissionFixture.h"

#include "framework/NameTablesMissions.h"
#include "framework/XmlDocument.h"
#include "overworld/commands/EscortShipOverworldCommand.h"
#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <functional>

namespace {

// One row of the factory table: a call that makes a mission, and the values the mission must then
// hold. The factories take different arguments, so each row wraps its own in a lambda of one
// common signature and ignores the objects it has no use for.
struct FactoryCase
{
    const char* name;
    // The three bases come in the order home, far, den, followed by the field and the platform.
    // Three of them share a type, so swapping two in a row would compile and show up only as wrong
    // names in the mission.
    std::function<Mission_LibraryObject*(GeneratedMissions&, BaseOverworldObject*, BaseOverworldObject*,
                                         BaseOverworldObject*, MapOverworldObject*, PlatformOverworldObject*)>
        create;
    MissionType type;
    // The place the mission happens at, or "" where the factory names none. It need not be the
    // issuer: killCourier is issued by Pirate Den but takes place at Far Port.
    const char* location;
    // Expected to be "" for clearField and courier, although both still name Home Port as their
    // origin. The two fields are therefore compared separately.
    const char* listLocation;
    const char* origin;
    const char* destination;
    const char* faction; // "" for no faction key
    int difficulty;      // after the destination's, the type's and the faction's bounds (asked: 3)
};

using G = GeneratedMissions;
using B = BaseOverworldObject*;
using F = MapOverworldObject*;
using P = PlatformOverworldObject*;

// home and far are civilian bases (mission difficulty 2), den the pirates' base.
const std::vector<FactoryCase> factoryCases{
    {"clearField",
     [](G& g, B home, B, B, F field, P) {
         // The common signature passes the field as a plain map object, while this factory wants
         // the asteroid field type, so the lambda casts it back down. The cast gives null if the
         // fixture's field were of another kind.
         return g.createClearFieldMission(dynamic_cast<AsteroidFieldOverworldObject*>(field), home, 3);
     },
     MissionType::ClearAsteroidField, "Rock Field", "", "Home Port", "", "civ", 3},
    {"clearMineField", [](G& g, B home, B, B, F, P) { return g.createClearMineFieldMission(home, 3); },
     MissionType::ClearMineField, "", "Home Port", "Home Port", "", "civ", 3},
    {"courier", [](G& g, B home, B far, B, F, P) { return g.createCourierMission(far, home, 3); }, MissionType::Courier,
     "Far Port", "", "Home Port", "Far Port", "", 2},
    {"defendBase", [](G& g, B home, B, B, F, P) { return g.createDefendBaseMission(home, 3); }, MissionType::DefendBase,
     "Home Port", "Home Port", "Home Port", "", "civ", 3},
    {"defendPlatform",
     [](G& g, B home, B, B, F, P platform) { return g.createDefendPlatformMission(home, platform, 3); },
     MissionType::DefendPlatform, "Old Platform", "Home Port", "Home Port", "", "civ", 3},
    {"destroyPlatform", [](G& g, B home, B, B, F, P) { return g.createDestroyPlatformMission(home, 3); },
     MissionType::DestroyDefensePlatformSpawned, "", "Home Port", "Home Port", "", "civ", 3},
    {"destroyRebelPlatform", [](G& g, B home, B, B, F, P) { return g.createDestroyRebelPlatformMission(home, 3); },
     MissionType::DestroyOldPlatformSpawned, "", "Home Port", "Home Port", "", "civ", 3},
    {"destroyDebris", [](G& g, B home, B, B, F, P) { return g.createDestroyDebrisMission(home, 3); },
     MissionType::DestroyDebris, "", "Home Port", "Home Port", "", "civ", 2},
    {"destroyMilitaryDebris", [](G& g, B home, B, B, F, P) { return g.createDestroyMilitaryDebrisMission(home, 3); },
     MissionType::DestroyMilitaryDebris, "", "Home Port", "Home Port", "", "civ", 2},
    {"destroyAsteroid", [](G& g, B home, B, B, F, P) { return g.createDestroyAsteroidMission(home, 3); },
     MissionType::DestroyAsteroid, "", "Home Port", "Home Port", "", "civ", 2},
    {"escortToBase", [](G& g, B home, B far, B, F, P) { return g.createEscortToBaseMission(far, home, 3); },
     MissionType::Escort, "", "Home Port", "Home Port", "Far Port", "civ", 2},
    {"freeForAll", [](G& g, B home, B, B, F, P) { return g.createFreeForAllMission(home, 3); }, MissionType::FreeForAll,
     "", "Home Port", "Home Port", "", "civ", 3},
    {"versusThree", [](G& g, B home, B, B, F, P) { return g.createVersusMission(home, 3, MissionType::OneOnThree); },
     MissionType::OneOnThree, "", "Home Port", "Home Port", "", "civ", 3},
    {"killCourier", [](G& g, B, B far, B den, F, P) { return g.createKillCourierMission(den, far, 3); },
     MissionType::KillCourier, "Far Port", "Pirate Den", "Pirate Den", "", "pirates", 3},
    {"killScout", [](G& g, B, B, B den, F field, P) { return g.createKillScoutMission(den, field, 3); },
     MissionType::KillScout, "Rock Field", "Pirate Den", "Pirate Den", "", "pirates", 2},
    {"killTransport", [](G& g, B, B, B den, F, P) { return g.createDestroyCivilianTransportMission(den, 3); },
     MissionType::KillTransport, "", "Pirate Den", "Pirate Den", "", "pirates", 3},
    {"killMilitaryTransport", [](G& g, B, B, B den, F, P) { return g.createDestroyMilitaryTransportMission(den, 3); },
     MissionType::KillMilitaryTransport, "", "Pirate Den", "Pirate Den", "", "pirates", 3},
    {"scoutBase", [](G& g, B home, B, B den, F, P) { return g.createScoutBaseMission(home, den, 3); },
     MissionType::ScoutBase, "Pirate Den", "Home Port", "Home Port", "", "civ", 3},
    {"scoutField", [](G& g, B home, B, B, F field, P) { return g.createScoutFieldMission(home, field, 3); },
     MissionType::ScoutField, "Rock Field", "Home Port", "Home Port", "", "civ", 3},
    {"raceTrack00", [](G& g, B home, B, B, F, P) { return g.createRaceTrack00Mission(home, 3); },
     MissionType::RaceTrack00, "raceTrack00", "Home Port", "Home Port", "", "civ", 2},
    {"raceTrack02", [](G& g, B home, B, B, F, P) { return g.createRaceTrack02Mission(home, 1); },
     MissionType::RaceTrack02, "raceTrack02", "Home Port", "Home Port", "", "civ", 1},
};

// Joins the mission fixture with the table row as test parameter. The body is empty because the
// map and its objects come from MissionFixture and the expectations come from the row.
class MissionFactoryTest : public MissionFixture, public ::testing::WithParamInterface<FactoryCase>
{};

// Runs once for each row of factoryCases. It makes the mission with the row's lambda and compares
// type, names, faction and difficulty, then checks that the mission is registered with its
// generator and already has its text.
TEST_P(MissionFactoryTest, FillsTheTypeNamesFactionAndBoundedDifficulty)
{
    const FactoryCase& c = GetParam();
    Mission_LibraryObject* mission = c.create(generated(), home, far, den, field, platform);
    // Stops the row here if the factory made nothing, since the checks below dereference the
    // mission.
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(missionTypeOf(*mission), c.type);
    EXPECT_EQ(mission->missionLocation, c.location);
    EXPECT_EQ(mission->missionListLocation, c.listLocation);
    EXPECT_EQ(mission->missionOriginLocation, c.origin);
    EXPECT_EQ(mission->missionDestinationLocation, c.destination);
    // A faction is stored as the hash of its key, and 0 stands for none. The courier row has ""
    // and so expects 0, while "civ" expects hashString("civ").
    EXPECT_EQ(mission->missionFactionID, std::string(c.faction).empty() ? 0u : hashString(c.faction));
    EXPECT_EQ(mission->missionDifficulty, c.difficulty);
    EXPECT_TRUE(mission->objectID.empty());
    EXPECT_TRUE(generated().holds(mission));
    // Described: a title and the difficulty's label as the last line.
    EXPECT_FALSE(mission->missionName.empty());
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(mission->missionDescriptionText.empty());
    EXPECT_EQ(mission->missionDescriptionText.back(), "Skill Level: " + difficultyDisplayName(c.difficulty));
}

// Uses the row's name as the test's suffix, so a failure shows which factory broke. GoogleTest
// wants these suffixes unique and free of spaces and punctuation, which a new row's name has to
// respect.
INSTANTIATE_TEST_SUITE_P(EveryType, MissionFactoryTest, ::testing::ValuesIn(factoryCases),
                         [](const ::testing::TestParamInfo<FactoryCase>& info) {
                             return std::string(info.param.name);
                         });

// The map's name counter holds the number last given out, so after two missions it equals the
// second one's ID. Missions of different types draw from the same sequence.
TEST_F(MissionFixture, MissionsAreNumberedOneAfterTheOther)
{
    const Mission_LibraryObject* first = generated().createDefendBaseMission(home, 1);
    const Mission_LibraryObject* second = generated().createFreeForAllMission(home, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->overworldMissionID, first->overworldMissionID + 1);
    EXPECT_EQ(map->names().missions, second->overworldMissionID);
}

// Asks for more than is allowed and checks which bound wins, changing one bound at a time. With
// far at "easy", a courier asked for at 4 comes out at 1. With far at "very_hard", one asked for
// at 3 still comes out at 2, so a bound other than far's applies. With civ held to "very_easy", a
// field mission asked for at 4 drops to 0.
TEST_F(MissionFixture, DifficultyIsBoundedByDestinationTypeAndFaction)
{
    // The base's difficulty as its world-file element gives it.
    const auto readDifficulty = [this](XmlDocument& document, const char* difficulty) {
        document.parse(std::string("<base_Object><missionDifficulty attr1=\"") + difficulty + "\"/></base_Object>",
                       "base element");
        far->readXmlAttributes(document.document().first_node());
    };
    XmlDocument easy;
    readDifficulty(easy, "easy");
    EXPECT_EQ(generated().createCourierMission(far, home, 4)->missionDifficulty, 1);
    XmlDocument hardest;
    readDifficulty(hardest, "very_hard");
    EXPECT_EQ(generated().createCourierMission(far, home, 3)->missionDifficulty, 2);
    allowDifficulty("civ", "very_easy");
    EXPECT_EQ(generated().createClearFieldMission(field, home, 4)->missionDifficulty, 0);
    // Without a faction only the type's cap bounds the difficulty.
    Mission_LibraryObject* free = generated().createDefendBaseMission(den, 4);
    // Sets the value again after creation, so that the clamp starts from 4 whatever the factory
    // made of it. A base defence keeps the 4, and the same mission retyped as DestroyAsteroid
    // falls to 2.
    free->missionDifficulty = 4;
    GeneratedMissions::clampMissionDifficulty(*free, nullptr);
    EXPECT_EQ(free->missionDifficulty, 4);
    setMissionType(*free, MissionType::DestroyAsteroid);
    GeneratedMissions::clampMissionDifficulty(*free, nullptr);
    EXPECT_EQ(free->missionDifficulty, 2);
}

// The flag is copied from the issuing base's faction when the mission is made. The courier shows
// that it does not come from the mission's own faction ID, which is 0 for that type, yet the flag
// is set. The den belongs to another faction and stays unaffected.
TEST_F(MissionFixture, TheIssuersFactionDecidesWhetherItsOwnShipIsRequired)
{
    EXPECT_FALSE(generated().createDefendBaseMission(home, 2)->bFactionShipRequired);
    // getDefinition() hands out a const definition, so the test casts that away to change the
    // faction in place. Missions made for home after this line see the new value.
    const_cast<Faction_LibraryObject*>(faction("civ")->getDefinition())->bFactionShipRequiredForMission = true;
    EXPECT_TRUE(generated().createDefendBaseMission(home, 2)->bFactionShipRequired);
    EXPECT_TRUE(generated().createCourierMission(far, home, 2)->bFactionShipRequired);
    EXPECT_FALSE(generated().createDefendBaseMission(den, 2)->bFactionShipRequired);
}

// A missing base, destination or field, an unknown ship name, or a type that is no versus fight
// gives null. A refused call must also leave no trace: nothing is registered and no mission number
// is used up, so the counter is still 0 at the end.
TEST_F(MissionFixture, FactoriesWithoutTheirObjectsMakeNothing)
{
    EXPECT_EQ(generated().createDefendBaseMission(nullptr, 2), nullptr);
    EXPECT_EQ(generated().createCourierMission(nullptr, home, 2), nullptr);
    EXPECT_EQ(generated().createScoutFieldMission(home, nullptr, 2), nullptr);
    EXPECT_EQ(generated().createBountyCivilianMission("Nobody", home, 2), nullptr);
    // Both the base and the difficulty are valid here; the type alone is the reason for the
    // refusal.
    EXPECT_EQ(generated().createVersusMission(home, 2, MissionType::FreeForAll), nullptr);
    EXPECT_TRUE(generated().missions().empty());
    EXPECT_EQ(map->names().missions, 0);
}

// The bonus on top of the base pay is a whole number below a quarter of it. A quarter of 1750 is
// 437.5, cut to 437, so the largest bonus is 436. For the short run a quarter of 1000 is 250, so
// the largest is 249.
TEST_F(MissionFixture, CourierPaysByDistanceAndSplitsLongRoutesIntoWaves)
{
    // 3000 units: 1250 + 2000 x 0.25 = 1750 plus up to a quarter; the route less both radii is one wave.
    Mission_LibraryObject* courier = generated().createCourierMission(far, home, 2);
    EXPECT_GE(courier->creditReward, 1750);
    EXPECT_LE(courier->creditReward, 1750 + 436);
    // Measured from edge to edge: 3000 between the centres less the radii 50 and 40 gives 2910.
    EXPECT_FLOAT_EQ(courier->missionDistance, 3000.0f - 50.0f - 40.0f);
    EXPECT_EQ(courier->attackWaves, 1);
    EXPECT_GE(courier->hostileShipNumber, 4);
    EXPECT_LE(courier->hostileShipNumber, 5);
    // 800 units: exactly 1000 plus up to 249.
    BaseOverworldObject* near =
        addLandmark(map->lists().bases, MapObjectKind::Base, "Near Port", Ogre::Vector3(0, 0, 800), 10.0f);
    Mission_LibraryObject* shortRun = generated().createCourierMission(near, home, 0);
    EXPECT_GE(shortRun->creditReward, 1000);
    EXPECT_LE(shortRun->creditReward, 1249);
}

// Repeats the draws under 20 fixed seeds, so the range is tested at many points and a failure can
// be repeated. The bonus share differs by type: 750 is a quarter of the 3000 for a base defence,
// while 6375 is three quarters of the 8500 for a military transport.
TEST_F(MissionFixture, DescriptionsDrawRewardsFromTheTypesBaseCredits)
{
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        const int defend = generated().createDefendBaseMission(home, 2)->creditReward;
        EXPECT_GE(defend, 3000);
        EXPECT_LT(defend, 3000 + 750);
        const int transport = generated().createDestroyMilitaryTransportMission(den, 2)->creditReward;
        EXPECT_GE(transport, 8500);
        EXPECT_LT(transport, 8500 + 6375);
    }
    // A field without ships counts one: 10000 plus up to 4500, plus 1000.
    const int clear = generated().createClearFieldMission(field, home, 2)->creditReward;
    EXPECT_GE(clear, 11000);
    EXPECT_LT(clear, 15500);
}

// These missions get a site of their own in open space instead of an existing object. The position
// must be out of reach of the map's landmarks with a margin factor of 1.5, and more than 2.5 of
// home's radii away from home.
TEST_F(MissionFixture, ArenaAndMineFieldSitesLieOutsideEveryLandmark)
{
    for (const Mission_LibraryObject* mission :
         {generated().createClearMineFieldMission(home, 2), generated().createFreeForAllMission(home, 4),
          generated().createVersusMission(home, 1, MissionType::OneOnTwo)}) {
        EXPECT_EQ(mission->missionLocationType, 12);
        EXPECT_FALSE(map->queries().isWithinReach(mission->missionLocationPosition, 1.5f));
        EXPECT_GT(mission->missionLocationPosition.distance(home->getPosition()), home->getRadius() * 2.5f);
    }
    // A free-for-all asked for at 4 brings 24 hostile ships and has to be flown alone.
    const Mission_LibraryObject* brawl = generated().createFreeForAllMission(home, 4);
    EXPECT_EQ(brawl->hostileShipNumber, 24);
    EXPECT_TRUE(brawl->bSoloEnforced);
}

// Raising or lowering the difficulty rebuilds the text, which must not draw the reward again: the
// player would otherwise see the pay change with each step. The skill line has to stay last,
// because it is read with back() here and in the table test.
TEST_F(MissionFixture, RebuildingTheDescriptionKeepsTheCreditsAndRewritesTheSkillLine)
{
    Mission_LibraryObject* defend = generated().createDefendBaseMission(home, 0);
    const int credits = defend->creditReward;
    EXPECT_EQ(defend->missionDescriptionText.back(), "Skill Level: Novice");
    generated().raiseMissionDifficulty(*defend);
    EXPECT_EQ(defend->missionDifficulty, 1);
    EXPECT_EQ(defend->missionDescriptionText.back(), "Skill Level: Beginner");
    EXPECT_EQ(defend->creditReward, credits);
    generated().lowerMissionDifficulty(*defend);
    EXPECT_EQ(defend->missionDescriptionText.back(), "Skill Level: Novice");
    EXPECT_EQ(defend->creditReward, credits);
}

// Covers one step in each direction and the two ends of the range. At 4 a raise leaves "Elite",
// and at 0 a lowering leaves "Novice", so neither number nor label runs out of bounds.
TEST_F(MissionFixture, RaisingAndLoweringStopAtNoviceAndElite)
{
    struct Case
    {
        int from;
        bool raise;
        int to;
        const char* skill;
    };
    Mission_LibraryObject* defend = generated().createDefendBaseMission(home, 0);
    for (const Case& c : {Case{3, true, 4, "Elite"}, Case{4, true, 4, "Elite"}, Case{1, false, 0, "Novice"},
                          Case{0, false, 0, "Novice"}, Case{2, false, 1, "Beginner"}}) {
        // One mission serves all cases. Its difficulty is written directly and the text rebuilt,
        // so that number and skill line agree before the step under test.
        defend->missionDifficulty = c.from;
        generated().rebuildMissionDescription(*defend);
        if (c.raise)
            generated().raiseMissionDifficulty(*defend);
        else
            generated().lowerMissionDifficulty(*defend);
        EXPECT_EQ(defend->missionDifficulty, c.to) << c.from << (c.raise ? " raised" : " lowered");
        EXPECT_EQ(defend->missionDescriptionText.back(), std::string("Skill Level: ") + c.skill) << c.from;
    }
}

// A harder race allows less time: 60 at difficulty 0 on one track and 40 at difficulty 2 on
// another. The limit also appears in the description as a whole number, and the line is searched
// for because its place in the text is not part of the rule.
TEST_F(MissionFixture, RaceTimeLimitFollowsTheDifficulty)
{
    const Mission_LibraryObject* race = generated().createRaceTrack00Mission(home, 0);
    EXPECT_FLOAT_EQ(race->raceTimeLimit, 60.0f);
    EXPECT_NE(std::find(race->missionDescriptionText.begin(), race->missionDescriptionText.end(), "Time limit: 60"),
              race->missionDescriptionText.end());
    EXPECT_FLOAT_EQ(generated().createRaceTrack01Mission(home, 2)->raceTimeLimit, 40.0f);
}

// At difficulty 0 a field scout flies 2 points, while a scout to be killed has 5. The base route
// at difficulty 2 is a closed loop: the fifth point repeats the first, and the corners mirror each
// other about zero, first in x and then in z.
TEST_F(MissionFixture, ScoutRoutesHaveTheirDifficultysNumberOfPoints)
{
    EXPECT_EQ(generated().createScoutFieldMission(home, field, 0)->goToPosition.size(), 2u);
    EXPECT_EQ(generated().createKillScoutMission(den, field, 0)->goToPosition.size(), 5u);
    const Mission_LibraryObject* scoutBase = generated().createScoutBaseMission(home, den, 2);
    // Has to stop the test on a wrong size, as the lines below index into the route.
    ASSERT_EQ(scoutBase->goToPosition.size(), 5u);
    EXPECT_EQ(scoutBase->goToPosition.front(), scoutBase->goToPosition.back());
    EXPECT_FLOAT_EQ(scoutBase->goToPosition[1].x, -scoutBase->goToPosition[0].x);
    EXPECT_FLOAT_EQ(scoutBase->goToPosition[2].z, -scoutBase->goToPosition[1].z);
}

// Follows one civilian ship through the reasons for being passed over: wrong weight at difficulty
// 0, already marked as a bounty target, and having an attack on it pending. The bounty itself
// carries no faction.
TEST_F(MissionFixture, BountyTargetsAreUnhuntedIdleShipsOfTheWantedClass)
{
    // The fighters weigh "medium": a novice civilian bounty wants a light one and finds none.
    ShipOverworldObject* trader = addShip("Trader 7", Ogre::Vector3(100, 0, 0), "civ");
    EXPECT_EQ(generated().generateBountyCivilianMission(home, 0), nullptr);
    Mission_LibraryObject* bounty = generated().generateBountyCivilianMission(home, 1);
    ASSERT_NE(bounty, nullptr);
    EXPECT_EQ(bounty->missionLocation, "Trader 7");
    EXPECT_EQ(bounty->missionFactionID, 0u);
    EXPECT_TRUE(trader->isBountyTarget());
    // Already hunted: not chosen again.
    EXPECT_EQ(generated().generateBountyCivilianMission(home, 1), nullptr);
    // Takes the bounty mark off first, so the pending attack by the player is the one thing left
    // that can rule the ship out.
    trader->clearBountyTarget();
    trader->addPendingAttack(player);
    EXPECT_EQ(generated().generateBountyCivilianMission(home, 1), nullptr);
}

// A pirate target is accepted at difficulty 0, where the civilian bounty above finds none. The
// mission is linked to exactly that ship and is listed at Home Port.
TEST_F(MissionFixture, PirateBountyLinksItsTarget)
{
    ShipOverworldObject* raider = addShip("Raider", Ogre::Vector3(100, 0, 0), "pirates");
    Mission_LibraryObject* bounty = generated().generateBountyPirateMission(home, 0);
    ASSERT_NE(bounty, nullptr);
    EXPECT_EQ(bounty->missionListLocation, "Home Port");
    EXPECT_EQ(generated().getMissionLinkedObjects(bounty), std::vector<MapOverworldObject*>{raider});
}

// An escort mission is read off the ship's state when it is made. Without orders the convoy gives
// no destination, zero distances and 2 hostile ships. Once it is bound for far and has one escort,
// it gives the destination's name, the distance and 3 hostile ships.
TEST_F(MissionFixture, EscortOfAShipCountsItsFollowersAndMeasuresItsRoute)
{
    ShipOverworldObject* convoy = addShip("Convoy", Ogre::Vector3(0, 0, 0), "civ");
    const Mission_LibraryObject* idle = generated().createEscortShipMission(convoy);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->hostileShipNumber, 2);
    EXPECT_TRUE(idle->missionDestinationLocation.empty());
    EXPECT_FLOAT_EQ(idle->missionDistance, 0.0f);
    EXPECT_FLOAT_EQ(idle->attackDistance, 0.0f);
    EXPECT_EQ(idle->missionDifficulty, 2);
    EXPECT_EQ(idle->creditReward, 0);
    EXPECT_EQ(idle->missionName, "Escort: Convoy");

    convoy->giveOrder(std::make_unique<GoToObjectOverworldCommand>(*map, *convoy, far), true);
    ShipOverworldObject* guard = addShip("Guard", Ogre::Vector3(5, 0, 0), "civ");
    // The guard counts as a follower through its escort order on the convoy; standing close by is
    // not what this sets up.
    guard->giveOrder(std::make_unique<EscortShipOverworldCommand>(*map, *guard, convoy), true);
    const Mission_LibraryObject* moving = generated().createEscortMissionForShip("Convoy");
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->hostileShipNumber, 3);
    EXPECT_EQ(moving->missionDestinationLocation, "Far Port");
    // Taken from centre to centre, unlike the courier's distance, which leaves out the radii.
    EXPECT_FLOAT_EQ(moving->missionDistance, 3000.0f);
    // The ambush lies around the middle of the route: half of 3000 is 1500, give or take a quarter
    // of the route, 750.
    EXPECT_GE(moving->attackDistance, 1500.0f - 750.0f);
    EXPECT_LE(moving->attackDistance, 1500.0f + 750.0f);
    EXPECT_EQ(generated().createEscortMissionForShip("Nobody"), nullptr);
}

// Sorts the bases by distance from the den and checks that each choice falls in its own third, so
// start and destination can never be the same base. Six bases are added to home and far to make
// the eight.
TEST_F(MissionFixture, TransportRunsBetweenTheMiddleAndTheNearestThirdOfBases)
{
    for (int index = 0; index < 6; ++index)
        addLandmark(map->lists().bases, MapObjectKind::Base, "Civ " + std::to_string(index),
                    Ogre::Vector3(1000.0f * static_cast<float>(index + 1), 0, 5000), 10.0f);
    // Eight civilian bases, a third of them two: the two nearest to the den are the destinations, the next two
    // the starts.
    Mission_LibraryObject* transport = generated().createDestroyCivilianTransportMission(den, 2);
    // Works on a copy, so neither the removal of the den nor the sorting disturbs the map's own
    // list.
    std::vector<BaseOverworldObject*> byDistance(map->lists().bases);
    byDistance.erase(std::remove(byDistance.begin(), byDistance.end(), den), byDistance.end());
    std::sort(byDistance.begin(), byDistance.end(), [this](const auto* a, const auto* b) {
        return a->getPosition().distance(den->getPosition()) < b->getPosition().distance(den->getPosition());
    });
    // Both choices may vary from call to call, so several are checked.
    for (int draw = 0; draw < 10; ++draw) {
        const BaseOverworldObject* destination = generated().chooseTransportDestination(*transport);
        const BaseOverworldObject* start = generated().chooseTransportStart(*transport);
        // Gives the base's index in the sorted list. A base that is not in it, the den for
        // instance, gets the list's size, 8, and fails the upper bounds below.
        const auto rank = [&](const BaseOverworldObject* base) {
            return std::find(byDistance.begin(), byDistance.end(), base) - byDistance.begin();
        };
        EXPECT_LT(rank(destination), 2);
        EXPECT_GE(rank(start), 2);
        EXPECT_LT(rank(start), 4);
    }
}

} // namespace
