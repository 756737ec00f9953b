/*
 * Saves and loads an asteroid field, adding the yield to what the base classes handle. An element
 * without "fieldYield" leaves the present value in place, which is 1 unless an earlier read
 * changed it.
 */
#include "overworld/AsteroidFieldOverworldObject.h"

#include "framework/XmlWrite.h"

AsteroidFieldOverworldObject::AsteroidFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : FieldOverworldObject(params.withKind(MapObjectKind::AsteroidField), settings)
{}

void AsteroidFieldOverworldObject::readXmlAttributes(XmlNode* element)
{
    // Names MapOverworldObject directly, so an override in FieldOverworldObject would be passed
    // over.
    MapOverworldObject::readXmlAttributes(element);
    if (const XmlNode* child = findChild(element, "fieldYield"))
        fieldYield = readXmlReal(child);
    cleared = readChildXmlBool(element, "bFieldCleared");
}

void AsteroidFieldOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "asteroidField_Object", 0);
    writeCommonXml(out, 0);
    writeFieldXml(out);
    writeXmlReal(out, "fieldYield", fieldYield, 1);
    writeChildren(out);
    writeXmlOpenTag(out, "/asteroidField_Object", 0);
}
