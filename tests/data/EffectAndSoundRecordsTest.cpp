/*
 * Parses short XML fragments into effect, explosion, trail, dust cloud, sound and music records
 * and checks the resulting fields. A fragment holds just the keys a test is about, so the
 * remaining fields show the defaults that a sparse definition file would get. The tables of cases
 * cover words that become integer codes, including unknown words and keys that influence one
 * another.
 */
#include "support/XmlRecord.h"

#include "data/DustCloud_LibraryObject.h"
#include "data/Effect_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "data/Sound_LibraryObject.h"
#include "framework/Hash.h"

#include <gtest/gtest.h>

TEST(EffectRecords, ParticleEffectWithoutIdentifierKeepsHashOfEmptyTextAndDefaultDistance)
{
    auto effect = parseRecord<Effect_LibraryObject>(R"(<systemName attr1="damageSmoke"/>)");
    EXPECT_EQ(effect.objectID, "");
    // A missing identifier is still hashed as empty text, which gives 5381. Zero therefore does
    // not mark a record of this type as unnamed.
    EXPECT_EQ(effect.objectIDHash, 5381u);
    EXPECT_EQ(effect.systemName, "damageSmoke");
    EXPECT_EQ(effect.renderDistance, 1000);
}

TEST(EffectRecords, RibbonTrailTruncatesLengthAndKeepsDefaultsOfAbsentKeys)
{
    auto trail = parseRecord<RibbonTrail_LibraryObject>(
        R"(<objectID attr1="trail"/><trailLength attr1="12.9"/><initialColor r="0" g="1" b="0" a="1"/>)");
    // The fraction is cut off and not rounded: 12.9 becomes 12, where rounding would give 13.
    EXPECT_EQ(trail.trailLength, 12);
    EXPECT_EQ(trail.initialColor, Ogre::ColourValue(0, 1, 0, 1));
    EXPECT_EQ(trail.materialName, "Effects/RibbonTrail");
    EXPECT_EQ(trail.numberOfChains, 50);
    EXPECT_FLOAT_EQ(trail.renderingDistance, 3000.0f);
    EXPECT_EQ(trail.colorChange, Ogre::ColourValue(0.01f, 0.1f, 0.1f, 0.1f));
}

TEST(EffectRecords, DustCloudDefaultsAreTheSinglePrecisionColourOfTheField)
{
    auto dust = parseRecord<DustCloud_LibraryObject>(R"(<objectID attr1="dust"/><count attr1="7"/>)");
    EXPECT_EQ(dust.count, 7);
    EXPECT_EQ(dust.effectType, 1);
    EXPECT_EQ(dust.defaultDimensions, Ogre::Vector2(1000, 1000));
    // The expected value is computed in single precision like the field: 102 / 255 is 0.4.
    EXPECT_FLOAT_EQ(dust.initialColor.r, 102.0f / 255.0f);
    EXPECT_FLOAT_EQ(dust.initialColor.a, 0.2f);
}

TEST(EffectRecords, ExplosionWithoutLifeLivesOneAndAHalfSeconds)
{
    auto explosion = parseRecord<Explosion_LibraryObject>(
        R"(<objectID attr1="boom"/><explosionType attr1="explosion_impact"/><explosionSoundID attr1="bang"/>)");
    EXPECT_FLOAT_EQ(explosion.life, 1.5f);
    EXPECT_FLOAT_EQ(explosion.renderingDistance, 2500.0f);
    EXPECT_EQ(explosion.particleSystemName, "explosionSmall");
    EXPECT_EQ(explosion.explosionType, 1);
    // References to other records are stored as hashes of their names. An absent reference stays
    // 0, unlike an absent objectID, which gets the hash of empty text.
    EXPECT_EQ(explosion.explosionSoundID, hashString("bang"));
    EXPECT_EQ(explosion.areaOfEffectID, 0u);
}

// The category key takes the category words and sets the priority default, which a priority key
// then replaces; the playback key takes the playback words.
TEST(SoundRecord, CategoryAndPriority)
{
    struct Case
    {
        const char* keys;
        int category;
        int priority;
        int playback;
    };
    // The unknown word "shout" gives the same category 0 and priority 10 as no key at all. In the
    // row with 77 the priority key stands before the category key and still wins over the 201 that
    // "ui" brings, so the order in the file does not matter. In the last row "ui" is no playback
    // word, so playback stays 0 and the category is not touched.
    const Case cases[] = {
        {"", 0, 10, 0},
        {R"(<soundEngineSoundType attr1="voice"/>)", 1, 255, 0},
        {R"(<soundEngineSoundType attr1="ui"/>)", 3, 201, 0},
        {R"(<soundEngineSoundType attr1="music"/>)", 2, 255, 0},
        {R"(<soundEngineSoundType attr1="shout"/>)", 0, 10, 0},
        {R"(<soundPriority attr1="77"/><soundEngineSoundType attr1="ui"/>)", 3, 77, 0},
        {R"(<soundType attr1="looping"/><soundEngineSoundType attr1="ui"/>)", 3, 201, 2},
        {R"(<soundType attr1="ui"/>)", 0, 10, 0},
    };
    for (const Case& c : cases) {
        // The first literal is wrapped in std::string because two plain character pointers cannot
        // be joined with +.
        auto sound = parseRecord<Sound_LibraryObject>(std::string(R"(<objectID attr1="s"/>)") + c.keys);
        EXPECT_EQ(sound.soundCategory, c.category) << c.keys;
        EXPECT_EQ(sound.soundPriority, c.priority) << c.keys;
        EXPECT_EQ(sound.playbackKind, c.playback) << c.keys;
    }
}

TEST(SoundRecord, RepeatedFilesKeepDocumentOrderWhereverTheyStand)
{
    // The three soundFile keys are separated by other keys on purpose: the reader must gather them
    // over the whole record and not stop at the first different key.
    auto sound = parseRecord<Sound_LibraryObject>(
        R"(<soundFile attr1="a.wav"/><objectID attr1="s"/><soundFile attr1="b.wav"/><defaultVolume attr1="0.5"/>)"
        R"(<soundFile attr1="c.ogg"/>)");
    EXPECT_EQ(sound.soundFiles, (std::vector<std::string>{"a.wav", "b.wav", "c.ogg"}));
    EXPECT_FLOAT_EQ(sound.defaultVolume, 0.5f);
    EXPECT_EQ(sound.effectType, 2);
}

TEST(MusicRecord, LoopsByDefaultAndReadsItsObjectKind)
{
    struct Case
    {
        const char* keys;
        int kind;
        bool looping;
    };
    // Without a key the object kind is 15 and the track loops. Looping ends only with an explicit
    // 0, as in the nebula row, and the kind word has no influence on it.
    const Case cases[] = {
        {"", 15, true},
        {R"(<objectTypeMusic attr1="station"/>)", 2, true},
        {R"(<objectTypeMusic attr1="nebula"/><bLooping attr1="0"/>)", 6, false},
    };
    for (const Case& c : cases) {
        auto track = parseRecord<Music_LibraryObject>(std::string(R"(<objectID attr1="m"/>)") + c.keys);
        EXPECT_EQ(track.objectTypeMusic, c.kind) << c.keys;
        EXPECT_EQ(track.bLooping, c.looping) << c.keys;
        // The priority is 255 in each case although no fragment sets it, the same value the music
        // category gives a sound record.
        EXPECT_EQ(track.soundPriority, 255);
    }
}
