/*
 * Builds sound objects from short XML definitions, plays and stops them, and reads the outcome
 * from the sound manager by sound name. A basic, continuous or looping object plays under its own
 * name, while sequence and random objects add an index for each instance, so a name that is
 * missing shows that no sound was made. Sounds run in real time and the fixture's short tones last
 * half a second, so checks must follow play() closely. Objects local to a test are destroyed
 * before the fixture shuts the manager down.
 */
#include <OGRE/OgreSceneManager.h>

#include <chrono>
#include <set>
#include <thread>

#include "framework/Random.h"
#include "game/ContinousSoundObject.h"
#include "game/LoopingSoundObject.h"
#include "game/OneAtATimeSoundObject.h"
#include "game/PickOneSoundObject.h"
#include "game/RandomContinuousSoundObject.h"
#include "game/SequenceSoundObject.h"
#include "game/SoundFixture.h"
#include "game/SoundObjectFactory.h"

namespace {

class SoundObjects : public SoundFixture
{
protected:
    // Without a node the object has no place in the scene, which the distance test relies on.
    std::unique_ptr<SoundObject> build(const Sound_LibraryObject& definition, const std::string& name,
                                       Ogre::SceneNode* node = nullptr)
    {
        return buildSoundObject(definition, name, engine.sceneManager(), node, manager);
    }
};

TEST_F(SoundObjects, TheFactoryBuildsTheClassTheTypeNames)
{
    struct Case
    {
        const char* type;
        std::function<bool(SoundObject*)> is;
    };
    // typeid compares the exact dynamic class, so a derived class does not pass for its base as it
    // would with dynamic_cast. An unknown type falls back to the basic class instead of giving
    // null.
    const Case cases[] = {
        {"basic", [](SoundObject* o) { return typeid(*o) == typeid(BasicSoundObject); }},
        {"continuous", [](SoundObject* o) { return typeid(*o) == typeid(ContinousSoundObject); }},
        {"looping", [](SoundObject* o) { return typeid(*o) == typeid(LoopingSoundObject); }},
        {"pick_one", [](SoundObject* o) { return typeid(*o) == typeid(PickOneSoundObject); }},
        {"one_at_a_time", [](SoundObject* o) { return typeid(*o) == typeid(OneAtATimeSoundObject); }},
        {"sequence", [](SoundObject* o) { return typeid(*o) == typeid(SequenceSoundObject); }},
        {"random", [](SoundObject* o) { return typeid(*o) == typeid(RandomSequenceSoundObject); }},
        {"random_continuous", [](SoundObject* o) { return typeid(*o) == typeid(RandomContinuousSoundObject); }},
        {"no_such_type", [](SoundObject* o) { return typeid(*o) == typeid(BasicSoundObject); }},
    };
    for (const Case& c : cases) {
        auto object = build(soundDefinition(c.type, {"a"}), c.type);
        ASSERT_NE(object, nullptr) << c.type;
        EXPECT_TRUE(c.is(object.get())) << c.type;
    }
    EXPECT_EQ(build(soundDefinition("basic", {}), "fileless"), nullptr);
    // Shutting down must come last here, since the factory returns null from then on. The
    // fixture's destructor calls shutdown() a second time.
    manager.shutdown();
    EXPECT_EQ(build(soundDefinition("basic", {"a"}), "silent"), nullptr);
}

TEST_F(SoundObjects, BasicRestartsAndContinuousKeepsPlaying)
{
    auto basic = build(soundDefinition("basic", {"a"}), "basic");
    auto continuous = build(soundDefinition("continuous", {"a"}), "continuous");
    basic->play();
    continuous->play();
    // The wait puts both sounds past 0.1 s but well inside the 0.5 s tone. After the second play()
    // a restarted sound is back below 0.1 s and one left running is still above it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    basic->play();
    continuous->play();
    EXPECT_TRUE(playing("basic"));
    EXPECT_LT(sound("basic")->getPlayPosition(), 0.1f);
    EXPECT_GT(sound("continuous")->getPlayPosition(), 0.1f);
}

TEST_F(SoundObjects, LoopingStartsOnceStopsWithItsTailAndFades)
{
    const std::string keys = "<startSound attr1=\"" + file("b") + "\"/>\n<tailSound attr1=\"" + file("c") + "\"/>\n";
    auto loop = build(soundDefinition("looping", {"a"}, keys), "engine");
    loop->play();
    // A second play() must leave the running loop as it is; the tail sound does not exist until
    // stop() is called.
    loop->play();
    EXPECT_TRUE(playing("engine"));
    EXPECT_TRUE(sound("engine")->isLooping());
    EXPECT_TRUE(playing("engine start"));
    EXPECT_EQ(sound("enginetail"), nullptr);

    loop->stop();
    EXPECT_FALSE(playing("engine"));
    EXPECT_TRUE(playing("enginetail"));
    EXPECT_FALSE(loop->isStarted());

    loop->play();
    // The object counts as stopped as soon as the fade begins, although its sound is still fading.
    loop->fadeOut(0.5f);
    EXPECT_TRUE(sound("engine")->isFading());
    EXPECT_FALSE(loop->isStarted());
}

TEST_F(SoundObjects, ASequencePlaysInTurnAndCopiesTheFirstFileWhenItIsBusy)
{
    auto sequence = build(soundDefinition("sequence", {"a", "b", "c"}), "seq");
    const std::vector<std::string> expected = {"seq0", "seq1", "seq2", "seq0"};
    for (const std::string& name : expected) {
        sequence->play();
        EXPECT_TRUE(playing(name)) << name;
        // Stopping each instance leaves it idle, so the fourth play can reuse seq0 and needs no
        // copy.
        sound(name)->stop();
    }
    // seq1 is next; leave the instances playing until the turn comes back to a busy one.
    sequence->play();
    sequence->play();
    sequence->play();
    EXPECT_TRUE(playing("seq0"));
    // The three plays above took seq1, seq2 and seq0, so the turn is at seq1, which is still busy.
    // The extra instance seq3 carries the first file, a, and not the b of seq1.
    sequence->play();
    ASSERT_NE(sound("seq3"), nullptr);
    EXPECT_EQ(sound("seq3")->getFileName(), file("a"));
    EXPECT_TRUE(playing("seq3"));
}

TEST_F(SoundObjects, ARandomObjectPlaysEveryFileOnceBeforeAnyRepeats)
{
    // A fixed seed makes the draws the same in every run.
    seedRandom(7);
    auto random = build(soundDefinition("random", {"a", "b", "c"}), "rnd");
    std::set<std::string> files;
    for (int i = 0; i < 3; ++i) {
        random->play();
        for (const char* name : {"rnd0", "rnd1", "rnd2"})
            if (playing(name)) {
                files.insert(sound(name)->getFileName());
                // Once stopped, this instance is not counted again in the next round, so three
                // rounds yield three distinct files only if none repeats.
                sound(name)->stop();
            }
    }
    EXPECT_EQ(files.size(), 3u);

    // Nothing is stopped between these plays, so three instances cannot serve four of them and a
    // fourth, rnd3, is added.
    for (int i = 0; i < 4; ++i)
        random->play();
    EXPECT_TRUE(playing("rnd3"));

    // With maxSounds at 3 the fourth play finds all instances busy and may not add cap3.
    auto capped = build(soundDefinition("random", {"a", "b", "c"}, "<maxSounds attr1=\"3\"/>\n"), "cap");
    for (int i = 0; i < 4; ++i)
        capped->play();
    EXPECT_EQ(sound("cap3"), nullptr);
}

TEST_F(SoundObjects, StopLetsPlayingInstancesRunOn)
{
    auto sequence = build(soundDefinition("sequence", {"a", "b"}), "multi");
    sequence->play();
    sequence->stop();
    EXPECT_TRUE(playing("multi0"));
    EXPECT_FALSE(sequence->isStarted());
}

TEST_F(SoundObjects, ARandomContinuousDrawIsUsedUpInSilence)
{
    auto object = build(soundDefinition("random_continuous", {"a"}), "rc");
    object->play();
    EXPECT_TRUE(playing("rc0"));
    object->stop();
    EXPECT_TRUE(object->isStarted()) << "the current sound has not ended";
    // rc0 is still sounding, so this play() makes no second instance; its draw is spent without a
    // sound.
    object->play();
    EXPECT_EQ(sound("rc1"), nullptr);
    // Once the sound itself has ended, stop() can clear the started state that it had to leave set
    // before.
    sound("rc0")->stop();
    object->stop();
    EXPECT_FALSE(object->isStarted());
}

TEST_F(SoundObjects, SwitchingFilesAlternatesAndNeedsTwoFiles)
{
    auto single = build(soundDefinition("basic", {"a"}), "one");
    single->switchToRandomFile();
    EXPECT_EQ(sound("one0"), nullptr);

    // With two files the switch goes to the one not in use, so the order is b, then a, and no seed
    // is needed.
    auto engine = build(soundDefinition("basic", {"a", "b"}), "two");
    // Each switch retires the sound before it; the new one is named by the count of retired sounds.
    engine->switchToRandomFile();
    ASSERT_NE(sound("two1"), nullptr);
    EXPECT_EQ(sound("two1")->getFileName(), file("b"));
    engine->switchToRandomFile();
    ASSERT_NE(sound("two2"), nullptr);
    EXPECT_EQ(sound("two2")->getFileName(), file("a"));
}

TEST_F(SoundObjects, AListenerRelativeSoundBeyondItsMaximumDistanceStaysSilent)
{
    Ogre::SceneNode* farNode = engine.sceneManager()->getRootSceneNode()->createChildSceneNode();
    farNode->setPosition(500, 0, 0);
    // The node stands 500 units from the origin, beyond the maximum of 400, so play() is refused
    // and the object does not count as started.
    const Sound_LibraryObject& definition = soundDefinition("basic", {"a"}, "<maxDistance attr1=\"400\"/>\n");
    auto far = build(definition, "far", farNode);
    sound("far")->setRelativeToListener(true);
    far->play();
    EXPECT_FALSE(playing("far"));
    EXPECT_FALSE(far->isStarted());

    // The same definition without a node has no distance to measure, so it plays.
    auto loose = build(definition, "loose");
    sound("loose")->setRelativeToListener(true);
    loose->play();
    EXPECT_TRUE(playing("loose"));
}

TEST_F(SoundObjects, DestroyingAnObjectDestroysEverySoundItMade)
{
    const std::string keys = "<startSound attr1=\"" + file("b") + "\"/>\n<tailSound attr1=\"" + file("c") + "\"/>\n";
    auto loop = build(soundDefinition("looping", {"a", "b"}, keys), "gone");
    // Each step adds a sound to clean up: building and playing give "gone" and "gone start", the
    // switch retires "gone" for "gone1", and stop() makes "gonetail". The retired sound must go as
    // well.
    loop->play();
    loop->switchToRandomFile();
    loop->stop();
    loop.reset();
    for (const char* name : {"gone", "gone start", "gonetail", "gone1"})
        EXPECT_EQ(sound(name), nullptr) << name;
}

} // namespace
