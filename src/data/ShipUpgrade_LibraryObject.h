#pragma once
// A ship upgrade ("Data/Ships/Upgrades"): price, stat changes, extra weapon and turret mounts and,
// for the "active" slot only, an active ability.

#include "data/LibraryObject.h"
#include "data/WeaponMounts.h"
#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <vector>

class ShipUpgrade_LibraryObject : public LibraryObject
{
public:
    static constexpr int activeUpgradeType = 2;
    static constexpr int noActiveAbility = 12;

    explicit ShipUpgrade_LibraryObject(XmlNode* document);

    std::string displayName;
    int upgradeCategory = 0;
    int upgradeType = 0;
    std::uint32_t upgradeItemID = 0;
    int cost = 0;
    float addCostAsPercentOfShip = 0.0f;
    std::vector<std::string> description;
    std::vector<WeaponMount> weaponMounts;
    std::vector<TurretMount> turretMounts;
    float armorChange = 0.0f;
    float speedChangePercent = 0.0f;
    int shieldHealthChange = 0;
    float afterBurnerCapacityMultiplier = 0.0f;
    float maneuveringMultiplier = 0.0f;
    float timeTillCruiseMultiplier = 0.0f;
    int primaryUpgradeSlotChange = 0;
    int secondaryUpgradeSlotChange = 0;
    int activeUpgradeSlotChange = 0;
    std::vector<std::string> skyboxes;
    // Ability values: meaningful only for an upgrade of the active type.
    int shipActiveUpgradeType = noActiveAbility;
    float rechargeTime = 10.0f;
    float durationTime = 0.0f;
    float healthShieldRechargePercent = 0.5f;
    std::uint32_t shieldObjectID = 0;
    std::string particleSystemName;
    std::uint32_t activeSoundID = 0;
    bool bPersistsOnShipChange = false;
    bool bAlwaysAvailableUpgrade = false;
    bool bPermitShipCameraLight = true;

private:
    void readActiveAbility(const XmlNode* document);
};
