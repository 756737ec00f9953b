/*
 * Fills a damage record from a definition: defaults first, then the plain keys with negative
 * values raised to 0, then the damage-over-time pair and the duration pair.
 */
#include "data/WeaponDamage.h"

#include "data/DefinitionReading.h"

#include <algorithm>

void readWeaponDamage(const XmlNode* node, WeaponDamage& damage)
{
    damage = WeaponDamage();
    readKey(node, "damage", damage.damage);
    readKey(node, "crewDamage", damage.crewDamage);
    readKey(node, "weaponPush", damage.weaponPush);
    readKey(node, "heatTimer", damage.heatTimer);
    damage.damage = std::max(damage.damage, 0.0f);
    damage.crewDamage = std::max(damage.crewDamage, 0);
    damage.weaponPush = std::max(damage.weaponPush, 0);
    damage.heatTimer = std::max(damage.heatTimer, 0.0f);
    readName(node, "instantKillShipClass", damage.instantKillShipClass, shipClassFromText);
    if (readKey(node, "damageOverTime", damage.damageOverTime)) {
        damage.damageOverTimeMax = damage.damageOverTime;
        damage.bDamageOverTime = true;
    }
    // Must follow the copy above so that an explicit maximum wins; with only damageOverTime given
    // as 5, the maximum is 5 too.
    readKey(node, "damageOverTimeMax", damage.damageOverTimeMax);
    if (readKey(node, "duration", damage.duration))
        damage.maxDuration = damage.duration;
    readKey(node, "maxDuration", damage.maxDuration);
}
