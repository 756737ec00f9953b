/*
 * Fills a pod by running the inherited key readers in a fixed sequence, then reads the bay only
 * when its group is present.
 */
#include "data/CargoPod_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

CargoPod_LibraryObject::CargoPod_LibraryObject(XmlNode* document) : Mover_LibraryObject(ObjectType::CargoPod)
{
    readCommonKeys(document);
    readHealthKeys(document);
    useMovableShape();
    readDeathKeys(document);
    damagePoints = readDamagePoints(document);
    readMotionKeys(document);
    if (const XmlNode* bay = findChild(document, "cargoBay"))
        cargoBay = readCargoBay(bay);
}
