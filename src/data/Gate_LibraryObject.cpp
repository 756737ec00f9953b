/*
 * Fills a gate definition from its XML element. The constructor runs the inherited common and
 * health readers first and the gate reader last; a key found in the file replaces the default
 * already held in the record.
 */
#include "data/Gate_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

Gate_LibraryObject::Gate_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Gate)
{
    bGravityHop = true;
    readCommonKeys(document);
    readHealthKeys(document);
    readGateKeys(document);
}

void Gate_LibraryObject::readGateKeys(const XmlNode* document)
{
    readKey(document, "spawnTimer", spawnTimer);
    readKey(document, "outOfSectorSpawnTime", outOfSectorSpawnTime);
    readKey(document, "gateInParticleSystem", gateInParticleSystem);
    readKey(document, "gateOutParticleSystem", gateOutParticleSystem);
    readKey(document, "gateShipPopParticleSystem", gateShipPopParticleSystem);
    readKey(document, "startShipPosition", startShipPosition);
    readKey(document, "firstEndDistanceFromGate", firstEndDistanceFromGate);
    readKey(document, "minGateExitSpeed", minGateExitSpeed);
    readKey(document, "maxGateExitSpeed", maxGateExitSpeed);
    // Box size and link are children of this group, so without it the size stays zero and both
    // link names stay empty.
    if (const XmlNode* collision = findChild(document, "gateCollision")) {
        readKey(collision, "gateCollisionSize", gateCollisionSize);
        readKey(collision, "linkedMap", linkedMap);
        readKey(collision, "linkedGate", linkedGate);
    }
    // The default sounds are stored as hashes before the references are read; swapping the order
    // would overwrite the sounds a file names.
    gateActiveSound = hashString("gateActive00");
    gateEnterSound = hashString("gDriveEnter00");
    gateExitSound = hashString("gDriveExit00");
    readReference(document, "gateActiveSound", gateActiveSound);
    readReference(document, "gateEnterSound", gateEnterSound);
    readReference(document, "gateExitSound", gateExitSound);
}
