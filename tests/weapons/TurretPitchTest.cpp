// A turret whose model has a "Turret" bone pitches through it: toward its target within its turn speed and its
// pitch limits, for projectile, instant and beam weapons only, with the bone's turn in the body orientation, in
// the manual pitch steps and in the saved state.

#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "support/CombatWorld.h"
#include "support/ScopedDefinition.h"
#include "weapons/Hardpoint.h"
#include "weapons/InstantTurret.h"
#include "weapons/MissileTurret.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileTurret.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonManager.h>

#include <sstream>

namespace {

// Builds small skinned box models in memory, mounts turrets that use them on a player ship, and
// checks the pitch of the "Turret" bone. The fixture keeps a private copy of a gun turret's
// definition and a mount; a test adjusts these, makes a turret and steps it, either behind a
// target through follow() or by hand through turnPitchUp() and turnPitchDown(). Results are read
// as pitch degrees, as the body orientation, whose forward axis is -Z, or from the fired shot, the
// saved text and the model.
constexpr float frameSeconds = 1.0f / 60;

// A box model with a skeleton of a root bone and, unless told otherwise, a "Turret" bone above it.
void skinnedMesh(const std::string& meshName, const std::string& pitchBoneName)
{
    // The fixture asks for both meshes before every test, but Ogre's managers keep resources by
    // name and refuse a second one of the same name.
    if (Ogre::MeshManager::getSingleton().resourceExists(meshName))
        return;
    const std::string skeletonName = meshName + ".skeleton";
    // The last argument marks the skeleton as made by hand, so Ogre does not look for a file of
    // that name.
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(
        skeletonName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, true);
    Ogre::Bone* root = skeleton->createBone("Root");
    Ogre::Bone* pitch = skeleton->createBone(pitchBoneName);
    root->addChild(pitch);
    pitch->setPosition(0, 0.5f, 0);
    // Comes after the bones are placed, because it records their present positions as the pose
    // they are reset to.
    skeleton->setBindingPose();
    combat::boxMesh(meshName, Ogre::Vector3(1, 1, 2));
    Ogre::MeshManager::getSingleton().getByName(meshName)->setSkeletonName(skeletonName);
}

class TurretPitchTest : public CombatWorld
{
protected:
    TurretPitchTest() : definition(*library().getTurret(hashString("pulseTurret01")))
    {
        skinnedMesh("pitchTurret.mesh", "Turret");
        skinnedMesh("boneless.mesh", "Barrel");
        definition.meshName = "pitchTurret.mesh";
        // The two pitch limits come from different places: the upper one, 45, from the turret's
        // definition, the lower one, -10, from the mount.
        definition.pitchMax = 45;
        mount.weaponFire = 1; // primary: follows the owner's target
        mount.pitchLower = -10;
    }

    // Reads the fixture's mount and definition as they are at the call, so a test that wants
    // another model changes meshName first.
    template <class Kind = ProjectileTurret>
    std::unique_ptr<Kind> makeTurret(const std::string& name = "T")
    {
        return std::make_unique<Kind>(world.get(), owner, name, mount, &definition);
    }

    // Steps the turret in the parents-target role at the target for the given frames.
    static void follow(Turret& turret, PhysicalObject* target, int frames)
    {
        turret.setTarget(target, true);
        for (int i = 0; i < frames; ++i)
            turret.update(frameSeconds, Ogre::Vector3::ZERO);
    }

    Turret_LibraryObject definition;
    TurretMount mount;
    Ship* owner = addShip("hornet", "Owner", "player");
};

TEST_F(TurretPitchTest, OnlyGunsAndBeamsOnAModelWithATurretBonePitch)
{
    EXPECT_TRUE(makeTurret<ProjectileTurret>("projectile")->hasPitchBone());
    EXPECT_TRUE(makeTurret<InstantTurret>("instant")->hasPitchBone());

    // The missile turret gets the very model on which the gun kinds pitch, so only its kind can be
    // the reason it has no pitch bone.
    Turret_LibraryObject missiles = *library().getTurret(hashString("missileTurret01"));
    missiles.meshName = "pitchTurret.mesh";
    EXPECT_FALSE(MissileTurret(world.get(), owner, "missile", mount, &missiles).hasPitchBone());

    // This model has a skeleton too, but its second bone is called "Barrel": the bone's name
    // decides, not the presence of a skeleton.
    definition.meshName = "boneless.mesh";
    auto boneless = makeTurret("boneless");
    EXPECT_FALSE(boneless->hasPitchBone());
    EXPECT_EQ(boneless->getPitchTurn(), Ogre::Quaternion::IDENTITY);
}

TEST_F(TurretPitchTest, PitchesTowardATargetAboveAtItsTurnSpeedAndSettlesWithinItsDeadBand)
{
    auto turret = makeTurret();
    Ship* target = addShip("hornet", "Above", "pirates", Ogre::Vector3(0, 300, -300)); // 45 degrees up
    definition.pitchMax = 60;
    // pulseTurret01 turns 60 degrees a second: one degree a frame.
    float previous = 0;
    // Twenty frames at one degree each bring the pitch to about 20 of the 45 degrees needed, so
    // the turret is caught still under way. The small allowance covers rounding.
    for (int i = 0; i < 20; ++i) {
        follow(*turret, target, 1);
        EXPECT_LE(turret->getPitchDegrees() - previous, 1.0f + 1e-3f);
        previous = turret->getPitchDegrees();
    }
    EXPECT_NEAR(turret->getPitchDegrees(), 20, 0.5f);
    follow(*turret, target, 60);
    // Measured from the turret's own position in the world, which need not be the ship's origin.
    const Ogre::Vector3 toTarget = (target->getPosition() - turret->getWorldPosition()).normalisedCopy();
    const Ogre::Vector3 body = turret->getBodyOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    // The cosine falls as the angle grows, so a larger dot product means an error below 1.5
    // degrees.
    EXPECT_GT(body.dotProduct(toTarget), std::cos(Ogre::Degree(1.5f).valueRadians()));
    EXPECT_NEAR(turret->getOwnYawDegrees(), 0, 1);
}

TEST_F(TurretPitchTest, PitchStopsShortOfItsLimits)
{
    const struct
    {
        const char* name;
        Ogre::Vector3 targetPosition;
        float lowest;
        float highest;
    } cases[] = {
        {"HighUp", Ogre::Vector3(0, 500, -100), 0, 45},    // 79 degrees up, limit 45
        {"LowDown", Ogre::Vector3(0, -300, -300), -10, 0}, // 45 degrees down, limit -10
    };
    for (const auto& c : cases) {
        auto turret = makeTurret(c.name);
        // At a degree a frame, 120 frames are more than either limit needs, so the turret has
        // stopped because of the limit and not for lack of time.
        follow(*turret, addShip("hornet", c.name, "pirates", c.targetPosition), 120);
        EXPECT_TRUE(turret->isPitchBlocked()) << c.name;
        EXPECT_GT(turret->getPitchDegrees(), c.lowest) << c.name;
        EXPECT_LT(turret->getPitchDegrees(), c.highest) << c.name;
        // One bound in each row is zero, so the sum is the limit itself: 45 asks for more than
        // 43.99 degrees and -10 for more than 8.99, within about one step of the limit.
        EXPECT_GT(std::abs(turret->getPitchDegrees()), std::abs(c.highest + c.lowest) - 1.01f) << c.name;
    }
}

TEST_F(TurretPitchTest, ManualPitchStepsKeepWithinTheLimits)
{
    auto turret = makeTurret();
    turret->update(frameSeconds, Ogre::Vector3::ZERO);
    // The argument is not in degrees: 0.5 already yields the full step of one degree, 60 degrees a
    // second times 1/60 s.
    turret->turnPitchUp(0.5f);
    EXPECT_NEAR(turret->getPitchDegrees(), 1, 1e-3f) << "at most the turn speed times the frame time";
    for (int i = 0; i < 100; ++i)
        turret->turnPitchUp(1);
    EXPECT_LT(turret->getPitchDegrees(), 45);
    EXPECT_GT(turret->getPitchDegrees(), 43.9f);
    // Downward steps take a negative argument. From about 44 degrees to -10 is some 54 steps, so
    // 100 are sure to meet the lower limit.
    for (int i = 0; i < 100; ++i)
        turret->turnPitchDown(-1);
    EXPECT_GT(turret->getPitchDegrees(), -10);
    EXPECT_LT(turret->getPitchDegrees(), -8.9f);
}

TEST_F(TurretPitchTest, AShotTheTurretsGunnerFiresLeavesAlongThePitchedBody)
{
    auto turret = makeTurret();
    turret->setRole(1); // defense: the player aims it
    turret->update(frameSeconds, Ogre::Vector3::ZERO);
    for (int i = 0; i < 30; ++i)
        turret->turnPitchUp(1);
    // A shot that ignored the pitch would leave level, over 20 degrees off the body, and so fail
    // the one-degree check at the end.
    ASSERT_GT(turret->getPitchDegrees(), 20);

    // The request only takes effect in the update that follows, which puts the shot into the pool.
    turret->setDefenseFireRequest(true);
    turret->update(frameSeconds, Ogre::Vector3::ZERO);

    const auto& pools = world->getMunitionPools().projectiles();
    ASSERT_FALSE(pools.empty());
    ASSERT_FALSE(pools[0].active.empty());
    const Ogre::Vector3 shot = pools[0].active[0]->getVelocity().normalisedCopy();
    const Ogre::Vector3 body = turret->getBodyOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_GT(shot.dotProduct(body), std::cos(Ogre::Degree(1).valueRadians()));
}

TEST_F(TurretPitchTest, ThePitchIsSavedAndReadBack)
{
    auto turret = makeTurret();
    turret->update(frameSeconds, Ogre::Vector3::ZERO);
    for (int i = 0; i < 30; ++i)
        turret->turnPitchUp(1);
    std::ostringstream saved;
    turret->save(saved, 0);
    EXPECT_NE(saved.str().find("turretPitchOrientation"), std::string::npos);

    // Starts unpitched, so the 30 degrees read below, from 30 steps of one degree, can only come
    // from the saved text.
    auto reloaded = makeTurret("Reloaded");
    XmlDocument document;
    document.parse(saved.str(), "saved turret");
    reloaded->load(document.document().first_node("turret"));
    EXPECT_NEAR(reloaded->getPitchDegrees(), 30, 1e-3f);

    // A turret without the bone has no pitch to keep and leaves the element out.
    definition.meshName = "boneless.mesh";
    std::ostringstream plain;
    makeTurret("Plain")->save(plain, 0);
    EXPECT_EQ(plain.str().find("turretPitchOrientation"), std::string::npos);
}

TEST_F(TurretPitchTest, TheModelIsDressedForTheSectorAndAWeaponRecoilingOnTheTurretKicksItsBone)
{
    // The turret finds its gun through hardpointID, so the recoil is set on that weapon, and
    // before the turret is made, since its rest position is read without a single update.
    ScopedDefinition<ProjectileWeapon_LibraryObject> gun(library().getProjectileWeapon(definition.hardpointID));
    gun->bRecoil = true;
    gun->recoilParentType = 1; // "turret_recoil"
    gun->recoilBone = "Root";
    gun->recoilZ = 0.25f;
    auto turret = makeTurret("Dressed");
    EXPECT_EQ(turret->getYawNode()->getName(), "Dressed");
    Ogre::Entity* model = turret->getEntity();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getQueryFlags(), queryFlagIgnored) << "out of picking";
    EXPECT_NE(model->getVisibilityFlags() & 8u, 0u) << "shown in the tactical view";
    EXPECT_FALSE(model->getCastShadows());
    EXPECT_EQ(model->getLightMask(), 1u);
    EXPECT_FLOAT_EQ(model->getRenderingDistance(), 5 * turret->getRange());
    // The recoil rests on the turret model's bone, pushed back by "recoilZ".
    const Ogre::Vector3 rest = turret->getWeapon()->getRecoilRestPosition();
    // "Root" sits at the origin, so the rest position is the push alone. It is +0.25 because
    // forward is -Z.
    EXPECT_TRUE(rest.positionEquals(Ogre::Vector3(0, 0, 0.25f), 1e-5f)) << rest;
    // Under manual control Ogre's animation leaves the bone alone, so the position set by the
    // recoil stays.
    EXPECT_TRUE(model->getSkeleton()->getBone("Root")->isManuallyControlled());

    // Set before the turret is made, and its light mask is then read straight after construction.
    world->setBareBones(true);
    EXPECT_EQ(makeTurret("Bare")->getEntity()->getLightMask(), 2u) << "a bare-bones model takes light mask 2";
    world->setBareBones(false);
}

} // namespace
