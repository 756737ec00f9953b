/*
 * Runs particle systems in a window-less engine and checks their life from creation through
 * running and fading to destruction. The fixture registers a small stream template, from which the
 * tests create systems through the manager. Time moves by fastForward instead of by drawn frames,
 * so states and particle counts can be checked at chosen moments. The wrapper reports the state,
 * while the engine's own system beneath it shows the particles, emitters and affectors. The last
 * test needs no engine: it checks on its own the factory that creates and deletes the clocks.
 */
#include "support/HeadlessOgre.h"

#include "platform/ParticleClock.h"
#include "platform/ParticleSystemManager.h"

#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <gtest/gtest.h>

using platform::ParticleSystem;
using platform::ParticleSystemManager;

namespace {

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A steady stream of short-lived particles, plus one affector to switch off and on.
        Ogre::ParticleSystem* stream = Ogre::ParticleSystemManager::getSingleton().createTemplate(
            "Test/Stream", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        stream->setMaterialName("BaseWhiteNoLighting");
        stream->setDefaultDimensions(2, 2);
        // Two emitters at 50 particles a second, each particle living half a second, level off at
        // about 2 * 50 * 0.5 = 50 live particles. The fade times in the tests rest on this half
        // second.
        for (int i = 0; i < 2; ++i) {
            Ogre::ParticleEmitter* emitter = stream->addEmitter("Point");
            emitter->setEmissionRate(50);
            emitter->setTimeToLive(0.5f);
        }
        // The affector test compares this string exactly after switching the affector off and on.
        stream->addAffector("LinearForce")->setParameter("force_vector", "0 -10 0");
    }

    // The name must be new within the fixture's scene manager, or the call throws.
    ParticleSystem* make(const std::string& name, const std::string& templateName = "Test/Stream")
    {
        return manager.createParticleSystem(name, templateName, engine.sceneManager());
    }

    // Must stay above the manager reference: members are initialised in order, and the engine has
    // to be up before the singleton is asked for.
    HeadlessOgre engine{true};
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
};

TEST_F(ParticleSystemTest, CreatesFromTemplateWithUniqueNamesPerSceneManager)
{
    ParticleSystem* first = make("engine glow");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "engine glow");
    EXPECT_EQ(first->getTemplateName(), "Test/Stream");
    EXPECT_EQ(first->getNumEmitters(), 2u);
    EXPECT_EQ(first->getState(), ParticleSystem::State::Initialised);
    EXPECT_FALSE(first->isAttached());
    EXPECT_EQ(manager.getParticleSystem("engine glow", engine.sceneManager()), first);

    // A name already in use throws and leaves the first system registered, as the next line
    // confirms.
    EXPECT_THROW(make("engine glow"), Ogre::Exception);
    EXPECT_EQ(manager.getParticleSystem("engine glow", engine.sceneManager()), first);

    // The same name is free in another scene manager.
    Ogre::SceneManager* other = engine.root().createSceneManager();
    EXPECT_NE(manager.createParticleSystem("engine glow", "Test/Stream", other), nullptr);
    engine.root().destroySceneManager(other);
}

TEST_F(ParticleSystemTest, UnknownTemplateGivesAnEmptySystem)
{
    // A missing template gives neither null nor an exception. The system has no emitters, so it
    // can be started and moved forward without producing particles.
    ParticleSystem* system = make("missing", "No/Such/Template");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getNumEmitters(), 0u);
    system->start();
    system->fastForward(1.0f);
    EXPECT_EQ(system->getOgreSystem()->getNumParticles(), 0u);
    EXPECT_FALSE(manager.hasTemplate("No/Such/Template"));
    EXPECT_TRUE(manager.hasTemplate("Test/Stream"));
}

TEST_F(ParticleSystemTest, StartsStopsAndFadesOut)
{
    ParticleSystem* system = make("fx");
    // Attached to the scene here, whereas the fast-forward test below covers a detached system.
    engine.sceneManager()->getRootSceneNode()->attachObject(system->getOgreSystem());

    system->fastForward(1.0f);
    EXPECT_EQ(system->getOgreSystem()->getNumParticles(), 0u) << "nothing is emitted before start";

    system->start();
    system->fastForward(1.0f);
    EXPECT_TRUE(system->isRunning());
    EXPECT_GT(system->getOgreSystem()->getNumParticles(), 0u);

    system->stopFade();
    EXPECT_TRUE(system->isRunning()) << "a fading system runs until its last particle dies";
    EXPECT_TRUE(system->isFading());
    // Particles born just before the fade live 0.5 seconds, so after 0.2 seconds some are left and
    // the system still runs. The two seconds that follow outlast them all.
    system->fastForward(0.2f);
    EXPECT_TRUE(system->isRunning());
    system->fastForward(2.0f);
    EXPECT_EQ(system->getState(), ParticleSystem::State::Stopped);
    EXPECT_FALSE(system->isFading());

    // A stopped system can be started again. The hard stop then reaches Stopped at once, without a
    // fade.
    system->start();
    system->fastForward(0.5f);
    system->stop();
    EXPECT_EQ(system->getState(), ParticleSystem::State::Stopped);
    EXPECT_EQ(system->getOgreSystem()->getNumParticles(), 0u) << "a hard stop clears every particle";
}

TEST_F(ParticleSystemTest, FadeWithDelayKeepsEmittingUntilTheDelayRunsOut)
{
    ParticleSystem* system = make("hit");
    system->start();
    // With a delay of 1 second, emission is still on at 0.8 and off at 1.2. The last particles are
    // born at about 1.0 and die at about 1.5, so the system still runs at 1.2 and has stopped by
    // 2.2.
    system->stopFade(1.0f);
    system->fastForward(0.8f);
    EXPECT_TRUE(system->getOgreSystem()->getEmitting());
    system->fastForward(0.4f);
    EXPECT_FALSE(system->getOgreSystem()->getEmitting());
    EXPECT_TRUE(system->isRunning());
    system->fastForward(1.0f);
    EXPECT_EQ(system->getState(), ParticleSystem::State::Stopped);
}

TEST_F(ParticleSystemTest, FastForwardWorksDetachedAndLeavesItDetached)
{
    ParticleSystem* system = make("preload");
    system->prepare();
    EXPECT_EQ(system->getState(), ParticleSystem::State::Prepared);
    system->start();
    system->fastForward(0.5f);
    EXPECT_GT(system->getOgreSystem()->getNumParticles(), 0u);
    EXPECT_FALSE(system->isAttached());
}

TEST_F(ParticleSystemTest, AffectorsSwitchOffAndBackWithTheirSettings)
{
    ParticleSystem* system = make("boost");
    Ogre::ParticleSystem* engineSystem = system->getOgreSystem();
    // This count includes the clock, which is an affector as well. Switching off must therefore
    // lower it by one and not to zero.
    unsigned short withClock = engineSystem->getNumAffectors();

    system->setAffectorsEnabled(false);
    EXPECT_EQ(engineSystem->getNumAffectors(), withClock - 1);
    system->start();
    system->fastForward(0.3f);
    // Point emitters send particles along x by default, so y stays at zero unless the force acts.
    // With the force on, it could reach about -10 * 0.3 = -3.
    for (size_t i = 0; i < engineSystem->getNumParticles(); ++i)
        EXPECT_NEAR(engineSystem->getParticle(i)->mDirection.y, 0.0f, 1e-4f) << "no force while switched off";

    system->setAffectorsEnabled(true);
    ASSERT_EQ(engineSystem->getNumAffectors(), withClock);
    bool found = false;
    for (unsigned short i = 0; i < engineSystem->getNumAffectors(); ++i) {
        // Searched by type, since switching back on need not restore the old position in the list.
        if (engineSystem->getAffector(i)->getType() == "LinearForce") {
            found = true;
            EXPECT_EQ(engineSystem->getAffector(i)->getParameter("force_vector"), "0 -10 0");
        }
    }
    EXPECT_TRUE(found);
    system->stopFade();
    system->fastForward(2.0f);
    EXPECT_EQ(system->getState(), ParticleSystem::State::Stopped) << "the clock stays through the switch";
}

TEST_F(ParticleSystemTest, EmitterHeightRangeSizesNewParticles)
{
    ParticleSystem* system = make("beam");
    // The two ranges do not overlap, so a particle's height tells which emitter it came from.
    system->setEmitterParticleHeightRange(0, 5.0f, 6.0f);
    system->setEmitterParticleHeightRange(1, 20.0f, 22.0f);
    system->setEmitterParticleHeightRange(7, 1.0f, 1.0f); // no such emitter: ignored
    system->start();
    // Shorter than the half-second lifetime, so no particle has died yet and about 2 * 50 * 0.4 =
    // 40 are there to check.
    system->fastForward(0.4f, 0.05f);
    Ogre::ParticleSystem* engineSystem = system->getOgreSystem();
    ASSERT_GT(engineSystem->getNumParticles(), 4u);
    int shortOnes = 0;
    int longOnes = 0;
    for (size_t i = 0; i < engineSystem->getNumParticles(); ++i) {
        Ogre::Particle* particle = engineSystem->getParticle(i);
        // Without its own dimensions a particle takes the system's defaults, and the height read
        // below would mean nothing.
        ASSERT_TRUE(particle->hasOwnDimensions());
        // The width stays at the template's 2; the range changes the height alone.
        EXPECT_FLOAT_EQ(particle->getOwnWidth(), 2.0f);
        float height = particle->getOwnHeight();
        EXPECT_TRUE((height >= 5.0f && height <= 6.0f) || (height >= 20.0f && height <= 22.0f)) << height;
        (height < 10.0f ? shortOnes : longOnes)++;
    }
    EXPECT_GT(shortOnes, 0);
    EXPECT_GT(longOnes, 0);
}

TEST_F(ParticleSystemTest, DestroyingForgetsTheSystemEvenWithItsSceneManager)
{
    std::size_t before = manager.getNumParticleSystems();
    ParticleSystem* system = make("gone");
    Ogre::SceneNode* node = engine.sceneManager()->getRootSceneNode()->createChildSceneNode();
    node->attachObject(system->getOgreSystem());
    manager.destroyParticleSystem(system, engine.sceneManager());
    // Destroying a system that is still attached must also take it off its node.
    EXPECT_EQ(node->numAttachedObjects(), 0u);
    EXPECT_EQ(manager.getParticleSystem("gone", engine.sceneManager()), nullptr);
    EXPECT_EQ(manager.getNumParticleSystems(), before);
    // Null is accepted and must not throw.
    manager.destroyParticleSystem(nullptr, engine.sceneManager());

    Ogre::SceneManager* other = engine.root().createSceneManager();
    manager.createParticleSystem("a", "Test/Stream", other);
    manager.createParticleSystem("b", "Test/Stream", other);
    EXPECT_EQ(manager.getNumParticleSystems(), before + 2);
    // These two systems are not destroyed through the manager. Their scene manager takes them
    // along, and the count must still fall back, or the manager would keep pointers to dead
    // systems.
    engine.root().destroySceneManager(other);
    EXPECT_EQ(manager.getNumParticleSystems(), before);
}

// The clock factory deletes exactly the clocks it made, in whatever order they go (the middle, the newest and
// the oldest of its list), and those left when it goes; a clock of another factory or a plain clock is left
// alone. Under AddressSanitizer a clock deleted twice or a broken link fails here.
TEST(ParticleClockFactoryTest, DeletesItsOwnClocksInAnyOrder)
{
    platform::ParticleClockFactory factory;
    platform::ParticleClockFactory other;
    Ogre::ParticleAffector* oldest = factory.createAffector(nullptr);
    Ogre::ParticleAffector* middle = factory.createAffector(nullptr);
    Ogre::ParticleAffector* newer = factory.createAffector(nullptr);
    Ogre::ParticleAffector* newest = factory.createAffector(nullptr);
    Ogre::ParticleAffector* foreign = other.createAffector(nullptr);
    // Lives on the stack, so a factory that deleted it would corrupt memory.
    platform::ParticleClock plain(nullptr);

    factory.destroyAffector(middle);
    EXPECT_EQ(factory.liveClocks(), 3u);
    factory.destroyAffector(foreign);
    factory.destroyAffector(&plain);
    EXPECT_EQ(factory.liveClocks(), 3u);
    // The foreign clock still belongs to its own factory, which removes it at the end of the test.
    EXPECT_EQ(other.liveClocks(), 1u);
    factory.destroyAffector(newest);
    factory.destroyAffector(oldest);
    EXPECT_EQ(factory.liveClocks(), 1u);
    // Both neighbours are gone by now, so this removes the sole remaining clock and empties the
    // list.
    factory.destroyAffector(newer);
    EXPECT_EQ(factory.liveClocks(), 0u);
    // The list must work again after it has been emptied. These two are left for the factory's
    // destructor to delete.
    factory.createAffector(nullptr);
    factory.createAffector(nullptr);
    EXPECT_EQ(factory.liveClocks(), 2u);
}

} // namespace
