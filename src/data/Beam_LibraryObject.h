#pragma once
// A beam weapon (weapon type 4): a continuous beam that damages (or repairs) what it touches. Heats by
// default.

#include "data/Hardpoint_LibraryObject.h"
#include "data/WeaponDamage.h"

#include <cstdint>
#include <string>

class Beam_LibraryObject final : public Hardpoint_LibraryObject
{
public:
    std::string fireParticleName;
    std::string hitParticleName;
    std::uint32_t hitSoundID = 0;
    WeaponDamage damage;
    bool bRepair = false;
    float baseScale = 0.25f;
    float oscilateRange = 0.02f;
    float oscilateAmount = 0.01f;
    int beamType = 1; // "single_beam"
    bool bDynamicRange = true;

    explicit Beam_LibraryObject(XmlNode* document);

    void readBeamKeys(const XmlNode* document);
};
