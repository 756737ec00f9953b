#include <gtest/gtest.h>

#include "support/HeadlessOgre.h" // the engine's types before the particle header

#include <OGRE/OgreParticle.h>

#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"
#include "view/DustField.h"

namespace {

using Ogre::Vector3;

class DustFieldTest : public ::testing::Test
{
protected:
    HeadlessOgre ogre{true};
    Ogre::SceneNode* ship = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode();
};

TEST_F(DustFieldTest, IsMadeOnceRestartedOnAShipAndStopped)
{
    const size_t before = platform::ParticleSystemManager::getSingleton().getNumParticleSystems();
    DustField dust(ogre.sceneManager(), platform::ParticleSystemManager::getSingleton());
    dust.create();
    dust.create();
    EXPECT_EQ(platform::ParticleSystemManager::getSingleton().getNumParticleSystems(), before + 1);
    EXPECT_EQ(dust.getSystem()->getName(), "kvp_dustSystem");
    EXPECT_EQ(dust.getSystem()->getOgreSystem()->getQueryFlags(), 2u);
    dust.restart(ship);
    EXPECT_EQ(dust.getSystem()->getOgreSystem()->getParentSceneNode(), ship);
    EXPECT_TRUE(dust.getSystem()->isRunning());
    dust.stop();
    EXPECT_FALSE(dust.getSystem()->isAttached());
    dust.setTemplate(""); // no template: nothing changes
    EXPECT_EQ(dust.getTemplate(), "kvp_dustSystem");
    dust.destroy();
    EXPECT_EQ(platform::ParticleSystemManager::getSingleton().getNumParticleSystems(), before);
}

TEST_F(DustFieldTest, ParticlesLiveOnlyInTheBoxInFrontOfTheCamera)
{
    DustField dust(ogre.sceneManager(), platform::ParticleSystemManager::getSingleton());
    dust.create();
    Ogre::ParticleSystem* system = dust.getSystem()->getOgreSystem();
    system->setParticleQuota(10);
    dust.restart(ship);
    system->_update(0.0f); // the engine makes the particle pool on the first update
    const Vector3 places[] = {
        Vector3(0, 0, -300), // ahead: lives
        Vector3(0, 0, 5),    // just behind: lives
        Vector3(0, 0, 11),   // more than 10 behind: ends
        Vector3(0, 0, -601), // too far ahead: ends
        Vector3(401, 0, -50), Vector3(0, -401, -50),
    };
    for (const Vector3& place : places) {
        Ogre::Particle* particle = system->createParticle();
        ASSERT_NE(particle, nullptr);
        // The camera sits at (1000, 0, 0) looking along -Z.
        particle->mPosition = place + Vector3(1000, 0, 0);
        particle->mTimeToLive = 5.0f;
    }
    dust.cull(Ogre::Quaternion::IDENTITY, Vector3(1000, 0, 0));
    const float expected[] = {5, 5, 0, 0, 0, 0};
    ASSERT_EQ(system->getNumParticles(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(system->getParticle(i)->mTimeToLive, expected[i]) << places[i];
}

} // namespace
