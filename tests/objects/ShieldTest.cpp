// Hard and blink shields: which projectiles, missiles and mines they stop (never their own ship's, never
// those that ignore shields), the blink after a stop, the turn by facing, the body that follows the ship,
// and a shot stopped at the shield by the world's ray test while the ship's own shots pass out.

#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/Shield_LibraryObject.h"
#include "objects/BlinkShield.h"
#include "objects/HardShield.h"
#include "objects/ObjectsTestWorld.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace {

using objectstest::Solid;

// A ship at the origin that wears the shields, and a stranger 100 units away along -Z whose shots
// count as foreign. The helpers launch or place weapons in the name of one or the other, which is
// what a shield judges them by.
class ShieldTest : public CombatWorld
{
protected:
    ShieldTest()
    {
        // A cube 20 units wide reaches 10 units from its centre. The ray test relies on this when
        // it expects the hit at z = -10.
        combat::boxMesh("shield.mesh", Ogre::Vector3(20, 20, 20));
        // The fixture is built anew for each test, so both definitions go through defineOnce under
        // fixed IDs.
        hardDefinition =
            objectstest::defineOnce(library().shields, "testHardShield",
                                    "<shieldID attr1=\"testHardShield\"/><shieldType attr1=\"hard_shield\"/>");
        blinkDefinition =
            objectstest::defineOnce(library().shields, "testBlinkShield",
                                    "<shieldID attr1=\"testBlinkShield\"/><shieldType attr1=\"blink_shield\"/>");
        ship = std::make_unique<Solid>(world.get(), ObjectType::Ship, &plain, "ship");
        stranger =
            std::make_unique<Solid>(world.get(), ObjectType::Ship, &plain, "stranger", Ogre::Vector3(0, 0, -100));
    }
    // Shields and shots are locals of the test bodies, so they are gone before the ship they point
    // to is deleted here. The world of the base class still stands at this point.
    ~ShieldTest() override
    {
        ship.reset();
        stranger.reset();
    }

    template <class Kind>
    std::unique_ptr<Kind> shield(int facing = 13, const Ogre::Vector3& offset = Ogre::Vector3::ZERO)
    {
        // Anything but a BlinkShield gets the hard definition, so a third kind of shield needs its
        // own case here.
        Shield_LibraryObject* definition = std::is_same<Kind, BlinkShield>::value ? blinkDefinition : hardDefinition;
        // The three zeros are the shield's own angles; the facing is a separate turn. The name is
        // the same for every shield made here, even for two in one test.
        return std::make_unique<Kind>(world.get(), "ship0shield", ship.get(), facing, 0, 0, 0, offset, definition);
    }

    // A projectile of a shipped definition, fired by the shooter.
    std::unique_ptr<Projectile> shot(PhysicalObject* shooter, Projectile_LibraryObject* definition)
    {
        // One counter serves shots, missiles and mines, so no two weapons of a test share a
        // number.
        auto projectile = std::make_unique<Projectile>(world.get(), "shot" + std::to_string(++shots), definition);
        // Launching is what ties the projectile to its shooter. Until then a shield has nothing to
        // tell its own ship's shots by.
        projectile->launch(shooter, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY,
                           shooter->getPosition(), Ogre::Vector3::ZERO, nullptr);
        return projectile;
    }
    Projectile_LibraryObject* piercing()
    {
        return objectstest::defineOnce(library().projectiles, "testPiercingShot",
                                       "<objectID attr1=\"testPiercingShot\"/><bIgnoresShields attr1=\"1\"/>");
    }
    std::unique_ptr<Missile> missile(PhysicalObject* parent, Missile_LibraryObject* definition = nullptr)
    {
        // Without a definition the first missile of the library is used, so that list must not be
        // empty. A definition passed in must outlive the missile.
        auto made = std::make_unique<Missile>(world.get(), "missile" + std::to_string(++shots),
                                              definition ? definition : library().missiles.front().get());
        made->launch(parent, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
        return made;
    }
    std::unique_ptr<Mine> mine(PhysicalObject* owner, Mine_LibraryObject* definition = nullptr)
    {
        auto made = std::make_unique<Mine>(world.get(), "mine" + std::to_string(++shots),
                                           definition ? definition : library().mines.front().get());
        // The owner is handed over here, and the shield compares it with its ship as it does for
        // missiles.
        made->place(owner, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 10);
        return made;
    }

    // Shared by both solids and declared before them, so it is destroyed after them.
    PhysicalObject_LibraryObject plain{ObjectType::Other};
    // Looked up in the constructor and not deleted by the fixture.
    Shield_LibraryObject* hardDefinition = nullptr;
    Shield_LibraryObject* blinkDefinition = nullptr;
    std::unique_ptr<Solid> ship;
    std::unique_ptr<Solid> stranger;
    int shots = 0;
};

TEST_F(ShieldTest, ShieldsStopOnlyForeignProjectilesThatHeedShields)
{
    Projectile_LibraryObject* plainShot = library().projectiles.front().get();
    auto hard = shield<HardShield>();
    auto blink = shield<BlinkShield>();
    struct Case
    {
        const char* name;
        PhysicalObject* shooter;
        Projectile_LibraryObject* definition;
        bool stopped;
    };
    // Two things decide, who fired and whether the definition ignores shields. Each of the last
    // two rows changes one of them against the first row.
    const Case cases[] = {
        {"another ship's shot", stranger.get(), plainShot, true},
        {"the ship's own shot passes out", ship.get(), plainShot, false},
        {"a shot that ignores shields passes in", stranger.get(), piercing(), false},
    };
    for (const Case& c : cases) {
        auto projectile = shot(c.shooter, c.definition);
        // True even for the shots that pass: this tells what the shield can do in general, while
        // onProjectileHit() decides on the single shot.
        EXPECT_TRUE(hard->blocksProjectiles());
        // The same projectile is then shown to the blink shield as well, so the answer of the
        // first must not depend on having used it up.
        EXPECT_EQ(hard->onProjectileHit(projectile.get()), c.stopped) << c.name;
        // A blink lasts less than 0.8 s, so a step of one second ends it and the visibility below
        // belongs to this shot.
        blink->update(1); // any earlier blink is over
        EXPECT_EQ(blink->onProjectileHit(projectile.get()), c.stopped) << c.name;
        EXPECT_EQ(blink->getEntity()->isVisible(), c.stopped) << c.name << ": only a stop blinks";
    }
}

TEST_F(ShieldTest, BlinkShieldShowsForAMomentAfterAHit)
{
    auto blink = shield<BlinkShield>();
    blink->update(0.02f);
    EXPECT_FALSE(blink->getEntity()->isVisible()) << "a new blink shield hides at its first update";
    // The length of a blink varies, so it is sampled 20 times. Each hit sets the timer afresh: if
    // hits added up, two of at least 0.5 s would already break the upper bound of 0.8 s.
    for (int i = 0; i < 20; ++i) {
        blink->showHit();
        EXPECT_GE(blink->getBlinkTimer(), 0.5f);
        EXPECT_LT(blink->getBlinkTimer(), 0.8f);
    }
    EXPECT_TRUE(blink->getEntity()->isVisible());
    // 0.45 s is shorter than the shortest blink.
    blink->update(0.45f);
    EXPECT_TRUE(blink->getEntity()->isVisible());
    // Together 0.85 s, longer than the longest blink, so the shield must be hidden whatever length
    // was drawn.
    blink->update(0.4f);
    EXPECT_FALSE(blink->getEntity()->isVisible());

    auto hard = shield<HardShield>();
    hard->update(5);
    EXPECT_TRUE(hard->getEntity()->isVisible()) << "a hard shield is always shown";
}

TEST_F(ShieldTest, ForeignMissilesAndMinesAreDestroyedOnTheShield)
{
    auto hard = shield<HardShield>();
    auto blink = shield<BlinkShield>();
    // Hides the new shield first, so that being visible further down can only come from the
    // contact.
    blink->update(0.02f);

    auto foreign = missile(stranger.get());
    hard->onContact(foreign.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_TRUE(foreign->isFinished());
    EXPECT_TRUE(hard->getEntity()->isVisible());

    // Every kind of missile is destroyed by a shield, and a blink shield shows it.
    AreaOfEffectMissile field(world.get(), "field missile", library().missiles.front().get());
    // Launched from the same definition as the plain missile, so the class is the one difference
    // the shield could notice.
    field.launch(stranger.get(), nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                 Ogre::Vector3::ZERO);
    blink->onContact(&field, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_TRUE(field.isFinished());
    EXPECT_TRUE(blink->getEntity()->isVisible());

    auto own = missile(ship.get());
    hard->onContact(own.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    // The ship's own missile has to survive the contact, or a ship could not fire out through its
    // shield.
    EXPECT_FALSE(own->isFinished());

    // Mines follow the same rule as missiles: the owner given at placing decides.
    auto foreignMine = mine(stranger.get());
    auto ownMine = mine(ship.get());
    hard->onContact(foreignMine.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    hard->onContact(ownMine.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_TRUE(foreignMine->isFinished());
    EXPECT_FALSE(ownMine->isFinished());
}

TEST_F(ShieldTest, MissilesAndMinesThatIgnoreShieldsPassAForeignShield)
{
    auto hard = shield<HardShield>();
    // A copy, so that the flag set below does not change the library's definition for other tests.
    // It is declared before the missile that points to it and so outlives it.
    Missile_LibraryObject piercingMissile = *library().missiles.front();
    piercingMissile.bIgnoresShields = true;
    Mine_LibraryObject piercingMine = *library().mines.front();
    piercingMine.bIgnoresShields = true;

    auto foreign = missile(stranger.get(), &piercingMissile);
    hard->onContact(foreign.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FALSE(foreign->isFinished());
    auto foreignMine = mine(stranger.get(), &piercingMine);
    hard->onContact(foreignMine.get(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    EXPECT_FALSE(foreignMine->isFinished());
}

TEST_F(ShieldTest, FacingTurnsTheShieldBeforeItsOwnAngles)
{
    struct Case
    {
        int facing;
        Ogre::Quaternion expected;
    };
    const Ogre::Quaternion none = Ogre::Quaternion::IDENTITY;
    // Several numbers stand for the same turn, and those without a direction to turn to, such as
    // 13, leave the shield as it is.
    const Case cases[] = {
        {0, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X)},   // top
        {4, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X)},   // up
        {1, Ogre::Quaternion(Ogre::Degree(-180), Ogre::Vector3::UNIT_X)}, // bottom
        {5, Ogre::Quaternion(Ogre::Degree(-180), Ogre::Vector3::UNIT_X)}, // down
        {2, Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y)},  // right
        {3, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y)},   // left
        {8, Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y)},  // back
        {7, none},                                                        // front
        {13, none},                                                       // omni_directional
    };
    for (const Case& c : cases) {
        auto made = shield<HardShield>(c.facing, Ogre::Vector3(0, 5, 0));
        // The comparison treats a quaternion and its negative as the same turn, so -180 degrees
        // about X also matches +180.
        EXPECT_TRUE(made->getNode()->getOrientation().equals(c.expected, Ogre::Degree(0.01f))) << c.facing;
        // The offset is not turned with the shield. Facing 0 would otherwise move (0, 5, 0) to (0,
        // 0, 5).
        EXPECT_EQ(made->getNode()->getPosition(), Ogre::Vector3(0, 5, 0));
    }
    // Facing 13 adds no turn, so the 30 degrees seen here are the shield's own angle about X.
    HardShield tilted(world.get(), "tilted", ship.get(), 13, 30, 0, 0, Ogre::Vector3::ZERO, hardDefinition);
    EXPECT_TRUE(tilted.getNode()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_X),
                                                          Ogre::Degree(0.01f)));
}

TEST_F(ShieldTest, TheBodyFollowsTheShip)
{
    auto hard = shield<HardShield>(13, Ogre::Vector3(0, 0, -5));
    ship->setPosition(Ogre::Vector3(100, 0, 0));
    // The new place is taken over in update(), not when the ship moves: (100, 0, 0) plus the
    // offset (0, 0, -5) gives (100, 0, -5).
    hard->update(0.02f);
    EXPECT_TRUE(hard->getPosition().positionEquals(Ogre::Vector3(100, 0, -5), 1e-4));
    EXPECT_EQ(hard->getOwner(), ship.get());
}

TEST_F(ShieldTest, WorldRaysStopAtAForeignShieldAndPassOutOfTheOwnOne)
{
    auto hard = shield<HardShield>();
    // Brings the body to the ship before the rays are cast.
    hard->update(0.02f);
    Ogre::Vector3 point, normal;
    bool hit = false;
    // From the stranger toward the ship: the shield's surface, 10 units out, takes the shot.
    PhysicalObject* struck = world->getPhysics()->rayTestAll(stranger->getPosition(), ship->getPosition(), point,
                                                             normal, stranger.get(), hit, false);
    EXPECT_TRUE(hit);
    // A stop at a shield is reported through the flag and the point alone. A caller must not take
    // a null object for a miss.
    EXPECT_EQ(struck, nullptr);
    // The ray runs from z = -100 toward the origin and meets the near face of the 20 unit cube at
    // half its width.
    EXPECT_NEAR(point.z, -10, 0.1f);
    // The ship's own shot leaves through its shield and reaches the stranger.
    hit = false;
    // The ray starts inside the shield. Passing the ship as the shooter lets it leave the ship's
    // own shield and go on to the stranger.
    struck = world->getPhysics()->rayTestAll(ship->getPosition(), stranger->getPosition(), point, normal, ship.get(),
                                             hit, false);
    EXPECT_EQ(struck, stranger.get());
}

} // namespace
