// The tractor beam: what it takes hold of (range, size limit by kind), the pull to the barrel, the magazine of
// beam seconds, letting go with the velocity cut, attached holds, the held object leaving the world and the
// refill. The release weapon: launching a carrier's docked ships at its hostile target and the self-destruct.

#include "ai/ShipAIManager.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/ShipDock.h"
#include "ships/GravityDrive.h"
#include "ships/ShipDocks.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/ReleaseAttachedShipWeapon.h"
#include "weapons/TractorBeamWeapon.h"
#include "world/physics/ForceEffect.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreSceneNode.h>

#include <sstream>

namespace {

// Seconds per beam update. Ammunition is counted in seconds of beam, so one frame with the trigger
// held uses 0.1 of it.
constexpr float beamFrame = 0.1f;

class TractorBeamTest : public CombatWorld
{
protected:
    // Builds a beam on the tug with its one barrel 10 ahead. Capacity 5 and reload time 10 are
    // common to all tests, which gives a refill of 5 / 10 = 0.5 a second; range, kind and size
    // limit come from the caller's keys.
    std::unique_ptr<TractorBeamWeapon> beam(const std::string& keys)
    {
        XmlDocument document;
        document.parse("<weaponType attr1=\"tractor_beam\"/><weaponID attr1=\"testTractor\"/>"
                       "<capacity attr1=\"5\"/><reloadTime attr1=\"10\"/>" +
                           keys,
                       "test tractor");
        // The weapon gets a raw pointer to its definition, so the fixture keeps it. Each
        // definition has its own allocation, so earlier pointers stay valid when a second beam
        // makes the vector grow.
        definitions.push_back(std::make_unique<TractorBeamWeapon_LibraryObject>(&document.document()));
        return std::make_unique<TractorBeamWeapon>(world.get(), "tractor", tug, tug->getNode(),
                                                   std::vector<Ogre::Vector3>{Ogre::Vector3(0, 0, -10)},
                                                   definitions.back().get(), false);
    }

    // Updates the weapon alone: neither the world nor physics moves on, so ships change place or
    // speed just where a test sets it.
    static void run(TractorBeamWeapon& weapon, PhysicalObject* target, bool fire, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            weapon.update(beamFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, target, fire);
    }

    std::vector<std::unique_ptr<TractorBeamWeapon_LibraryObject>> definitions;
    Ship* tug = addShip("warden01", "Tug", "player");
    // The fighter is 120 ahead of the tug on -Z and the corvette 120 behind it, so both are
    // equally far from the tug itself.
    Ship* fighter = addShip("hornet", "Fighter", "pirates", Ogre::Vector3(0, 0, -120));
    Ship* corvette = addShip("warden01", "Corvette", "pirates", Ogre::Vector3(0, 0, 120));
};

TEST_F(TractorBeamTest, NoTargetTakesNoAmmunition)
{
    auto weapon = beam("");
    run(*weapon, nullptr, true, 5);
    // The trigger is held for five frames without a target, and the magazine must still be at its
    // full 5.
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 5);
    EXPECT_FALSE(weapon->isHolding());
}

TEST_F(TractorBeamTest, OutOfRangeHoldsNothingYetUsesTheBeam)
{
    // The fighter is 120 from the tug and 110 from the barrel, so it is beyond a distance of 100
    // by either measure.
    auto limited = beam("<distance attr1=\"100\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*limited, fighter, true, 3);
    EXPECT_FALSE(limited->isHolding());
    // Three frames of trigger take 0.3 and leave 4.7, although nothing was caught: having a target
    // is enough to use up the beam.
    EXPECT_NEAR(limited->getAmmunition(), 5 - 3 * beamFrame, 1e-5f);
    // A distance as small as 0.5 does not act as a limit, since the fighter 120 away is still
    // taken.
    auto everywhere = beam("<distance attr1=\"0.5\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*everywhere, fighter, true);
    EXPECT_EQ(everywhere->getHeldObject(), fighter);
    EXPECT_TRUE(fighter->isHeld());
}

TEST_F(TractorBeamTest, WhatTheBeamPullsItsOwnerMayTakeInUntilTheBeamLetsGo)
{
    // Neither ship targets the other: only the pull makes the fighter the tug's to take aboard.
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    ASSERT_EQ(tug->getTarget(), nullptr);
    // Checked before the beam is used, so that the later change can be put down to the pull alone.
    EXPECT_FALSE(tug->getDocks().canTakeIn(fighter));
    run(*weapon, fighter, true);
    ASSERT_EQ(weapon->getHeldObject(), fighter);
    EXPECT_TRUE(tug->getDocks().canTakeIn(fighter));
    // The target is still passed in; releasing the trigger is what ends the hold, and the right to
    // take the fighter aboard ends with it.
    run(*weapon, fighter, false);
    ASSERT_FALSE(weapon->isHolding());
    EXPECT_FALSE(tug->getDocks().canTakeIn(fighter));
}

TEST_F(TractorBeamTest, APlainBeamRefusesShipsAboveItsSizeLimit)
{
    struct Case
    {
        const char* kind;
        Ship* ship;
        bool held;
    };
    // The size limit of fighter turns the corvette away from the simple kind, while the
    // closer_stronger kind takes the same ship despite the same limit.
    for (const Case& c : {Case{"gravity_object_simple", corvette, false}, Case{"gravity_object_simple", fighter, true},
                          Case{"gravity_object_closer_stronger", corvette, true}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.ship->getName());
        // Each case gets a new beam, destroyed at the end of its pass, so no hold is carried over
        // into the next case.
        auto weapon =
            beam(std::string("<maxShipSize attr1=\"fighter\"/><gravityObjectType attr1=\"") + c.kind + "\"/>");
        run(*weapon, c.ship, true);
        EXPECT_EQ(weapon->isHolding(), c.held);
    }
}

TEST_F(TractorBeamTest, PullsTheHeldObjectTowardsTheFirstBarrelHarderFurtherAway)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true);
    // The barrel sits 10 ahead of the tug: the fighter 120 ahead is pulled back by half of the 110 between.
    const btVector3 pull = fighter->getBody()->getGravity();
    // The pull is set as the gravity of the held body. It is positive in z because the fighter is
    // on the -Z side and has to come back: (120 - 10) / 2 = 55.
    EXPECT_NEAR(pull.z(), 55, 1e-3f);
    EXPECT_NEAR(pull.x(), 0, 1e-3f);
    fighter->setPosition(Ogre::Vector3(0, 0, -30));
    run(*weapon, fighter, true);
    // At 30 ahead, 20 lie between fighter and barrel and the pull falls to 10. It is worked out
    // again in each update, so the beam has to run once more after the move.
    EXPECT_NEAR(fighter->getBody()->getGravity().z(), 10, 1e-3f);
    run(*weapon, fighter, false);
    EXPECT_NEAR(fighter->getBody()->getGravity().length(), 0, 1e-6f) << "letting go ends the pull";
}

TEST_F(TractorBeamTest, LettingGoNearlyStopsTheHeldShipUnlessItIsAttached)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true);
    // Set after the beam has taken hold and with no physics step before the release, so the speed
    // read below shows the cut of letting go and nothing else.
    fighter->setLinearVelocity(Ogre::Vector3(0, 0, 40));
    run(*weapon, fighter, false);
    EXPECT_FALSE(weapon->isHolding());
    EXPECT_EQ(weapon->getForce(), nullptr);
    // The ship keeps 7.5 percent of its speed: 40 becomes 3.
    EXPECT_NEAR(fighter->getLinearVelocity().z, 40 * 0.075f, 0.01f);
    EXPECT_FALSE(fighter->isHeld());

    // An attached hold needs neither trigger nor target. The same call with the trigger released
    // that let the fighter go above now leaves it held for three frames.
    weapon->attach(fighter);
    run(*weapon, nullptr, false, 3);
    EXPECT_EQ(weapon->getHeldObject(), fighter);
    // A held object stays held when the owner turns to another target.
    run(*weapon, corvette, true);
    EXPECT_EQ(weapon->getHeldObject(), fighter);
}

TEST_F(TractorBeamTest, AShipFastensItsSecondaryTractorBeamsOntoAShipAndLetsGoWhenItLeaves)
{
    // A tractor beam in each group; the definition outlives every world of the program.
    static const std::unique_ptr<Ship_LibraryObject> definition = [] {
        // Both weapons share this text and differ in their fire group alone, so any difference in
        // behaviour below comes from the group.
        const std::string tractor = "<weaponType attr1=\"tractor_beam\"/><hardpointID attr1=\"tractor01\"/>"
                                    "<weaponPosition x=\"0\" y=\"0\" z=\"-11\"/>";
        XmlDocument document;
        document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"testGrabber\"/>"
                       "<meshName attr1=\"warden.mesh\"/><weapon>" +
                           tractor + "<weaponFire attr1=\"primary\"/></weapon><weapon>" + tractor +
                           "<weaponFire attr1=\"secondary\"/></weapon>",
                       "test grabber");
        return std::make_unique<Ship_LibraryObject>(&document.document());
    }();
    Ship* grabber = file(new Ship(world.get(), "Grabber", "Grabber", definition.get(), false,
                                  Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 60), hashString("player")));
    // The sizes are asserted because front() on an empty list is undefined, and both lists are
    // read that way below.
    ASSERT_EQ(grabber->weapons().getPrimaryHardpoints().size(), 1u);
    ASSERT_EQ(grabber->weapons().getSecondaryHardpoints().size(), 1u);

    grabber->weapons().attachTractorTarget(fighter);
    // The static casts hold because the definition above gives the ship no weapons but tractor
    // beams.
    const auto* primary = static_cast<const TractorBeamWeapon*>(grabber->weapons().getPrimaryHardpoints().front());
    const auto* secondary = static_cast<const TractorBeamWeapon*>(grabber->weapons().getSecondaryHardpoints().front());
    EXPECT_TRUE(secondary->isAttached());
    EXPECT_EQ(secondary->getHeldObject(), fighter);
    EXPECT_FALSE(primary->isAttached()) << "only the secondary group fastens";
    EXPECT_EQ(primary->getHeldObject(), nullptr);
    // Attaching names the held object; the ship is then updated once, so that its beam acts on the
    // fighter before the mark is checked.
    grabber->update(beamFrame);
    ASSERT_TRUE(fighter->isHeld());

    // The grabber leaving the world lets the fastened ship go: no pull and no tow mark stay behind.
    world->removeObject(grabber, true, true);
    // From here on the test looks at the fighter alone. The two weapon pointers belong to the
    // removed grabber and must not be used any more.
    EXPECT_FALSE(fighter->isHeld());
    EXPECT_NEAR(fighter->getBody()->getGravity().length(), 0, 1e-6f);
    EXPECT_FALSE(fighter->update(beamFrame));
}

TEST_F(TractorBeamTest, TheHeldObjectLeavingTheWorldLeavesTheBeamIdle)
{
    auto weapon = beam("<gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*weapon, fighter, true);
    // The notice is given to the beam by hand while the fighter in fact stays in the world. The
    // beam has to drop both its pointer and its force, or it would go on pulling an object that
    // may be gone.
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
    // One second with the trigger released adds 0.5 to the 3 left.
    EXPECT_NEAR(weapon->getAmmunition(), 3.5f, 1e-4f);
    // With a refire rate the beam refills only once fired dry.
    auto paced = beam("<reFireRate attr1=\"1\"/><gravityObjectType attr1=\"gravity_object_closer_stronger\"/>");
    run(*paced, fighter, true, 25);
    run(*paced, fighter, false, 10);
    // The 2.5 s of fire leave 2.5, so the magazine is not empty and the second of rest adds
    // nothing. Without the refire rate it would have reached 3.
    EXPECT_NEAR(paced->getAmmunition(), 2.5f, 1e-4f);
}

class ReleaseWeaponTest : public CombatWorld
{
protected:
    // Works on a copy of the warden's definition, so the docks added here do not show up on other
    // ships of that type.
    ReleaseWeaponTest() : carrierDefinition(*shipDefinition("warden01"))
    {
        DockRecord bay;
        bay.dockType = 2; // "ship_dock"
        bay.objectIDs.push_back(hashString("hornet"));
        bay.attachedID = hashString("hornet");
        // Two equal bays, each with a hornet attached, give the carrier two ships to launch.
        carrierDefinition.docks = {bay, bay};
    }

    // The docks are filled by an explicit call once the ship is in the world; the tests rely on it
    // to start with both docks occupied.
    Ship* makeCarrier()
    {
        Ship* made = file(new Ship(world.get(), "Carrier", "Carrier", &carrierDefinition, false,
                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player")));
        made->getDocks().fillFromDefinition();
        return made;
    }

    // The countdown is given in seconds, and the tests show that it has to be above 1 to have any
    // effect.
    std::unique_ptr<ReleaseAttachedShipWeapon> weapon(Ship* owner, float selfDestruct)
    {
        XmlDocument document;
        document.parse("<weaponType attr1=\"release_attached_ship\"/><weaponID attr1=\"testRelease\"/>"
                       "<selfDestructTimer attr1=\"" +
                           std::to_string(selfDestruct) + "\"/>",
                       "test release");
        definitions.push_back(std::make_unique<ReleaseAttachedShipWeapon_LibraryObject>(&document.document()));
        return std::make_unique<ReleaseAttachedShipWeapon>(world.get(), "release", owner, owner->getNode(),
                                                           std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO},
                                                           definitions.back().get(), false);
    }

    // Makes one update of the given length. No target is passed, so the launched ships can take
    // theirs only from the carrier's own target.
    static void run(ReleaseAttachedShipWeapon& release, bool fire, float seconds)
    {
        release.update(seconds, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, fire);
    }

    // Counts the occupied docks rather than all docks, so 2 means nothing has left and 0 that
    // every bay was emptied.
    size_t carried(const Ship* ship) const
    {
        size_t count = 0;
        for (const auto& dock : ship->getDocks().getShipDocks())
            count += dock->isEmpty() ? 0 : 1;
        return count;
    }

    Ship_LibraryObject carrierDefinition;
    std::vector<std::unique_ptr<ReleaseAttachedShipWeapon_LibraryObject>> definitions;
};

TEST_F(ReleaseWeaponTest, LaunchesTheDockedShipsAtAHostileTargetThenKillsItsCarrierWhenTimed)
{
    Ship* carrier = makeCarrier();
    ASSERT_EQ(carried(carrier), 2u);
    Ship* enemy = addShip("hornet", "Enemy", "pirates", Ogre::Vector3(0, 0, -500));
    // This is where the launched ships get their enemy from, since the weapon itself is updated
    // without a target.
    carrier->setTargetDirect(enemy);
    auto release = weapon(carrier, 3);
    run(*release, false, 0.5f);
    EXPECT_EQ(carried(carrier), 2u) << "nothing without the trigger";
    run(*release, true, 0.5f);
    EXPECT_EQ(carried(carrier), 0u);
    EXPECT_TRUE(release->isSelfDestructing());
    EXPECT_FLOAT_EQ(release->getSelfDestructTimer(), 3) << "the countdown starts with the next frame";
    int launched = 0;
    // The world holds just the carrier and the enemy besides the launched ships, so whatever
    // remains after skipping those two came out of the docks.
    for (Ship* ship : world->getShips()) {
        if (ship == carrier || ship == enemy)
            continue;
        ++launched;
        EXPECT_TRUE(ship->getAIManager()->isAttacking(enemy)) << ship->getName();
    }
    EXPECT_EQ(launched, 2);
    // Five frames of 0.5 s take 2.5 off the 3 and leave 0.5, so the carrier still lives. The 0.6 s
    // that follow go past zero.
    for (int i = 0; i < 5; ++i)
        run(*release, false, 0.5f);
    EXPECT_FALSE(carrier->isDying());
    run(*release, false, 0.6f);
    EXPECT_TRUE(carrier->isDying());
}

TEST_F(ReleaseWeaponTest, ACountdownOfOneSecondOrLessNeverStarts)
{
    Ship* carrier = makeCarrier();
    auto release = weapon(carrier, 1);
    run(*release, true, 0.5f);
    // The carrier has no target in this test, and its docks are emptied all the same.
    EXPECT_EQ(carried(carrier), 0u);
    EXPECT_FALSE(release->isSelfDestructing());
    // Holding the trigger for another 5 s, far longer than the 1 s of the definition, must not
    // start the countdown late.
    for (int i = 0; i < 10; ++i)
        run(*release, true, 0.5f);
    EXPECT_FALSE(carrier->isDying());
}

TEST_F(ReleaseWeaponTest, AnAICarrierInGravityDriveLaunchesNothingButStillCountsDown)
{
    Ship* carrier = makeCarrier();
    carrier->setAIActive(true);
    // The goal is far away, so the drive is engaged when the weapon fires. The assertion after it
    // makes sure the test does not pass or fail for another reason.
    carrier->getGravityDrive()->hopToPosition(Ogre::Vector3(0, 0, -100000));
    ASSERT_TRUE(carrier->getGravityDrive()->isEngaged());
    auto release = weapon(carrier, 3);
    run(*release, true, 0.1f);
    EXPECT_EQ(carried(carrier), 2u);
    // The trigger still counts: the drive holds back the launch but not the start of the
    // countdown.
    EXPECT_TRUE(release->isSelfDestructing());
}

TEST_F(ReleaseWeaponTest, ASavedCountdownComesBackWithItsRemainingTime)
{
    Ship* carrier = makeCarrier();
    auto release = weapon(carrier, 3);
    run(*release, true, 0.1f);
    // The first frame just starts the countdown, so its 0.1 s is not taken off. This one leaves 3
    // - 1.25 = 1.75.
    run(*release, false, 1.25f);
    std::ostringstream saved;
    release->save(saved);
    // A new weapon that has not been fired, so a running countdown after loading can come from the
    // saved text alone.
    auto restored = weapon(carrier, 3);
    XmlDocument document;
    document.parse(saved.str(), "saved hardpoint");
    restored->load(&document.document());
    EXPECT_TRUE(restored->isSelfDestructing());
    EXPECT_NEAR(restored->getSelfDestructTimer(), 1.75f, 1e-4f);

    // A weapon saved before its countdown loads with none.
    auto idle = weapon(carrier, 3);
    std::ostringstream idleSaved;
    idle->save(idleSaved);
    XmlDocument idleDocument;
    idleDocument.parse(idleSaved.str(), "saved hardpoint");
    // Loaded into the weapon that is already counting down, so the load has to clear the old
    // countdown and not merely leave it untouched.
    restored->load(&idleDocument.document());
    EXPECT_FALSE(restored->isSelfDestructing());
}

} // namespace
