/*
 * Checks how SpacePhysics turns game objects into Bullet bodies and what a step does with them.
 * Creating a body picks its collision group, shape and mass from the object's kind and definition;
 * a step then moves nodes or bodies, depending on which side leads, drags followers along and
 * passes contacts on to the objects. One object can own several body records, and removal works
 * through them one call at a time. The fixture builds a fresh world for each test, so cache sizes
 * and record counts start from nothing.
 */
#include "world/physics/SpacePhysics.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "platform/PhysicsDebugDrawer.h"
#include "platform/PhysicsMotionState.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/CollisionShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <Ogre.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

namespace {

// A solid object of any kind with a definition of its own, on the headless scene.
struct Solid
{
    // The object is given a raw pointer to this definition, so the definition is declared first
    // and destroyed last.
    std::unique_ptr<PhysicalObject_LibraryObject> definition;
    std::unique_ptr<PhysicalObject> object;

    // An empty mesh name leaves the object without a body, for tests that add one by another
    // route.
    Solid(WorldFactory* world, ObjectType kind, const std::string& mesh, int shape, const Ogre::Vector3& position,
          bool isStatic = false, float scale = -1)
        : definition(std::make_unique<PhysicalObject_LibraryObject>(kind))
    {
        definition->meshName = mesh;
        definition->collisionShape = shape;
        definition->isMassInfinite = isStatic;
        definition->collisionShapeScale = scale;
        object = std::make_unique<PhysicalObject>(world, "solid", "solid", kind, definition.get(), position,
                                                  Ogre::Quaternion::IDENTITY);
        if (!mesh.empty())
            object->createBody();
    }
};

class SpacePhysicsTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    SpacePhysics& physics() { return *parts.world->getPhysics(); }
    WorldFactory* world() { return parts.world.get(); }

    // The proxy exists only while the body is in a world, so these helpers must not be used on a
    // removed body.
    static int groupOf(btRigidBody* body) { return body->getBroadphaseProxy()->m_collisionFilterGroup; }
    static int maskOf(btRigidBody* body) { return body->getBroadphaseProxy()->m_collisionFilterMask; }
};

TEST_F(SpacePhysicsTest, KindsAreFiledUnderTheirGroupsAndMasks)
{
    // Masks are sums of group bits: 136 = 128 + 8, 138 = 128 + 8 + 2, and 254 is every bit from 2
    // to 128. Bullet's default filter needs each side's mask to hold the other's group. A ship (8,
    // 254) and a station (16, 136) therefore pair up, while two stations don't, since 136 lacks
    // 16.
    const struct
    {
        ObjectType kind;
        int group;
        int mask;
    } table[] = {
        {ObjectType::Sun, 16, 136},
        {ObjectType::Station, 16, 136},
        {ObjectType::Gate, 16, 136},
        {ObjectType::AsteroidBase, 16, 136},
        {ObjectType::TurretPhysical, 64, 138},
        {ObjectType::PhysicalAttachment, 32, 138},
        {ObjectType::Ship, 8, 254},
        {ObjectType::Planet, 8, 254},
        {ObjectType::Missile, 8, 254},
        {ObjectType::Debris, 8, 254},
    };
    for (const auto& row : table) {
        Solid solid(world(), row.kind, "unitCube.mesh", ShapeBox, Ogre::Vector3::ZERO);
        btRigidBody* body = solid.object->getBody();
        ASSERT_TRUE(body);
        EXPECT_EQ(groupOf(body), row.group) << objectTypeCode(row.kind);
        EXPECT_EQ(maskOf(body), row.mask) << objectTypeCode(row.kind);
        // A void pointer may only be cast back to the type it was stored as, so the cast goes to
        // PhysicsObject and not straight to PhysicalObject.
        EXPECT_EQ(static_cast<PhysicsObject*>(body->getUserPointer()), solid.object.get());
        // Bullet puts slow bodies to sleep by default; this state keeps them simulated even when
        // they drift or stand still.
        EXPECT_EQ(body->getActivationState(), DISABLE_DEACTIVATION);
    }
}

TEST_F(SpacePhysicsTest, BodiesShareCachedShapesOnlyForTheSameMeshKindAndScale)
{
    headless::boxMesh("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));
    Solid a(world(), ObjectType::Ship, "box_2_4_6.mesh", ShapeConvex, Ogre::Vector3(0, 0, 0));
    Solid b(world(), ObjectType::Ship, "box_2_4_6.mesh", ShapeConvex, Ogre::Vector3(100, 0, 0));
    Solid boxed(world(), ObjectType::Ship, "box_2_4_6.mesh", ShapeBox, Ogre::Vector3(200, 0, 0));
    Solid scaled(world(), ObjectType::Ship, "box_2_4_6.mesh", ShapeConvex, Ogre::Vector3(300, 0, 0), false, 2);

    // The first two agree in mesh, kind and scale and share one shape. The box differs in kind and
    // the last in scale, so each gets its own, which makes three in the cache.
    EXPECT_EQ(a.object->getBody()->getCollisionShape(), b.object->getBody()->getCollisionShape());
    EXPECT_NE(a.object->getBody()->getCollisionShape(), boxed.object->getBody()->getCollisionShape());
    EXPECT_NE(a.object->getBody()->getCollisionShape(), scaled.object->getBody()->getCollisionShape());
    // Local scaling belongs to the shape, not the body, so sharing it across scales would resize
    // the other ships too.
    EXPECT_EQ(scaled.object->getBody()->getCollisionShape()->getLocalScaling(), btVector3(2, 2, 2));
    EXPECT_EQ(physics().getShapeCache().size(), 3u);
}

TEST_F(SpacePhysicsTest, MassIsTheBoundingVolumeAndIsWrittenIntoTheDefinition)
{
    headless::boxMesh("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));
    Solid moving(world(), ObjectType::Ship, "box_2_4_6.mesh", ShapeBox, Ogre::Vector3::ZERO);
    Solid fixed(world(), ObjectType::Station, "box_2_4_6.mesh", ShapeBox, Ogre::Vector3(50, 0, 0), true);

    // The mass is the volume of the mesh's bounds, 2 * 4 * 6 = 48.
    EXPECT_FLOAT_EQ(moving.object->getBody()->getMass(), 48);
    // Creating the body writes mass and inertia back into the definition, so a definition used by
    // several objects is changed for all of them.
    EXPECT_FLOAT_EQ(moving.definition->mass, 48);
    EXPECT_GT(moving.definition->localInertia.x, 0);
    EXPECT_TRUE(fixed.object->getBody()->isStaticObject());
    // An infinite mass is stored as 0, which is how Bullet marks a body that never moves.
    EXPECT_FLOAT_EQ(fixed.definition->mass, 0);
}

TEST_F(SpacePhysicsTest, BoxMoversShareAShapeOnlyWhenAllThreeExtentsMatch)
{
    // No mesh means no body yet; addBoxMover supplies it below.
    Solid a(world(), ObjectType::Missile, "", ShapeBox, Ogre::Vector3::ZERO);
    Solid b(world(), ObjectType::Missile, "", ShapeBox, Ogre::Vector3(10, 0, 0));
    Solid c(world(), ObjectType::Missile, "", ShapeBox, Ogre::Vector3(20, 0, 0));
    btRigidBody* first = physics().addBoxMover(a.object.get(), 2, 4, 6, false);
    // The extents 4, 2, 6 have the same product as 2, 4, 6, so a lookup by volume or mass alone
    // would wrongly share the shape.
    btRigidBody* sameVolume = physics().addBoxMover(b.object.get(), 4, 2, 6, false);
    btRigidBody* same = physics().addBoxMover(c.object.get(), 2, 4, 6, false);

    EXPECT_NE(first->getCollisionShape(), sameVolume->getCollisionShape());
    EXPECT_EQ(first->getCollisionShape(), same->getCollisionShape());
    // The arguments are full extents while Bullet stores halves, so 4, 2, 6 becomes 2, 1, 3.
    EXPECT_EQ(static_cast<btBoxShape*>(sameVolume->getCollisionShape())->getHalfExtentsWithMargin(),
              btVector3(2, 1, 3));
    EXPECT_FLOAT_EQ(first->getMass(), 48);
}

TEST_F(SpacePhysicsTest, PhysicsMovesNodesUnlessTheNodeDrivesTheBody)
{
    Solid driven(world(), ObjectType::Ship, "unitCube.mesh", ShapeBox, Ogre::Vector3::ZERO);
    Solid led(world(), ObjectType::Ship, "unitCube.mesh", ShapeBox, Ogre::Vector3(100, 0, 0));
    driven.object->setLinearVelocity(Ogre::Vector3(60, 0, 0));
    // Passing false makes the node lead and the body follow; the other ship keeps the default, in
    // which physics moves the node.
    physics().setSyncSuspended(led.object.get(), false);
    led.object->setAngularVelocity(Ogre::Vector3(1, 2, 3));
    led.object->getNode()->setPosition(120, 5, 0);
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    led.object->getNode()->setOrientation(turned);

    // The first frame turns the led body with its spin; the second starts from the node and has none left.
    physics().step(0.02f);
    EXPECT_EQ(led.object->getAngularVelocity(), Ogre::Vector3::ZERO);
    physics().step(0.02f);

    // At 60 units per second, two steps of 0.02 s cover about 2.4 units, so 1 leaves room for how
    // Bullet divides the time.
    EXPECT_GT(driven.object->getPosition().x, 1);
    const btTransform& body = led.object->getBody()->getWorldTransform();
    EXPECT_EQ(platform::toOgre(body.getOrigin()), Ogre::Vector3(120, 5, 0));
    // The rotation passes through Bullet's matrix form and back, so it is compared within half a
    // degree and not exactly.
    EXPECT_TRUE(platform::toOgre(body.getRotation()).equals(turned, Ogre::Degree(0.5f)));
    EXPECT_EQ(led.object->getAngularVelocity(), Ogre::Vector3::ZERO);
    // The node stays exactly where it was put, which shows that the step didn't write the body's
    // position back to it.
    EXPECT_EQ(led.object->getPosition(), Ogre::Vector3(120, 5, 0));
}

TEST_F(SpacePhysicsTest, RemovalTakesOneRecordPerCallAndFreesTheBody)
{
    Solid ship(world(), ObjectType::Ship, "unitCube.mesh", ShapeBox, Ogre::Vector3::ZERO);
    Ogre::SceneNode* followerNode = headless::node();
    btRigidBody* follower = physics().addTrimeshFollower(ship.object.get(), followerNode, -1);
    EXPECT_EQ(groupOf(follower), 512);
    // The follower's mask holds only group 8, the ships' group, while a ship's mask of 254 lacks
    // 512. Bullet's default two-way filter therefore doesn't pair the two.
    EXPECT_EQ(maskOf(follower), 8);
    EXPECT_EQ(physics().getBodyRecordCount(), 2u);
    const int inWorld = physics().getDynamicsWorld()->getNumCollisionObjects();

    physics().removeObject(ship.object.get());
    EXPECT_EQ(physics().getBodyRecordCount(), 1u);
    // The first call took the ship's own record and this one takes the follower's; the third finds
    // nothing and must change nothing.
    physics().removeObject(ship.object.get());
    physics().removeObject(ship.object.get());
    EXPECT_EQ(physics().getBodyRecordCount(), 0u);
    EXPECT_EQ(physics().getDynamicsWorld()->getNumCollisionObjects(), inWorld - 2);
}

TEST_F(SpacePhysicsTest, AFollowerBodyIsMovedOntoItsObjectEachStep)
{
    Solid ship(world(), ObjectType::Ship, "unitCube.mesh", ShapeBox, Ogre::Vector3(40, -5, 12));
    const Ogre::Quaternion turned(Ogre::Degree(30), Ogre::Vector3::UNIT_Y);
    ship.object->setOrientation(turned);
    Ogre::SceneNode* followerNode = headless::node();
    btRigidBody* follower = physics().addTrimeshFollower(ship.object.get(), followerNode, -1);

    // The follower is given no position by the test, so a single step has to carry it to the
    // ship's place and rotation.
    physics().step(1.0f / 60);

    const Ogre::Vector3 at = ship.object->getPosition();
    EXPECT_TRUE(platform::toOgre(follower->getWorldTransform().getOrigin()).positionEquals(at, 0.001f));
    EXPECT_TRUE(platform::toOgre(follower->getWorldTransform().getRotation()).equals(turned, Ogre::Degree(0.5f)));
    // The follower's node has to move as well as its body, or what is drawn would part from what
    // is hit.
    EXPECT_TRUE(followerNode->getPosition().positionEquals(at, 0.001f));
}

TEST_F(SpacePhysicsTest, GravityIsZeroUntilSetAndResetClearsIt)
{
    EXPECT_EQ(physics().getGravity(), Ogre::Vector3::ZERO);
    world()->getPhysics()->setGravity(Ogre::Vector3(0, -9, 0));
    EXPECT_EQ(physics().getGravity(), Ogre::Vector3(0, -9, 0));
    world()->getPhysics()->resetGravity();
    EXPECT_EQ(physics().getGravity(), Ogre::Vector3::ZERO);
}

TEST_F(SpacePhysicsTest, DebugDrawingDrawsLinesAndClearsThemWhenSwitchedOff)
{
    Solid ship(world(), ObjectType::Ship, "unitCube.mesh", ShapeBox, Ogre::Vector3::ZERO);
    physics().toggleDebugDraw();
    physics().step(1.0f / 60);
    EXPECT_GT(physics().getDebugDrawer()->getLineCountDrawn(), 0u);
    physics().toggleDebugDraw();
    // Switching off clears the lines at once, without another step, so none stay on screen.
    EXPECT_EQ(physics().getDebugDrawer()->getLineCountDrawn(), 0u);
}

// Recording solid for the contact scan.
class Toucher : public PhysicalObject
{
public:
    using PhysicalObject::PhysicalObject;
    std::vector<float> impacts;
    void onImpact(float impulse) override { impacts.push_back(impulse); }
    // Overridden to do nothing, so that a contact has no effect in these tests beyond the recorded
    // impulse.
    void onCollision(PhysicalObject*) override {}
};

TEST_F(SpacePhysicsTest, ContactScanHandsOnOnePointPerPairAndSkipsLargeStaticPairs)
{
    PhysicalObject_LibraryObject cube(ObjectType::Ship);
    cube.collisionShape = ShapeBox;
    Toucher a(world(), "a", "a", ObjectType::Ship, &cube, Ogre::Vector3(0, 0, 0), Ogre::Quaternion::IDENTITY);
    // Centres half a unit apart make the two cubes overlap from the start, so the first step
    // already has a contact.
    Toucher b(world(), "b", "b", ObjectType::Ship, &cube, Ogre::Vector3(0.5f, 0, 0), Ogre::Quaternion::IDENTITY);
    PhysicalObject_LibraryObject big(ObjectType::Sun);
    big.collisionShape = ShapeBox;
    big.isMassInfinite = true;
    // The sun and the station overlap too, but both are static and in group 16, which is not in
    // their mask of 136.
    Toucher sun(world(), "sun", "sun", ObjectType::Sun, &big, Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY);
    Toucher station(world(), "st", "st", ObjectType::Station, &big, Ogre::Vector3(500.2f, 0, 0),
                    Ogre::Quaternion::IDENTITY);
    for (Toucher* t : {&a, &b, &sun, &station})
        t->createBody();

    physics().step(1.0f / 60);

    // Two overlapping boxes can touch at several points, yet each object hears of the pair once,
    // and both get the same impulse.
    ASSERT_EQ(a.impacts.size(), 1u);
    ASSERT_EQ(b.impacts.size(), 1u);
    EXPECT_EQ(a.impacts[0], b.impacts[0]);
    EXPECT_TRUE(sun.impacts.empty());
    EXPECT_TRUE(station.impacts.empty());
}

} // namespace
