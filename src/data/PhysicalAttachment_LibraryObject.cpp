/*
 * Builds an attachment from the shared physical steps and three flags of its own; it reads no
 * motion keys, since its base has no speeds.
 */
#include "data/PhysicalAttachment_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {} // namespace

PhysicalAttachment_LibraryObject::PhysicalAttachment_LibraryObject(XmlNode* document)
    : PhysicalObject_LibraryObject(ObjectType::PhysicalAttachment)
{
    readCommonKeys(document);
    readAttachmentKeys(document);
    readHealthKeys(document);
    // Comes after readHealthKeys because it replaces a triangle-mesh shape and infinite mass;
    // reading health later could bring both back.
    useMovableShape();
    readDeathKeys(document);
    damagePoints = readDamagePoints(document);
}

void PhysicalAttachment_LibraryObject::readAttachmentKeys(const XmlNode* document)
{
    readKey(document, "bShowInTactical", bShowInTactical);
    readKey(document, "bPassDamageToParent", bPassDamageToParent);
    readKey(document, "bIsInvulerable", bIsInvulerable);
}
