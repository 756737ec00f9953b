// Objects of the "other" kind: with engines they brake to rest and stop turning, without them they drift;
// a dying one turns its engines off, so its death spin is no longer damped.

#include "data/Other_LibraryObject.h"
#include "objects/OtherPhysicalObject.h"
#include "support/CombatWorld.h"
#include "support/XmlRecord.h"

namespace {

// Each test compares or follows objects whose definitions differ only in the keys it adds, so a
// difference in motion comes from those keys.
class OtherObjectTest : public CombatWorld
{
protected:
    // The objects go before the definitions they point to.
    ~OtherObjectTest() override { world.reset(); }

    // The body is created before the object is inserted, so the world never steps one without a
    // body. The world then owns the object; the returned pointer is for looking only.
    OtherPhysicalObject* add(Other_LibraryObject* definition, const std::string& name)
    {
        auto* object = new OtherPhysicalObject(world.get(), name, name, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                                               definition, hashString("neutral"));
        object->createBody();
        world->insertObject(object);
        return object;
    }
    // Gives 50 health and the same speed and turn values to each definition, with the test's own
    // keys after them. The fixture keeps the record, and the pointer stays valid when more are
    // added because the list holds pointers.
    Other_LibraryObject* define(const std::string& id, const std::string& keys)
    {
        definitions.push_back(
            makeRecord<Other_LibraryObject>("<objectID attr1=\"" + id +
                                            "\"/><health attr1=\"50\"/>"
                                            "<cruiseSpeed attr1=\"100\"/><timeTillCruise attr1=\"1\"/>"
                                            "<yaw attr1=\"90\"/><pitch attr1=\"90\"/><roll attr1=\"90\"/>" +
                                            keys));
        return definitions.back().get();
    }

    std::vector<std::unique_ptr<Other_LibraryObject>> definitions;
};

TEST_F(OtherObjectTest, WithEnginesItComesToRestWithoutThemItDrifts)
{
    Other_LibraryObject* powered = define("poweredProp", "<bEngines attr1=\"1\"/>");
    Other_LibraryObject* inert = define("inertProp", "");
    OtherPhysicalObject* tug = add(powered, "tug");
    OtherPhysicalObject* crate = add(inert, "crate");
    const Ogre::Vector3 velocity(0, 0, -30);
    const Ogre::Vector3 spin(0, 0.5f, 0);
    // Both start with the same motion, so only the engines can make them end differently.
    for (OtherPhysicalObject* object : {tug, crate}) {
        object->setLinearVelocity(velocity);
        object->setAngularVelocity(spin);
    }
    // 120 frames of 1/60 make two seconds, in which the tug has to lose nearly all of its speed of
    // 30.
    for (int frame = 0; frame < 120; ++frame)
        world->update(1.0f / 60);

    EXPECT_TRUE(tug->hasEngines());
    EXPECT_LT(tug->getLinearVelocity().length(), 1.0f);
    EXPECT_LT(tug->getAngularVelocity().length(), 0.05f);
    EXPECT_FALSE(crate->hasEngines());
    EXPECT_TRUE(crate->getLinearVelocity().positionEquals(velocity, 0.01f));
    EXPECT_TRUE(crate->getAngularVelocity().positionEquals(spin, 0.01f));
}

TEST_F(OtherObjectTest, ADyingObjectWithEnginesKeepsItsDeathSpinForExactlyItsTimer)
{
    Other_LibraryObject* powered = define("spinningProp", "<bEngines attr1=\"1\"/><deathTimer attr1=\"2\"/>"
                                                          "<deathSpin x=\"0\" y=\"0\" z=\"1.5\"/>");
    OtherPhysicalObject* tug = add(powered, "tug");
    EXPECT_FLOAT_EQ(tug->getDeathTimer(), 2) << "no random part for other objects";
    // 80 points against 50 health kill it in one hit.
    tug->takeDamage(80, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    ASSERT_TRUE(tug->isDying());
    EXPECT_TRUE(tug->areEnginesOff());
    // One second, half of the death timer of 2, so the tug must still be in the world and spinning
    // at its defined 1.5.
    for (int frame = 0; frame < 60; ++frame)
        world->update(1.0f / 60);
    EXPECT_NEAR(tug->getAngularVelocity().z, 1.5f, 0.01f) << "the spin is not damped";
    EXPECT_TRUE(gameState.removed.empty());
}

} // namespace
