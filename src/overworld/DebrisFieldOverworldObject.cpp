/*
 * A map field of wrecks that builds on the shared field class: it forces its kind, restores the
 * cleared flag on reading, and writes its element with the faction list between the shared field
 * values and the nested asteroids.
 */
#include "overworld/DebrisFieldOverworldObject.h"

#include "data/Faction.h"
#include "framework/XmlWrite.h"

DebrisFieldOverworldObject::DebrisFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : FieldOverworldObject(params.withKind(MapObjectKind::DebrisField), settings)
{}

void DebrisFieldOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    // Matches writeFieldXml, which writes this value only for a cleared field.
    cleared = readChildXmlBool(element, "bFieldCleared");
}

void DebrisFieldOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "debrisField_Object", 0);
    writeCommonXml(out, 0);
    writeFieldXml(out);
    for (const Faction* debrisFaction : settings.factions)
        writeXmlString(out, "debrisFaction", debrisFaction->getFactionID(), 1);
    writeChildren(out);
    writeXmlOpenTag(out, "/debrisField_Object", 0);
}
