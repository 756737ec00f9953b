#pragma once
// A station definition: the platforms of a sector (transfer, defence, shipyard, hangar, colony, assault,
// mine spread, radiation field, repair, comms, race track) with their turrets, hangar, shipyard, pods,
// upkeep, repair and transfer areas, docks and mines. Built once by the library from one file of
// "Data/Stations"; read-only afterwards.

#include "data/PhysicalObject_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/WeaponMounts.h"

#include <cstdint>
#include <string>
#include <vector>

struct MineRecord
{
    std::uint32_t mineID = 0; // 0 when the group names no mine
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
};

class Station_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    int stationClass = 0;
    int stationSizeAsShip = shipClassCode(ShipClass::Destroyer);
    std::vector<TurretMount> turretMounts;
    std::uint32_t hangarID = 0;
    ShipyardRecord shipyard;
    Ogre::Vector3 inPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 outPosition = Ogre::Vector3::ZERO;
    std::uint32_t energyPodID = 0;
    std::uint32_t foodPodID = 0;
    std::uint32_t orePodID = 0;
    std::uint32_t crewPodID = 0;
    BuildCostRecord buildCost;
    int noUpKeepNumber = 0;
    int energyUpKeep = 4;
    int oreUpKeep = 4;
    int crewHoused = 0;
    float crewBonus = 0;
    float foodBonus = 0;
    bool hasRepairArea = false;
    Ogre::Vector3 repairPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 repairSize = Ogre::Vector3::ZERO;
    std::string repairParticleSystem;
    std::uint32_t repairSoundID = 0;                         // without a repair area: 0, no sound
    int maxRepairClass = shipClassCode(ShipClass::Corvette); // only meaningful with a repair area
    bool hasTransferArea = false;
    Ogre::Vector3 transferPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 transferSize = Ogre::Vector3::ZERO;
    Ogre::Vector3 transferOrientation = Ogre::Vector3(0, 0, -1);
    std::uint32_t stationDockSound = 0;
    std::vector<DockRecord> docks;
    std::vector<MineRecord> mines;
    std::uint32_t radiationFieldID = 0;
    float radiationRechargeTime = 60;
    bool bMiningPlatform = false;
    bool bStartGate = false;
    bool bEndGate = false;
    bool bAccelerator = false;

    explicit Station_LibraryObject(XmlNode* document);

    void readStationKeys(XmlNode* document);
    // Defence stations, hangar stations, assault platforms and mine spreads.
    bool isCombatStationClass() const;

private:
    void readRepairArea(const XmlNode* document);
    void readTransferArea(const XmlNode* document);
    void readMines(XmlNode* document);
};
