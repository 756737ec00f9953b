#pragma once

// Name tables of armament and behaviour: weapon kinds and the kinds of each weapon family, recoil kinds, fire
// groups, turret roles, shield kinds, active abilities, upgrade categories and slots, the ship AI's behaviour
// nodes, overworld ship commands, AI postures and formations. Read by the definition records, the AI, the
// overworld and the missions; the rules of every lookup are those of NameTable.

#include "framework/NameTable.h"

// Weapon kinds ("weaponType", "turretWeapon") and the kinds within each weapon family.
extern const NameTable weaponTypeNames;
inline constexpr TextToCode weaponTypeFromText{weaponTypeNames};
extern const NameTable projectileTypeNames;
inline constexpr TextToCode projectileTypeFromText{projectileTypeNames};
extern const NameTable projectileWeaponTypeNames;
inline constexpr TextToCode projectileWeaponTypeFromText{projectileWeaponTypeNames};
extern const NameTable instantTypeNames;
inline constexpr TextToCode instantTypeFromText{instantTypeNames};
extern const NameTable beamTypeNames;
inline constexpr TextToCode beamTypeFromText{beamTypeNames};
extern const NameTable missileTypeNames;
inline constexpr TextToCode missileTypeFromText{missileTypeNames};
extern const NameTable mineTypeNames;
inline constexpr TextToCode mineTypeFromText{mineTypeNames};
extern const NameTable collisionWeaponTypeNames;
inline constexpr TextToCode collisionWeaponTypeFromText{collisionWeaponTypeNames};

// What recoils, which fire group a mount belongs to, how a turret picks targets, shield kinds.
extern const NameTable recoilParentTypeNames;
inline constexpr TextToCode recoilParentTypeFromText{recoilParentTypeNames};
extern const NameTable weaponFireNames;
inline constexpr TextToCode weaponFireFromText{weaponFireNames};
extern const NameTable turretRoleNames;
inline constexpr TextToCode turretRoleFromText{turretRoleNames};
extern const NameTable shieldTypeNames;
inline constexpr TextToCode shieldTypeFromText{shieldTypeNames};

// Active ability kinds (default: no kind). Upgrade categories are read from the key "upgradeCategory" and upgrade
// slots from the key "upgradeType": the keys cross the table names.
extern const NameTable shipActiveUpgradeTypeNames;
inline constexpr TextToCode shipActiveUpgradeTypeFromText{shipActiveUpgradeTypeNames};
extern const NameTable upgradeTypeNames;
inline constexpr TextToCode upgradeTypeFromText{upgradeTypeNames};
extern const NameTable upgradeCategoryNames;
inline constexpr TextToCode upgradeCategoryFromText{upgradeCategoryNames};
extern const NameTable upgradeCategoryDisplayNames;
inline constexpr CodeToText upgradeCategoryDisplayName{upgradeCategoryDisplayNames};

// Behaviour nodes of the ship AI (default: no order), overworld ship commands (default: no command), postures.
extern const NameTable aiNodeTypeNames;
inline constexpr TextToCode aiNodeTypeFromText{aiNodeTypeNames};
inline constexpr CodeToText aiNodeTypeToText{aiNodeTypeNames};
extern const NameTable aiCommandTypeNames;
inline constexpr TextToCode aiCommandTypeFromText{aiCommandTypeNames};
inline constexpr CodeToText aiCommandTypeToText{aiCommandTypeNames};
extern const NameTable combatAIClassNames;
inline constexpr TextToCode combatAIClassFromText{combatAIClassNames};
inline constexpr CodeToText combatAIClassToText{combatAIClassNames};

// Formations ("formationType", "defaultFormationType") and their labels, which formations show as their names.
extern const NameTable formationTypeNames;
inline constexpr TextToCode formationTypeFromText{formationTypeNames};
extern const NameTable formationTypeDisplayNames;
inline constexpr CodeToText formationTypeDisplayName{formationTypeDisplayNames};
