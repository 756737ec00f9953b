// The solid body of a turret on a destroyer: held to the ship, following the turret, and passing every hit to
// the ship.

#include "objects/TurretPhysicalObject.h"
#include "ObjectsTestWorld.h"
#include "ships/ShipWeapons.h"
#include "weapons/Turret.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace {

// Puts a destroyer into a combat world and checks the solid body that one of its turrets has. The
// turret is reached through the ship's weapons and the body through the turret, while the number
// of joints is read from the physics world itself. The tests step, place, hit or remove, and then
// compare the two sides: body against turret for the placement, body against ship for the damage.
class TurretPhysicalObjectTest : public CombatWorld
{
protected:
    // The destroyer carries a lance turret, whose definition asks for a body.
    TurretPhysicalObjectTest() : ship(addShip("halberd01", "halberd", "player")) {}

    // Gives the first turret in the ship's list that has a body, or null when none has one, so the
    // tests that use it assert on the result before following the pointer.
    Turret* bodied() const
    {
        for (Turret* turret : ship->weapons().getTurrets())
            if (turret->getBody())
                return turret;
        return nullptr;
    }
    // Counts the constraints of the whole world, not just the ship's, so an expected 1 also says
    // that nothing else there added one.
    int constraints() const { return world->getPhysics()->getDynamicsWorld()->getNumConstraints(); }

    Ship* ship;
};

TEST_F(TurretPhysicalObjectTest, OnlyATurretThatAsksForABodyGetsOneHeldLightlyToTheShip)
{
    ASSERT_NE(bodied(), nullptr);
    TurretPhysicalObject* body = bodied()->getBody();
    EXPECT_EQ(body->getObjectType(), ObjectType::TurretPhysical);
    EXPECT_EQ(body->getEntity(), bodied()->getEntity()) << "the body borrows the turret's model";
    Ship* carrier = addShip("ark01", "ark", "player", Ogre::Vector3(0, 0, 400));
    ASSERT_FALSE(carrier->weapons().getTurrets().empty());
    EXPECT_EQ(carrier->weapons().getTurrets().front()->getBody(), nullptr) << "a pulse turret asks for no body";

    ship->update(0.016f);
    EXPECT_TRUE(body->isHeldToOwner()) << "held once the ship has its body";
    EXPECT_EQ(constraints(), 1);
    EXPECT_FLOAT_EQ(body->getMassMultiplier(), 0.01f);
    EXPECT_TRUE(body->getPosition().positionEquals(bodied()->getWorldPosition(), 1e-3f));
    EXPECT_TRUE(body->isAttachedObject(ship)) << "the ship's own rays pass through it";
}

TEST_F(TurretPhysicalObjectTest, TheBodyGoesWithTheShipWhenTheShipIsPlacedDirectly)
{
    ASSERT_NE(bodied(), nullptr);
    // No update runs between the placing and the checks, so setting the position and orientation
    // must itself carry the body along.
    ship->setPosition(Ogre::Vector3(300, 0, 0));
    ship->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    TurretPhysicalObject* body = bodied()->getBody();
    EXPECT_TRUE(body->getPosition().positionEquals(bodied()->getWorldPosition(), 1e-3f));
    EXPECT_GT(body->getPosition().x, 250);
    EXPECT_TRUE(body->getOrientation().equals(bodied()->getBodyOrientation(), Ogre::Degree(0.1f)));
}

TEST_F(TurretPhysicalObjectTest, AHitOnTheBodyIsTheShips)
{
    ASSERT_NE(bodied(), nullptr);
    TurretPhysicalObject* body = bodied()->getBody();
    const float shipHealth = ship->getHealth();
    const float bodyHealth = body->getHealth();
    // The attacker is given a pointer to this definition, so the definition is declared first and
    // outlives it.
    PhysicalObject_LibraryObject attackerDefinition(ObjectType::Other);
    objectstest::Solid attacker(world.get(), ObjectType::Other, &attackerDefinition, "gunner",
                                Ogre::Vector3(0, 0, 500));
    body->takeDamage(40, false, &attacker, body->getPosition(), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_LT(ship->getHealth(), shipHealth);
    EXPECT_FLOAT_EQ(body->getHealth(), bodyHealth);
}

TEST_F(TurretPhysicalObjectTest, TheBodyAndItsConstraintGoWithTheShip)
{
    ship->update(0.016f);
    ASSERT_EQ(constraints(), 1);
    world->removeObject(ship, true, true);
    EXPECT_EQ(constraints(), 0);
}

} // namespace
