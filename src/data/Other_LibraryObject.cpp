/*
 * Builds the record by running the inherited reading steps in a fixed order, with its own single
 * key among them.
 */
#include "data/Other_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

Other_LibraryObject::Other_LibraryObject(XmlNode* document) : Mover_LibraryObject(ObjectType::Other)
{
    readCommonKeys(document);
    readOtherKeys(document);
    readHealthKeys(document);
    // Must follow readHealthKeys, which sets the shape and mass flag that this step overrides.
    useMovableShape();
    readDeathKeys(document);
    damagePoints = readDamagePoints(document);
    readMotionKeys(document);
}

void Other_LibraryObject::readOtherKeys(const XmlNode* document)
{
    readKey(document, "bEngines", bEngines);
}
