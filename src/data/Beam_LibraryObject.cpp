/*
 * Builds a beam record in two steps: the keys shared by hardpoints go first, then the ones
 * particular to beams.
 */
#include "data/Beam_LibraryObject.h"

#include "data/DefinitionReading.h"

Beam_LibraryObject::Beam_LibraryObject(XmlNode* document) : Hardpoint_LibraryObject(WeaponType::Beam)
{
    readSharedKeys(document, 0.3f);
    readBeamKeys(document);
}

void Beam_LibraryObject::readBeamKeys(const XmlNode* document)
{
    readName(document, "beamType", beamType, beamTypeFromText);
    readKey(document, "fireParticleName", fireParticleName);
    readKey(document, "hitParticleName", hitParticleName);
    readReference(document, "hitSoundID", hitSoundID);
    // Fills the whole damage record from the document, where a collision weapon reads one plain
    // number under "damage".
    readWeaponDamage(document, damage);
    readKey(document, "bRepair", bRepair);
    readKey(document, "baseScale", baseScale);
    readKey(document, "oscilateRange", oscilateRange);
    readKey(document, "oscilateAmount", oscilateAmount);
    readKey(document, "bDynamicRange", bDynamicRange);
}
