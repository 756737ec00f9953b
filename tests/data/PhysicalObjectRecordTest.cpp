/*
 * Checks the keys that different kinds of physical object have in common: names, prices, collision
 * shapes, death effects and animated parts. Most tests build a debris record through one helper
 * and compare its members with the expected defaults, hashes or converted numbers. The tests on
 * movable kinds build other records instead, because these treat collision shape and mass
 * differently and carry motion values. Every test builds its own records, so none depends on
 * another.
 */
#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

// The shared steps are exercised through the debris kind, which runs all of them without class tables
// of its own.
Debris_LibraryObject debris(std::string_view xml)
{
    return parseRecord<Debris_LibraryObject>(xml);
}

TEST(PhysicalObjectRecord, OnlyANameKeepsEveryDefault)
{
    Debris_LibraryObject record = debris(R"(<name attr1="Hull plate"/>)");
    EXPECT_EQ(record.name, "Hull plate");
    // An absent displayName takes over the name that was read.
    EXPECT_EQ(record.displayName, "Hull plate");
    EXPECT_EQ(record.objectID, "");
    EXPECT_EQ(record.objectIDHash, 5381u);
    EXPECT_EQ(record.meshName, "unitCube.mesh");
    EXPECT_EQ(record.health, 10);
    EXPECT_EQ(record.shieldHealth, 0);
    EXPECT_EQ(record.collisionShape, 1);
    EXPECT_FLOAT_EQ(record.collisionShapeScale, -1);
    EXPECT_FLOAT_EQ(record.discoveryRange, 100);
    EXPECT_FLOAT_EQ(record.detectionRange, 0);
    // These effects and the dock sound default to hashes of named definitions, not to 0, so an
    // object that says nothing about them still refers to particular ones.
    EXPECT_EQ(record.explosionID, hashString("explode01"));
    EXPECT_EQ(record.tacticalExplosionID, hashString("tacExp1_25"));
    EXPECT_EQ(record.tacticalHitID, hashString("tacHit08_35"));
    EXPECT_EQ(record.dockSound, hashString("dock00"));
    EXPECT_FALSE(record.hasPreExplosion);
    EXPECT_FALSE(record.isFromMod());
    EXPECT_FALSE(record.isLockExempt());
}

// The fall-back between the names runs one way only: name fills an absent displayName, but
// displayName never fills an absent name.
TEST(PhysicalObjectRecord, DisplayNameAloneLeavesTheDefaultName)
{
    Debris_LibraryObject record = debris(R"(<displayName attr1="Wreck"/><objectID attr1="wreck01"/>)");
    EXPECT_EQ(record.name, "Default Name");
    EXPECT_EQ(record.displayName, "Wreck");
    EXPECT_EQ(record.objectIDHash, hashString("wreck01"));
}

TEST(PhysicalObjectRecord, CreditsOnKillFollowTheFilePrice)
{
    struct Case
    {
        const char* xml;
        int creditsOnKill;
    };
    // The derived reward is 6.5 percent of the price, cut to a whole number: 1000 gives 65, and 10
    // gives 0.65, which becomes 0 and not 1. A creditsOnKill of 1 counts as not given and is
    // replaced by the derived value, while 2 is kept as written.
    const Case cases[] = {
        {R"(<creditCost attr1="1000"/>)", 65},
        {R"(<creditCost attr1="1000"/><creditsOnKill attr1="1"/>)", 65},
        {R"(<creditCost attr1="1000"/><creditsOnKill attr1="2"/>)", 2},
        {R"(<creditCost attr1="10"/>)", 0},
        {R"(<creditCost attr1="2000"/>)", 130}, // single precision: double would give 129
    };
    for (const Case& c : cases)
        EXPECT_EQ(debris(c.xml).creditsOnKill, c.creditsOnKill) << c.xml;
}

TEST(PhysicalObjectRecord, ValueForms)
{
    Debris_LibraryObject record = debris(R"(
        <detectionRange attr1="750.9"/>
        <health attr1="12.7"/>
        <faction attr1="pirates"/>
        <descriptionText attr1="one"/><descriptionText attr1="two"/><descriptionText attr1="three"/>
        <rockSubPosition attr1="3"/><rockSubPosition attr1="1"/>
        <dialogCharID attr1="a"/><dialogCharID attr1="b"/>
        <armor attr1="2.5"/><armor attr1="9"/>)");
    // The fraction is dropped although the member is compared as a float: 750.9 is stored as 750.
    // Armor below keeps its 2.5, so the cut belongs to the single key and not to numbers in
    // general.
    EXPECT_FLOAT_EQ(record.detectionRange, 750);
    EXPECT_EQ(record.health, 12);
    EXPECT_EQ(record.faction, hashString("pirates"));
    EXPECT_EQ(record.descriptionText, (std::vector<std::string>{"one", "two", "three"}));
    // Lists keep document order and are not sorted: 3 stays ahead of 1.
    EXPECT_EQ(record.rockSubPositions, (std::vector<int>{3, 1}));
    EXPECT_EQ(record.dialogCharIDs, (std::vector<std::uint32_t>{hashString("a"), hashString("b")}));
    // In contrast to the list keys above, this one holds a single value, so the later 9 is
    // ignored.
    EXPECT_FLOAT_EQ(record.armor, 2.5f); // a key given twice is read once, the first
}

TEST(PhysicalObjectRecord, CollisionShapeAndMass)
{
    struct Case
    {
        const char* xml;
        int shape;
        bool infiniteMass;
    };
    // A triangle mesh forces infinite mass, even against an explicit isMassInfinite of 0. Other
    // shapes follow the key, as the capsule shows. Shape words are case-sensitive: "Sphere" gives
    // 0, whereas leaving the key out gives 1.
    const Case cases[] = {
        {R"(<collisionShape attr1="trimesh"/>)", 4, true},
        {R"(<collisionShape attr1="trimesh"/><isMassInfinite attr1="0"/>)", 4, true},
        {R"(<collisionShape attr1="Sphere"/>)", 0, false}, // wrong case: the fall-back, not the default
        {R"(<collisionShape attr1="capsule"/><isMassInfinite attr1="1"/>)", 7, true},
    };
    for (const Case& c : cases) {
        Debris_LibraryObject record = debris(c.xml);
        EXPECT_EQ(record.collisionShape, c.shape) << c.xml;
        EXPECT_EQ(record.isMassInfinite, c.infiniteMass) << c.xml;
    }
}

TEST(PhysicalObjectRecord, MovableKindsNeverKeepATriangleMesh)
{
    // Both keys ask for what these kinds refuse. The shape falls back to 1 and the mass becomes
    // finite, although the text demands infinite mass outright; debris given a trimesh keeps both.
    const char* xml = R"(<collisionShape attr1="trimesh"/><isMassInfinite attr1="1"/>)";
    // Taking the shared base by reference lets one check serve three record types without slicing
    // them. The temporaries passed in live until each call has returned.
    auto check = [](const PhysicalObject_LibraryObject& record) {
        EXPECT_EQ(record.collisionShape, 1);
        EXPECT_FALSE(record.isMassInfinite);
    };
    check(parseRecord<Other_LibraryObject>(xml));
    check(parseRecord<CargoPod_LibraryObject>(xml));
    check(parseRecord<PhysicalAttachment_LibraryObject>(xml));
}

TEST(PhysicalObjectRecord, DeathKeysAndPresenceFlags)
{
    // An all-zero deathSpin is given on purpose: the flag must record that the key is present, not
    // that the spin is nonzero.
    Debris_LibraryObject record = debris(R"(
        <deathSpin attr1="0" attr2="0" attr3="0"/>
        <preExplosionID attr1="pre"/>
        <debrisInfo>
            <debris><debrisID attr1="plate"/><debrisMomentum attr1="3"/></debris>
            <debris><debrisAngular attr1="0.7"/></debris>
        </debrisInfo>)");
    EXPECT_TRUE(record.hasDeathSpin);
    EXPECT_TRUE(record.hasPreExplosion);
    EXPECT_EQ(record.preExplosionID, hashString("pre"));
    // A wrong count has to stop the test here, since the lines below index both entries.
    ASSERT_EQ(record.debrisSpawns.size(), 2u);
    EXPECT_EQ(record.debrisSpawns[0].debrisID, hashString("plate"));
    EXPECT_FLOAT_EQ(record.debrisSpawns[0].debrisMomentum, 3);
    EXPECT_FLOAT_EQ(record.debrisSpawns[0].debrisAngular, 0.2f);
    // Each entry starts from fresh defaults. The second has no identifier and gets 5381, not the
    // first one's plate, and its momentum is 0.2, not the 3 read before it.
    EXPECT_EQ(record.debrisSpawns[1].debrisID, 5381u);
    EXPECT_FLOAT_EQ(record.debrisSpawns[1].debrisMomentum, 0.2f);
    EXPECT_FLOAT_EQ(record.debrisSpawns[1].debrisAngular, 0.7f);
}

TEST(PhysicalObjectRecord, AnimatedElements)
{
    Debris_LibraryObject record = debris(R"(
        <alwaysOnEffect><effectID attr1="smoke"/></alwaysOnEffect>
        <alwaysOnEffect/>
        <alwaysOnEffect><position attr1="1" attr2="2" attr3="3"/></alwaysOnEffect>
        <movingElement><boneName attr1="arm"/></movingElement>
        <rotatingElement><boneName attr1="dish"/><yawSpeed attr1="12"/></rotatingElement>)");
    // The empty element in the middle still makes an entry, so positions in the vector match those
    // in the text, and the last effect is found at index 2.
    ASSERT_EQ(record.alwaysOnEffects.size(), 3u);
    EXPECT_EQ(record.alwaysOnEffects[0].effectID, hashString("smoke"));
    EXPECT_EQ(record.alwaysOnEffects[1].position, Ogre::Vector3::ZERO);
    EXPECT_EQ(record.alwaysOnEffects[2].position, Ogre::Vector3(1, 2, 3));
    // Moving and rotating elements go to separate vectors, so each holds one entry although both
    // kinds stand side by side in the text.
    ASSERT_EQ(record.movingElements.size(), 1u);
    const MovingElementRecord& arm = record.movingElements[0];
    EXPECT_EQ(arm.boneName, "arm");
    // Only the bone name is given, so the amount, the three flags and the multiplier show the
    // defaults. The multiplier starts at 1 and not 0.
    EXPECT_EQ(arm.translateAmount, Ogre::Vector3::ZERO);
    EXPECT_FALSE(arm.bCombat || arm.bLinkedToWeapon || arm.bTravel);
    EXPECT_FLOAT_EQ(arm.speedMultiplier, 1);
    ASSERT_EQ(record.rotatingElements.size(), 1u);
    EXPECT_FLOAT_EQ(record.rotatingElements[0].yawSpeed, 12);
}

TEST(PhysicalObjectRecord, MoverDefaultsAndMotionKeys)
{
    // Empty text still yields a complete record, so what follows is purely default: cruise speed
    // 1, three until cruise, and 10 for each turning axis.
    Other_LibraryObject plain = parseRecord<Other_LibraryObject>("");
    EXPECT_FLOAT_EQ(plain.cruiseSpeed, 1);
    EXPECT_FLOAT_EQ(plain.timeTillCruise, 3);
    EXPECT_FLOAT_EQ(plain.yaw, 10);
    EXPECT_FLOAT_EQ(plain.pitch, 10);
    EXPECT_FLOAT_EQ(plain.roll, 10);
    EXPECT_EQ(plain.objectType, ObjectType::Other);
    // The same members are now given in the text, to show that the defaults above yield to it:
    // cruiseSpeed goes from 1 to 40 and roll from 10 to 25.
    Other_LibraryObject read =
        parseRecord<Other_LibraryObject>(R"(<cruiseSpeed attr1="40"/><roll attr1="25"/><bEngines attr1="1"/>)");
    EXPECT_FLOAT_EQ(read.cruiseSpeed, 40);
    EXPECT_FLOAT_EQ(read.roll, 25);
    EXPECT_TRUE(read.bEngines);
}

} // namespace
