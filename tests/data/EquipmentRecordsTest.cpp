/*
 * Parses XML fragments into shield, door, cockpit and ship upgrade records. The shield, door and
 * cockpit tests fix the defaults for missing keys, including how a missing identifier is hashed,
 * which differs between record types. The upgrade tests show that one key, the upgrade type,
 * decides whether other keys are read at all, and that repeated mounts and texts are collected in
 * file order.
 */
#include "support/XmlRecord.h"

#include "data/Cockpit_LibraryObject.h"
#include "data/Door_LibraryObject.h"
#include "data/Shield_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Hash.h"

#include <gtest/gtest.h>

TEST(EquipmentRecords, ShieldWithoutIdentifierKeepsItsDefaultMesh)
{
    auto shield = parseRecord<Shield_LibraryObject>(R"(<name attr1="Bubble"/>)");
    // A shield takes its identifier from shieldID and not from objectID. Without that key it gets
    // 5381, the hash of empty text.
    EXPECT_EQ(shield.objectIDHash, 5381u);
    EXPECT_EQ(shield.name, "Bubble");
    EXPECT_EQ(shield.collisionMeshName, "shield.mesh");
    auto blink = parseRecord<Shield_LibraryObject>(
        R"(<shieldID attr1="sh"/><shieldType attr1="blink_shield"/><collisionMeshName attr1="dome.mesh"/>)");
    EXPECT_EQ(blink.objectIDHash, hashString("sh"));
    EXPECT_EQ(blink.shieldType, 1);
    EXPECT_EQ(blink.collisionMeshName, "dome.mesh");
}

TEST(EquipmentRecords, DoorHashStaysZeroWithoutIdentifierAndDefaultsOpenAlongX)
{
    auto door = parseRecord<Door_LibraryObject>(R"(<meshName attr1="door.mesh"/>)");
    // Unlike a shield, a door without an identifier keeps the hash 0, so a check for unnamed
    // records has to know which type it is looking at.
    EXPECT_EQ(door.objectIDHash, 0u);
    EXPECT_EQ(door.doorSoundID, 0u);
    EXPECT_EQ(door.translateMax, Ogre::Vector3(1, 0, 0));
    EXPECT_TRUE(door.bPhysicalDoor);
    EXPECT_TRUE(door.bOpenOnProximity);
    EXPECT_FLOAT_EQ(door.openTimeMultiplier, 0.5f);
    // The flag is true by default, so it takes an explicit 0 to turn it off.
    auto named = parseRecord<Door_LibraryObject>(R"(<objectID attr1="largeDoor00"/><bPhysicalDoor attr1="0"/>)");
    EXPECT_EQ(named.objectIDHash, hashString("largeDoor00"));
    EXPECT_FALSE(named.bPhysicalDoor);
}

TEST(EquipmentRecords, CockpitWithoutOffsetSitsAtTheOrigin)
{
    auto cockpit = parseRecord<Cockpit_LibraryObject>(R"(<objectID attr1="c"/><meshName attr1="c.mesh"/>)");
    EXPECT_EQ(cockpit.offsetPosition, Ogre::Vector3::ZERO);
    EXPECT_EQ(cockpit.meshName, "c.mesh");
}

TEST(ShipUpgradeRecord, AbilityKeysAreReadOnlyForTheActiveSlot)
{
    // An active upgrade reads its ability keys: the duration becomes 4, and the recharge time,
    // which is not given, stays at its default of 10. The ability kind 12 is likewise the default.
    auto active = parseRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="u"/><upgradeType attr1="active"/><durationTime attr1="4"/>)");
    EXPECT_EQ(active.upgradeType, 2);
    EXPECT_EQ(active.shipActiveUpgradeType, 12);
    EXPECT_FLOAT_EQ(active.rechargeTime, 10.0f);
    EXPECT_FLOAT_EQ(active.durationTime, 4.0f);
    EXPECT_FLOAT_EQ(active.healthShieldRechargePercent, 0.5f);

    // The ability keys are present but ignored because the slot is "primary". The recharge time
    // stays 10 instead of 3, and "armor_boost" does not change the kind from 12.
    auto primary = parseRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="u"/><upgradeType attr1="primary"/><rechargeTime attr1="3"/>)"
        R"(<shipActiveUpgradeType attr1="armor_boost"/>)");
    EXPECT_EQ(primary.upgradeType, 0);
    EXPECT_EQ(primary.shipActiveUpgradeType, 12);
    EXPECT_FLOAT_EQ(primary.rechargeTime, 10.0f);

    // An unknown slot word gives 3, which is not the active code 2, so the recharge time of 3 is
    // ignored here too. The category does not depend on the slot and is still read.
    auto unknown = parseRecord<ShipUpgrade_LibraryObject>(
        R"(<upgradeType attr1="sideways"/><upgradeCategory attr1="propulsion"/><rechargeTime attr1="3"/>)");
    EXPECT_EQ(unknown.upgradeType, 3);
    EXPECT_EQ(unknown.upgradeCategory, 2);
    EXPECT_FLOAT_EQ(unknown.rechargeTime, 10.0f);
}

TEST(ShipUpgradeRecord, MountsAndListsKeepDocumentOrder)
{
    // Weapons, turret and descriptions are interleaved, so each list must pick out its own
    // elements and keep their relative order: gunA before gunB although a turret stands between
    // them.
    auto upgrade = parseRecord<ShipUpgrade_LibraryObject>(
        R"(<objectID attr1="u"/>)"
        R"(<weapon><hardpointID attr1="gunA"/></weapon><turret><turretID attr1="t1"/></turret>)"
        R"(<description attr1="one"/><weapon><hardpointID attr1="gunB"/></weapon><description attr1="two"/>)");
    // The size is asserted first, since indexing a shorter vector would be undefined behaviour and
    // not a readable test failure.
    ASSERT_EQ(upgrade.weaponMounts.size(), 2u);
    EXPECT_EQ(upgrade.weaponMounts[0].hardpointID, hashString("gunA"));
    EXPECT_EQ(upgrade.weaponMounts[1].hardpointID, hashString("gunB"));
    ASSERT_EQ(upgrade.turretMounts.size(), 1u);
    EXPECT_EQ(upgrade.turretMounts[0].turretID, hashString("t1"));
    EXPECT_EQ(upgrade.description, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(upgrade.bPermitShipCameraLight);
    EXPECT_FALSE(upgrade.bAlwaysAvailableUpgrade);
}
