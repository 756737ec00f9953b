/*
 * Checks how turret definitions and lists of weapon and turret mounts are read from XML. Full
 * turret records come from parseRecord, while the mount and priority readers get the node of a
 * document parsed in the test. The expectations keep a missing key, an empty element and an
 * unknown word apart, since these can give different values for the same field.
 */
#include "data/Turret_LibraryObject.h"
#include "data/WeaponMounts.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(TurretRecord, BarrelsAndPriorityList)
{
    const Turret_LibraryObject plain = parseRecord<Turret_LibraryObject>("");
    EXPECT_EQ(plain.weaponType, WeaponType::Turret);
    // A turret without barrel elements still gets one barrel, at the origin and with no bone name,
    // so the list is not empty.
    ASSERT_EQ(plain.turretBarrel.size(), 1u);
    EXPECT_EQ(plain.turretBarrel[0].weaponPosition, Ogre::Vector3::ZERO);
    EXPECT_EQ(plain.turretBarrel[0].boneName, "");
    EXPECT_EQ(plain.targetPriorityList, defaultTargetPriorityList(1));
    EXPECT_EQ(plain.targetPriorityList.front(), 1);
    EXPECT_EQ(plain.hardpointID, 1u);
    EXPECT_EQ(plain.mainDirection, 6);
    EXPECT_EQ(plain.baseTurnDirection, 0);
    EXPECT_EQ(plain.barrelTurnDirection, 1);

    // Barrels from the file replace the default one: two elements give two barrels, not three. The
    // empty targetPriorityList element counts as given and leaves the list empty.
    const Turret_LibraryObject twin = parseRecord<Turret_LibraryObject>(R"(
        <turretBarrel><weaponPosition attr1="1" attr2="0" attr3="0"/><boneName attr1="left"/></turretBarrel>
        <turretBarrel><weaponPosition attr1="-1" attr2="0" attr3="0"/></turretBarrel>
        <targetPriorityList/>)");
    ASSERT_EQ(twin.turretBarrel.size(), 2u);
    EXPECT_EQ(twin.turretBarrel[0].boneName, "left");
    EXPECT_EQ(twin.turretBarrel[1].weaponPosition, Ogre::Vector3(-1, 0, 0));
    EXPECT_TRUE(twin.targetPriorityList.empty());
}

TEST(TurretRecord, NonZeroFlagsCountNegativeValues)
{
    // Two rules for flags are in use: -1 and -3 count as true for the first two keys, but -1 is
    // false for bAlwaysShowInTactical. Reading all three the same way would change one side.
    const Turret_LibraryObject turret = parseRecord<Turret_LibraryObject>(
        R"(<bPhysicalBody attr1="-1"/><bNoAutoTarget attr1="-3"/><bAlwaysShowInTactical attr1="-1"/>)");
    EXPECT_TRUE(turret.bPhysicalBody);
    EXPECT_TRUE(turret.bNoAutoTarget);
    EXPECT_FALSE(turret.bAlwaysShowInTactical);
    EXPECT_FALSE(parseRecord<Turret_LibraryObject>(R"(<bPhysicalBody attr1="0"/>)").bPhysicalBody);
}

TEST(TurretRecord, WeaponDirection)
{
    struct Case
    {
        const char* xml;
        int direction;
        float pitch;
    };
    // Giving only a pitch keeps the default direction 6, while the unknown word sideways gives 0.
    const Case cases[] = {
        {R"(<weaponDirection><pitch attr1="15"/></weaponDirection>)", 6, 15},
        {R"(<weaponDirection><mainDirection attr1="sideways"/></weaponDirection>)", 0, 0},
        {R"(<weaponDirection><mainDirection attr1="aft"/></weaponDirection>)", 10, 0},
    };
    for (const Case& c : cases) {
        const Turret_LibraryObject turret = parseRecord<Turret_LibraryObject>(c.xml);
        EXPECT_EQ(turret.mainDirection, c.direction) << c.xml;
        EXPECT_FLOAT_EQ(turret.pitch, c.pitch) << c.xml;
    }
}

TEST(WeaponMounts, WeaponMountDefaults)
{
    XmlDocument document;
    document.parse(R"(<weapon><hardpointID attr1="gun"/></weapon>
                      <weapon><weaponFire attr1="sometimes"/><weaponType attr1="beam"/>
                          <weaponPosition attr1="1" attr2="0" attr3="0"/><weaponPosition attr1="2" attr2="0" attr3="0"/>
                          <weaponPosition attr1="3" attr2="0" attr3="0"/></weapon>
                      <weapon/>)");
    std::vector<WeaponMount> mounts = readWeaponMounts(&document.document());
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].hardpointID, hashString("gun"));
    // No weaponPosition gives one position at the origin; repeated ones are collected in file
    // order, as in the second mount.
    EXPECT_EQ(mounts[0].weaponPosition, (std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO}));
    EXPECT_EQ(mounts[0].weaponFire, 1);
    // The unknown word sometimes gives 0, while the missing key in the first mount gave 1.
    EXPECT_EQ(mounts[1].weaponFire, 0);
    EXPECT_EQ(mounts[1].weaponType, WeaponType::Beam);
    EXPECT_EQ(mounts[1].weaponPosition,
              (std::vector<Ogre::Vector3>{Ogre::Vector3(1, 0, 0), Ogre::Vector3(2, 0, 0), Ogre::Vector3(3, 0, 0)}));
    EXPECT_EQ(mounts[2].hardpointID, 1u);
}

TEST(WeaponMounts, TurretMountDefaults)
{
    XmlDocument document;
    document.parse(R"(<turret/><turret><turretRole attr1="sniper"/><turretOrientation attr1="port"/></turret>
                      <turret><turretRole attr1="point_defense"/><weaponFire attr1="secondary"/></turret>)");
    std::vector<TurretMount> mounts = readTurretMounts(&document.document());
    ASSERT_EQ(mounts.size(), 3u);
    // A missing turretID is 0, unlike the hardpointID of a weapon mount, which is 1; weaponFire
    // also defaults to 0 here and to 1 there.
    EXPECT_EQ(mounts[0].turretID, 0u);
    EXPECT_EQ(mounts[0].turretRole, 2);
    EXPECT_EQ(mounts[0].weaponFire, 0);
    EXPECT_EQ(mounts[1].turretRole, 3);
    EXPECT_EQ(mounts[1].turretOrientation, 11);
    EXPECT_EQ(mounts[2].turretRole, 0);
    EXPECT_EQ(mounts[2].weaponFire, 2);
}

TEST(WeaponMounts, PriorityLists)
{
    struct Case
    {
        const char* xml;
        int shipClass;
        TargetPriorityList list;
    };
    // An absent list yields the default for the ship class, and classes 11 and 0 have none. A
    // given list wins over the class even when empty, and keeps order and repeats: cruiser named
    // twice gives 13 twice.
    const Case cases[] = {
        {"", 8, {8, 12, 13, 14, 15, 4, 16, 10}},
        {"", 11, {}},
        {"", 0, {}},
        {"<targetPriorityList/>", 8, {}},
        {R"(<targetPriorityList><targetClass attr1="frigate"/><targetClass attr1="cruiser"/>
             <targetClass attr1="cruiser"/><targetClass attr1="pirate"/></targetPriorityList>)",
         2,
         {8, 13, 13, 1}},
    };
    for (const Case& c : cases) {
        XmlDocument document;
        document.parse(c.xml);
        EXPECT_EQ(readTargetPriorityListOrDefault(&document.document(), c.shipClass), c.list) << c.xml;
    }
    // Each default list checked here begins with the class it is for.
    EXPECT_EQ(defaultTargetPriorityList(4), (TargetPriorityList{4, 8, 12, 14, 13, 15, 16, 3, 2}));
    EXPECT_EQ(defaultTargetPriorityList(15), (TargetPriorityList{15, 13, 14, 16, 12, 8, 4, 10}));
}

} // namespace
