/*
 * Copies one dialog document into its record; absent keys keep the header's defaults, except the
 * lines, which are assigned outright.
 */
#include "data/Dialog_LibraryObject.h"

#include "data/DefinitionReading.h"
#include "data/OptionalIdentifier.h"

Dialog_LibraryObject::Dialog_LibraryObject(XmlNode* document)
{
    readIdentifierIfPresent(*this, document, "dialogID");
    readKey(document, "bGeneric", bGeneric);
    readReference(document, "factionID", factionID);
    readName(document, "dialogType", dialogType, dialogTypeFromText);
    lines = readChildXmlStringList(document, "dialog");
}
