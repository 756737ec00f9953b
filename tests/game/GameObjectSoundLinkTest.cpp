/*
 * Exercises starting, finding, fading, varying and releasing sounds by instance name through one
 * link object, with sound definitions written to a temporary folder. The fixture writes the XML,
 * loads it into a library, and hands that library to the link together with the sound manager, the
 * scene manager and an on/off switch. The tests compare two views of the same name: what the link
 * has on record and what the sound manager side really holds.
 */
#include <OGRE/OgreSceneManager.h>

#include "data/DataLibrary.h"
#include "framework/Hash.h"
#include "game/GameObjectSoundLink.h"
#include "game/SoundFixture.h"
#include "game/SoundObject.h"
#include "support/ScopedBaseFolder.h"

namespace {

// The sound system of the fixture and a definition library of two sounds: "engine" (two files) and "dock".
class ObjectSounds : public SoundFixture
{
protected:
    // Writes the two sound definitions and reads them into a library.
    std::unique_ptr<DataLibrary> loadLibrary()
    {
        writeSound("engine", {"a", "b"});
        writeSound("dock", {"c"});
        return std::make_unique<DataLibrary>();
    }

    void writeSound(const std::string& id, std::initializer_list<const char*> files)
    {
        // The id serves as both file name and objectID, and the tests ask for the sound by the
        // hash of that same id.
        std::string xml = "<?xml version=\"1.0\"?>\n<objectID attr1=\"" + id + "\"/>\n<soundType attr1=\"basic\"/>\n";
        for (const char* name : files)
            xml += "<soundFile attr1=\"" + file(name) + "\"/>\n";
        dataFolder.write("Data/Sounds/" + id + ".xml", xml);
    }

    // Declaration order matters here: the folder must exist before base takes its path, and
    // loadLibrary() writes the definitions before it constructs the library. The link comes after
    // both because it takes the library's raw pointer.
    TempFolder dataFolder;
    ScopedBaseFolder base{dataFolder.path()};
    std::unique_ptr<DataLibrary> library = loadLibrary();
    // The link gets a lambda over this flag, not a copy, so a test can flip it after construction.
    bool soundOn = true;
    GameObjectSoundLink link{library.get(), manager, engine.sceneManager(), [this] { return soundOn; }};
    Ogre::SceneNode* node = engine.sceneManager()->getRootSceneNode()->createChildSceneNode();
};

TEST_F(ObjectSounds, TheFirstPlayMakesTheSoundAtTheNodeAndLaterPlaysReuseIt)
{
    link.playObjectSound(hashString("engine"), "ship1engineSound", node);
    SoundObject* made = link.findSound("ship1engineSound");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(playing("ship1engineSound"));
    EXPECT_EQ(sound("ship1engineSound")->getParentSceneNode(), node);

    link.playObjectSound(hashString("engine"), "ship1engineSound", node);
    EXPECT_EQ(link.findSound("ship1engineSound"), made);
    EXPECT_TRUE(playing("ship1engineSound"));

    link.releaseObjectSound("ship1engineSound");
    EXPECT_EQ(link.findSound("ship1engineSound"), nullptr);
    EXPECT_EQ(sound("ship1engineSound"), nullptr);
}

TEST_F(ObjectSounds, NothingIsMadeWhileTheSoundSwitchIsOffAndTheSoundComesOnceItIsOn)
{
    soundOn = false;
    link.playObjectSound(hashString("dock"), "ship1dockSound", node);
    EXPECT_EQ(link.findSound("ship1dockSound"), nullptr);
    EXPECT_EQ(sound("ship1dockSound"), nullptr);

    soundOn = true;
    link.playObjectSound(hashString("dock"), "ship1dockSound", node);
    EXPECT_TRUE(playing("ship1dockSound"));
}

TEST_F(ObjectSounds, AnUnknownSoundIsTriedOnceAndEveryOtherCallOnItDoesNothing)
{
    link.playObjectSound(hashString("no such sound"), "x", node);
    link.playObjectSound(hashString("no such sound"), "x", node);
    EXPECT_EQ(link.findSound("x"), nullptr);
    link.fadeObjectSound("x", 0.2f);
    link.switchObjectSoundVariant("x");
    link.fadeObjectSound("never made", 0.2f);
    link.releaseObjectSound("never made");
}

TEST_F(ObjectSounds, VaryingAndClearing)
{
    link.playObjectSound(hashString("engine"), "s", node);

    // The variant switch retires the running file and starts the other file of the set.
    link.switchObjectSoundVariant("s");
    // The replacement runs under the link's name with 1 added, so "s" becomes "s1" while the link
    // still knows it as "s".
    ASSERT_NE(sound("s1"), nullptr);
    EXPECT_EQ(sound("s1")->getFileName(), file("b"));

    link.fadeObjectSound("s", 0.2f);
    link.clear();
    EXPECT_EQ(link.findSound("s"), nullptr);
}

} // namespace
