/*
 * Sets up a miscellaneous map object around the base class's construction and writes its save
 * element, with the object type left out when there is no definition.
 */
#include "overworld/objects/MiscOverworldObject.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/NameTablesObjects.h"
#include "framework/XmlWrite.h"

namespace {

MapObjectParams miscParams(const MapObjectParams& params)
{
    MapObjectParams misc = params.withKind(MapObjectKind::Misc);
    // The caller's orientation is dropped because the constructor turns the object itself.
    misc.orientation = Ogre::Quaternion::IDENTITY;
    return misc;
}

} // namespace

MiscOverworldObject::MiscOverworldObject(const MapObjectParams& params) : MapOverworldObject(miscParams(params))
{
    // Set before createGravityCircle, which scales the circle by the radius once.
    radius = 100.0f;
    faceTowards(Ogre::Vector3::ZERO);
    createGravityCircle();
    setDiscovered(false);
    discoveryRange = 300.0f;
}

void MiscOverworldObject::show()
{
    MapOverworldObject::show();
    showGravityCircle();
}

void MiscOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "misc_Object", 0);
    writeCommonXml(out, 0);
    if (definition)
        writeXmlString(out, "objectType", objectTypeToText(objectTypeCode(definition->objectType)), 1);
    writeXmlOpenTag(out, "/misc_Object", 0);
}
