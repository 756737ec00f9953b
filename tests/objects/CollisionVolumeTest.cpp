// Each volume kind's contact rule: damage volumes (amount per frame, kinds that take nothing, immunity,
// affected kinds, ignored owner, heal mode, following the owner), impact volumes (once per object, pushed
// away from the centre), projectile volumes (the shooter ignored), transfer volumes (pods and rocks only),
// repair zones (friendly ships only, with their effect), race gates (once until reset) and docking zones;
// and contacts that come from a real physics step, where two volumes never touch each other.

#include "data/Projectile_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/DamageCollisionObject.h"
#include "objects/DockingCollisionObject.h"
#include "objects/ImpactCollisionObject.h"
#include "objects/ObjectsTestWorld.h"
#include "objects/ProjectileCollisionObject.h"
#include "objects/RaceCollisionObject.h"
#include "objects/RepairCollisionObject.h"
#include "objects/TransferCollisionObject.h"
#include "platform/ParticleSystem.h"
#include "weapons/Projectile.h"

namespace {

using objectstest::Solid;

// Checks what each kind of collision volume does to an object that touches it. Most tests build a
// volume and a solid, pass the pair straight to the volume's contact handler through touch(), then
// read back health, velocity or the contact the volume kept. The last test instead lets the
// physics step find the contacts. Damage and healing are rates, so the frame time set before a
// touch, by the volume's update or by its owner, decides the expected numbers.
class CollisionVolumeTest : public CombatWorld
{
protected:
    // The kind under test comes from the constructor argument, while the shared definition stays
    // of kind Other. By default the solid sits at the origin, where field() puts its volumes too.
    std::unique_ptr<Solid> solid(ObjectType kind, const std::string& name,
                                 const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return std::make_unique<Solid>(world.get(), kind, &plain, name, position);
    }
    std::unique_ptr<DamageCollisionObject> field(float damagePerSecond, PhysicalObject* owner = nullptr)
    {
        auto volume = std::make_unique<DamageCollisionObject>(world.get(), Ogre::Vector3::ZERO,
                                                              Ogre::Vector3(20, 20, 20), owner, damagePerSecond);
        // Supplies the frame of 0.02 s that the expected values rest on: a rate of 10 a second
        // takes 10 x 0.02 = 0.2 at a touch.
        volume->update(0.02f);
        return volume;
    }
    // Bypasses the physics step, so a touch happens whatever the shapes and positions are. The
    // object's position goes in first and the volume's second.
    static void touch(CollisionObject& volume, PhysicalObject& object)
    {
        volume.onContact(&object, object.getPosition(), volume.getPosition());
    }

    PhysicalObject_LibraryObject plain{ObjectType::Other};
};

TEST_F(CollisionVolumeTest, DamageVolumeTakesItsShareOfTheFrameByKind)
{
    struct Case
    {
        ObjectType kind;
        float healthAfter;
    };
    // 10 a second for a frame of 0.02 s.
    const Case cases[] = {
        {ObjectType::Ship, 99.8f},     {ObjectType::Other, 99.8f}, {ObjectType::Debris, 99.8f},
        {ObjectType::Sun, 100},        {ObjectType::Planet, 100},  {ObjectType::AsteroidBase, 100},
        {ObjectType::CargoPod, 99.8f},
    };
    for (const Case& c : cases) {
        // A new volume and a new object for each row, so that neither health nor the hit flag
        // carries over from the row before.
        auto volume = field(10);
        auto object = solid(c.kind, "object");
        touch(*volume, *object);
        EXPECT_FLOAT_EQ(object->getHealth(), c.healthAfter) << "kind " << static_cast<int>(c.kind);
        EXPECT_TRUE(volume->consumeHitFlag()) << "every touched kind counts as a hit";
        EXPECT_FALSE(volume->consumeHitFlag()) << "the flag is consumed";
        // The contact is kept apart from the hit flag: consuming the flag has not cleared it.
        EXPECT_EQ(volume->getContact(), object.get());
    }
}

TEST_F(CollisionVolumeTest, ImmuneObjectsAreTouchedButNotHit)
{
    // The object's own flag decides: it starts as the definition's and a save may change it.
    const struct
    {
        bool definitionImmune;
        bool objectImmune;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    // The third row is the telling one: the definition is immune but the object's flag is cleared,
    // and the object loses 0.2 like any other.
    for (const auto& c : cases) {
        PhysicalObject_LibraryObject definition(ObjectType::Other);
        definition.bImmuneToDamageField = c.definitionImmune;
        auto volume = field(10);
        Solid object(world.get(), ObjectType::Ship, &definition, "immune");
        object.setImmuneToDamageField(c.objectImmune);
        touch(*volume, object);
        SCOPED_TRACE(c.objectImmune ? "immune" : "not immune");
        EXPECT_EQ(volume->getContact(), &object);
        // Immunity holds back the hit flag as well as the damage, unlike a sun or planet, which
        // loses nothing but still counts as hit.
        EXPECT_EQ(volume->consumeHitFlag(), !c.objectImmune);
        EXPECT_FLOAT_EQ(object.getHealth(), c.objectImmune ? 100 : 99.8f);
    }
}

TEST_F(CollisionVolumeTest, AsteroidsAreWornDownAsByMining)
{
    Asteroid* rock = world->getFactories().addAsteroid("rock test", "rock", hashString("asteroidLarge01"),
                                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, false);
    ASSERT_NE(rock, nullptr);
    rock->setArmour(10);
    // The rock needs a frame time of its own for its share of armour. The volume deals 100 x 0.02
    // = 2, the armour takes 10 x 0.02 = 0.2, and 1.8 is left.
    rock->setFrameTime(0.02f);
    // Read from the rock, since its starting health comes from the factory and not from this test.
    const float before = rock->getHealth();
    auto volume = field(100);
    touch(*volume, *rock);
    // A plain hit of 2 would be stopped by armour 10; mining takes the armour per second (10 x 0.02).
    EXPECT_FLOAT_EQ(rock->getHealth(), before - 1.8f);
    EXPECT_TRUE(volume->consumeHitFlag());
}

TEST_F(CollisionVolumeTest, AffectedKindsAndTheIgnoredOwnerAreSkipped)
{
    auto owner = solid(ObjectType::Ship, "owner");
    auto volume = field(10, owner.get());
    volume->setIgnoreOwner(true);
    // Each visitor fails just one check: the owner is of an affected kind but is ignored as owner,
    // and the debris is no owner but its kind is not in the set.
    volume->setAffectedKinds({ObjectType::Ship});
    auto rock = solid(ObjectType::Debris, "rock");
    touch(*volume, *owner);
    touch(*volume, *rock);
    // A skipped object leaves no contact at all, whereas an immune one is still reported as the
    // contact.
    EXPECT_EQ(volume->getContact(), nullptr);
    EXPECT_FALSE(volume->consumeHitFlag());
    EXPECT_FLOAT_EQ(owner->getHealth(), 100);
    EXPECT_FLOAT_EQ(rock->getHealth(), 100);

    auto other = solid(ObjectType::Ship, "other");
    owner->setFrameTime(0.05f); // the owner's frame sets the share
    touch(*volume, *other);
    // 10 a second x 0.05 s = 0.5. The 0.02 s given to the volume itself in field() would have left
    // 99.8.
    EXPECT_FLOAT_EQ(other->getHealth(), 99.5f);
}

TEST_F(CollisionVolumeTest, HealModeRepairsUpToTheMaximum)
{
    auto volume = field(100);
    // Turns the same rate into repair: 100 x 0.02 = 2 health a touch, so 50 becomes 52, and 99.5
    // stops at 100 instead of reaching 101.5.
    volume->setHealMode();
    auto object = solid(ObjectType::Ship, "object");
    object->setHealth(50);
    touch(*volume, *object);
    EXPECT_FLOAT_EQ(object->getHealth(), 52);
    object->setHealth(99.5f);
    touch(*volume, *object);
    EXPECT_FLOAT_EQ(object->getHealth(), 100);
}

TEST_F(CollisionVolumeTest, DamageVolumeIsPlacedByItsOwnerAndFollowsIt)
{
    auto owner = solid(ObjectType::Ship, "owner", Ogre::Vector3(100, 0, 0));
    // The quarter turn about Y carries the offset (0, 0, -10) to (-10, 0, 0), which puts the
    // volume at 100 - 10 = 90 on X.
    owner->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    DamageCollisionObject volume(world.get(), Ogre::Vector3(0, 0, -10), Ogre::Vector3(5, 5, 5), owner.get(), 1);
    // Ten units ahead of the owner, whose forward is world -X.
    EXPECT_TRUE(volume.getPosition().positionEquals(Ogre::Vector3(90, 0, 0), 1e-4));
    owner->setPosition(Ogre::Vector3(0, 50, 0));
    // After an update the volume sits on the owner's own position. The offset given at
    // construction is not added again, so the result is (0, 50, 0) and not (-10, 50, 0).
    volume.update(0.02f);
    EXPECT_TRUE(volume.getPosition().positionEquals(Ogre::Vector3(0, 50, 0), 1e-4));

    // With no owner to follow, an update must leave the volume where it was built.
    DamageCollisionObject alone(world.get(), Ogre::Vector3(7, 8, 9), Ogre::Vector3(5, 5, 5), nullptr, 1);
    alone.update(0.02f);
    EXPECT_EQ(alone.getPosition(), Ogre::Vector3(7, 8, 9));
}

TEST_F(CollisionVolumeTest, AVolumeWithoutABodyIsNowhere)
{
    DamageCollisionObject volume(world.get(), Ogre::Vector3(7, 8, 9), Ogre::Vector3(5, 5, 5), nullptr, 1);
    volume.removeBody();
    // Setting an orientation without a body must do no harm and is not remembered: the getter
    // answers identity, not 30 degrees.
    volume.setOrientation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_X));
    EXPECT_EQ(volume.getPosition(), CollisionObject::nowhere);
    EXPECT_EQ(volume.getBodyOrientation(), Ogre::Quaternion::IDENTITY);
}

TEST_F(CollisionVolumeTest, ImpactVolumeHitsEachObjectOnceAndPushesItAway)
{
    ImpactCollisionObject impact(world.get(), Ogre::Vector3(50, 50, 50), 30, 100, 0);
    // The centre decides the direction of the push: from the origin towards an object at x = 10 is
    // +X, so Y and Z must stay near zero.
    impact.setPosition(Ogre::Vector3::ZERO);
    auto object = solid(ObjectType::Ship, "object", Ogre::Vector3(10, 0, 0));
    // Three frames of overlap cost 30 once, leaving 70. Without the volume's list of touched
    // objects the health would fall to 10.
    for (int frame = 0; frame < 3; ++frame)
        touch(impact, *object);
    EXPECT_FLOAT_EQ(object->getHealth(), 70);
    const Ogre::Vector3 velocity = object->getLinearVelocity();
    EXPECT_GT(velocity.x, 0) << "pushed away from the centre";
    EXPECT_NEAR(velocity.y, 0, 1e-5);
    EXPECT_NEAR(velocity.z, 0, 1e-5);
    EXPECT_EQ(impact.getTouched().size(), 1u);

    // Damage still applies with a push force of 0, and the non-zero last argument has no effect
    // without a push.
    ImpactCollisionObject still(world.get(), Ogre::Vector3(50, 50, 50), 5, 0, 3);
    auto other = solid(ObjectType::Ship, "other", Ogre::Vector3(0, 10, 0));
    touch(still, *other);
    EXPECT_FLOAT_EQ(other->getHealth(), 95);
    EXPECT_EQ(other->getLinearVelocity(), Ogre::Vector3::ZERO) << "no push force: no push";
    EXPECT_EQ(other->getAngularVelocity(), Ogre::Vector3::ZERO) << "and no spin";
}

TEST_F(CollisionVolumeTest, ProjectileVolumeIgnoresItsShooter)
{
    Projectile_LibraryObject* shot = library().projectiles.front().get();
    auto shooter = solid(ObjectType::Ship, "shooter");
    auto target = solid(ObjectType::Ship, "target", Ogre::Vector3(0, 0, -50));
    Projectile projectile(world.get(), "shot", shot);
    // The launch tells the projectile who its shooter is, so it has to come before the first
    // contact that is checked against the shooter.
    projectile.launch(shooter.get(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY,
                      Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr);
    ProjectileCollisionObject volume(world.get(), &projectile);
    touch(volume, *shooter);
    EXPECT_EQ(volume.takeHitObject(), nullptr);
    touch(volume, *target);
    // A damage volume forgets its contact in its update; this one has to keep the hit until
    // somebody takes it.
    volume.update(0.02f);
    EXPECT_EQ(volume.takeHitObject(), target.get()) << "kept over the volume's update";
    EXPECT_EQ(volume.takeHitObject(), nullptr) << "handed over once";
}

TEST_F(CollisionVolumeTest, TransferVolumeHandsOnlyPodsAndRocksToItsOwner)
{
    auto station = solid(ObjectType::Station, "station");
    TransferCollisionObject volume(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), station.get());
    // Keeps the visitors alive until the final comparison, which is made by pointer.
    std::vector<std::unique_ptr<Solid>> visitors;
    for (ObjectType kind :
         {ObjectType::CargoPod, ObjectType::Ship, ObjectType::Debris, ObjectType::Missile, ObjectType::Asteroid}) {
        visitors.push_back(solid(kind, "visitor"));
        touch(volume, *visitors.back());
    }
    // Only the first and the fifth visitor, the pod and the asteroid, reach the station, in the
    // order of their touches.
    EXPECT_EQ(station->collided, (std::vector<PhysicalObject*>{visitors[0].get(), visitors[4].get()}));
}

TEST_F(CollisionVolumeTest, RepairZoneHealsFriendlyShipsOnly)
{
    auto station = solid(ObjectType::Station, "station");
    station->setFactionById(hashString("player"));
    // The zone heals by its owner's frame: 5 % of 100 is 5 a second, times 0.5 s gives 2.5.
    station->setFrameTime(0.5f);
    RepairCollisionObject zone(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), station.get());
    zone.createEffects("repairGlow");
    // Stops the test here when there is no effect, because the loop below dereferences it.
    ASSERT_NE(zone.getEffect(), nullptr);

    struct Case
    {
        const char* name;
        ObjectType kind;
        const char* faction;
        float healthAfter;
    };
    // 5 % of the maximum health (100) a second, for the station's frame of 0.5 s.
    const Case cases[] = {
        {"a friendly ship", ObjectType::Ship, "player", 52.5f},
        {"a hostile ship", ObjectType::Ship, "pirates", 50},
        {"a friendly pod", ObjectType::CargoPod, "player", 50},
    };
    for (const Case& c : cases) {
        auto visitor = solid(c.kind, c.name);
        visitor->setFactionById(hashString(c.faction));
        visitor->setHealth(50);
        // Two updates without a repair between them: the effect of an earlier case fades out.
        zone.update(0.5f);
        zone.update(0.5f);
        touch(zone, *visitor);
        EXPECT_FLOAT_EQ(visitor->getHealth(), c.healthAfter) << c.name;
        // An effect that is fading still counts as running, so both states are needed to tell a
        // zone at work from one that is dying down.
        EXPECT_EQ(zone.getEffect()->isRunning() && !zone.getEffect()->isFading(), c.healthAfter > 50) << c.name;
        // A refused visitor is not kept as a contact either, so the contact can stand for a ship
        // being repaired.
        EXPECT_EQ(zone.getContact() != nullptr, c.healthAfter > 50) << c.name;
    }
}

TEST_F(CollisionVolumeTest, RaceGateCountsOnlyTheFirstObjectUntilReset)
{
    auto station = solid(ObjectType::Station, "track");
    RaceCollisionObject gate(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), true, station.get());
    auto first = solid(ObjectType::Ship, "first");
    // Turned away from the default heading, so that the boost along the ship's own axis can be
    // told from one along a fixed world axis.
    first->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    auto second = solid(ObjectType::Ship, "second");
    touch(gate, *first);
    // A repeated touch adds nothing: the speed stays 800 and does not become 1600. The second ship
    // also gets nothing while the gate counts as passed.
    touch(gate, *first);
    touch(gate, *second);
    EXPECT_TRUE(gate.isPassed());
    // 800 a second along the first ship's forward axis (world -X), once.
    EXPECT_TRUE(first->getLinearVelocity().positionEquals(Ogre::Vector3(-800, 0, 0), 1e-3));
    EXPECT_EQ(second->getLinearVelocity(), Ogre::Vector3::ZERO);
    gate.resetPassed();
    // After the reset the same ship that was refused is boosted, along -Z because it was never
    // turned.
    touch(gate, *second);
    EXPECT_TRUE(second->getLinearVelocity().positionEquals(Ogre::Vector3(0, 0, -800), 1e-3));
}

TEST_F(CollisionVolumeTest, DockingZoneOffersItsOwnerWithItsFlag)
{
    auto base = solid(ObjectType::AsteroidBase, "base");
    DockingCollisionObject zone(world.get(), Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10), base.get());
    auto ship = solid(ObjectType::Ship, "ship");
    touch(zone, *ship);
    zone.setDockingFlag(true);
    // Unlike the race gate, the zone offers its owner at each touch, so the base is recorded
    // twice, first without and then with the flag.
    touch(zone, *ship);
    EXPECT_EQ(ship->docks, (std::vector<PhysicalObject*>{base.get(), base.get()}));
    EXPECT_EQ(ship->extraAreas, (std::vector<bool>{false, true}));

    // A carrier hands the touch on to what it carries.
    auto carried = solid(ObjectType::Ship, "carried");
    // Attached only after the two touches above, so the carried ship records one offer and not
    // three.
    ship->addAttachedObject(carried.get());
    ship->forwardEnterDockingArea(base.get(), true);
    EXPECT_EQ(carried->docks, std::vector<PhysicalObject*>{base.get()});
    EXPECT_EQ(carried->extraAreas, std::vector<bool>{true});
}

TEST_F(CollisionVolumeTest, ThePhysicsStepReportsSolidsButNeverOtherVolumes)
{
    auto volume = field(10);
    // Both volumes have the same size and place. They overlap fully, so a missing contact can only
    // come from the rule that volumes ignore each other.
    auto overlapping = field(10);
    SpacePhysics& physics = *world->getPhysics();
    physics.step(1.0f / 60);
    EXPECT_EQ(volume->getContact(), nullptr) << "two volumes do not touch";
    EXPECT_EQ(overlapping->getContact(), nullptr);

    auto ship = solid(ObjectType::Ship, "ship", Ogre::Vector3(3, 0, 0));
    // Sets the frame for the coming contact to a sixtieth of a second.
    volume->update(1.0f / 60);
    physics.step(1.0f / 60);
    EXPECT_EQ(volume->getContact(), ship.get());
    // Asks only for some loss, without fixing the amount the step deals.
    EXPECT_LT(ship->getHealth(), 100);
    volume->update(1.0f / 60);
    EXPECT_EQ(volume->getContact(), nullptr) << "the update forgets the contact";
}

} // namespace
