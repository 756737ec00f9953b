#include "world/NearestShips.h"
#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class NearestShipsTest : public ::testing::Test
{
protected:
    static constexpr int fighterClass = 2;
    static constexpr int corvetteClass = 4;
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    NearestShips nearest{world};
    Faction* pirates = nullptr;
    Faction* neutral = nullptr;

    void SetUp() override
    {
        defineObject(library.ships, "fighter")->shipClass = fighterClass;
        defineObject(library.ships, "corvette")->shipClass = corvetteClass;
        pirates = parts.overworld.pirates();
        neutral = parts.overworld.getDefaultFaction();
    }

    Ship* ship(const std::string& name, const char* kind, const Ogre::Vector3& position, Faction* faction)
    {
        Ship* made = world.getFactories().createShip(name, name, hashString(kind), false, Ogre::Quaternion::IDENTITY,
                                                     position, 0);
        made->setFactionPointer(faction);
        return made;
    }

    std::vector<Ship*> pirateFighters(const Ogre::Vector3& position, size_t count)
    {
        return nearest.find(
            position, count,
            [this](const Faction* faction, int sizeClass) { return faction == pirates && sizeClass == fighterClass; },
            [](const Ship*) { return true; });
    }
};

// The answer is the definition itself: every accepted ship sorted by squared distance, ties in list order.
std::vector<Ship*> sortedByDistance(std::vector<Ship*> ships, const Ogre::Vector3& position, size_t count)
{
    std::stable_sort(ships.begin(), ships.end(), [&position](const Ship* a, const Ship* b) {
        return a->getPosition().squaredDistance(position) < b->getPosition().squaredDistance(position);
    });
    ships.resize(std::min(count, ships.size()));
    return ships;
}

TEST_F(NearestShipsTest, FindsTheNearestOfTheAcceptedGroupsNearestFirstWithTiesInListOrder)
{
    // Two flat grids 1200 apart, as two fleets face each other, on whole-number places so that many distances tie;
    // every third ship is a neutral fighter and every fifth pirate a corvette, which the group test leaves out.
    std::vector<Ship*> wanted;
    for (int i = 0; i < 400; ++i) {
        const Ogre::Vector3 place(40.0f * static_cast<float>(i % 20), 40.0f * static_cast<float>(i / 20 % 10),
                                  i < 200 ? -600.0f : 600.0f);
        Faction* faction = i % 3 == 0 ? neutral : pirates;
        const char* kind = faction == pirates && i % 5 == 0 ? "corvette" : "fighter";
        Ship* made = ship("s" + std::to_string(i), kind, place, faction);
        if (faction == pirates && made->getSizeClass() == NearestShipsTest::fighterClass)
            wanted.push_back(made);
    }
    seedRandom(7);
    for (int query = 0; query < 40; ++query) {
        const Ogre::Vector3 from(static_cast<float>(randomIntBelow(1600)) - 400,
                                 static_cast<float>(randomIntBelow(800)) - 200,
                                 static_cast<float>(randomIntBelow(3000)) - 1500);
        for (size_t count : {1u, 4u, 9u})
            EXPECT_EQ(pirateFighters(from, count), sortedByDistance(wanted, from, count)) << from << " " << count;
    }
    // Halfway between two pirate fighters (at x 80 and 120 of the far grid): the tie goes to the earlier one.
    Ship* earlier = world.getQueries().findShipByName("s202");
    ASSERT_EQ(world.getQueries().findShipByName("s203")->getPosition() - earlier->getPosition(),
              Ogre::Vector3(40, 0, 0));
    EXPECT_EQ(pirateFighters({100, 0, 600}, 1), std::vector<Ship*>{earlier});
}

TEST_F(NearestShipsTest, TheShipTestDropsShipsAndTooFewGiveWhatThereIs)
{
    Ship* near = ship("near", "fighter", {10, 0, 0}, pirates);
    Ship* far = ship("far", "fighter", {500, 0, 0}, pirates);
    const auto allButNear = nearest.find(
        Ogre::Vector3::ZERO, 4, [](const Faction*, int) { return true; }, [near](const Ship* s) { return s != near; });
    EXPECT_EQ(allButNear, std::vector<Ship*>{far});
    EXPECT_TRUE(pirateFighters(Ogre::Vector3::ZERO, 0).empty());
}

TEST_F(NearestShipsTest, AnswersFollowTheShipListFactionsAndTheSectorClock)
{
    Ship* first = ship("first", "fighter", {100, 0, 0}, pirates);
    Ship* second = ship("second", "fighter", {200, 0, 0}, pirates);
    ASSERT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{first});

    // Every change below comes within one frame, where only the world's notes of ship changes tell the trees
    // to build again.
    Ship* newcomer = ship("newcomer", "fighter", {50, 0, 0}, pirates);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{newcomer});

    newcomer->setFaction(neutral);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{first});
    newcomer->setFaction(pirates);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{newcomer});

    // A ship that had no side yet takes one.
    Ship* sideless = ship("sideless", "fighter", {10, 0, 0}, nullptr);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{newcomer});
    sideless->setFaction(pirates);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{sideless});

    // A removed ship is never answered, though its memory is gone.
    world.removeShip(sideless);
    world.removeObject(newcomer, true, true);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 4), (std::vector<Ship*>{first, second}));
    world.removeShip(first);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 4), std::vector<Ship*>{second});

    // Once the clock moves on, a moved ship is found at its new place.
    Ship* third = ship("third", "fighter", {300, 0, 0}, pirates);
    ASSERT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{second});
    third->setPosition({20, 0, 0});
    world.update(1.0f / 60);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{third});
}

TEST_F(NearestShipsTest, ShipsLeavingByGateOrForAMapChangeAreNoLongerAnswered)
{
    Ship* leaving = ship("leaving", "fighter", {10, 0, 0}, pirates);
    Ship* staying = ship("staying", "fighter", {100, 0, 0}, pirates);
    ASSERT_EQ(pirateFighters(Ogre::Vector3::ZERO, 1), std::vector<Ship*>{leaving});
    world.startDeparture(leaving);
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 4), std::vector<Ship*>{staying});

    world.preserveForMapChange(true, false);
    EXPECT_TRUE(pirateFighters(Ogre::Vector3::ZERO, 4).empty());
    world.restoreCarriedObjects();
    EXPECT_EQ(pirateFighters(Ogre::Vector3::ZERO, 4), std::vector<Ship*>{staying});
}

} // namespace
