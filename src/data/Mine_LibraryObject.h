#pragma once
// A mine definition: an in-space munition laid by mine launchers and defence stations, with its
// detection, damage, lifetime and, for basic mines, splitting. Built once by the library from a file of
// "Data/Weapons/Mines" whose "objectType" names "mine".

#include "data/MirvRecord.h"
#include "data/Mover_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/WeaponDamage.h"

class Mine_LibraryObject final : public Mover_LibraryObject
{
public:
    int mineType = 0; // "basic_mine"
    float initialVelocity = 100;
    float initialLife = 1;
    WeaponDamage damage;
    float timeTillActive = 0;
    MirvRecord mirv;
    Ogre::Vector3 mineSize = Ogre::Vector3(5, 5, 5);
    float detectionProximity = 50;
    float lifeOnDetection = 0.1f;
    float nearestCheckInterval = 0.25f;
    bool bCheckFriendOrFoe = true;
    bool bMinimumShipClassSet = false;
    int minimumShipClass = shipClassCode(ShipClass::FighterDrone);
    bool bHeatMine = false;
    bool bSpinner = false;
    float renderingDistance = 1000;
    bool bAntiCapital = false;
    bool bMining = false;
    bool bIgnoresShields = false;
    bool bUseParentTarget = false;
    bool bKeepTarget = false;
    bool bCanAddViaBattleEditorSlider = false;

    explicit Mine_LibraryObject(XmlNode* document);

    void readMineKeys(XmlNode* document);
};
