/*
 * Reads a ship upgrade in one pass over the class defaults, then reads the ability keys if the
 * upgrade is of the active type. That second step depends on upgradeType, so the type has to be
 * read before it.
 */
#include "data/ShipUpgrade_LibraryObject.h"

#include "data/DefinitionReading.h"

ShipUpgrade_LibraryObject::ShipUpgrade_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "displayName", displayName);
    readName(document, "upgradeType", upgradeType, upgradeCategoryFromText);
    readName(document, "upgradeCategory", upgradeCategory, upgradeTypeFromText);
    readReference(document, "upgradeItemID", upgradeItemID);
    readKey(document, "cost", cost);
    readKey(document, "addCostAsPercentOfShip", addCostAsPercentOfShip);
    // The list functions return a whole new container that replaces the member, while readKey()
    // writes into the member it is given.
    description = readChildXmlStringList(document, "description");
    weaponMounts = readWeaponMounts(document);
    turretMounts = readTurretMounts(document);
    readKey(document, "armorChange", armorChange);
    readKey(document, "speedChangePercent", speedChangePercent);
    readKey(document, "shieldHealthChange", shieldHealthChange);
    // The multipliers start at 0 in the class, not at 1, so 0 is what a missing key leaves.
    readKey(document, "afterBurnerCapacityMultiplier", afterBurnerCapacityMultiplier);
    readKey(document, "maneuveringMultiplier", maneuveringMultiplier);
    readKey(document, "timeTillCruiseMultiplier", timeTillCruiseMultiplier);
    readKey(document, "primaryUpgradeSlotChange", primaryUpgradeSlotChange);
    readKey(document, "secondaryUpgradeSlotChange", secondaryUpgradeSlotChange);
    readKey(document, "activeUpgradeSlotChange", activeUpgradeSlotChange);
    readKey(document, "bPersistsOnShipChange", bPersistsOnShipChange);
    readKey(document, "bAlwaysAvailableUpgrade", bAlwaysAvailableUpgrade);
    readKey(document, "bPermitShipCameraLight", bPermitShipCameraLight);
    skyboxes = readChildXmlStringList(document, "skyboxes");
    // For other types the ability keys are ignored even when the file has them, and
    // shipActiveUpgradeType stays at noActiveAbility.
    if (upgradeType == activeUpgradeType)
        readActiveAbility(document);
}

void ShipUpgrade_LibraryObject::readActiveAbility(const XmlNode* document)
{
    // The defaults are set ahead of the reads so that the file's values win. An active upgrade
    // that names no ability keeps noActiveAbility, which is 12.
    shipActiveUpgradeType = noActiveAbility;
    rechargeTime = 10.0f;
    durationTime = 0.0f;
    healthShieldRechargePercent = 0.5f;
    readName(document, "shipActiveUpgradeType", shipActiveUpgradeType, shipActiveUpgradeTypeFromText);
    readKey(document, "rechargeTime", rechargeTime);
    readKey(document, "durationTime", durationTime);
    readKey(document, "healthShieldRechargePercent", healthShieldRechargePercent);
    readReference(document, "shieldObjectID", shieldObjectID);
    readKey(document, "particleSystemName", particleSystemName);
    readReference(document, "activeSoundID", activeSoundID);
}
