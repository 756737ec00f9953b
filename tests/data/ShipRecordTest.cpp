/*
 * Checks how a ship definition fills in what its XML leaves out, and how its scale key changes
 * positions. The tests pass a snippet to parsedShip and inspect the resulting fields. Defaults
 * form a chain: the ship class supplies the size class, the size class supplies the combat AI
 * class, and values such as price and push depend on these, with a key of its own in the snippet
 * taking precedence. The scale tests run in a temporary base folder because parsing a record with
 * a scale key also writes a text file.
 */
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

Ship_LibraryObject parsedShip(std::string_view xml)
{
    return parseRecord<Ship_LibraryObject>(xml);
}

// The class is the snippet's one key, so the other values below are defaults. creditsOnKill stays
// 0 although creditCost is 10000, because a price that comes from the class earns no kill credits.
TEST(ShipRecord, FrigateClassDefaults)
{
    Ship_LibraryObject frigate = parsedShip(R"(<shipClass attr1="frigate"/>)");
    EXPECT_EQ(frigate.objectType, ObjectType::Ship);
    EXPECT_EQ(frigate.shipClass, 8);
    EXPECT_EQ(frigate.sizeShipClass, 8);
    EXPECT_EQ(frigate.combatAIClass, 8);
    EXPECT_EQ(frigate.defaultFormationType, FormationType::MilitaryParade);
    EXPECT_FLOAT_EQ(frigate.lateralBoost, 1.1f);
    EXPECT_EQ(frigate.maxPush, 100000000);
    EXPECT_EQ(frigate.creditCost, 10000);
    EXPECT_EQ(frigate.creditsOnKill, 0);
    EXPECT_TRUE(frigate.bAutoRepair);
    EXPECT_FLOAT_EQ(frigate.autoRepairTime, 360);
    EXPECT_FLOAT_EQ(frigate.detectionRange, 50);
    EXPECT_TRUE(frigate.bGravityDrive);
    EXPECT_FLOAT_EQ(frigate.gravityDriveRecharge, 10);
    EXPECT_FLOAT_EQ(frigate.gateCost, 100);
    EXPECT_EQ(frigate.primaryUpgradeCapacity, 1);
    EXPECT_EQ(frigate.secondaryUpgradeCapacity, 2);
    EXPECT_EQ(frigate.activeUpgradeCapacity, 1);
    EXPECT_TRUE(frigate.bCanPurchase);
    EXPECT_EQ(frigate.cockpitID, hashString("cockpit001"));
    EXPECT_EQ(frigate.gravityDriveEnterSoundID, hashString("gDriveEnter00"));
    EXPECT_EQ(frigate.gravityDriveParticleSystem, "kvp_gDrive");
    EXPECT_EQ(frigate.targetPriorityList, defaultTargetPriorityList(8));
    EXPECT_FALSE(frigate.hasAfterburner);
}

TEST(ShipRecord, DefaultsThatFollowOtherKeys)
{
    struct Case
    {
        const char* xml;
        int shipClass, sizeClass, aiClass, formation, maxPush, creditCost;
    };
    // Class names match by exact case, so "Frigate" gives class 1 just like an empty snippet. In
    // the third row a frigate has the size of a destroyer: the AI class follows the size to 12 and
    // the push is 500000000 instead of a plain frigate's 100000000, while the price stays the
    // frigate's 10000. The remaining rows show keys replacing the defaults, such as the corvette's
    // push of 7.
    const Case cases[] = {
        {"", 1, 1, 1, 7, 100000, 100},
        {R"(<shipClass attr1="Frigate"/>)", 1, 1, 1, 7, 100000, 100},
        {R"(<shipClass attr1="frigate"/><sizeShipClass attr1="destroyer"/>)", 8, 12, 12, 9, 500000000, 10000},
        {R"(<shipClass attr1="fighter"/><combatAIClass attr1="defend"/>)", 2, 2, 1, 6, 500000, 1000},
        {R"(<shipClass attr1="attack_gate"/><defaultFormationType attr1="wedge"/>)", 18, 18, 18, 4, 1000000000, 1000},
        {R"(<shipClass attr1="corvette"/><maxPush attr1="7"/><creditCost attr1="2000"/>)", 4, 4, 4, 9, 7, 2000},
    };
    for (const Case& c : cases) {
        Ship_LibraryObject record = parsedShip(c.xml);
        EXPECT_EQ(record.shipClass, c.shipClass) << c.xml;
        EXPECT_EQ(record.sizeShipClass, c.sizeClass) << c.xml;
        EXPECT_EQ(record.combatAIClass, c.aiClass) << c.xml;
        EXPECT_EQ(formationTypeCode(record.defaultFormationType), c.formation) << c.xml;
        EXPECT_EQ(record.maxPush, c.maxPush) << c.xml;
        EXPECT_EQ(record.creditCost, c.creditCost) << c.xml;
    }
}

// The credits are derived when the file gives a price: 2000 yields 130, while the far higher class
// price of 40000 yields 0.
TEST(ShipRecord, KillCreditsComeFromTheFilePriceOnly)
{
    Ship_LibraryObject priced = parsedShip(R"(<shipClass attr1="cruiser"/><creditCost attr1="2000"/>)");
    EXPECT_EQ(priced.creditCost, 2000);
    EXPECT_EQ(priced.creditsOnKill, 130);
    Ship_LibraryObject classPrice = parsedShip(R"(<shipClass attr1="cruiser"/>)");
    EXPECT_EQ(classPrice.creditCost, 40000);
    EXPECT_EQ(classPrice.creditsOnKill, 0);
}

TEST(ShipRecord, EngineAndRepairDefaults)
{
    // Without a key of its own the fall-off is worked out from the cruise speed, 40 giving 60; the
    // value 5 in the next snippet is kept as it is.
    Ship_LibraryObject fast = parsedShip(R"(<cruiseSpeed attr1="40"/>)");
    EXPECT_FLOAT_EQ(fast.engineFallOffModifier, 60);
    Ship_LibraryObject own = parsedShip(R"(<cruiseSpeed attr1="40"/><engineFallOffModifier attr1="5"/>
                                     <shipClass attr1="gunship"/><autoRepairTime attr1="7"/>)");
    EXPECT_FLOAT_EQ(own.engineFallOffModifier, 5);
    EXPECT_FLOAT_EQ(own.autoRepairTime, 7);
    EXPECT_FLOAT_EQ(parsedShip(R"(<shipClass attr1="gunship"/>)").autoRepairTime, 180);
    EXPECT_FLOAT_EQ(parsedShip(R"(<shipClass attr1="gunship"/>)").lateralBoost, 2.25f);
}

TEST(ShipRecord, TrimeshBecomesConvexWithFiniteMass)
{
    // The snippet asks for infinite mass, but for a trimesh the flag is cleared and the shape is
    // stored as 1.
    Ship_LibraryObject record = parsedShip(R"(<collisionShape attr1="trimesh"/><isMassInfinite attr1="1"/>)");
    EXPECT_EQ(record.collisionShape, 1);
    EXPECT_FALSE(record.isMassInfinite);
}

TEST(ShipRecord, GroupsAndRepeatedKeys)
{
    // Repeated keys and groups are gathered in file order, and a group counts by its presence: the
    // empty cargoBay still makes a second bay, and the afterburner group sets hasAfterburner and
    // fills in capacity 1 and recharge 5. A missing propulsion direction gives 10 and a missing
    // sysName gives "propulsion"; each propulsion group has its own values.
    Ship_LibraryObject record = parsedShip(R"(
        <afterburner><multiplier attr1="3"/></afterburner>
        <hangarID attr1="bay1"/><hangarID attr1="bay2"/>
        <upgrades><secondaryUpgradeCapacity attr1="4"/><upgradeID attr1="u1"/><upgradeID attr1="u2"/></upgrades>
        <propulsion><position attr1="0" attr2="0" attr3="5"/></propulsion>
        <propulsion><direction attr1="Aft"/><sysName attr1="left"/></propulsion>
        <shield><shieldID attr1="s"/><shieldOrientation attr1="port"/><yaw attr1="90"/></shield>
        <cargoBay><cargoBayType attr1="ore"/></cargoBay><cargoBay/>
        <dock><dockType attr1="ore_dock"/></dock>
        <attachment><attachmentID attr1="dish"/></attachment>)");
    EXPECT_TRUE(record.hasAfterburner);
    EXPECT_FLOAT_EQ(record.afterburnerMultiplier, 3);
    EXPECT_FLOAT_EQ(record.afterburnerCapacity, 1);
    EXPECT_FLOAT_EQ(record.afterburnerRecharge, 5);
    EXPECT_EQ(record.hangarIDs, (std::vector<std::uint32_t>{hashString("bay1"), hashString("bay2")}));
    EXPECT_EQ(record.primaryUpgradeCapacity, 1);
    EXPECT_EQ(record.secondaryUpgradeCapacity, 4);
    EXPECT_EQ(record.upgradeIDs, (std::vector<std::uint32_t>{hashString("u1"), hashString("u2")}));
    // Stops the test here if the count is wrong, since the lines below index into the vector.
    ASSERT_EQ(record.propulsionEffects.size(), 2u);
    EXPECT_EQ(record.propulsionEffects[0].direction, 10);
    EXPECT_EQ(record.propulsionEffects[0].sysName, "propulsion");
    EXPECT_EQ(record.propulsionEffects[1].direction, 0);
    EXPECT_EQ(record.propulsionEffects[1].sysName, "left");
    ASSERT_EQ(record.shieldMounts.size(), 1u);
    EXPECT_EQ(record.shieldMounts[0].shieldOrientation, 11);
    EXPECT_FLOAT_EQ(record.shieldMounts[0].yaw, 90);
    EXPECT_EQ(record.cargoBays.size(), 2u);
    ASSERT_EQ(record.docks.size(), 1u);
    EXPECT_EQ(record.docks[0].dockType, 1);
    ASSERT_EQ(record.attachments.size(), 1u);
    EXPECT_EQ(record.attachments[0].attachmentID, hashString("dish"));
}

TEST(ShipRecord, CombatClasses)
{
    // Fighter drone, fighter, gunship, corvette, frigate, destroyer, cruiser, carrier, dreadnaught.
    for (int shipClass : {1, 2, 3, 4, 8, 12, 13, 14, 15})
        EXPECT_TRUE(isCombatShipClass(shipClass)) << shipClass;
    for (int shipClass : {-1, 0, 5, 6, 7, 9, 10, 11, 16, 18})
        EXPECT_FALSE(isCombatShipClass(shipClass)) << shipClass;
}

class ShipScale : public ::testing::Test
{
protected:
    TempFolder run;
    ScopedBaseFolder base{run.path()};
};

TEST_F(ShipScale, ScalesPositionsAndWritesThem)
{
    // The scale stands last in the snippet yet applies to the positions before it, so the result
    // must not depend on reading it early. With a factor of 2, (1, 2, 3) becomes (2, 4, 6), while
    // cockpitTransLimit is left at (1, 1, 1).
    Ship_LibraryObject record = parsedShip(R"(
        <name attr1="Lancer"/>
        <cockpitInitPos attr1="1" attr2="2" attr3="3"/>
        <chaseInitPos attr1="0" attr2="1" attr3="-1"/>
        <damage><position attr1="1" attr2="1" attr3="1"/></damage>
        <propulsion><position attr1="0" attr2="0" attr3="4"/></propulsion>
        <weapon><weaponPosition attr1="1" attr2="0" attr3="0"/><weaponPosition attr1="-1" attr2="0" attr3="0"/></weapon>
        <turret><position attr1="0" attr2="3" attr3="0"/></turret>
        <cockpitTransLimit attr1="1" attr2="1" attr3="1"/>
        <scale attr1="2" attr2="2" attr3="2"/>)");
    EXPECT_EQ(record.cockpitInitPos, Ogre::Vector3(2, 4, 6));
    EXPECT_EQ(record.cockpitTransLimit, Ogre::Vector3(1, 1, 1));
    EXPECT_EQ(record.weaponMounts[0].weaponPosition[1], Ogre::Vector3(-2, 0, 0));
    EXPECT_EQ(record.turretMounts[0].position, Ogre::Vector3(0, 6, 0));
    // The lines come in a fixed order and carry the scaled values. A weapon's positions are
    // wrapped in a pair of weaponPosition lines, and the unscaled limit is not written.
    EXPECT_EQ(run.read("Lancer_scaleOutput.txt"), "<cockpitInitPos x=\"2\" y=\"4\" z=\"6\"/>\n"
                                                  "<chaseInitPos x=\"0\" y=\"2\" z=\"-2\"/>\n"
                                                  "<damage x=\"2\" y=\"2\" z=\"2\"/>\n"
                                                  "<propulsion x=\"0\" y=\"0\" z=\"8\"/>\n"
                                                  "<weaponPosition>\n"
                                                  "<weaponPosition x=\"2\" y=\"0\" z=\"0\"/>\n"
                                                  "<weaponPosition x=\"-2\" y=\"0\" z=\"0\"/>\n"
                                                  "</weaponPosition>\n"
                                                  "<turrets x=\"0\" y=\"6\" z=\"0\"/>\n");
}

TEST_F(ShipScale, ANameWithSeparatorsStaysInTheRunFolder)
{
    // Each slash and backslash becomes an underscore and the dots stay, so the result is a single
    // file name inside the base folder. A scale of 1 leaves positions as they are but still writes
    // the file, since the key's presence triggers it.
    Ship_LibraryObject record = parsedShip(R"(<name attr1="../../evil\name"/><scale attr1="1" attr2="1" attr3="1"/>)");
    EXPECT_EQ(record.scaleOutputFileName(), ".._.._evil_name_scaleOutput.txt");
    EXPECT_TRUE(std::filesystem::exists(run.path(".._.._evil_name_scaleOutput.txt")));
    EXPECT_FALSE(std::filesystem::exists(run.path("../../evil")));
}

TEST_F(ShipScale, NoScaleKeyWritesNothing)
{
    parsedShip(R"(<name attr1="Plain"/><cockpitInitPos attr1="1" attr2="2" attr3="3"/>)");
    EXPECT_FALSE(std::filesystem::exists(run.path("Plain_scaleOutput.txt")));
}

} // namespace
