#pragma once
// A gate definition: spawn timings, particle systems, the collision box that starts travel, the map and
// gate it leads to, exit speeds and sounds. Built once by the library from a file of "Data/Other" whose
// "objectType" is "gate"; read-only afterwards. A sector file's gate element may override the link.

#include "data/PhysicalObject_LibraryObject.h"

#include <cstdint>
#include <string>

class Gate_LibraryObject : public PhysicalObject_LibraryObject
{
public:
    float spawnTimer = 500;
    float outOfSectorSpawnTime = 120;
    std::string gateInParticleSystem = "kvp_gate_in";
    std::string gateOutParticleSystem = "kvp_gate_out";
    std::string gateShipPopParticleSystem = "kvp_gate_ship_pop";
    Ogre::Vector3 gateCollisionSize = Ogre::Vector3::ZERO;
    std::string linkedGate;
    std::string linkedMap;
    float startShipPosition = 1250;
    int firstEndDistanceFromGate = 500;
    int minGateExitSpeed = 400;
    int maxGateExitSpeed = 450;
    std::uint32_t gateActiveSound = 0;
    std::uint32_t gateEnterSound = 0;
    std::uint32_t gateExitSound = 0;

    explicit Gate_LibraryObject(XmlNode* document);

    void readGateKeys(const XmlNode* document);
};
