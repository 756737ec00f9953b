/*
 * Reads one dust cloud document over the header's defaults, so a file may give just the values it
 * changes; effectType is not read here and stays 1.
 */
#include "data/DustCloud_LibraryObject.h"

#include "data/DefinitionReading.h"

DustCloud_LibraryObject::DustCloud_LibraryObject(XmlNode* document)
{
    readIdentifier(document, "objectID");
    readKey(document, "materialName", materialName);
    readKey(document, "count", count);
    readKey(document, "maxRangeZ", maxRangeZ);
    readKey(document, "maxRangeX", maxRangeX);
    readKey(document, "maxRangeY", maxRangeY);
    readKey(document, "defaultDimensions", defaultDimensions);
    readKey(document, "initialColor", initialColor);
    readKey(document, "randomColorAddMax", randomColorAddMax);
}
