/*
 * Builds a small headless world for each test and checks which object target choice returns for a
 * ship, given class codes, ranges, ransoms and attackers. The fixture defines one kind each of
 * fighter, corvette, station and gate; its helpers then create named objects through the world's
 * factories and hand them a faction. Questions go through getTargetChoice() and answers are
 * compared by pointer. Where the choice is random, answers() repeats the question under many seeds
 * and the test compares the whole set. Definitions must be in the library before an object is
 * created, since creation names its kind by hash.
 */
#include "data/DataLibrary.h"
#include "data/Gate_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int fighterClass = 2;
constexpr int corvetteClass = 4;
// No definition carries these three codes. In the tests below 16 finds stations, 18 finds gates,
// and 17 finds neither.
constexpr int stationClassCode = 16;
constexpr int baseClassCode = 17;
constexpr int gateClassCode = 18;

// The player's ship at the origin asks; pirates are hostile to it, the neutral faction is a third party.
class TargetChoiceTest : public ::testing::Test
{
protected:
    // Declared before parts, which hands its address to the world: members are destroyed in
    // reverse order, so the library outlives the world.
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    Faction* player = nullptr;
    Faction* pirates = nullptr;
    Faction* neutral = nullptr;
    Ship* asker = nullptr;

    void SetUp() override
    {
        defineObject(library.ships, "fighter")->shipClass = fighterClass;
        defineObject(library.ships, "corvette")->shipClass = corvetteClass;
        defineObject(library.stations, "post");
        defineObject(library.gates, "gate");
        player = parts.overworld.findFaction(parts.overworld.playerHash);
        pirates = parts.overworld.pirates();
        neutral = parts.overworld.getDefaultFaction();
        asker = ship("asker", "fighter", {0, 0, 0}, player);
        // Seeding last gives each test the same starting point, whatever was drawn while the asker
        // was created.
        seedRandom(1);
    }

    // The faction is set after creation, so whatever the factory does with the new ship happens
    // before it belongs to this faction.
    Ship* ship(const std::string& name, const char* kind, const Ogre::Vector3& position, Faction* faction)
    {
        Ship* made = world.getFactories().createShip(name, name, hashString(kind), false, Ogre::Quaternion::IDENTITY,
                                                     position, 0);
        made->setFactionPointer(faction);
        return made;
    }
    Station* station(const std::string& name, const Ogre::Vector3& position, Faction* faction, bool built = true)
    {
        Station* made = world.getFactories().createStation(nullptr, name, name, built, hashString("post"),
                                                           Ogre::Quaternion::IDENTITY, position, 0);
        made->setFactionPointer(faction);
        return made;
    }
    Gate* gate(const std::string& name, const Ogre::Vector3& position, Faction* faction)
    {
        Gate* made =
            world.getFactories().createGate(name, name, 0, position, Ogre::Quaternion::IDENTITY, hashString("gate"));
        made->setFactionPointer(faction);
        return made;
    }

    // Every answer of many draws.
    template <class Ask>
    std::set<PhysicalObject*> answers(Ask ask)
    {
        // The seeds are fixed, so a run can be repeated. Sixty draws are plenty for small pools:
        // with four equally likely answers, the chance of missing one is about 4 * 0.75^60,
        // roughly one in ten million.
        std::set<PhysicalObject*> seen;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seedRandom(seed);
            seen.insert(ask());
        }
        return seen;
    }
};

TEST_F(TargetChoiceTest, BestTargetSpreadsOverTheFourNearestOfTheFirstClassWithAnyInRange)
{
    std::vector<PhysicalObject*> fighters;
    for (int i = 1; i <= 5; ++i)
        fighters.push_back(ship("f" + std::to_string(i), "fighter", {100.0f * i, 0, 0}, pirates));
    // Nearer than any fighter, yet it must not appear: its class comes second in the list and the
    // first class has ships in range. The fifth fighter, at 500, is also in range but falls
    // outside the nearest four.
    ship("farCorvette", "corvette", {50, 0, 0}, pirates);

    const auto seen = answers([&] {
        return world.getTargetChoice().getBestTarget(asker, {fighterClass, corvetteClass}, 1000);
    });
    EXPECT_EQ(seen, (std::set<PhysicalObject*>{fighters[0], fighters[1], fighters[2], fighters[3]}));
}

TEST_F(TargetChoiceTest, BestTargetGivesWayToTheNextClassOnlyWhenNoneIsInRange)
{
    Ship* fighter = ship("fighter", "fighter", {500, 0, 0}, pirates);
    Ship* corvette = ship("corvette", "corvette", {200, 0, 0}, pirates);
    struct Case
    {
        std::vector<int> list;
        float range;
        PhysicalObject* expected;
    };
    // The fighter stands at 500 and the corvette at 200. At range 500 the fighter no longer
    // counts, because 500 is not less than 500, so the second class answers; at 600 the fighter
    // wins although the corvette is nearer.
    const Case cases[] = {
        {{fighterClass, corvetteClass}, 300, corvette}, // fighter out of range
        {{fighterClass}, 300, nullptr},
        {{fighterClass, corvetteClass}, 600, fighter},  // an earlier class in range wins over a nearer later one
        {{fighterClass, corvetteClass}, 500, corvette}, // range is strict
        {{corvetteClass}, 0, nullptr},
        {{}, 1000, nullptr},
        {{99, -1}, 1000, nullptr}, // codes no ship has
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.getTargetChoice().getBestTarget(asker, c.list, c.range), c.expected) << c.range;
}

TEST_F(TargetChoiceTest, BestTargetReadsStationsBasesAndGatesAndSkipsUnbuiltOrRemovedOrFriendly)
{
    station("unbuilt", {10, 0, 0}, pirates, false);
    station("friendly", {20, 0, 0}, player);
    Station* gone = station("gone", {30, 0, 0}, pirates);
    // Marked but still present in the world, so the choice itself has to pass over it.
    gone->markRemoved();
    Station* built = station("built", {400, 0, 0}, pirates);
    Gate* pirateGate = gate("pirateGate", {300, 0, 0}, pirates);
    gate("ownGate", {10, 0, 0}, player);

    EXPECT_EQ(world.getTargetChoice().getBestTarget(asker, {stationClassCode}, 1000), built);
    // The built pirate station does not count as a base. If it did, the earlier code would win and
    // the gate would not be reached.
    EXPECT_EQ(world.getTargetChoice().getBestTarget(asker, {baseClassCode, gateClassCode}, 1000), pirateGate);
}

TEST_F(TargetChoiceTest, RansomPairsAndTheAskerItselfAreNeverChosen)
{
    Ship* paidFor = ship("paidFor", "fighter", {10, 0, 0}, pirates);
    // The ransom is recorded on the asker's side here, which removes a hostile fighter only 10
    // away from the choice.
    player->addPaidRansomObject(parts.overworld.mapObjectFor(paidFor));
    EXPECT_EQ(world.getTargetChoice().getBestTarget(asker, {fighterClass}, 1000), nullptr);

    Ship* other = ship("other", "fighter", {20, 0, 0}, neutral);
    // Now the other side holds the ransom, with the asker as its object. The fallback choice must
    // respect both pairs too.
    neutral->addPaidRansomObject(parts.overworld.mapObjectFor(asker));
    EXPECT_EQ(world.getTargetChoice().getBestTarget(asker, {fighterClass}, 1000), nullptr);
    EXPECT_EQ(world.getTargetChoice().getFallbackTarget(asker, 1000), nullptr);
    EXPECT_NE(other, nullptr);

    // A free-for-all faction is hostile to itself; the asker still never picks itself.
    Faction brawlers(nullptr, 12, hashString("brawlers"));
    // At 5000 with a range of 100 the loner is the sole ship within reach, so a null answer can
    // only mean that it passed over itself.
    Ship* loner = ship("loner", "fighter", {5000, 0, 0}, &brawlers);
    EXPECT_EQ(world.getTargetChoice().getBestTarget(loner, {fighterClass}, 100), nullptr);
}

TEST_F(TargetChoiceTest, FallbackPoolsTwoStationsWithFourShipsSoAFartherStationCanWin)
{
    std::vector<PhysicalObject*> near;
    for (int i = 1; i <= 4; ++i)
        near.push_back(ship("s" + std::to_string(i), "corvette", {10.0f * i, 0, 0}, pirates));
    // At 60 it is nearer than either accepted station, but four ships are nearer still. Ships and
    // stations are capped separately, so the third station drops out in the same way.
    ship("fifthShip", "corvette", {60, 0, 0}, pirates);
    Station* first = station("first", {500, 0, 0}, pirates);
    Station* second = station("second", {600, 0, 0}, pirates);
    station("third", {700, 0, 0}, pirates);

    const auto seen = answers([&] { return world.getTargetChoice().getFallbackTarget(asker, 1000); });
    std::set<PhysicalObject*> expected(near.begin(), near.end());
    expected.insert(first);
    expected.insert(second);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(world.getTargetChoice().getFallbackTarget(asker, 0), nullptr);
}

// The idle fighter at 10 is the nearest of all but targets nobody, so it must not be returned.
TEST_F(TargetChoiceTest, AttackerIsTheNearestOfTheFirstClassWhoseShipsTargetTheAsker)
{
    Ship* idleFighter = ship("idle", "fighter", {10, 0, 0}, pirates);
    Ship* farFighter = ship("far", "fighter", {300, 0, 0}, pirates);
    Ship* nearFighter = ship("near", "fighter", {200, 0, 0}, pirates);
    Ship* corvette = ship("corvette", "corvette", {50, 0, 0}, pirates);
    farFighter->setTargetDirect(asker);
    nearFighter->setTargetDirect(asker);
    corvette->setTargetDirect(asker);

    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, asker, {fighterClass, corvetteClass}), nearFighter);
    // The second argument matters: passing the far fighter returns it at 300 although another
    // attacker is at 200 from the asker. The answer is therefore not simply the attacker nearest
    // to the asker.
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, farFighter, {fighterClass}), farFighter);
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, asker, {gateClassCode, corvetteClass}), corvette);
    // No station attacks and this test adds nothing to the asker's hostile list, so there is
    // nothing to fall back on.
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, asker, {stationClassCode}), nullptr);
    EXPECT_NE(idleFighter, nullptr);
}

TEST_F(TargetChoiceTest, WithoutAttackersOfTheClassTheNearestOfTheHostileListAnswersWhateverItsClass)
{
    Gate* nearGate = gate("nearGate", {100, 0, 0}, neutral);
    Ship* farCorvette = ship("farCorvette", "corvette", {900, 0, 0}, pirates);
    Ship* fighter = ship("fighter", "fighter", {500, 0, 0}, pirates);
    asker->addHostile(farCorvette);
    asker->addHostile(nearGate);

    // The gate is neutral, is not a station and does not target the asker; being the nearest entry
    // on the hostile list, 100 against 900, is enough.
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, asker, {stationClassCode}), nearGate);
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, farCorvette, {fighterClass}), farCorvette);
    // Once the fighter at 500 targets the asker it wins over the listed gate at 100, because the
    // list is consulted only when the class lookup finds no attacker.
    fighter->setTargetDirect(asker);
    EXPECT_EQ(world.getTargetChoice().getAttackerByPriority(asker, asker, {fighterClass}), fighter)
        << "a listed attacker still comes first";
}

TEST_F(TargetChoiceTest, FriendlyByPriorityReadsEachCodesOwnList)
{
    Station* foreign = station("foreign", {100, 0, 0}, neutral);
    Gate* ownGate = gate("ownGate", {100, 0, 0}, player);
    gate("pirateGate", {10, 0, 0}, pirates);
    Ship* wing = ship("wing", "corvette", {1000, 0, 0}, player);

    // The station belongs to the neutral faction and still answers for the player, whereas the
    // gate lookup below skips a nearer pirate gate for the player's own.
    EXPECT_EQ(world.getTargetChoice().getFriendlyByPriority(asker, player, {stationClassCode}), foreign);
    EXPECT_EQ(world.getTargetChoice().getFriendlyByPriority(asker, player, {baseClassCode, gateClassCode}), ownGate);
    // Any ship code gives the faction's live ships of every class, the asker included.
    EXPECT_EQ(answers([&] { return world.getTargetChoice().getFriendlyByPriority(asker, player, {15}); }),
              (std::set<PhysicalObject*>{asker, wing}));
    // The pirates own a gate here but no ship, so a ship code finds nothing for them.
    EXPECT_EQ(world.getTargetChoice().getFriendlyByPriority(asker, pirates, {fighterClass}), nullptr);
}

} // namespace
