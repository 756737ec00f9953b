/*
 * Loads a missile definition and derives its range. The inherited readers run first, then the
 * missile's own keys, and the range comes last because it combines values from these steps.
 */
#include "data/Missile_LibraryObject.h"

#include "data/DefinitionReading.h"

#include <algorithm>

namespace {} // namespace

Missile_LibraryObject::Missile_LibraryObject(XmlNode* document) : Mover_LibraryObject(ObjectType::Missile)
{
    readCommonKeys(document);
    readHealthKeys(document);
    readDeathKeys(document);
    readMotionKeys(document);
    readMissileKeys(document);
    // Life left after cruise begins, times cruise speed, plus one more second's worth: life 10,
    // cruise after 2 and speed 300 give 8 * 300 + 300 = 2700.
    range = (initialLife - timeTillCruise) * cruiseSpeed + cruiseSpeed;
}

void Missile_LibraryObject::readMissileKeys(XmlNode* document)
{
    readKey(document, "initialVelocity", initialVelocity);
    readKey(document, "initialLife", initialLife);
    // Twice the distance flown at initial velocity, at least 1000: 100 for 8 gives 1600, 100 for 3
    // gives 1000. It must follow both reads and precede the key that replaces it.
    renderingDistance = std::max(initialVelocity * initialLife * 2, 1000.0f);
    readKey(document, "renderingDistance", renderingDistance);
    readName(document, "missileType", missileType, missileTypeFromText);
    readWeaponDamage(document, damage);
    readReference(document, "ribbonID", ribbonID);
    readKey(document, "trailParticleName", trailParticleName);
    readKey(document, "missileSize", missileSize);
    readKey(document, "missileParticleName", missileParticleName);
    readKey(document, "timeTillActive", timeTillActive);
    readMirv(document, mirv);
    readKey(document, "bAntiCapital", bAntiCapital);
    readKey(document, "bMining", bMining);
    readKey(document, "bIgnoresShields", bIgnoresShields);
    readKey(document, "bAlwaysSelfTarget", bAlwaysSelfTarget);
    readKey(document, "bSelfTarget", bSelfTarget);
    readKey(document, "bReAcquireTarget", bReAcquireTarget);
    // The priority list is read only when one of the three targeting flags is set; otherwise the
    // list in the file is ignored.
    if (!(bAlwaysSelfTarget || bSelfTarget || bReAcquireTarget))
        return;
    if (XmlNode* list = findChild(document, "targetPriorityList"))
        targetPriorityList = readTargetPriorityList(list);
}
