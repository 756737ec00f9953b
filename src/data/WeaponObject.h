#pragma once
// Root of the weapon definition family (hardpoint kinds and the turret): the keys every weapon file
// shares and the one virtual operation, isAntiCapital. There is no virtual destructor: the library keeps
// one list per kind and destroys each record as its own kind, so the destructor is protected here.
// Weapon records keep bFromMod false: the library's Mod pass never marks them.

#include "data/LibraryObject.h"
#include "data/WeaponType.h"

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;

class WeaponObject : public LibraryObject
{
public:
    WeaponType weaponType; // the record's kind; no key sets it
    std::uint32_t ammunitionHash = 0;
    std::string ammunitionID;
    std::string name = "NONE";
    std::string meshName;
    std::string materialName;
    bool bAntiCapital = false;
    bool bMining = false;
    bool bIgnoresShields = false;
    std::vector<std::string> linkedMovingElement;
    std::vector<std::string> linkedRotatingElement;

    explicit WeaponObject(WeaponType weaponType);

    // The weapon's own flag; kinds that fire a munition ask the library's munition instead.
    virtual bool isAntiCapital(const DataLibrary& library) const;

    // Identifier "weaponID", the ammunition and the shared flags and linked element names.
    void readWeaponKeys(XmlNode* document);

protected:
    ~WeaponObject() = default;
    WeaponObject(const WeaponObject&) = default;
    WeaponObject& operator=(const WeaponObject&) = default;
};
