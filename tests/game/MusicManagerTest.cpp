/*
 * Drives the music manager by hand with chosen frame times and checks when its stream appears,
 * starts, fades and gives way to the next track. Tracks come from a small map keyed by name hash,
 * which the manager asks through a lookup function. Since play() only makes the stream and
 * update() starts it and runs the countdowns, the number and size of the updates between two
 * checks are part of each test.
 */
#include "game/MusicManager.h"
#include "framework/Hash.h"
#include "game/SoundFixture.h"

namespace {

class Music : public SoundFixture
{
protected:
    Music()
        : music(
              engine.sceneManager(),
              [this](std::uint32_t musicHash) -> const Music_LibraryObject* {
                  // An unknown hash yields null instead of a new map entry; the test with
                  // "unknown" depends on that.
                  const auto found = tracks.find(musicHash);
                  return found == tracks.end() ? nullptr : found->second.get();
              },
              manager)
    {
        addTrack("looped", true, 1.0f);
        addTrack("once", false, 0.8f);
        for (const char* random : {"pressure", "oneLeftStanding", "earlyDays", "kv1-combat01", "kv1-combat03",
                                   "kv1-combat09", "kv1-hopefull00"})
            addTrack(random, true, 1.0f);
    }

    // Stores a record under the same hash the tests pass to play(). All tracks share one sound
    // file and differ only in name, looping and volume.
    void addTrack(const std::string& name, bool looping, float volume)
    {
        tracks[hashString(name)] = makeRecord<Music_LibraryObject>(
            "<musicFile attr1=\"" + file("track") + "\"/>\n<bLooping attr1=\"" + (looping ? "1" : "0") +
            "\"/>\n<defaultVolume attr1=\"" + std::to_string(volume) + "\"/>\n");
    }

    // Declared before `music`, so the records exist before the manager and are destroyed after it.
    std::map<std::uint32_t, std::unique_ptr<Music_LibraryObject>> tracks;
    MusicManager music;
};

TEST_F(Music, AStreamStartsAtTheNextUpdateAndStreamsAreNumbered)
{
    music.play(hashString("looped"));
    ASSERT_NE(sound("GameMusic1"), nullptr);
    EXPECT_FALSE(playing("GameMusic1"));
    music.update(0.016f);
    EXPECT_TRUE(playing("GameMusic1"));
    // Replaces the stream: "GameMusic1" is gone at once. This play takes number 2, so the next one
    // is "GameMusic3".
    music.play(hashString("once"));
    EXPECT_EQ(sound("GameMusic1"), nullptr);
    music.play(hashString("looped"));
    EXPECT_NE(sound("GameMusic3"), nullptr);

    music.play(hashString("unknown"));
    EXPECT_NE(sound("GameMusic3"), nullptr) << "an unknown track keeps the current one";
}

// Track "once" has volume 0.8, and 0.8 times the setting 0.5 gives 0.4.
TEST_F(Music, VolumeIsTheTrackVolumeTimesTheSetting)
{
    music.play(hashString("once"));
    music.update(0.016f);
    music.setVolume(0.5f);
    EXPECT_FLOAT_EQ(music.getStream()->getDefaultVolume(), 0.4f);
}

TEST_F(Music, ATrackAtItsEndFadesThenTheQueuedTrackFollowsAfterItsDelay)
{
    music.play(hashString("once"), 1.999f);
    music.queueTrack(hashString("looped"), 3.0f);
    music.update(0.016f); // starts
    music.update(0.016f); // at its end: a one-second fade
    ASSERT_NE(music.getStream(), nullptr);
    EXPECT_TRUE(music.getStream()->isFading());
    // One second into the fade the stream must still exist; the next step brings the total to 2.1
    // and passes the two-second limit.
    music.update(1.0f);
    EXPECT_NE(music.getStream(), nullptr);
    music.update(1.1f); // destroyed two seconds after the fade began
    EXPECT_EQ(music.getStream(), nullptr);
    // The 3-second delay counts from the removal of the old stream: 2.0 leaves one second to wait,
    // and the next 1.0 brings it to zero.
    music.update(2.0f);
    EXPECT_EQ(music.getStream(), nullptr);
    music.update(1.0f);
    ASSERT_NE(music.getStream(), nullptr);
    // Looping tells the queued "looped" from "once", which does not loop.
    EXPECT_TRUE(music.getStream()->isLooping());
}

// A looping track reaches no end, so ten one-second updates leave the queued track waiting.
TEST_F(Music, QueuedTracksWaitBehindALoopingTrack)
{
    music.play(hashString("looped"));
    music.queueTrack(hashString("once"), 0.0f);
    for (int frame = 0; frame < 10; ++frame)
        music.update(1.0f);
    EXPECT_EQ(music.queuedTracks(), 1u);
    EXPECT_TRUE(music.getStream()->isLooping());
}

// The stream is stopped before an update ever started it, and the queue must not keep waiting for
// it.
TEST_F(Music, StopRightAfterPlayLeavesTheQueueRunning)
{
    music.play(hashString("looped"));
    music.stop();
    music.queueTrack(hashString("once"), 0.5f);
    music.update(0.25f);
    music.update(0.25f);
    ASSERT_NE(music.getStream(), nullptr);
    EXPECT_FALSE(music.getStream()->isLooping());
}

// 0.5 and 0.25 are exact in binary, so the countdown reaches exactly zero and the track must start
// there, not one update later.
TEST_F(Music, ADelayedTrackStartsWhenItsCountdownLandsOnZero)
{
    music.playRandomTrack(false, 0.5f);
    EXPECT_EQ(music.getStream(), nullptr);
    music.update(0.25f);
    music.update(0.25f);
    EXPECT_NE(music.getStream(), nullptr);
}

TEST_F(Music, ARandomTrackWithoutRestartLeavesTheActiveTrack)
{
    music.play(hashString("once"));
    music.update(0.016f);
    const platform::Sound* current = music.getStream();
    music.playRandomTrack(false, 5.0f);
    EXPECT_EQ(music.getStream(), current);
    // With restart the current stream goes at once and the 5-second wait begins: nothing after
    // 4.9, a new stream after 0.1 more.
    music.playRandomTrack(true, 5.0f);
    EXPECT_EQ(music.getStream(), nullptr);
    music.update(4.9f);
    EXPECT_EQ(music.getStream(), nullptr);
    music.update(0.1f);
    EXPECT_NE(music.getStream(), nullptr);
}

TEST_F(Music, SwitchedOffOrMovedWithoutKeepingTheTrackStops)
{
    music.play(hashString("looped"));
    music.update(0.016f);
    Ogre::SceneManager* other = engine.root().createSceneManager();
    // Keeping the track makes a new stream, number 2, in the other scene; the later move with
    // false only stops it.
    music.setSceneManager(other, true);
    ASSERT_NE(music.getStream(), nullptr);
    EXPECT_NE(sound("GameMusic2"), nullptr);
    music.setSceneManager(engine.sceneManager(), false);
    EXPECT_EQ(music.getStream(), nullptr);

    music.setEnabled(false);
    music.play(hashString("looped"));
    EXPECT_EQ(music.getStream(), nullptr);
    engine.root().destroySceneManager(other);
}

TEST_F(Music, MovedWhileIdleTheNextTrackIsMadeInTheNewScene)
{
    Ogre::SceneManager* other = engine.root().createSceneManager();
    music.setSceneManager(other, true);
    EXPECT_EQ(music.getStream(), nullptr);
    music.play(hashString("looped"));
    ASSERT_NE(music.getStream(), nullptr);
    EXPECT_EQ(music.getStream()->_getManager(), other);
    // The stream lives in the second scene, so it is stopped before that scene is destroyed.
    music.stop();
    engine.root().destroySceneManager(other);
}

} // namespace
