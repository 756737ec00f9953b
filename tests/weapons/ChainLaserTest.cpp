// The chain laser: a hit-scan gun whose shots show as lasers that reach what they struck, narrow each frame
// and leave the mount when their display time runs out.

#include "support/CombatWorld.h"
#include "weapons/ChainInstantWeapon.h"

#include <OgreSceneNode.h>

namespace {

constexpr float laserFrame = 1.0f / 60;

class ChainLaserTest : public CombatWorld
{};

TEST_F(ChainLaserTest, AShotShowsALaserToWhatItStruckThatNarrowsAndGoes)
{
    Ship* owner = addShip("hornet", "Owner", "player");
    Ship* victim = addShip("hornet", "Victim", "pirates", Ogre::Vector3(0, 0, -300));
    world->getPhysics()->step(laserFrame);
    std::unique_ptr<Hardpoint> gun(world->getWeaponFactory().createHardpoint(
        WeaponType::Instant, "Owner lance", owner, owner->getNode(), {Ogre::Vector3(1, 0, 0)},
        hashString("railLance01"), false, Ogre::Vector3::ZERO));
    auto* lance = dynamic_cast<ChainInstantWeapon*>(gun.get());
    ASSERT_NE(lance, nullptr) << "the chain kind builds its own weapon";
    EXPECT_EQ(lance->getLaserNode(0)->getParentSceneNode(), nullptr) << "a laser is off the mount until it fires";
    EXPECT_EQ(lance->getLaserNode(0)->numAttachedObjects(), 4u);

    const float health = victim->getHealth() + victim->getShield();
    lance->update(laserFrame, Ogre::Vector3::ZERO, victim->getPosition(), victim, true);
    EXPECT_LT(victim->getHealth() + victim->getShield(), health);
    ASSERT_TRUE(lance->isLaserShown(0));
    Ogre::SceneNode* laser = lance->getLaserNode(0);
    EXPECT_EQ(laser->getParentSceneNode(), owner->getNode());
    // It reaches the victim's near face (a 6-unit box centred 300 ahead), not the full range of 1500.
    EXPECT_NEAR(laser->getScale().z, 297 + 1.2f, 0.5f);
    // The first laser step narrows by the whole timer over the visual time, that is not at all.
    EXPECT_FLOAT_EQ(laser->getScale().x, 0.1f);
    EXPECT_FLOAT_EQ(lance->getLaserTimer(0), 0.3f - laserFrame);

    lance->update(laserFrame, Ogre::Vector3::ZERO, victim->getPosition(), victim, false);
    EXPECT_FLOAT_EQ(laser->getScale().x, 0.1f * (0.3f - laserFrame) / 0.3f) << "then it narrows each laserFrame";
    for (int i = 0; i < 20; ++i)
        lance->update(laserFrame, Ogre::Vector3::ZERO, victim->getPosition(), victim, false);
    EXPECT_FALSE(lance->isLaserShown(0));
    EXPECT_EQ(laser->getParentSceneNode(), nullptr);
}

TEST_F(ChainLaserTest, ALaserThatMissesIsAsLongAsTheRangeAndFollowsItsTurret)
{
    Ship* owner = addShip("hornet", "Owner", "player");
    std::unique_ptr<Hardpoint> gun(world->getWeaponFactory().createHardpoint(
        WeaponType::Instant, "Owner lance", owner, owner->getNode(), {Ogre::Vector3(0, 2, 0)},
        hashString("railLance01"), false, Ogre::Vector3::ZERO));
    auto* lance = dynamic_cast<ChainInstantWeapon*>(gun.get());
    ASSERT_NE(lance, nullptr);
    lance->update(laserFrame, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, true);
    EXPECT_FLOAT_EQ(lance->getLaserNode(0)->getScale().z, 1500);

    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    lance->updateEffects(turned);
    EXPECT_TRUE(lance->getLaserNode(0)->getOrientation().equals(turned, Ogre::Radian(1e-4f)));
    EXPECT_TRUE(lance->getLaserNode(0)->getPosition().positionEquals(Ogre::Vector3(-2, 0, 0), 1e-4f));
}

} // namespace
