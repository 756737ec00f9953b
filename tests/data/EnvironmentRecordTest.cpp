/*
 * Parses XML fragments into the records for asteroids, planets, suns, gates, cargo pods, debris,
 * attachments and areas of effect. Much of what is checked is derived: a field that is absent from
 * the fragment is computed from another one, such as a damage field from a flare or an atmosphere.
 * Other tests fix how nested groups are read, which of several groups counts and what happens to
 * unknown words. An empty fragment is a valid input here and shows the plain defaults.
 */
#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(AsteroidRecord, OreValueDependsOnType)
{
    struct Case
    {
        const char* xml;
        int oreValue;
    };
    // The default of 65 depends on the type word "ore"; a missing type and "mineable" both give 0.
    // An explicit oreValue replaces the default, so the fourth key value to watch is 10 and not 65
    // or their sum.
    const Case cases[] = {
        {R"(<asteroidType attr1="ore"/>)", 65},
        {R"(<asteroidType attr1="ore"/><oreValue attr1="10"/>)", 10},
        {"", 0},
        {R"(<asteroidType attr1="mineable"/>)", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRecord<Asteroid_LibraryObject>(c.xml).oreValue, c.oreValue) << c.xml;
}

TEST(AsteroidRecord, SizeDefaultDiffersFromFallback)
{
    // A missing key and an unknown word lead to different codes: no key gives 0, while "colossal",
    // which is not in the table, gives 1.
    EXPECT_EQ(parseRecord<Asteroid_LibraryObject>("").asteroidSize, 0);
    EXPECT_EQ(parseRecord<Asteroid_LibraryObject>(R"(<asteroidSize attr1="colossal"/>)").asteroidSize, 1);
    EXPECT_EQ(parseRecord<Asteroid_LibraryObject>(R"(<asteroidSize attr1="huge"/>)").asteroidSize, 6);
}

TEST(AsteroidRecord, BabiesAndDeathSpawns)
{
    // The first baby has no asteroidID and is dropped, so one of the two groups remains. Its
    // lifeTimer of 4 must not leak into the second baby, which keeps 0. The deathSpawn group lists
    // three asteroids, of which the first two are kept.
    Asteroid_LibraryObject asteroid = parseRecord<Asteroid_LibraryObject>(R"(
        <baby><lifeTimer attr1="4"/></baby>
        <baby><asteroidID attr1="pebble"/></baby>
        <deathSpawn><asteroidID attr1="a"/><asteroidID attr1="b"/><asteroidID attr1="c"/></deathSpawn>)");
    // ASSERT leaves the test on a wrong size, so the index accesses below cannot reach past the
    // end of the vector.
    ASSERT_EQ(asteroid.babies.size(), 1u);
    EXPECT_EQ(asteroid.babies[0].asteroidID, hashString("pebble"));
    EXPECT_FLOAT_EQ(asteroid.babies[0].lifeTimer, 0);
    EXPECT_EQ(asteroid.babies[0].linearVelocity, Ogre::Vector3(3, 3, 10));
    EXPECT_EQ(asteroid.deathSpawnIDs, (std::vector<std::uint32_t>{hashString("a"), hashString("b")}));
    EXPECT_EQ(asteroid.deathLinearVelocity, Ogre::Vector3(1, 5, 1));
    EXPECT_TRUE(asteroid.bCanAddViaBattleEditorSlider);
}

TEST(PlanetRecord, DerivedScales)
{
    // The derived sizes form a chain: scale 1000 times 2.1 gives the atmosphere 2100, and 2100
    // times 1.25 gives the damage field 2625. A damage field exists even though the fragment is
    // empty.
    Planet_LibraryObject plain = parseRecord<Planet_LibraryObject>("");
    EXPECT_FLOAT_EQ(plain.scale, 1000);
    EXPECT_FLOAT_EQ(plain.rotateSpeed, 3);
    EXPECT_FLOAT_EQ(plain.atmosphereScale, 2100);
    EXPECT_FLOAT_EQ(plain.atmosphereRotateSpeed, 3);
    ASSERT_EQ(plain.damageCollisionFields.size(), 1u);
    EXPECT_FLOAT_EQ(plain.damageCollisionFields[0].scale, 2625);
    EXPECT_FLOAT_EQ(plain.damageCollisionFields[0].damage, 200);
    EXPECT_TRUE(plain.bGravityHop);
    EXPECT_TRUE(plain.isMassInfinite);

    // The same factors hold for a small planet: 10 gives 21 and then 26.25. The rotation speed
    // from the file is tripled, 0.5 to 1.5, and the atmosphere takes the tripled value without
    // multiplying it again.
    Planet_LibraryObject small = parseRecord<Planet_LibraryObject>(R"(<scale attr1="10"/><rotateSpeed attr1="0.5"/>)");
    EXPECT_FLOAT_EQ(small.atmosphereScale, 21);
    EXPECT_FLOAT_EQ(small.rotateSpeed, 1.5f);
    EXPECT_FLOAT_EQ(small.atmosphereRotateSpeed, 1.5f);
    EXPECT_FLOAT_EQ(small.damageCollisionFields[0].scale, 26.25f);
}

TEST(SunRecord, FlareAndDamageFields)
{
    // The flare is 1.15 times the scale, 2 to 2.3, and the damage field is 1.25 times the flare,
    // 2.3 to 2.875.
    Sun_LibraryObject derived = parseRecord<Sun_LibraryObject>(R"(<scale attr1="2"/>)");
    EXPECT_FLOAT_EQ(derived.flareSize, 2.3f);
    ASSERT_EQ(derived.damageCollisionFields.size(), 1u);
    EXPECT_FLOAT_EQ(derived.damageCollisionFields[0].scale, 2.875f);

    Sun_LibraryObject given = parseRecord<Sun_LibraryObject>(R"(<scale attr1="2"/><flareSize attr1="4"/>)");
    // With a flare of 4 the damage field becomes 4 times 1.25, which is 5, although the scale is
    // still 2. The field therefore follows the flare and not the scale.
    EXPECT_FLOAT_EQ(given.damageCollisionFields[0].scale, 5);

    // Groups given in the file replace the derived damage field, so the count is two and not
    // three. The second group has no damage key and gets the default of 200; nothing is carried
    // over from the 50 of the first.
    Sun_LibraryObject two = parseRecord<Sun_LibraryObject>(R"(
        <damageCollisionField><damage attr1="50"/><scale attr1="3"/></damageCollisionField>
        <damageCollisionField><scale attr1="8"/></damageCollisionField>)");
    ASSERT_EQ(two.damageCollisionFields.size(), 2u);
    EXPECT_FLOAT_EQ(two.damageCollisionFields[0].damage, 50);
    EXPECT_FLOAT_EQ(two.damageCollisionFields[1].damage, 200);
    EXPECT_FLOAT_EQ(two.damageCollisionFields[1].scale, 8);
    EXPECT_EQ(two.specularColor, Ogre::ColourValue(0.96f, 0.96f, 0.71f, 1));
}

TEST(GateRecord, LinkAndDefaults)
{
    // The link and the size sit inside the gateCollision group but end up as fields of the gate
    // itself. The three attributes of the size become x, y and z in that order.
    Gate_LibraryObject linked = parseRecord<Gate_LibraryObject>(R"(
        <gateCollision><gateCollisionSize attr1="10" attr2="20" attr3="5"/>
            <linkedMap attr1="sectorB"/><linkedGate attr1="gateToA"/></gateCollision>
        <deathTimer attr1="9"/>)");
    EXPECT_EQ(linked.linkedMap, "sectorB");
    EXPECT_EQ(linked.linkedGate, "gateToA");
    EXPECT_EQ(linked.gateCollisionSize, Ogre::Vector3(10, 20, 5));
    EXPECT_FLOAT_EQ(linked.deathTimer, 0) << "a gate never reads the death keys";

    // Without a gateCollision group the link texts are empty and the size is zero, yet the effect
    // and sound fields still have default names, the sounds as hashes.
    Gate_LibraryObject plain = parseRecord<Gate_LibraryObject>("");
    EXPECT_EQ(plain.linkedMap, "");
    EXPECT_EQ(plain.gateCollisionSize, Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(plain.outOfSectorSpawnTime, 120);
    EXPECT_EQ(plain.gateInParticleSystem, "kvp_gate_in");
    EXPECT_EQ(plain.gateActiveSound, hashString("gateActive00"));
    EXPECT_EQ(plain.gateExitSound, hashString("gDriveExit00"));
    EXPECT_TRUE(plain.bGravityHop);
}

TEST(CargoPodRecord, BayFromTheFirstGroup)
{
    // Type and amount both come from the first bay. The second one, with "crew", neither replaces
    // the type nor adds to the amount of 25.
    CargoPod_LibraryObject pod = parseRecord<CargoPod_LibraryObject>(R"(
        <cargoBay><cargoBayType attr1="ore"/><maxAmount attr1="25"/></cargoBay>
        <cargoBay><cargoBayType attr1="crew"/></cargoBay>)");
    EXPECT_EQ(pod.objectType, ObjectType::CargoPod);
    EXPECT_EQ(pod.cargoBay.cargoBayType, 2);
    EXPECT_EQ(pod.cargoBay.maxAmount, 25);
}

TEST(DebrisRecord, OwnKeys)
{
    Debris_LibraryObject plain = parseRecord<Debris_LibraryObject>("");
    EXPECT_EQ(plain.debrisSizeAsShipClass, 2);
    EXPECT_EQ(plain.minimumMomentum, 2);
    EXPECT_EQ(plain.minimumRotation, 1);
    EXPECT_FALSE(plain.bCanAddViaBattleEditorSlider);
    Debris_LibraryObject read = parseRecord<Debris_LibraryObject>(
        R"(<debrisSizeAsShipClass attr1="cruiser"/><turret><turretID attr1="gun"/></turret><damage/>)");
    // The size is written as a ship class word and stored as its code: "cruiser" gives 13, against
    // 2 when the key is absent.
    EXPECT_EQ(read.debrisSizeAsShipClass, 13);
    EXPECT_EQ(read.turretMounts.size(), 1u);
    // The damage element is empty and still yields one entry, so the presence of the element
    // counts and not its content.
    EXPECT_EQ(read.damagePoints.size(), 1u);
}

TEST(PhysicalAttachmentRecord, Flags)
{
    PhysicalAttachment_LibraryObject attachment = parseRecord<PhysicalAttachment_LibraryObject>(
        R"(<bPassDamageToParent attr1="1"/><bShowInTactical attr1="1"/>)");
    EXPECT_EQ(attachment.objectType, ObjectType::PhysicalAttachment);
    EXPECT_TRUE(attachment.bPassDamageToParent);
    EXPECT_TRUE(attachment.bShowInTactical);
    // A flag that is absent from the fragment stays false while its neighbours are set.
    EXPECT_FALSE(attachment.bIsInvulerable);
}

TEST(AreaOfEffectRecord, DefaultsAndAffectedKinds)
{
    AreaOfEffect_LibraryObject plain = parseRecord<AreaOfEffect_LibraryObject>("");
    EXPECT_EQ(plain.fieldSize, Ogre::Vector3(30, 30, 30));
    EXPECT_FLOAT_EQ(plain.lifeTimer, 60);
    EXPECT_TRUE(plain.bShowInTactical);
    EXPECT_EQ(plain.tacticalParticleName, "kvp_tac_rad_pings_25_10");
    // With no identifier the hash is that of empty text and not 0, as for the particle effects.
    EXPECT_EQ(plain.objectIDHash, 5381u);
    EXPECT_FLOAT_EQ(plain.damage.damage, 1);

    // The kind words are case-sensitive: "Ship" does not match "ship" and becomes Other. An
    // unknown word keeps its place in the list, so the vector has as many entries as the file has
    // keys.
    AreaOfEffect_LibraryObject field = parseRecord<AreaOfEffect_LibraryObject>(R"(
        <affectedObjects attr1="ship"/><affectedObjects attr1="station"/><affectedObjects attr1="Ship"/>
        <damage attr1="5"/>)");
    EXPECT_EQ(field.affectedObjects,
              (std::vector<ObjectType>{ObjectType::Ship, ObjectType::Station, ObjectType::Other}));
    EXPECT_FLOAT_EQ(field.damage.damage, 5);
}

} // namespace
