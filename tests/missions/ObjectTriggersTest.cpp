/*
 * Runs triggers that create, move, alter and destroy world objects, and reads the outcome off the
 * objects themselves. A test places named ships in the fixture's world, hands a piece of trigger
 * XML to run() and then checks the object or the world's lists. Triggers find their objects by
 * name, so the ships must exist before run() is called. The create triggers also look up
 * definitions in the shared library, which the constructor fills before each test body.
 */
#include "missions/TriggerFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Sun.h"
#include "stations/Station.h"

namespace {

class ObjectTriggersTest : public TriggerFixture
{
protected:
    ObjectTriggersTest()
    {
        defineObject(library.debris, "wreck");
        defineObject(library.cargoPods, "crate");
        defineObject(library.suns, "star");
    }

    // Returns a ship at full health, so that a different value after the trigger is the trigger's
    // doing.
    Ship* withMaxHealth(const std::string& name, float maxHealth, const Ogre::Vector3& position)
    {
        Ship* s = ship(name, position);
        s->setMaxHealth(maxHealth);
        s->setHealth(maxHealth);
        return s;
    }
};

TEST_F(ObjectTriggersTest, SetHealthAbsoluteOrAsAWholePercentOfTheMaximum)
{
    struct Case
    {
        const char* settings;
        float first;
        float second;
    };
    // As a percentage the value is a whole number applied to each ship's own maximum: 33 gives 330
    // of 1000 and 132 of 400. Without bAsPercent, 75 is the health itself for both ships, and with
    // no health element the value is 0.
    for (const Case& c : {Case{"<health attr1=\"50\"/><bAsPercent attr1=\"1\"/>", 500, 200},
                          Case{"<health attr1=\"33\"/><bAsPercent attr1=\"1\"/>", 330, 132},
                          Case{"<health attr1=\"75\"/>", 75, 75}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.settings);
        Ship* big = withMaxHealth("big", 1000, Ogre::Vector3::ZERO);
        Ship* small = withMaxHealth("small", 400, Ogre::Vector3(100, 0, 0));
        run(triggerXml("set_health",
                       std::string("<objectName attr1=\"big\"/><objectName attr1=\"small\"/>") + c.settings));
        EXPECT_FLOAT_EQ(big->getHealth(), c.first);
        EXPECT_FLOAT_EQ(small->getHealth(), c.second);
        // The next pass creates ships with the same names, so these two have to go first. Both
        // pointers are done with after this.
        world.clearAll();
    }
}

TEST_F(ObjectTriggersTest, PositionAndOrientationFromAnAnchorOrTheWorld)
{
    Ship* body = ship("body");
    Ship* anchor = ship("anchor", Ogre::Vector3(0, 0, 1000));
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    anchor->setOrientation(turned);
    // No object is called ghost, so the position is taken as world coordinates.
    run(triggerXml("set_position", "<body attr1=\"body\"/><reletiveObject attr1=\"ghost\"/>"
                                   "<position attr1=\"1\" attr2=\"2\" attr3=\"3\"/>"));
    EXPECT_EQ(body->getPosition(), Ogre::Vector3(1, 2, 3));
    run(triggerXml("set_position", "<body attr1=\"body\"/><reletiveObject attr1=\"anchor\"/>"
                                   "<position attr1=\"0\" attr2=\"0\" attr3=\"-100\"/>"));
    // The offset turns with the anchor: a quarter turn about Y takes (0, 0, -100) to (-100, 0, 0),
    // and adding the anchor's (0, 0, 1000) gives the expected point.
    EXPECT_TRUE(body->getPosition().positionEquals(Ogre::Vector3(-100, 0, 1000), 0.01f));
    run(triggerXml("set_orientation", "<body attr1=\"body\"/><reletiveObject attr1=\"anchor\"/>"
                                      "<orientation attr1=\"0\" attr2=\"1\" attr3=\"0\" attr4=\"0\"/>"));
    // The body ends up with just the anchor's rotation, so these four values add no turn of their
    // own. As quaternion components w, x, y, z they would be a half turn about X, and this check
    // would fail.
    EXPECT_TRUE(body->getOrientation().equals(turned, Ogre::Degree(0.1f)));
}

TEST_F(ObjectTriggersTest, DefaultsOfMassAndNearbyDestruction)
{
    Ship* heavy = ship("heavy");
    // Without a massMultiplier the factor is 1, which leaves the mass as it is.
    run(triggerXml("multiply_object_mass", "<objectName attr1=\"heavy\"/>"));
    EXPECT_FLOAT_EQ(heavy->getMassMultiplier(), 1.0f);
    run(triggerXml("multiply_object_mass", "<objectName attr1=\"heavy\"/><massMultiplier attr1=\"3\"/>"));
    EXPECT_FLOAT_EQ(heavy->getMassMultiplier(), 3.0f);

    // No radius is given below, so these two positions bracket the default: 150 is inside it and
    // 250 outside.
    Ship* near = ship("near", Ogre::Vector3(150, 0, 0));
    Ship* far = ship("far", Ogre::Vector3(250, 0, 0));
    // The station stands nearer than the ship at 150, so its survival is not a matter of distance.
    Station* depot =
        world.getFactories().createStation(nullptr, "depot", "depot", true, hashString("depot"),
                                           Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 50, 0), hashString("pirates"));
    run(triggerXml("destroy_nearby_objects", "<objectName attr1=\"heavy\"/>"));
    // The named object is destroyed along with its neighbours. Either state counts as destroyed.
    EXPECT_TRUE(heavy->isDirectlyKilled() || heavy->isDying());
    EXPECT_TRUE(near->isDirectlyKilled() || near->isDying());
    EXPECT_FALSE(far->isDirectlyKilled() || far->isDying());
    EXPECT_FALSE(depot->isDirectlyKilled() || depot->isDying());
}

TEST_F(ObjectTriggersTest, AlterationsOfObjectsAndShips)
{
    Ship* s = ship("s");
    run(triggerXml("alter_physical_object", "<objectName attr1=\"s\"/><alterType attr1=\"set_damage_multiplier\"/>"
                                            "<floatValue attr1=\"2.5\"/>"));
    EXPECT_FLOAT_EQ(s->getDamageMultiplier(), 2.5f);
    run(triggerXml("alter_physical_object", "<objectName attr1=\"s\"/><alterType attr1=\"must_survive_health\"/>"
                                            "<floatValue attr1=\"0.3\"/>"));
    EXPECT_FLOAT_EQ(s->getMustSurviveHealth(), 0.3f);
    // The alter type is matched case by case, so this text changes nothing and the 2.5 from the
    // first trigger must still be there.
    run(triggerXml("alter_physical_object", "<objectName attr1=\"s\"/><alterType attr1=\"Set_Damage_Multiplier\"/>"
                                            "<floatValue attr1=\"9\"/>"));
    EXPECT_FLOAT_EQ(s->getDamageMultiplier(), 2.5f);
    run(triggerXml("alter_ship", "<shipName attr1=\"s\"/><alterType attr1=\"alter_ai_posture\"/>"
                                 "<aiPosture attr1=\"patrol\"/>"));
    EXPECT_EQ(s->getAIPosture(), AIPosture::Patrol);
    // A missing aiPosture means Defend. The posture was Patrol before, so the default shows as a
    // change.
    run(triggerXml("alter_ship", "<shipName attr1=\"s\"/><alterType attr1=\"alter_ai_posture\"/>"));
    EXPECT_EQ(s->getAIPosture(), AIPosture::Defend);
}

TEST_F(ObjectTriggersTest, VelocitiesAreSetInTheWorldOrTheObjectsFrame)
{
    Ship* s = ship("s");
    s->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    run(triggerXml("set_linear_velocity", "<body attr1=\"s\"/><velocity attr1=\"0\" attr2=\"0\" attr3=\"-10\"/>"
                                          "<bReletive attr1=\"1\"/>"));
    // With bReletive the velocity is given in the ship's frame, and its quarter turn about Y takes
    // (0, 0, -10) to (-10, 0, 0).
    EXPECT_TRUE(s->getLinearVelocity().positionEquals(Ogre::Vector3(-10, 0, 0), 0.01f));
    run(triggerXml("clear_velocities", "<body attr1=\"s\"/>"));
    EXPECT_TRUE(s->getLinearVelocity().positionEquals(Ogre::Vector3::ZERO, 0.01f));
}

TEST_F(ObjectTriggersTest, CreatedObjectsTakeTheirDefaultNames)
{
    // Neither trigger gives a display name, so the checks see the default of the kind and not the
    // object name pod or sol.
    run(triggerXml("create_cargo_pod", "<cargoPodID attr1=\"crate\"/><name attr1=\"pod\"/>"));
    run(triggerXml("create_sun", "<objectID attr1=\"star\"/><name attr1=\"sol\"/>"));
    ASSERT_EQ(world.getCargoPods().size(), 1u);
    EXPECT_EQ(world.getCargoPods().front()->getDisplayName(), "Cargo Pod");
    ASSERT_EQ(world.getSuns().size(), 1u);
    EXPECT_EQ(world.getSuns().front()->getDisplayName(), "Sun");
}

TEST_F(ObjectTriggersTest, DebrisRelativeToAMissingPlayerShipStaysAtItsWorldPositionAndMayLiveForever)
{
    // The anchor exists, so it could be used; bReletiveToPlayer outranks it even though there is
    // no player ship.
    ship("anchor", Ogre::Vector3(500, 0, 0));
    run(triggerXml("create_debris", "<debrisID attr1=\"wreck\"/><name attr1=\"hulk\"/><bLimitLife attr1=\"0\"/>"
                                    "<bReletiveToPlayer attr1=\"1\"/><reletiveObject attr1=\"anchor\"/>"
                                    "<position attr1=\"1\" attr2=\"2\" attr3=\"3\"/>"));
    ASSERT_EQ(world.getDebris().size(), 1u);
    // Measured from the anchor the debris would be at (501, 2, 3).
    EXPECT_EQ(world.getDebris().front()->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_FALSE(world.getDebris().front()->hasLifeLimit());
}

} // namespace
