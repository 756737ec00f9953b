/*
 * Reads the shared part of a weapon record from its XML node, and answers the plain anti-capital
 * question from the flag read there. The kind is fixed by the constructor and reading leaves it
 * alone.
 */
#include "data/WeaponObject.h"

#include "data/DefinitionReading.h"

WeaponObject::WeaponObject(WeaponType weaponType) : weaponType(weaponType) {}

bool WeaponObject::isAntiCapital(const DataLibrary&) const
{
    return bAntiCapital;
}

void WeaponObject::readWeaponKeys(XmlNode* document)
{
    name = "NONE";
    ammunitionHash = 0;
    bAntiCapital = false;
    bMining = false;
    bIgnoresShields = false;
    readKey(document, "name", name);
    readKey(document, "meshName", meshName);
    readKey(document, "materialName", materialName);
    readIdentifier(document, "weaponID");
    readKey(document, "ammunitionID", ammunitionID);
    // The hash is taken from the text just read, so this has to follow the ammunitionID key.
    ammunitionHash = hashString(ammunitionID);
    readKey(document, "bAntiCapital", bAntiCapital);
    readKey(document, "bMining", bMining);
    readKey(document, "bIgnoresShields", bIgnoresShields);
    for (const std::string& element : readChildXmlStringList(document, "linkedMovingElement"))
        linkedMovingElement.push_back(element);
    for (const std::string& element : readChildXmlStringList(document, "linkedRotatingElement"))
        linkedRotatingElement.push_back(element);
}
