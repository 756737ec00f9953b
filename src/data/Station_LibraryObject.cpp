/*
 * Turns one station document into a filled definition while the constructor runs. Shared keys and
 * the station's own keys come first, then health, death and damage points, and after them the
 * mounts, costs, shipyard and docks. The optional repair and transfer areas each raise a flag when
 * their group exists, which tells a given area from one left at its defaults.
 */
#include "data/Station_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/ShipClass.h"

namespace {} // namespace

Station_LibraryObject::Station_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Station)
{
    readCommonKeys(document);
    readStationKeys(document);
    // Set before readHealthKeys, so these station values are already in place when the health keys
    // are read.
    bAutoRepair = true;
    autoRepairTime = 420;
    readHealthKeys(document);
    readDeathKeys(document);
    damagePoints = readDamagePoints(document);
    readAttachments(document);
    isMassInfinite = true;
    turretMounts = readTurretMounts(document);
    buildCost = readBuildCost(document);
    shipyard = readShipyard(document);
    docks = readDocks(document);
    readPhysicalRotatingElements(document);
}

void Station_LibraryObject::readStationKeys(XmlNode* document)
{
    readName(document, "stationClass", stationClass, stationClassFromText);
    readName(document, "stationSizeAsShip", stationSizeAsShip, shipClassFromText);
    readKey(document, "inPosition", inPosition);
    readKey(document, "outPosition", outPosition);
    // Each pod starts from the hash of a standard name, so a station that names no pod still gets
    // an ID for every kind. The hashes must precede the reads, or they would overwrite the file's
    // choice.
    energyPodID = hashString("energyPod");
    foodPodID = hashString("foodPod");
    orePodID = hashString("orePod");
    crewPodID = hashString("crewPod");
    readReference(document, "energyPodID", energyPodID);
    readReference(document, "foodPodID", foodPodID);
    readReference(document, "orePodID", orePodID);
    readReference(document, "crewPodID", crewPodID);
    readReference(document, "hangarID", hangarID);
    readKey(document, "crewHoused", crewHoused);
    readKey(document, "foodBonus", foodBonus);
    readKey(document, "crewBonus", crewBonus);
    readKey(document, "energyUpKeep", energyUpKeep);
    readKey(document, "oreUpKeep", oreUpKeep);
    readKey(document, "noUpKeepNumber", noUpKeepNumber);
    readRepairArea(document);
    readTransferArea(document);
    readReference(document, "dockSound", stationDockSound);
    readKey(document, "bMiningPlatform", bMiningPlatform);
    readMines(document);
    readReference(document, "radiationFieldID", radiationFieldID);
    readKey(document, "radiationRechargeTime", radiationRechargeTime);
    readKey(document, "bStartGate", bStartGate);
    readKey(document, "bEndGate", bEndGate);
    readKey(document, "bAccelerator", bAccelerator);
}

void Station_LibraryObject::readRepairArea(const XmlNode* document)
{
    const XmlNode* area = findChild(document, "repairArea");
    // Without the group the flag stays false and the fields keep their header defaults.
    if (!area)
        return;
    hasRepairArea = true;
    repairPosition = readChildXmlVector3(area, "repairPosition");
    repairSize = readChildXmlVector3(area, "repairSize");
    repairParticleSystem = readChildXmlString(area, "repairParticleSystem");
    repairSoundID = childReference(area, "repairSoundID");
    maxRepairClass = shipClassCode(ShipClass::Corvette);
    readName(area, "maxRepairClass", maxRepairClass, shipClassFromText);
}

void Station_LibraryObject::readTransferArea(const XmlNode* document)
{
    const XmlNode* area = findChild(document, "transferArea");
    if (!area)
        return;
    hasTransferArea = true;
    transferPosition = readChildXmlVector3(area, "transferPosition");
    transferSize = readChildXmlVector3(area, "transferSize");
    // Unlike the two vectors above, this goes through readKey, so a group without the key keeps
    // (0, 0, -1).
    readKey(area, "transferOrientation", transferOrientation);
}

// A mine without a position lies 50 units further along x than the one read before it, counted by
// records, so a mine with its own position still advances the next default.
void Station_LibraryObject::readMines(XmlNode* document)
{
    for (const XmlNode* group : takeChildren(document, "mine")) {
        MineRecord mine;
        // The size is taken before the push, so the first default is x = 0. With three mines where
        // only the second has its own position, the third lies at x = 100.
        mine.position = Ogre::Vector3(50.0f * static_cast<float>(mines.size()), 0, 0);
        readReference(group, "mineID", mine.mineID);
        readKey(group, "position", mine.position);
        mines.push_back(mine);
    }
}

bool Station_LibraryObject::isCombatStationClass() const
{
    // The numbers are StationType codes, so a change to that enum's values must be repeated here.
    // Shipyards, code 2, do not count.
    return stationClass == 1 || stationClass == 3 || stationClass == 5 || stationClass == 6;
}
