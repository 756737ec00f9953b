// The nearest-threat questions turrets, the ship control and the AI ask: flagged hostile ships of a size,
// incoming missiles and the ships and stations an object is hostile to.

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/Missile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

// Sets up ships of three size classes, a station and a missile kind. The tests place them along
// the Z axis and ask from the origin, so the Z value of each object is its distance.
class NearestThreatsTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    const WorldQueries& queries = world.getQueries();
    Faction* player = parts.overworld.findFaction(parts.overworld.playerHash);
    Faction* pirates = parts.overworld.pirates();

    void SetUp() override
    {
        // Only the first entry has to spell out std::pair; the other two are converted to its
        // type. The gaps between 2, 8 and 13 let an exact size and a minimum size give different
        // answers.
        for (auto [id, shipClass] : {std::pair{"fighter", 2}, {"frigate", 8}, {"cruiser", 13}})
            defineObject(library.ships, id)->shipClass = shipClass;
        library.stations.push_back(makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="fort"/><stationClass attr1="defense_station"/><meshName attr1="unitCube.mesh"/>)"));
        defineObject(library.missiles, "dart")->initialLife = 50;
    }

    // The faction must not be null, since its hash is read here to make the ship.
    Ship* ship(const std::string& name, const char* kind, Faction* faction, const Ogre::Vector3& position)
    {
        return world.getFactories().createShip(name, name, hashString(kind), false, Ogre::Quaternion::IDENTITY,
                                               position, faction->getIdentifierHash());
    }
    // Launches first and moves the missile afterwards, so its distance in a test does not depend
    // on where its owner stands.
    Missile* missile(PhysicalObject* owner, PhysicalObject* target, const Ogre::Vector3& position)
    {
        Missile* shot = world.getFiring().launchMissile(hashString("dart"), owner, target, Ogre::Vector3::ZERO,
                                                        Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
        shot->setPosition(position);
        return shot;
    }
};

TEST_F(NearestThreatsTest, FlaggedShipsOfASizeAreTheOnlyCandidatesAndNoneLeftGivesNull)
{
    Ship* nearFrigate = ship("near frigate", "frigate", pirates, {0, 0, 100});
    Ship* farFrigate = ship("far frigate", "frigate", pirates, {0, 0, 400});
    Ship* cruiser = ship("cruiser", "cruiser", pirates, {0, 0, 300});
    Ship* fighter = ship("fighter", "fighter", pirates, {0, 0, 50});
    Ship* ownFrigate = ship("own frigate", "frigate", player, {0, 0, 10});
    // The near frigate is left out on purpose. The own frigate is flagged although it is the
    // nearest of all, so only its side can rule it out.
    for (Ship* flagged : {farFrigate, cruiser, fighter, ownFrigate})
        flagged->setTargetFlag(true);

    // For size 8 and above the cruiser at 300 beats the flagged frigate at 400, while the fighter
    // at 50 is too small. For exactly 8 the cruiser drops out and the frigate at 400 remains.
    const struct
    {
        int sizeClass;
        bool atLeast;
        PhysicalObject* expected;
    } cases[] = {
        {8, false, farFrigate}, // the nearer frigate carries no flag
        {8, true, cruiser},     // the nearest flagged of size 8 and above
        {2, false, fighter},
        {14, true, nullptr}, // candidates, but none of the size
    };
    for (const auto& c : cases)
        EXPECT_EQ(queries.getNearestFlaggedHostileShipOfSize(player, Ogre::Vector3::ZERO, c.sizeClass, c.atLeast),
                  c.expected)
            << c.sizeClass << (c.atLeast ? " and above" : "");
    EXPECT_EQ(queries.getNearestHostileShipOfSize(player, Ogre::Vector3::ZERO, 8, false), nearFrigate)
        << "the plain question ignores the flag";

    // The own frigate is now the only flagged ship of size 8, and it is on the asking side. The
    // cruiser keeps its flag but does not match the exact size.
    farFrigate->setTargetFlag(false);
    EXPECT_EQ(queries.getNearestFlaggedHostileShipOfSize(player, Ogre::Vector3::ZERO, 8, false), nullptr)
        << "every candidate erased for want of the flag";
}

TEST_F(NearestThreatsTest, IncomingMissilesNeedNotBeAimedAtTheObjectUnlessAsked)
{
    Ship* own = ship("own", "fighter", player, Ogre::Vector3::ZERO);
    Ship* wing = ship("wing", "fighter", player, {0, 0, 30});
    Ship* raider = ship("raider", "fighter", pirates, {0, 0, 900});
    Missile* atWing = missile(raider, wing, {0, 0, 20});
    Missile* atOwn = missile(raider, own, {0, 0, 60});
    missile(wing, raider, {0, 0, 5}); // the own side's missile is never a threat

    // The missile at 20 is nearer but aimed at the wing ship, so the one at 60 is the answer.
    // Without the demand for aim the one at 20 wins.
    EXPECT_EQ(world.getQueries().getNearestIncomingMissile(own, true), atOwn);
    EXPECT_EQ(world.getQueries().getNearestIncomingMissile(own, false), atWing)
        << "any missile of another side, aimed or not";

    // The missile aimed at the wing ship still flies, but it does not count for this question, so
    // nothing is left.
    atOwn->markRemoved();
    EXPECT_EQ(world.getQueries().getNearestIncomingMissile(own, true), nullptr)
        << "a missile being removed is no threat";
    EXPECT_EQ(world.getQueries().getNearestIncomingMissile(nullptr, false), nullptr);
}

TEST_F(NearestThreatsTest, ShipsMatchingIncludeDyingOnesButNotRemovedOnes)
{
    Ship* own = ship("own", "fighter", player, Ogre::Vector3::ZERO);
    Ship* dying = ship("dying", "fighter", pirates, {0, 0, 100});
    Ship* removed = ship("removed", "fighter", pirates, {0, 0, 50});
    Station* fort =
        world.getFactories().createStation(nullptr, "fort", "fort", true, hashString("fort"),
                                           Ogre::Quaternion::IDENTITY, {0, 0, 200}, pirates->getIdentifierHash());
    ship("wing", "fighter", player, {0, 0, 10});
    // The fort is the only one given a target. At 200 it is farther than the dying ship at 100, so
    // it can win only when the target is asked for.
    fort->setAttackTarget(own, true);
    dying->startDying();
    // At 50 this ship would be the nearest hostile one if its removal mark were ignored.
    removed->markRemoved();

    EXPECT_EQ(world.getQueries().getNearestShipMatching(own, false), dying)
        << "a ship still dying is hostile until removed";
    EXPECT_EQ(world.getQueries().getNearestShipMatching(own, true), fort) << "only those whose target is the object";
    EXPECT_EQ(queries.getNearestHostile(own), dying);
}

} // namespace
