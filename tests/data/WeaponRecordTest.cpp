/*
 * Parses short XML fragments into weapon records and checks the fields that come out: defaults for
 * absent keys, clamped values, and fields derived from several keys at once. Nothing here needs a
 * library, because each record is judged by its own text. Rules that launchers have in common are
 * checked through whichever weapon kind is at hand, so a tractor beam or a ship release weapon may
 * stand for the rest. Where a rule has several cases, a table pairs each fragment with its
 * expected values, and the fragment is printed when a row fails.
 */
#include "data/Beam_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(WeaponRecord, IdentifierAndAmmunitionHashes)
{
    MissileWeapon_LibraryObject bare = parseRecord<MissileWeapon_LibraryObject>("");
    EXPECT_EQ(bare.objectID, "");
    // The hash of the empty text is 5381, so a record without an ID or ammunition cannot be
    // recognised by comparing its hash with 0.
    EXPECT_EQ(bare.objectIDHash, 5381u);
    EXPECT_EQ(bare.ammunitionHash, 5381u) << "absent ammunition hashes the empty text, not 0";
    EXPECT_EQ(bare.name, "NONE");
    EXPECT_EQ(bare.weaponType, WeaponType::Missile);

    // The key weaponID fills objectID and its hash. A repeated linkedMovingElement adds to the
    // list in the order of the text instead of replacing the earlier one, and capacity keeps its
    // fraction.
    MissileWeapon_LibraryObject named = parseRecord<MissileWeapon_LibraryObject>(R"(
        <weaponID attr1="rackA"/><ammunitionID attr1="dart"/><name attr1="Rack"/>
        <linkedMovingElement attr1="door1"/><linkedMovingElement attr1="door2"/>
        <capacity attr1="2.5"/><initialVelocityAdd attr1="30"/><bNoTarget attr1="1"/>)");
    EXPECT_EQ(named.objectIDHash, hashString("rackA"));
    EXPECT_EQ(named.ammunitionHash, hashString("dart"));
    EXPECT_EQ(named.name, "Rack");
    EXPECT_EQ(named.linkedMovingElement, (std::vector<std::string>{"door1", "door2"}));
    EXPECT_FLOAT_EQ(named.capacity, 2.5f);
    EXPECT_FLOAT_EQ(named.initialVelocityAdd, 30);
    EXPECT_TRUE(named.bNoTarget);
    EXPECT_FALSE(named.bFromMod);
}

// Launcher presets by kind: heat and aim assistance with and without the file's keys.
TEST(WeaponRecord, KindPresets)
{
    // A beam has two heat timers with different defaults, 0.3 for the launcher and 0.2 inside its
    // damage record.
    const Beam_LibraryObject plainBeam = parseRecord<Beam_LibraryObject>("");
    EXPECT_TRUE(plainBeam.bHeat);
    EXPECT_FLOAT_EQ(plainBeam.heatTimer, 0.3f);
    EXPECT_FLOAT_EQ(plainBeam.damage.heatTimer, 0.2f);
    EXPECT_FLOAT_EQ(plainBeam.assistDegree, 3.5f);
    // A heatTimer of 0 switches bHeat off, although a beam without the key has it on. The same key
    // also reaches damage.heatTimer, as the clamping case in DamageSubRecord shows.
    const Beam_LibraryObject coolBeam = parseRecord<Beam_LibraryObject>(R"(<heatTimer attr1="0"/>)");
    EXPECT_FALSE(coolBeam.bHeat);

    const ProjectileWeapon_LibraryObject gun = parseRecord<ProjectileWeapon_LibraryObject>("");
    EXPECT_TRUE(gun.bHeat);
    EXPECT_FLOAT_EQ(gun.heatTimer, 0.2f);
    EXPECT_FLOAT_EQ(gun.assistDegree, 5);

    // Instant weapons start without heat, unlike beams and projectile weapons, but have the same
    // 3.5 aim assistance as beams.
    const InstantWeapon_LibraryObject instant = parseRecord<InstantWeapon_LibraryObject>("");
    EXPECT_FALSE(instant.bHeat);
    EXPECT_FLOAT_EQ(instant.assistDegree, 3.5f);

    // A mine layer starts with aim assistance refused, and an explicit 0 in the file lifts that.
    // The preset is a default and not a fixed value.
    const MineWeapon_LibraryObject layer = parseRecord<MineWeapon_LibraryObject>("");
    EXPECT_TRUE(layer.bNoAimAssist);
    EXPECT_FALSE(parseRecord<MineWeapon_LibraryObject>(R"(<bNoAimAssist attr1="0"/>)").bNoAimAssist);

    const MissileWeapon_LibraryObject rack = parseRecord<MissileWeapon_LibraryObject>(R"(<heatTimer attr1="1.5"/>)");
    EXPECT_TRUE(rack.bHeat);
    EXPECT_FALSE(rack.bNoAimAssist);
    EXPECT_FLOAT_EQ(rack.assistDegree, 5);
}

TEST(WeaponRecord, LauncherDefaultsAndFlags)
{
    const TractorBeamWeapon_LibraryObject plain = parseRecord<TractorBeamWeapon_LibraryObject>("");
    EXPECT_FLOAT_EQ(plain.reFireRate, 0);
    EXPECT_FLOAT_EQ(plain.capacity, 1);
    EXPECT_FLOAT_EQ(plain.reloadTime, 2);
    EXPECT_FLOAT_EQ(plain.range, 100);
    EXPECT_FALSE(plain.bAlwaysPlayFireSound);
    EXPECT_FALSE(plain.bRecoil);
    EXPECT_FLOAT_EQ(plain.recoilTime, 0.05f);
    // The flag follows the value of the key and not its presence: a key holding 0 gives false, the
    // same as no key.
    EXPECT_TRUE(
        parseRecord<TractorBeamWeapon_LibraryObject>(R"(<bAlwaysPlayFireSound attr1="1"/>)").bAlwaysPlayFireSound);
    EXPECT_FALSE(
        parseRecord<TractorBeamWeapon_LibraryObject>(R"(<bAlwaysPlayFireSound attr1="0"/>)").bAlwaysPlayFireSound);
}

// bRecoil is derived: it is true when recoilZ and recoilBone both stand inside the recoil element.
// One of them alone is not enough, and the last row shows that the same two keys outside that
// element do not count.
TEST(WeaponRecord, RecoilNeedsDistanceAndBone)
{
    struct Case
    {
        const char* xml;
        bool recoil;
    };
    const Case cases[] = {
        {R"(<recoil><recoilZ attr1="0.5"/><recoilBone attr1="barrel"/></recoil>)", true},
        {R"(<recoil><recoilBone attr1="barrel"/><muzzleBoneName attr1="tip"/><recoilTime attr1="0.2"/></recoil>)",
         false},
        {R"(<recoil><recoilZ attr1="0.5"/></recoil>)", false},
        {R"(<recoilZ attr1="0.5"/><recoilBone attr1="barrel"/>)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRecord<ReleaseAttachedShipWeapon_LibraryObject>(c.xml).bRecoil, c.recoil) << c.xml;

    // Uses the second row by its index, so reordering the table would change what is checked. That
    // row has no recoilZ and leaves bRecoil false, yet its bone names and recoil time are still
    // read.
    const ReleaseAttachedShipWeapon_LibraryObject partial =
        parseRecord<ReleaseAttachedShipWeapon_LibraryObject>(cases[1].xml);
    EXPECT_EQ(partial.recoilBone, "barrel");
    EXPECT_EQ(partial.muzzleBoneName, "tip");
    EXPECT_FLOAT_EQ(partial.recoilTime, 0.2f);
}

TEST(WeaponRecord, DamageSubRecord)
{
    struct Case
    {
        const char* xml;
        // The rows fill these fields by position, so their order here must match the order of the
        // numbers in the table.
        float damage, overTime, overTimeMax, duration, maxDuration;
        bool dot;
        int killClass;
    };
    // A negative damage becomes 0. With damageOverTime alone the maximum follows it, 3 and 3,
    // until damageOverTimeMax gives its own 7. The key also turns the over-time flag on; the
    // default amount is 1 with the flag off, so the amount alone does not tell whether the effect
    // is active. A duration leaves the flag off. The ship class is 19 without a key, 8 for frigate
    // and 1 for battleship.
    const Case cases[] = {
        {"", 1, 1, 1, 1, 1, false, 19},
        {R"(<damage attr1="-4"/>)", 0, 1, 1, 1, 1, false, 19},
        {R"(<damageOverTime attr1="3"/>)", 1, 3, 3, 1, 1, true, 19},
        {R"(<damageOverTime attr1="3"/><damageOverTimeMax attr1="7"/>)", 1, 3, 7, 1, 1, true, 19},
        {R"(<duration attr1="2"/><maxDuration attr1="5"/>)", 1, 1, 1, 2, 5, false, 19},
        {R"(<instantKillShipClass attr1="frigate"/>)", 1, 1, 1, 1, 1, false, 8},
        {R"(<instantKillShipClass attr1="battleship"/>)", 1, 1, 1, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        const Beam_LibraryObject beam = parseRecord<Beam_LibraryObject>(c.xml);
        EXPECT_FLOAT_EQ(beam.damage.damage, c.damage) << c.xml;
        EXPECT_FLOAT_EQ(beam.damage.damageOverTime, c.overTime) << c.xml;
        EXPECT_FLOAT_EQ(beam.damage.damageOverTimeMax, c.overTimeMax) << c.xml;
        EXPECT_FLOAT_EQ(beam.damage.duration, c.duration) << c.xml;
        EXPECT_FLOAT_EQ(beam.damage.maxDuration, c.maxDuration) << c.xml;
        EXPECT_EQ(beam.damage.bDamageOverTime, c.dot) << c.xml;
        EXPECT_EQ(beam.damage.instantKillShipClass, c.killClass) << c.xml;
    }
    // Crew damage, push and heat time stop at 0 just as damage does: -2, -9 and -1 all come out as
    // 0.
    const Beam_LibraryObject clamped =
        parseRecord<Beam_LibraryObject>(R"(<crewDamage attr1="-2"/><weaponPush attr1="-9"/><heatTimer attr1="-1"/>)");
    EXPECT_EQ(clamped.damage.crewDamage, 0);
    EXPECT_EQ(clamped.damage.weaponPush, 0);
    EXPECT_FLOAT_EQ(clamped.damage.heatTimer, 0);
}

TEST(WeaponRecord, InstantVisualTimer)
{
    struct Case
    {
        const char* xml;
        float visualTimer;
    };
    // With 2 s between shots and several rounds, a visual timer of 5 would outlast the gap and
    // comes out as 1, while 1.5 fits and is kept. A capacity of 1 or a charge gun is exempt, so 5
    // stays 5 in those rows.
    const Case cases[] = {
        {R"(<reFireRate attr1="2"/><capacity attr1="3"/>)", 1},
        {R"(<reFireRate attr1="2"/><capacity attr1="3"/><visualTimer attr1="5"/>)", 1},
        {R"(<reFireRate attr1="2"/><capacity attr1="1"/><visualTimer attr1="5"/>)", 5},
        {R"(<reFireRate attr1="2"/><capacity attr1="3"/><visualTimer attr1="5"/><bChargeGun attr1="1"/>)", 5},
        {R"(<reFireRate attr1="2"/><capacity attr1="3"/><visualTimer attr1="1.5"/>)", 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(parseRecord<InstantWeapon_LibraryObject>(c.xml).visualTimer, c.visualTimer) << c.xml;
}

// The two sound keys count for a charge gun alone. On another weapon the IDs stay 0, not the 5381
// that hashing an empty text would give.
TEST(WeaponRecord, ChargeSoundsNeedAChargeGun)
{
    const char* sounds = R"(<chargeSoundID attr1="hum"/><chargedSoundID attr1="ping"/>)";
    const InstantWeapon_LibraryObject plain = parseRecord<InstantWeapon_LibraryObject>(sounds);
    EXPECT_EQ(plain.chargeSoundID, 0u);
    EXPECT_EQ(plain.chargedSoundID, 0u);
    // The flag stands after the sounds in the text, so the result may not depend on reading
    // bChargeGun first. The std::string is needed because two character pointers cannot be joined
    // with +.
    const InstantWeapon_LibraryObject charged =
        parseRecord<InstantWeapon_LibraryObject>(std::string(sounds) + R"(<bChargeGun attr1="1"/>)");
    EXPECT_EQ(charged.chargeSoundID, hashString("hum"));
    EXPECT_EQ(charged.chargedSoundID, hashString("ping"));
}

// Words in the file become numbers in the record. An absent beamType gives the same 1 as laser,
// whereas an absent gravityObjectType gives 0 and an absent maxShipSize gives 2, so the default
// differs from field to field.
TEST(WeaponRecord, KindVocabularies)
{
    EXPECT_EQ(parseRecord<Beam_LibraryObject>("").beamType, 1);
    EXPECT_EQ(parseRecord<Beam_LibraryObject>(R"(<beamType attr1="laser"/>)").beamType, 1);
    EXPECT_EQ(parseRecord<Beam_LibraryObject>(R"(<beamType attr1="flame_beam"/>)").beamType, 3);
    EXPECT_EQ(parseRecord<TractorBeamWeapon_LibraryObject>("").gravityObjectType, 0);
    EXPECT_EQ(parseRecord<TractorBeamWeapon_LibraryObject>(R"(<gravityObjectType attr1="magnet"/>)").gravityObjectType,
              4);
    EXPECT_EQ(parseRecord<TractorBeamWeapon_LibraryObject>("").maxShipSize, 2);
    EXPECT_EQ(parseRecord<TractorBeamWeapon_LibraryObject>(R"(<maxShipSize attr1="corvette"/>)").maxShipSize, 4);
    EXPECT_EQ(parseRecord<InstantWeapon_LibraryObject>(R"(<instantType attr1="chain_instant"/>)").instantType, 1);
}

TEST(WeaponRecord, ScatterPresenceFlag)
{
    struct Case
    {
        const char* xml;
        bool set;
        float yaw, pitch;
    };
    // Either key sets the flag, and the angle that is not given stays at 1. Since a gun with no
    // scatter keys also holds 1 and 1, bScatterSet is what tells the cases apart.
    const Case cases[] = {
        {"", false, 1, 1},
        {R"(<scatterPitch attr1="4"/>)", true, 1, 4},
        {R"(<scatterYaw attr1="3"/>)", true, 3, 1},
    };
    for (const Case& c : cases) {
        const ProjectileWeapon_LibraryObject gun = parseRecord<ProjectileWeapon_LibraryObject>(c.xml);
        EXPECT_EQ(gun.bScatterSet, c.set) << c.xml;
        EXPECT_FLOAT_EQ(gun.scatterYaw, c.yaw) << c.xml;
        EXPECT_FLOAT_EQ(gun.scatterPitch, c.pitch) << c.xml;
    }
    EXPECT_TRUE(parseRecord<ProjectileWeapon_LibraryObject>("").bAddRandom);
    EXPECT_EQ(parseRecord<ProjectileWeapon_LibraryObject>(R"(<projectileWeaponType attr1="scatter_gun"/>)")
                  .projectileWeaponType,
              1);
}

// Here damage is a plain number with a default of 100, not the sub-record that beams carry, so the
// defaults and clamping checked for beams say nothing about this kind.
TEST(WeaponRecord, CollisionWeaponHasItsOwnDamage)
{
    const CollisionWeapon_LibraryObject plain = parseRecord<CollisionWeapon_LibraryObject>("");
    EXPECT_FLOAT_EQ(plain.damage, 100);
    EXPECT_TRUE(plain.rotateBones.empty());
    EXPECT_TRUE(plain.bStopsDamage);
    EXPECT_FLOAT_EQ(plain.stopEngineTime, -1);
    EXPECT_FLOAT_EQ(plain.rotateSpeed, 360);
    // The bones are nested in a rotateBones element and keep their order in the text.
    const CollisionWeapon_LibraryObject drill = parseRecord<CollisionWeapon_LibraryObject>(R"(
        <collisionWeaponType attr1="drill"/><damage attr1="40"/><crewDamage attr1="9"/>
        <rotateBones><rotateBone attr1="a"/><rotateBone attr1="b"/><rotateBone attr1="c"/></rotateBones>)");
    EXPECT_EQ(drill.collisionWeaponType, 1);
    EXPECT_FLOAT_EQ(drill.damage, 40);
    EXPECT_EQ(drill.rotateBones, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
