/*
 * Feeds short XML snippets through parseRecord and checks the fields of the station and asteroid
 * base records that come back. A snippet holds only the keys under test, so the other expectations
 * pin what a record holds for keys the file leaves out. Each call returns a fresh record, so the
 * tests share no state and can run in any order.
 */
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(StationRecord, RepairPlatformDefaults)
{
    Station_LibraryObject station = parseRecord<Station_LibraryObject>(R"(<stationClass attr1="repair_platform"/>)");
    EXPECT_EQ(station.objectType, ObjectType::Station);
    // The class word is stored as a number: repair_platform is entry 8 of the word table in
    // ClassWordsAndCombatClasses.
    EXPECT_EQ(station.stationClass, 8);
    EXPECT_EQ(station.stationSizeAsShip, 12);
    EXPECT_TRUE(station.bAutoRepair);
    EXPECT_FLOAT_EQ(station.autoRepairTime, 420);
    EXPECT_TRUE(station.isMassInfinite);
    EXPECT_EQ(station.energyUpKeep, 4);
    EXPECT_EQ(station.oreUpKeep, 4);
    EXPECT_FALSE(station.hasRepairArea);
    EXPECT_FALSE(station.hasTransferArea);
    EXPECT_EQ(station.energyPodID, hashString("energyPod"));
    EXPECT_EQ(station.foodPodID, hashString("foodPod"));
    EXPECT_EQ(station.orePodID, hashString("orePod"));
    EXPECT_EQ(station.crewPodID, hashString("crewPod"));
    EXPECT_FLOAT_EQ(station.radiationRechargeTime, 60);
    EXPECT_EQ(station.shipyard.maxBuildShipClass, 4);
    EXPECT_TRUE(station.shipyard.shipBuildList.empty());
    // Without a dockSound key this field stays 0, while dockSound falls back to the hash of
    // dock00, so the two differ until the key is given.
    EXPECT_EQ(station.stationDockSound, 0u);
}

TEST(StationRecord, FileValuesReplaceTheRepairDefaults)
{
    Station_LibraryObject station = parseRecord<Station_LibraryObject>(
        R"(<bAutoRepair attr1="0"/><autoRepairTime attr1="30"/><collisionShape attr1="box"/>)");
    EXPECT_FALSE(station.bAutoRepair);
    EXPECT_FLOAT_EQ(station.autoRepairTime, 30);
    EXPECT_TRUE(station.isMassInfinite);
}

TEST(StationRecord, Areas)
{
    Station_LibraryObject station = parseRecord<Station_LibraryObject>(R"(
        <repairArea><repairPosition attr1="1" attr2="2" attr3="3"/></repairArea>
        <transferArea><transferSize attr1="4" attr2="4" attr3="4"/></transferArea>
        <dockSound attr1="clang"/>)");
    // The element's presence sets the flag. Only the position is given inside it, so size,
    // particle system, sound and class keep their defaults.
    EXPECT_TRUE(station.hasRepairArea);
    EXPECT_EQ(station.repairPosition, Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(station.repairSize, Ogre::Vector3::ZERO);
    EXPECT_EQ(station.repairParticleSystem, "");
    EXPECT_EQ(station.repairSoundID, 5381u);
    EXPECT_EQ(station.maxRepairClass, 4);
    EXPECT_TRUE(station.hasTransferArea);
    EXPECT_EQ(station.transferOrientation, Ogre::Vector3(0, 0, -1));
    EXPECT_EQ(station.stationDockSound, hashString("clang"));
    EXPECT_EQ(station.dockSound, hashString("clang"));
}

TEST(StationRecord, MinePositionsCountRecordsReadBefore)
{
    Station_LibraryObject station = parseRecord<Station_LibraryObject>(R"(
        <mine><mineID attr1="m"/></mine>
        <mine><position attr1="7" attr2="7" attr3="7"/></mine>
        <mine/>)");
    ASSERT_EQ(station.mines.size(), 3u);
    // The default position depends on the place in the list. The first mine has none and gets the
    // origin, the second keeps its own (7, 7, 7), and the empty third still makes a record and
    // gets x = 100.
    EXPECT_EQ(station.mines[0].position, Ogre::Vector3(0, 0, 0));
    EXPECT_EQ(station.mines[0].mineID, hashString("m"));
    EXPECT_EQ(station.mines[1].position, Ogre::Vector3(7, 7, 7));
    EXPECT_EQ(station.mines[2].position, Ogre::Vector3(100, 0, 0));
}

TEST(StationRecord, ClassWordsAndCombatClasses)
{
    // A present word gives 1 here, not the 12 that the first test gets when the key is missing.
    EXPECT_EQ(parseRecord<Station_LibraryObject>(R"(<stationSizeAsShip attr1="Destroyer"/>)").stationSizeAsShip, 1);
    // The index of a word is its expected class code, and combat runs parallel to it: codes 1, 3,
    // 5 and 6 are true. A new word needs an entry in both arrays and a higher loop bound.
    const char* words[] = {"transfer_platform", "defense_station",  "shipyard_station", "hangar_station",
                           "colony_platform",   "assault_platform", "mine_spread",      "radiation_field_platform",
                           "repair_platform",   "comms_platform",   "race_track"};
    const bool combat[] = {false, true, false, true, false, true, true, false, false, false, false};
    for (int code = 0; code < 11; ++code) {
        std::string xml = std::string("<stationClass attr1=\"") + words[code] + "\"/>";
        Station_LibraryObject station = parseRecord<Station_LibraryObject>(xml);
        EXPECT_EQ(station.stationClass, code);
        EXPECT_EQ(station.isCombatStationClass(), combat[code]) << words[code];
    }
}

TEST(StationRecord, ShipyardAndTurrets)
{
    Station_LibraryObject station = parseRecord<Station_LibraryObject>(R"(
        <shipBuildList><shipID attr1="hornet"/><shipID attr1="scav"/></shipBuildList>
        <maxBuildShipClass attr1="frigate"/>
        <turret><turretID attr1="t1"/></turret><turret><turretID attr1="t2"/></turret>)");
    // maxBuildShipClass sits beside shipBuildList in the XML, yet both land in station.shipyard;
    // frigate gives 8 in place of the default 4.
    EXPECT_EQ(station.shipyard.shipBuildList, (std::vector<std::uint32_t>{hashString("hornet"), hashString("scav")}));
    EXPECT_EQ(station.shipyard.maxBuildShipClass, 8);
    ASSERT_EQ(station.turretMounts.size(), 2u);
    EXPECT_EQ(station.turretMounts[1].turretID, hashString("t2"));
}

TEST(AsteroidBaseRecord, Defaults)
{
    AsteroidBase_LibraryObject base = parseRecord<AsteroidBase_LibraryObject>("");
    EXPECT_EQ(base.objectType, ObjectType::AsteroidBase);
    EXPECT_EQ(base.maxCrew, 400);
    EXPECT_FLOAT_EQ(base.energyProductionModifier, 5.5f);
    EXPECT_FLOAT_EQ(base.oreProductionModifier, 5.5f);
    EXPECT_EQ(base.fighters, 6);
    EXPECT_EQ(base.maxFighters, 12);
    EXPECT_EQ(base.capitalShips, 2);
    EXPECT_EQ(base.maxCapitalShips, 6);
    EXPECT_EQ(base.fighterUnitMax, 6);
    EXPECT_EQ(base.corvetteUnitMax, 4);
    EXPECT_EQ(base.frigateUnitMax, 2);
    // These six limits default to 0. They are checked as one sum, so a failure shows the total and
    // not which limit changed.
    EXPECT_EQ(base.transportUnitMax + base.destroyerUnitMax + base.captureUnitMax + base.repairUnitMax +
                  base.miningUnitMax + base.tugUnitMax,
              0);
    EXPECT_TRUE(base.bGravityHop);
    EXPECT_TRUE(base.isMassInfinite);
    EXPECT_FALSE(base.hasDock);
}

TEST(AsteroidBaseRecord, DockNeedsASizeAndOnlyTheFirstListCounts)
{
    AsteroidBase_LibraryObject base = parseRecord<AsteroidBase_LibraryObject>(R"(
        <dockPosition attr1="1" attr2="2" attr3="3"/>
        <iaShipBuildList><shipID attr1="a"/><shipID attr1="b"/></iaShipBuildList>
        <iaShipBuildList><shipID attr1="c"/></iaShipBuildList>
        <iaStationHeavyList><stationID attr1="fort"/></iaStationHeavyList>
        <largeDock><dockSize attr1="9" attr2="9" attr3="9"/></largeDock><largeDock/>)");
    // Only a dockSize directly under the record turns hasDock on: the position is stored without
    // it, and the dockSize inside largeDock belongs to that dock. The last check gives a size
    // alone and gets true.
    EXPECT_FALSE(base.hasDock);
    EXPECT_EQ(base.dockPosition, Ogre::Vector3(1, 2, 3));
    // The second iaShipBuildList is ignored, so c is missing, whereas each largeDock element adds
    // a record, even an empty one.
    EXPECT_EQ(base.iaShipBuildList, (std::vector<std::uint32_t>{hashString("a"), hashString("b")}));
    EXPECT_EQ(base.iaStationHeavyList, (std::vector<std::uint32_t>{hashString("fort")}));
    ASSERT_EQ(base.largeDocks.size(), 2u);
    EXPECT_EQ(base.largeDocks[0].dockSize, Ogre::Vector3(9, 9, 9));
    EXPECT_FLOAT_EQ(base.largeDocks[1].rollRotation, 0);
    EXPECT_TRUE(parseRecord<AsteroidBase_LibraryObject>(R"(<dockSize attr1="1" attr2="1" attr3="1"/>)").hasDock);
}

} // namespace
