/*
 * Fills a debris record from its parsed document: the shared physical-object keys first, then
 * damage points, turrets and the debris-only keys.
 */
#include "data/Debris_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

Debris_LibraryObject::Debris_LibraryObject(XmlNode* document) : PhysicalObject_LibraryObject(ObjectType::Debris)
{
    readCommonKeys(document);
    readHealthKeys(document);
    readDeathKeys(document);
    // Detaches the "damage" groups from the document, so a second call on the same document would
    // return an empty list.
    damagePoints = readDamagePoints(document);
    turretMounts = readTurretMounts(document);
    readDebrisKeys(document);
}

void Debris_LibraryObject::readDebrisKeys(const XmlNode* document)
{
    readKey(document, "bShowInTactical", bShowInTactical);
    readKey(document, "timeToLive", timeToLive);
    readKey(document, "minimumMomentum", minimumMomentum);
    readKey(document, "minimumRotation", minimumRotation);
    readKey(document, "bCanAddViaBattleEditorSlider", bCanAddViaBattleEditorSlider);
    readName(document, "debrisSizeAsShipClass", debrisSizeAsShipClass, shipClassFromText);
}
