/*
 * Builds a contact weapon record: the constructor fixes the weapon type, reads the keys shared by
 * hardpoints, then hands over to the reader of the collision keys.
 */
#include "data/CollisionWeapon_LibraryObject.h"

#include "data/DefinitionReading.h"

CollisionWeapon_LibraryObject::CollisionWeapon_LibraryObject(XmlNode* document)
    : Hardpoint_LibraryObject(WeaponType::Collision)
{
    readSharedKeys(document);
    readCollisionWeaponKeys(document);
}

void CollisionWeapon_LibraryObject::readCollisionWeaponKeys(XmlNode* document)
{
    readName(document, "collisionWeaponType", collisionWeaponType, collisionWeaponTypeFromText);
    readKey(document, "size", size);
    // The bone names sit in a group of their own, as repeated "rotateBone" children. Without the
    // group the list is left alone and stays empty.
    if (XmlNode* bones = findChild(document, "rotateBones"))
        rotateBones = readChildXmlStringList(bones, "rotateBone");
    readKey(document, "hitParticleName", hitParticleName);
    readKey(document, "particleEffectName", particleEffectName);
    readKey(document, "particlePosition", particlePosition);
    readReference(document, "hitSoundID", hitSoundID);
    // Read as a single number, which the library's firepower sum later uses directly.
    readKey(document, "damage", damage);
    readKey(document, "rotateSpeed", rotateSpeed);
    readKey(document, "bStopsDamage", bStopsDamage);
    readKey(document, "bSticky", bSticky);
    readKey(document, "penetrateZ", penetrateZ);
    readKey(document, "stopEngineTime", stopEngineTime);
    readKey(document, "stopManeuveringTime", stopManeuveringTime);
    readKey(document, "stopEngineMax", stopEngineMax);
    readKey(document, "stopManeuveringMax", stopManeuveringMax);
    readKey(document, "bRepair", bRepair);
}
