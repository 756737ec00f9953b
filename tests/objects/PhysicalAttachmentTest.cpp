// Attachments held to their parent by a locked constraint: following it, passing or refusing damage, and
// coming loose when the parent goes or the part dies.

#include "objects/PhysicalAttachment.h"
#include "ObjectsTestWorld.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "objects/OtherPhysicalObject.h"
#include "support/XmlRecord.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace {

using objectstest::Solid;

// The parent sits at 100 on the x axis, away from the origin, so a part that failed to take its
// place beside it would be noticed.
class PhysicalAttachmentTest : public CombatWorld
{
protected:
    // The parent is a real object of the "other" kind: the world files and updates it as one.
    PhysicalAttachmentTest()
        : parentDefinition(makeRecord<Other_LibraryObject>(R"(<objectID attr1="mother"/><health attr1="100"/>)"))
    {
        parent = new OtherPhysicalObject(world.get(), "mother", "mother", Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(100, 0, 0), parentDefinition.get(), hashString("neutral"));
        parent->createBody();
        world->insertObject(parent);
    }

    // Makes a part held 3 units above the parent. The definition is stored in the shared library
    // under its id the first time, and later calls with that id ignore their keys, so parts with
    // different keys need different ids. The world owns the part once it is inserted.
    PhysicalAttachment* attach(const std::string& id, const std::string& keys)
    {
        auto* definition = objectstest::defineOnce(library().physicalAttachments, id,
                                                   "<objectType attr1=\"physical_attachment\"/><objectID attr1=\"" +
                                                       id + "\"/><health attr1=\"50\"/><mass attr1=\"5\"/>" + keys);
        auto* part = new PhysicalAttachment(world.get(), id, id, parent, Ogre::Quaternion::IDENTITY,
                                            Ogre::Vector3(0, 3, 0), definition, hashString("neutral"));
        part->createBody();
        world->insertObject(part);
        return part;
    }
    // Counts the constraints of the whole physics world; with one part attached, 1 means held and
    // 0 means loose.
    int constraints() const { return world->getPhysics()->getDynamicsWorld()->getNumConstraints(); }
    static void hit(PhysicalObject& target, float amount, PhysicalObject* attacker)
    {
        target.takeDamage(amount, false, attacker, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                          WeaponType::Missile);
    }

    std::unique_ptr<Other_LibraryObject> parentDefinition;
    OtherPhysicalObject* parent = nullptr;
};

TEST_F(PhysicalAttachmentTest, HeldPartFollowsItsParentTurnedByItsMount)
{
    PhysicalAttachment* part = attach("testPlainPart", "");
    EXPECT_TRUE(part->hasConstraint());
    EXPECT_EQ(constraints(), 1);
    // A held part weighs a hundredth of its usual mass.
    EXPECT_FLOAT_EQ(part->getMassMultiplier(), 0.01f);
    EXPECT_TRUE(part->getPosition().positionEquals(Ogre::Vector3(100, 3, 0), 1e-3f));
    EXPECT_EQ(part->getMainSubObject(), parent);

    part->setMountDirection(Direction::Front);
    const Ogre::Quaternion yaw(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    // Only the parent is moved by hand; the part takes its new place in its own update.
    parent->setOrientation(yaw);
    parent->setPosition(Ogre::Vector3(0, 0, 50));
    part->update(0.1f);
    // The offset lies along the axis of the turn, so the yaw leaves it at (0, 3, 0) and only the
    // parent's new position shows.
    EXPECT_TRUE(part->getPosition().positionEquals(Ogre::Vector3(0, 3, 50), 1e-3f));
    // The parent's turn stands on the left and the mount's quarter turn on the right, so the mount
    // is applied in the parent's frame. The other order would tilt the part differently.
    EXPECT_TRUE(part->getOrientation().equals(yaw * Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X),
                                              Ogre::Degree(0.1f)));
}

TEST_F(PhysicalAttachmentTest, DamageGoesToTheParentOrNowhereByTheDefinition)
{
    PhysicalObject_LibraryObject attackerDefinition(ObjectType::Other);
    Solid attacker(world.get(), ObjectType::Other, &attackerDefinition, "gunner");
    PhysicalAttachment* passing = attach("testPassingPart", "<bPassDamageToParent attr1=\"1\"/>");
    // All 30 points go through to the parent, from 100 to 70, and the part keeps its 50.
    hit(*passing, 30, &attacker);
    EXPECT_FLOAT_EQ(passing->getHealth(), 50);
    EXPECT_FLOAT_EQ(parent->getHealth(), 70);

    PhysicalAttachment* armoured = attach("testInvulnerablePart", "<bIsInvulerable attr1=\"1\"/>");
    // The hit is lost altogether: the parent stays at the 70 left by the step before.
    hit(*armoured, 30, &attacker);
    EXPECT_FLOAT_EQ(armoured->getHealth(), 50);
    EXPECT_FLOAT_EQ(parent->getHealth(), 70);

    PhysicalAttachment* plain = attach("testPlainPart", "");
    // With neither key the part takes the damage itself, 50 down to 20.
    hit(*plain, 30, &attacker);
    EXPECT_FLOAT_EQ(plain->getHealth(), 20);
}

TEST_F(PhysicalAttachmentTest, PartOfARemovedParentDriftsOnAndGetsItsMassBack)
{
    PhysicalAttachment* part = attach("testPlainPart", "");
    parent->setLinearVelocity(Ogre::Vector3(7, 0, 0));
    world->removeObject(parent, true, true);
    EXPECT_FALSE(part->isAttached());
    EXPECT_EQ(part->getParent(), nullptr);
    EXPECT_EQ(constraints(), 0);
    // Only the parent was given this speed, so the part must have taken it over when it came
    // loose.
    EXPECT_TRUE(part->getLinearVelocity().positionEquals(Ogre::Vector3(7, 0, 0), 1e-3f));
    EXPECT_FLOAT_EQ(part->getMassMultiplier(), 0.01f);
    // The part stays light for a while after coming loose: 0.6 seconds are not enough, but after
    // the second step, at 1.2, the full mass is back.
    part->update(0.6f);
    EXPECT_FLOAT_EQ(part->getMassMultiplier(), 0.01f);
    part->update(0.6f);
    EXPECT_FLOAT_EQ(part->getMassMultiplier(), 1);
}

TEST_F(PhysicalAttachmentTest, APushOnAHeldPartMovesTheParentAndOnALoosePartThePart)
{
    PhysicalAttachment* part = attach("testPlainPart", "");
    // While held, the push is handed to the parent, so the whole moves instead of the part
    // straining against its constraint.
    part->applyImpulse(Ogre::Vector3(0, 0, -50), part->getPosition());
    EXPECT_LT(parent->getLinearVelocity().z, 0);
    EXPECT_FLOAT_EQ(part->getLinearVelocity().z, 0) << "nothing reaches the held part's own body";

    part->detach();
    // The first push left the parent moving, so it is stopped here; otherwise the last check could
    // not tell whether the second push reached it.
    parent->setLinearVelocity(Ogre::Vector3::ZERO);
    part->applyImpulse(Ogre::Vector3(0, 0, -50), part->getPosition());
    EXPECT_LT(part->getLinearVelocity().z, 0);
    EXPECT_FLOAT_EQ(parent->getLinearVelocity().z, 0);
}

TEST_F(PhysicalAttachmentTest, DyingPartComesLooseHalfASecondLater)
{
    PhysicalAttachment* part = attach("testPlainPart", "");
    // Read before die(), which lengthens the timer by at least half a second.
    const float usual = part->getDeathTimer();
    part->die();
    EXPECT_TRUE(part->isDying());
    EXPECT_FALSE(part->isAttached());
    EXPECT_EQ(constraints(), 0);
    EXPECT_GE(part->getDeathTimer(), usual + 0.5f);
}

} // namespace
