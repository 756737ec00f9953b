#include "data/CargoPod_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {

constexpr int cargoPodObjectType = 7;

} // namespace

CargoPod_LibraryObject::CargoPod_LibraryObject(XmlNode* document) : Mover_LibraryObject(cargoPodObjectType)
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
