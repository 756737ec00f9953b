/*
 * Checks projectile, missile, mine and hangar records built from XML text, with most weight on
 * values that are worked out or depend on other keys. parseRecord turns each text into a record
 * whose members are then compared. Rules with several outcomes are laid out as tables, and their
 * loops print the XML so that a failure names its row. Missiles and mines both carry a mirv group
 * but fill it under different conditions, so a change to that group concerns the tests of both.
 */
#include "data/Hangar_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectileRecord, IdentifierCanisterAndExplosions)
{
    const Projectile_LibraryObject plain = parseRecord<Projectile_LibraryObject>("");
    EXPECT_EQ(plain.objectIDHash, 5381u);
    // References to other objects stay 0 when absent, while the record's own identifier becomes
    // 5381.
    EXPECT_EQ(plain.canisterProjectileID, 0u);
    EXPECT_EQ(plain.explosionID, 0u);
    EXPECT_TRUE(plain.bShowProjectileExpire);
    EXPECT_EQ(plain.projectileExpireExplosionID, hashString("dPExpire"));
    EXPECT_FALSE(plain.bSizeSet);
    EXPECT_EQ(plain.materialNameHead, "kvp_flare_04");
    EXPECT_EQ(plain.projectileTailSize, Ogre::Vector2(0.7f, 6));

    // projectileID occurs at two levels. The hashes expected below prove that the canister's key
    // does not replace the record's own, nor the other way round.
    const Projectile_LibraryObject shell = parseRecord<Projectile_LibraryObject>(R"(
        <projectileID attr1="shell"/>
        <canister><projectileID attr1="pellet"/><canisterCount attr1="8"/></canister>
        <projectileSize attr1="0" attr2="0" attr3="0"/>
        <projectileType attr1="mesh_projectile"/>)");
    EXPECT_EQ(shell.objectIDHash, hashString("shell"));
    EXPECT_EQ(shell.canisterProjectileID, hashString("pellet"));
    EXPECT_EQ(shell.canisterCount, 8);
    // The text sets no yaw range, so a canister that is present still gets 5 here.
    EXPECT_FLOAT_EQ(shell.yawRange, 5);
    EXPECT_TRUE(shell.bSizeSet) << "the flag records presence, whatever the value";
    EXPECT_EQ(shell.projectileType, 2);
}

TEST(MissileRecord, DerivedDistances)
{
    struct Case
    {
        const char* xml;
        float renderingDistance, range;
    };
    // The first row fits twice velocity times life: 2 x 300 x 4 = 2400. The second would give just
    // 200 that way and comes out as 1000 instead. A renderingDistance in the text is taken as
    // written, even at 10, and leaves the range at the 2 of the first row. The range has no lower
    // limit at zero, as the -1 shows, so code using it must expect negative values.
    const Case cases[] = {
        {R"(<initialVelocity attr1="300"/><initialLife attr1="4"/>)", 2400, 2},
        {R"(<initialVelocity attr1="100"/><initialLife attr1="1"/>)", 1000, -1},
        {R"(<cruiseSpeed attr1="50"/><timeTillCruise attr1="1"/><initialLife attr1="5"/>)", 1000, 250},
        {R"(<initialVelocity attr1="300"/><initialLife attr1="4"/><renderingDistance attr1="10"/>)", 10, 2},
    };
    for (const Case& c : cases) {
        const Missile_LibraryObject missile = parseRecord<Missile_LibraryObject>(c.xml);
        EXPECT_FLOAT_EQ(missile.renderingDistance, c.renderingDistance) << c.xml;
        EXPECT_FLOAT_EQ(missile.range, c.range) << c.xml;
    }
}

TEST(MissileRecord, PriorityListOnlyForSelfTargeting)
{
    // The flag is appended after the list, so whether the list is kept cannot depend on the flag
    // coming first.
    const char* list = R"(<targetPriorityList><targetClass attr1="frigate"/></targetPriorityList>)";
    EXPECT_TRUE(parseRecord<Missile_LibraryObject>(std::string(list) + R"(<bSelfTarget attr1="0"/>)")
                    .targetPriorityList.empty());
    // bReAcquireTarget is enough to keep the list, even without bSelfTarget. The class word is
    // stored as its number, 8 for frigate.
    EXPECT_EQ(
        parseRecord<Missile_LibraryObject>(std::string(list) + R"(<bReAcquireTarget attr1="1"/>)").targetPriorityList,
        (TargetPriorityList{8}));
    EXPECT_TRUE(parseRecord<Missile_LibraryObject>(R"(<bSelfTarget attr1="1"/>)").targetPriorityList.empty())
        << "missiles have no default list";
}

TEST(MissileRecord, Mirv)
{
    struct Case
    {
        const char* xml;
        int count;
        ObjectType type;
        std::uint32_t object;
    };
    // A missing group and an incomplete one differ: with no mirv the object is 0, with a mirv
    // lacking mirvObjectID it is 5381. The type behaves differently again: absent means Missile,
    // while "rock" gives Other.
    const Case cases[] = {
        {"", 0, ObjectType::Missile, 0},
        {R"(<mirv><mirvCount attr1="3"/></mirv>)", 3, ObjectType::Missile, 5381},
        {R"(<mirv><mirvCount attr1="3"/><mirvType attr1="mine"/><mirvObjectID attr1="bomblet"/></mirv>)", 3,
         ObjectType::Mine, hashString("bomblet")},
        {R"(<mirv><mirvType attr1="rock"/></mirv>)", 0, ObjectType::Other, 5381},
    };
    for (const Case& c : cases) {
        const Missile_LibraryObject missile = parseRecord<Missile_LibraryObject>(c.xml);
        EXPECT_EQ(missile.mirv.mirvCount, c.count) << c.xml;
        EXPECT_EQ(missile.mirv.mirvType, c.type) << c.xml;
        EXPECT_EQ(missile.mirv.mirvObjectID, c.object) << c.xml;
        // For missiles this is false in each row, even without a mirv group; a swarm mine, whose
        // group is not read, has it true.
        EXPECT_FALSE(missile.mirv.bLimitGenerations) << c.xml;
    }
    EXPECT_EQ(parseRecord<Missile_LibraryObject>("").objectType, ObjectType::Missile);
}

TEST(MineRecord, MirvIsReadForBasicMinesOnly)
{
    const char* mirv = R"(<mirv><mirvCount attr1="4"/><mirvObjectID attr1="shard"/></mirv>)";
    const Mine_LibraryObject basic = parseRecord<Mine_LibraryObject>(mirv);
    EXPECT_EQ(basic.mirv.mirvCount, 4);
    EXPECT_EQ(basic.mirv.mirvType, ObjectType::Missile);
    EXPECT_FALSE(basic.mirv.bLimitGenerations);
    // The same group is given with another mine type. It is passed over entirely, so count, type
    // and object keep their starting values although the text supplies a count of 4 and a shard.
    const Mine_LibraryObject swarm =
        parseRecord<Mine_LibraryObject>(std::string(mirv) + R"(<mineType attr1="swarm_mine"/>)");
    EXPECT_EQ(swarm.mineType, 1);
    EXPECT_EQ(swarm.mirv.mirvCount, 0);
    EXPECT_EQ(swarm.mirv.mirvType, ObjectType::Missile);
    EXPECT_EQ(swarm.mirv.mirvObjectID, 0u);
    EXPECT_TRUE(swarm.mirv.bLimitGenerations);
}

TEST(MineRecord, DerivedAndPresenceFields)
{
    // The text gives no renderingDistance, so it follows from the proximity: 400 leads to 1400,
    // 100 to 1000. A flat addition of 1000 would make the second 1100.
    EXPECT_FLOAT_EQ(parseRecord<Mine_LibraryObject>(R"(<detectionProximity attr1="400"/>)").renderingDistance, 1400);
    EXPECT_FLOAT_EQ(parseRecord<Mine_LibraryObject>(R"(<detectionProximity attr1="100"/>)").renderingDistance, 1000);
    const Mine_LibraryObject plain = parseRecord<Mine_LibraryObject>("");
    // The class alone cannot tell a default of 1 from a 1 in the text; this flag can.
    EXPECT_FALSE(plain.bMinimumShipClassSet);
    EXPECT_EQ(plain.minimumShipClass, 1);
    EXPECT_TRUE(plain.bCheckFriendOrFoe);
    EXPECT_EQ(plain.mineSize, Ogre::Vector3(5, 5, 5));
    EXPECT_EQ(plain.objectType, ObjectType::Mine);
    const Mine_LibraryObject picky = parseRecord<Mine_LibraryObject>(R"(<minimumShipClass attr1="frigate"/>)");
    EXPECT_TRUE(picky.bMinimumShipClassSet);
    EXPECT_EQ(picky.minimumShipClass, 8);
}

TEST(HangarRecord, CostsAndTubes)
{
    const Hangar_LibraryObject plain = parseRecord<Hangar_LibraryObject>("");
    EXPECT_EQ(plain.oreCost, 20);
    EXPECT_EQ(plain.energyCost, 10);
    EXPECT_EQ(plain.maxFighters, 1);
    // Absent ship identifiers are 1 here, neither 0 nor 5381, so a check against 0 does not detect
    // them.
    EXPECT_EQ(plain.fighterShipID, 1u);
    EXPECT_EQ(plain.oreDroneShipID, 1u);
    EXPECT_TRUE(plain.bPrimary);
    EXPECT_TRUE(plain.launchTube.empty());

    // The three tubes cover the cases for particlePosition: no particle system, a system without a
    // position, and a system with its own position.
    const Hangar_LibraryObject bay = parseRecord<Hangar_LibraryObject>(R"(
        <hangarID attr1="bay"/><oreCost attr1="-5"/><energyCost attr1="3"/><fighterShipID attr1="hornet"/>
        <launchTube><launchDeckBeg attr1="1" attr2="2" attr3="3"/></launchTube>
        <launchTube><launchDeckBeg attr1="4" attr2="5" attr3="6"/><particleSystemName attr1="glow"/>
                    <direction attr1="aft"/></launchTube>
        <launchTube><particleSystemName attr1="glow"/><particlePosition attr1="9" attr2="9" attr3="9"/></launchTube>)");
    EXPECT_EQ(bay.objectIDHash, hashString("bay"));
    // A negative cost is raised to 0; it does not return to the default of 20.
    EXPECT_EQ(bay.oreCost, 0);
    EXPECT_EQ(bay.energyCost, 3);
    EXPECT_EQ(bay.fighterShipID, hashString("hornet"));
    // ASSERT ends the test here if the count is wrong, because the lines below index into the
    // vector.
    ASSERT_EQ(bay.launchTube.size(), 3u);
    EXPECT_EQ(bay.launchTube[0].particleSystemName, "");
    // Without a particle system name the position stays zero, even though the tube has a
    // launchDeckBeg of (1, 2, 3).
    EXPECT_EQ(bay.launchTube[0].particlePosition, Ogre::Vector3::ZERO);
    EXPECT_EQ(bay.launchTube[0].dockSize, Ogre::Vector3(2, 2, 2));
    EXPECT_EQ(bay.launchTube[0].direction, 6);
    // With a system named but no position given, launchDeckBeg supplies it; the third tube shows
    // that an explicit position wins.
    EXPECT_EQ(bay.launchTube[1].particlePosition, Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(bay.launchTube[1].direction, 10);
    EXPECT_EQ(bay.launchTube[2].particlePosition, Ogre::Vector3(9, 9, 9));
}

} // namespace
