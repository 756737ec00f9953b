/*
 * Drives the sound manager through OpenAL's null output, so that playback, fades, voices,
 * streaming and scene-node following can be checked without a sound card. The manager is a
 * singleton shared by the tests in a process: each fixture test calls init with the setup it
 * needs, and TearDown shuts the manager down again. Sounds come mostly from WAV tones written to a
 * temporary folder, and fades are stepped by passing update a number of seconds instead of
 * waiting. The last test leaves the fixture and runs in a child process, because it needs a
 * different driver setting from the start.
 */
#include "TestFiles.h"
#include "support/HeadlessOgre.h"

#include "platform/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

using platform::Sound;
using platform::SoundFadeAction;
using platform::SoundManager;

namespace {

class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // OpenAL's null output: sources play in real time into nothing, on any machine.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The short tone is for length checks. The long one, 30 s at 8000 Hz or 240,000 samples,
        // cannot run out in real time while a test is still looking at it.
        writeToneWav(folder.path("tone.wav"), 0.5);
        writeToneWav(folder.path("long.wav"), 30.0, 8000);
    }
    // The singleton outlives the fixture, so without this the sounds of one test would still be
    // there when the next one calls init. TearDown runs before the fixture's members are
    // destroyed, so the manager lets go of the files before the folder object goes.
    void TearDown() override { manager.shutdown(); }

    TempFolder folder;
    SoundManager& manager = SoundManager::getSingleton();
};

TEST_F(SoundManagerTest, CreatedSoundPlaysAndStops)
{
    // The second argument is the number of voices and the third is how many sounds may wait for
    // one.
    ASSERT_TRUE(manager.init("", 8, 10));
    EXPECT_TRUE(manager.hasDevice());
    EXPECT_EQ(manager.getNumSources(), 8);

    Sound* tone = manager.createSound("test driver sound", folder.path("tone.wav"));
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->getAudioLength(), 0.5f, 0.01f);
    EXPECT_EQ(manager.getSound("test driver sound"), tone);
    // A taken name gives null, not the sound that already has it; a caller who wants that one uses
    // getSound.
    EXPECT_EQ(manager.createSound("test driver sound", folder.path("tone.wav")), nullptr) << "names are unique";

    tone->play();
    EXPECT_TRUE(tone->isPlaying());
    tone->stop();
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_TRUE(tone->isStopped());
    // Stopping also rewinds, so the position is exactly zero although the source had begun to run.
    EXPECT_FLOAT_EQ(tone->getPlayPosition(), 0.0f);

    // The pointer must not be used after this, so the check goes through the name.
    manager.destroySound(tone);
    EXPECT_EQ(manager.getSound("test driver sound"), nullptr);
}

TEST_F(SoundManagerTest, MissingOrBrokenFileFailsCleanly)
{
    ASSERT_TRUE(manager.init());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // createSound reads it.
    std::ofstream(folder.path("noise.wav")) << "not a sound at all";
    EXPECT_EQ(manager.createSound("a", folder.path("absent.wav")), nullptr);
    EXPECT_EQ(manager.createSound("b", folder.path("noise.wav")), nullptr);
    // With streaming asked for, a missing file must still show at creation and not at the first
    // play.
    EXPECT_EQ(manager.createSound("c", folder.path("absent.ogg"), true), nullptr);
    // A failed creation must not leave its name taken.
    EXPECT_FALSE(manager.hasSound("a"));
    EXPECT_FALSE(manager.hasSound("b"));
    EXPECT_FALSE(manager.hasSound("c"));
}

TEST_F(SoundManagerTest, FadesStepWithUpdate)
{
    ASSERT_TRUE(manager.init());
    Sound* sound = manager.createSound("loop", folder.path("long.wav"), false, true);
    ASSERT_NE(sound, nullptr);
    // Fades run between silence and this volume, so the expected values below are fractions of
    // 0.8.
    sound->setDefaultVolume(0.8f);

    sound->play();
    sound->startFade(false, 1.0f, SoundFadeAction::Stop);
    // Half of the one-second fade-out has passed: 0.8 * 0.5 = 0.4.
    manager.update(0.5f);
    EXPECT_TRUE(sound->isFading());
    EXPECT_NEAR(sound->getVolume(), 0.4f, 1e-4f);
    EXPECT_TRUE(sound->isPlaying());
    // The total is now 1.1 s, past the end of the fade, which must finish cleanly on an overshoot.
    manager.update(0.6f);
    EXPECT_FALSE(sound->isFading());
    EXPECT_TRUE(sound->isStopped()) << "the end action stops it";
    EXPECT_FLOAT_EQ(sound->getVolume(), 0.8f) << "audible again when played next";

    sound->startFade(true, 2.0f);
    EXPECT_TRUE(sound->isPlaying()) << "a fade-in starts a stopped sound";
    EXPECT_FLOAT_EQ(sound->getVolume(), 0.0f);
    // One of the two fade-in seconds has passed: 0.8 * 0.5 = 0.4.
    manager.update(1.0f);
    EXPECT_NEAR(sound->getVolume(), 0.4f, 1e-4f);

    // Played again in the middle of a fade-out, the sound keeps going at full volume.
    sound->startFade(false, 1.0f, SoundFadeAction::Stop);
    manager.update(0.5f);
    sound->play();
    // Long enough for the fade-out to end and its Stop action to run, had play not cancelled them.
    manager.update(1.0f);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->getVolume(), 0.8f);
}

TEST_F(SoundManagerTest, VoicesGoByPriorityAndQueuedSoundsWait)
{
    // Two voices and one waiting place for five sounds, so that both run short.
    ASSERT_TRUE(manager.init("", 2, 1));
    Sound* low = manager.createSound("low", folder.path("long.wav"));
    Sound* mid = manager.createSound("mid", folder.path("long.wav"));
    Sound* high = manager.createSound("high", folder.path("long.wav"));
    Sound* queued = manager.createSound("queued", folder.path("long.wav"));
    Sound* dropped = manager.createSound("dropped", folder.path("long.wav"));
    // A higher number wins: 255 takes the voice of 10 and leaves 201 alone.
    low->setPriority(10);
    mid->setPriority(201);
    high->setPriority(255);
    queued->setAddToQueue(true);
    dropped->setAddToQueue(true);

    low->play();
    mid->play();
    high->play();
    EXPECT_TRUE(high->isPlaying());
    EXPECT_TRUE(mid->isPlaying());
    EXPECT_FALSE(low->isPlaying()) << "the lowest priority gives its voice up";

    // The voices are held at priorities 201 and 255, so neither sound gets one. The first takes
    // the single waiting place and the second finds it full.
    queued->play();
    dropped->play();
    EXPECT_FALSE(queued->isPlaying());
    EXPECT_FALSE(dropped->isPlaying());
    mid->stop();
    manager.update(0.01f);
    EXPECT_TRUE(queued->isPlaying()) << "a freed voice goes to the waiting sound";
    EXPECT_FALSE(dropped->isPlaying()) << "the queue holds one sound only";
}

TEST_F(SoundManagerTest, StreamedOggStartsFromTheSetPosition)
{
    ASSERT_TRUE(manager.init());
    Sound* music =
        manager.createSound("GameMusic0", std::string(KESTRAVA_RUN_DIR) + "/Media/Generated/ambientMusic00.ogg", true);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isStream());
    EXPECT_NEAR(music->getAudioLength(), 16.0f, 0.01f);

    // Set while the sound is stopped, the position must last until play starts the stream there.
    music->setPlayPosition(5.0f);
    music->play();
    manager.update(0.05f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GE(music->getPlayPosition(), 5.0f);
    // The stream runs in real time, so up to a second of delay on a slow machine is allowed.
    EXPECT_LT(music->getPlayPosition(), 6.0f);
    music->pause();
    EXPECT_TRUE(music->isPaused());
    music->play();
    EXPECT_TRUE(music->isPlaying()) << "play resumes a paused stream";
    music->stop();
    EXPECT_FLOAT_EQ(music->getPlayPosition(), 0.0f) << "a stopped sound starts over";
}

TEST_F(SoundManagerTest, PauseAndResumeAllAffectOnlyPlayingSounds)
{
    ASSERT_TRUE(manager.init());
    Sound* playing = manager.createSound("playing", folder.path("long.wav"));
    Sound* idle = manager.createSound("idle", folder.path("long.wav"));
    playing->play();
    manager.pauseAllSounds();
    EXPECT_TRUE(playing->isPaused());
    EXPECT_TRUE(idle->isStopped());
    manager.resumeAllSounds();
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_TRUE(idle->isStopped()) << "resuming starts nothing that was not playing";
    manager.stopAllSounds();
    EXPECT_TRUE(playing->isStopped());
}

TEST_F(SoundManagerTest, SoundsAndTheListenerFollowTheirSceneNodes)
{
    HeadlessOgre engine;
    ASSERT_TRUE(manager.init("", 4, 4, engine.sceneManager()));
    Sound* engineHum = manager.createSound("ship engine", folder.path("long.wav"), false, true);
    Ogre::SceneNode* ship = engine.sceneManager()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(100, 0, 0));
    Ogre::SceneNode* mount = ship->createChildSceneNode(Ogre::Vector3(0, 0, 20));
    // Without a node, the sound's own position is its world position.
    engineHum->setPosition(Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(engineHum->getWorldPosition(), Ogre::Vector3(1, 2, 3));
    mount->attachObject(engineHum);
    // The node's place replaces the sound's own (1, 2, 3) and is not added to it: (100, 0, 0) +
    // (0, 0, 20) = (100, 0, 20).
    EXPECT_EQ(engineHum->getWorldPosition(), Ogre::Vector3(100, 0, 20));

    Ogre::SceneNode* camera = engine.sceneManager()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 50, 0));
    // The turn gives the camera an orientation that a listener following position alone would not
    // match.
    camera->yaw(Ogre::Degree(90));
    camera->attachObject(manager.getListener());
    EXPECT_EQ(manager.getListener()->getPosition(), Ogre::Vector3(0, 50, 0));
    EXPECT_TRUE(manager.getListener()->getOrientation().equals(camera->getOrientation(), Ogre::Degree(0.01f)));

    engineHum->play();
    manager.update(0.1f);
    EXPECT_TRUE(engineHum->isPlaying());
    manager.destroySound(engineHum);
    EXPECT_EQ(mount->numAttachedObjects(), 0u) << "a destroyed sound leaves its node";
    // The engine goes when the test body ends, before TearDown shuts the manager down, so the
    // listener must be off its node by then.
    camera->detachObject(manager.getListener());
}

TEST_F(SoundManagerTest, VolumesCombineMasterAndCategory)
{
    ASSERT_TRUE(manager.init());
    manager.setSoundTypeVolume(1, 0.5f);
    EXPECT_FLOAT_EQ(manager.getSoundTypeGain(1), 0.5f);
    manager.setSoundTypeEnabled(1, false);
    EXPECT_FLOAT_EQ(manager.getSoundTypeGain(1), 0.0f);
    EXPECT_FLOAT_EQ(manager.getSoundTypeVolume(1), 0.5f) << "switching off keeps the volume";
    EXPECT_FLOAT_EQ(manager.getSoundTypeGain(7), 0.0f);
    manager.setMasterVolume(3.0f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(manager.getMasterVolume(), 1.0f);
    manager.setDistanceModel(0xD003);
    EXPECT_EQ(manager.getDistanceModel(), 0xD003);
}

TEST_F(SoundManagerTest, UnknownNamedDeviceThrowsSoTheCallerCanTryAnother)
{
    // A named device that is missing gives an exception, not a silent fallback, and TearDown's
    // shutdown must then cope with a manager that never started.
    EXPECT_THROW(manager.init("No Such Sound Card"), std::runtime_error);
    EXPECT_FALSE(manager.hasDevice());
    EXPECT_FALSE(manager.getDeviceList().empty()) << "the null output is listed";
}

// Run in a fresh process, so that OpenAL reads a driver list that has no working driver.
TEST(SoundManagerNullDeviceTest, WithoutAnyDeviceSoundsKeepTheirTimeInSilence)
{
    // This style starts the test program anew for the child. A plain fork would inherit whatever
    // OpenAL had already read in earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed expectations in the child would not reach the parent, so the checks are gathered in
    // ok and returned as the exit code. With no device, the play position follows the seconds
    // given to update: 0.3 after the first call, and after the second 0.6, past the tone's 0.5, so
    // it has stopped.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            TempFolder folder;
            writeToneWav(folder.path("tone.wav"), 0.5);
            SoundManager& manager = SoundManager::getSingleton();
            bool realDevice = manager.init("", 4, 4);
            Sound* tone = manager.createSound("tone", folder.path("tone.wav"));
            bool ok = !realDevice && manager.isInitialised() && tone != nullptr;
            tone->play();
            ok = ok && tone->isPlaying();
            manager.update(0.3f);
            ok = ok && tone->isPlaying() && std::abs(tone->getPlayPosition() - 0.3f) < 1e-3f;
            manager.update(0.3f);
            ok = ok && tone->isStopped();
            manager.shutdown();
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
