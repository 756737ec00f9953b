// The tractor beam: what it takes hold of (range, size limit by kind), the magazine of beam seconds, letting
// go with the velocity cut, attached holds, the held object leaving the world and the refill.

#include "data/TractorBeamWeapon_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "support/CombatWorld.h"
#include "weapons/TractorBeamWeapon.h"
#include "world/physics/ForceEffect.h"

#include <OgreSceneNode.h>

namespace {

constexpr float beamFrame = 0.1f;

class TractorBeamTest : public CombatWorld
{
protected:
    std::unique_ptr<TractorBeamWeapon> beam(const std::string& keys)
    {
        XmlDocument document;
        document.parse("<weaponType attr1=\"tractor_beam\"/><weaponID attr1=\"testTractor\"/>"
                       "<capacity attr1=\"5\"/><reloadTime attr1=\"10\"/>" +
                           keys,
                       "test tractor");
        definitions.push_back(std::make_unique<TractorBeamWeapon_LibraryObject>(&document.document()));
        return std::make_unique<TractorBeamWeapon>(world.get(), "tractor", tug, tug->getNode(),
                                                   std::vector<Ogre::Vector3>{Ogre::Vector3(0, 0, -10)},
                                                   definitions.back().get(), false);
    }

    static void run(TractorBeamWeapon& weapon, PhysicalObject* target, bool fire, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            weapon.update(beamFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, target, fire);
    }

    std::vector<std::unique_ptr<TractorBeamWeapon_LibraryObject>> definitions;
    Ship* tug = addShip("warden01", "Tug", "player");
    Ship* fighter = addShip("hornet", "Fighter", "pirates", Ogre::Vector3(0, 0, -120));
    Ship* corvette = addShip("warden01", "Corvette", "pirates", Ogre::Vector3(0, 0, 120));
};

TEST_F(TractorBeamTest, NoTargetTakesNoAmmunition)
{
    auto weapon = beam("");
    run(*weapon, nullptr, true, 5);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 5);
    EXPECT_FALSE(weapon->isHolding());
}

TEST_F(TractorBeamTest, OutOfRangeHoldsNothingYetUsesTheBeam)
{
    auto limited = beam("<distance attr1=\"100\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*limited, fighter, true, 3);
    EXPECT_FALSE(limited->isHolding());
    EXPECT_NEAR(limited->getAmmunition(), 5 - 3 * beamFrame, 1e-5f);
    auto everywhere = beam("<distance attr1=\"0.5\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*everywhere, fighter, true);
    EXPECT_EQ(everywhere->getHeldObject(), fighter);
    EXPECT_TRUE(fighter->isTowed());
}

TEST_F(TractorBeamTest, APlainBeamRefusesShipsAboveItsSizeLimit)
{
    struct Case
    {
        const char* kind;
        Ship* ship;
        bool held;
    };
    for (const Case& c : {Case{"gravity_object_simple", corvette, false}, Case{"gravity_object_simple", fighter, true},
                          Case{"gravity_object_closer_stronger", corvette, true}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.ship->getName());
        auto weapon =
            beam(std::string("<maxShipSize attr1=\"fighter\"/><gravityObjectType attr1=\"") + c.kind + "\"/>");
        run(*weapon, c.ship, true);
        EXPECT_EQ(weapon->isHolding(), c.held);
    }
}

TEST_F(TractorBeamTest, LettingGoNearlyStopsTheHeldShipUnlessItIsAttached)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true);
    fighter->setLinearVelocity(Ogre::Vector3(0, 0, 40));
    run(*weapon, fighter, false);
    EXPECT_FALSE(weapon->isHolding());
    EXPECT_EQ(weapon->getForce(), nullptr);
    EXPECT_NEAR(fighter->getLinearVelocity().z, 40 * 0.075f, 0.01f);
    EXPECT_FALSE(fighter->isTowed());

    weapon->attach(fighter);
    run(*weapon, nullptr, false, 3);
    EXPECT_EQ(weapon->getHeldObject(), fighter);
    // A held object stays held when the owner turns to another target.
    run(*weapon, corvette, true);
    EXPECT_EQ(weapon->getHeldObject(), fighter);
}

TEST_F(TractorBeamTest, TheHeldObjectLeavingTheWorldLeavesTheBeamIdle)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true);
    weapon->onObjectRemoved(fighter);
    EXPECT_EQ(weapon->getHeldObject(), nullptr);
    EXPECT_EQ(weapon->getForce(), nullptr);
    EXPECT_FALSE(weapon->isHolding());
}

TEST_F(TractorBeamTest, RefillsAtCapacityOverReloadTimeOnceReleased)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true, 20); // 2 s of beam
    EXPECT_NEAR(weapon->getAmmunition(), 3, 1e-4f);
    run(*weapon, fighter, false, 10); // 0.5 a second
    EXPECT_NEAR(weapon->getAmmunition(), 3.5f, 1e-4f);
    // With a refire rate the beam refills only once fired dry.
    auto paced = beam("<reFireRate attr1=\"1\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*paced, fighter, true, 25);
    run(*paced, fighter, false, 10);
    EXPECT_NEAR(paced->getAmmunition(), 2.5f, 1e-4f);
}

} // namespace
