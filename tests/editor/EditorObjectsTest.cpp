/*
 * Exercises the editor's store of scene objects by direct calls: creating, copying, spreading,
 * counting, linking and removing them. Creating an object puts it in no list; adopting it into a
 * list is a separate step, and the lists decide what is counted, removed or kept. Objects are also
 * registered in a placement world, which must outlive them and whose update works in turn with
 * each object's own to part those that overlap. Links between objects are plain pointers, so they
 * are cleared before the object they point to is destroyed.
 */
#include "EditorFixture.h"

#include "data/Faction_LibraryObject.h"
#include "editor/Enemy_Object.h"
#include "editor/Light_Object.h"
#include "editor/Ship_Object.h"
#include "editor/Station_Object.h"

#include <OGRE/OgreSceneNode.h>

namespace {

using EditorObjectsTest = EditorFixture;

TEST_F(EditorObjectsTest, FirstShipBecomesThePlayersShipAndLaterShipsKeepTheirFaction)
{
    auto* first = static_cast<Ship_Object*>(place(ObjectType::Ship));
    // Both ships are placed with the same arguments, so the difference below comes only from their
    // order: the first one's faction is overridden, the second keeps its own.
    auto* second = static_cast<Ship_Object*>(place(ObjectType::Ship));
    EXPECT_TRUE(first->isPlayerShip());
    EXPECT_EQ(first->faction(), hashString("player"));
    EXPECT_FALSE(second->isPlayerShip());
    EXPECT_EQ(second->faction(), hashString("pirates"));
}

TEST_F(EditorObjectsTest, OnlyPlaceableKindsAreCreated)
{
    // A missing definition gives a null result, just as a kind that cannot be placed does, so
    // callers have one failure to check for.
    EXPECT_EQ(objects->createObject(nullptr), nullptr);
    EXPECT_EQ(objects->createObject(definition(ObjectType::Missile)), nullptr);
    EXPECT_EQ(objects->createObject(definition(ObjectType::TurretPhysical)), nullptr);
    EXPECT_TRUE(objects->placed.empty()) << "a created object is in no list";
    for (ObjectType kind : {ObjectType::Sun, ObjectType::Planet, ObjectType::Station, ObjectType::Gate,
                            ObjectType::AsteroidBase, ObjectType::Ship, ObjectType::Other, ObjectType::CargoPod,
                            ObjectType::Asteroid, ObjectType::Mine, ObjectType::Debris}) {
        // Each kind goes 1000 units times its code along z, so kinds with different codes stand
        // well clear of one another.
        const Object* made = place(kind, {0, 0, 1000.0f * objectTypeCode(kind)});
        ASSERT_NE(made, nullptr) << objectTypeCode(kind);
        EXPECT_EQ(made->kind(), kind);
        EXPECT_EQ(made->pickClass(), PickClass::Physical);
    }
}

// Six copies in a row step around the source in its own frame by three times its size (10 x 20 x 30), then
// start again; the step counter is shared by every object.
TEST_F(EditorObjectsTest, DuplicatesStepAroundTheSourceInItsOwnFrame)
{
    Object* source = place(ObjectType::Other, {100, 50, 0});
    source->settings().autoRotate = false;
    source->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    Object* other = place(ObjectType::Other, {5000, 0, 0});
    // Yawed 90 degrees left: its +x points to world -z, its +z to world +x.
    const Ogre::Vector3 expected[] = {{0, 0, -30}, {0, -60, 0}, {0, 0, 30}, {0, 60, 0}, {-90, 0, 0}, {90, 0, 0}};
    // Three times the size gives steps of 30, 60 and 90. In the source's own frame the row runs
    // +x, -y, -x, +y, -z, +z. The first step, 30 along its +x, therefore lands at world (0, 0,
    // -30), and the fifth, 90 along its -z, at world (-90, 0, 0).
    for (const Ogre::Vector3& offset : expected) {
        const Object* copy = objects->duplicateObject(source);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->getPosition().positionEquals(source->getPosition() + offset, 0.01f))
            << copy->getPosition() << " expected offset " << offset;
        EXPECT_TRUE(copy->getOrientation().equals(source->getOrientation(), Ogre::Degree(0.1f)));
    }
    // The row is used up after six copies, so this one begins it again at +x. Its source is not
    // turned, so the step of 3 x 10 = 30 stays on world x.
    const Object* seventh = objects->duplicateObject(other);
    EXPECT_TRUE(seventh->getPosition().positionEquals(other->getPosition() + Ogre::Vector3(30, 0, 0), 0.01f))
        << seventh->getPosition();
    // Two sources, six copies and the seventh make 9: duplicating adds the copy to the placed list
    // by itself.
    EXPECT_EQ(objects->placed.size(), 9u);
}

TEST_F(EditorObjectsTest, SunsPlanetsAndGatesAreNotCopiedAndSpawnersAreCopiedAbove)
{
    for (ObjectType kind : {ObjectType::Sun, ObjectType::Planet, ObjectType::Gate})
        EXPECT_EQ(objects->duplicateObject(place(kind)), nullptr) << objectTypeCode(kind);
    // Only the three sources are there, so a refused copy leaves nothing behind in the list.
    EXPECT_EQ(objects->placed.size(), 3u);

    const EnemySpawner_LibraryObject* raid = library().getEnemySpawner(hashString("raid"));
    ASSERT_NE(raid, nullptr);
    Enemy_Object* spawner = objects->addSpawner(*raid, {0, 0, -10000});
    const Enemy_Object* copy = objects->duplicateSpawner(spawner);
    // A spawner's copy does not use the stepping row of placed objects; it goes straight up by
    // 100, from y = 0 to y = 100.
    EXPECT_TRUE(copy->getPosition().positionEquals(Ogre::Vector3(0, 100, -10000)));
    EXPECT_EQ(copy->faction(), spawner->faction());
    EXPECT_EQ(copy->pickClass(), PickClass::Spawner);
    EXPECT_EQ(objects->spawners.size(), 2u);
}

TEST_F(EditorObjectsTest, MovingApartSpreadsFromTheCentreAtUpToFortyUnitsASecond)
{
    Object* left = place(ObjectType::Other, {-1000, 0, 0});
    Object* centre = place(ObjectType::Other, {0, 0, 0});
    Object* right = place(ObjectType::Other, {1000, 10, 0});
    // The centre is the mean position, (0, 3.333, 0). Each axis moves at a speed equal to its
    // distance from the centre, held to 40 at most, for half a second. The right object is 1000
    // away in x, so it moves 40 x 0.5 = 20, and 6.667 away in y, so it moves 3.333 and ends at
    // 13.333. The middle one shifts too, since it lies 3.333 below the centre.
    objects->moveApart({left, centre, right}, 0.5f);
    EXPECT_TRUE(left->getPosition().positionEquals(Ogre::Vector3(-1020, -1.6667f, 0), 0.01f)) << left->getPosition();
    EXPECT_TRUE(centre->getPosition().positionEquals(Ogre::Vector3(0, -1.6667f, 0), 0.01f)) << centre->getPosition();
    EXPECT_TRUE(right->getPosition().positionEquals(Ogre::Vector3(1020, 13.3333f, 0), 0.01f)) << right->getPosition();
}

TEST_F(EditorObjectsTest, ShipsAreCountedByFactionInOrderOfFirstAppearance)
{
    // The faction asked for here is overridden, as this is the first ship; that is why the player
    // heads the list and pirates count 2, not 3.
    place(ObjectType::Ship, {0, 0, 0}, "pirates"); // the player's ship
    place(ObjectType::Ship, {100, 0, 0}, "pirates");
    // A station must not count, or its faction would come out as 2.
    place(ObjectType::Station, {200, 0, 0}, "tsf");
    place(ObjectType::Ship, {300, 0, 0}, "tsf");
    place(ObjectType::Ship, {400, 0, 0}, "pirates");
    using Count = std::pair<std::uint32_t, int>;
    const std::vector<Count> expected{{hashString("player"), 1}, {hashString("pirates"), 2}, {hashString("tsf"), 1}};
    EXPECT_EQ(objects->countShipsByFaction(), expected);
}

TEST_F(EditorObjectsTest, DestroyingAnObjectLetsOthersForgetItWhenReferencesAreClearedFirst)
{
    auto* base = place(ObjectType::AsteroidBase, {0, 0, 0});
    auto* station = static_cast<Station_Object*>(place(ObjectType::Station, {500, 0, 0}));
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, {900, 0, 0}));
    station->setParent(base);
    ship->setTarget(base);
    // The station and the ship both point at the base, so this has to run while the base still
    // exists. Destroying it first would leave them holding the address of a deleted object.
    objects->clearReferencesTo(base);
    objects->destroyObject(base);
    EXPECT_EQ(station->getParent(), nullptr);
    // The station also keeps its parent's name in its settings, and that has to go together with
    // the pointer.
    EXPECT_TRUE(station->settings().station.parentName.empty());
    EXPECT_EQ(ship->getTarget(), nullptr);
    EXPECT_EQ(objects->placed.size(), 2u);
}

TEST_F(EditorObjectsTest, RemovingAllKeepsTheFieldsAndTheLight)
{
    place(ObjectType::Ship);
    objects->addSpawner(*library().getEnemySpawner(hashString("raid")), {0, 0, -10000});
    // Adopting files the new object in the asteroid field alone, so emptying the placed list does
    // not reach it.
    objects->adopt(objects->asteroidField, objects->createObject(definition(ObjectType::Asteroid)));
    objects->removeAll();
    EXPECT_TRUE(objects->placed.empty());
    EXPECT_TRUE(objects->spawners.empty());
    EXPECT_EQ(objects->asteroidField.size(), 1u);
    EXPECT_NE(objects->light(), nullptr);
    // Even a direct request to destroy the light is refused, which keeps code that asks for the
    // light from getting null.
    objects->destroyObject(objects->light());
    EXPECT_NE(objects->light(), nullptr) << "the light is never destroyed";
}

// Every object leaves the placement world while the world is still there, field objects included.
TEST_F(EditorObjectsTest, TeardownUnregistersEveryObjectFromTheLivePlacementWorld)
{
    const Object* placedObject = place(ObjectType::Other);
    objects->adopt(objects->mineField, objects->createObject(definition(ObjectType::Mine)));
    objects->adopt(objects->debrisField, objects->createObject(definition(ObjectType::Debris)));
    const Object* mine = objects->mineField.front();
    const Object* debris = objects->debrisField.front();
    const Object* light = objects->light();
    // This makes sure that the mine was registered to begin with; otherwise the -1 at the end
    // would prove nothing.
    ASSERT_GE(placement->indexOf(mine), 0);
    // The store is destroyed while the placement world lives on. From here the old pointers serve
    // only as keys to look up and must not be followed.
    objects.reset();
    for (const Object* gone : {placedObject, mine, debris, light})
        EXPECT_EQ(placement->indexOf(gone), -1);
}

TEST_F(EditorObjectsTest, OverlappingPlacedObjectsTurnRedAndDriftApart)
{
    // Away from the light, which sits at the origin.
    Object* first = place(ObjectType::Other, {300, 0, 0});
    // The boxes are 30 deep in z and only 5 apart, so they overlap from the start.
    Object* second = place(ObjectType::Other, {300, 0, 5});
    // An update of no time finds the overlap before anything has moved.
    placement->update(0);
    EXPECT_FALSE(first->isClear());
    EXPECT_FALSE(second->isClear());
    // The sides must add up to 1, as 0 and 1 do. If both objects had the same side, they could
    // drift the same way and stay overlapped.
    EXPECT_EQ(first->overlapSide() + second->overlapSide(), 1);
    // The loop stops as soon as both are clear and gives up after 600 frames of 0.1, that is 60
    // seconds, so a pair that fails to part ends in a failed check and not an endless run. The
    // objects move first and the placement world then judges their new positions.
    for (int frame = 0; frame < 600 && !(first->isClear() && second->isClear()); ++frame) {
        first->update(0.1f);
        second->update(0.1f);
        placement->update(0.1f);
    }
    EXPECT_TRUE(first->isClear());
    EXPECT_TRUE(second->isClear());
}

} // namespace
