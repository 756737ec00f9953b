// PlayerOverworldObject: the player's keys behind the ship's own in its save element.
#include "overworld/PlayerOverworldObject.h"

#include "framework/XmlWrite.h"

void PlayerOverworldObject::writeXml(std::ostream& out) const
{
    writeShipElementBody(out, 0);
    purse.writeXml(out, 1);
    writeXmlOpenTag(out, "/ship_Object", 0);
}

void PlayerOverworldObject::readXmlAttributes(XmlNode* element)
{
    ShipOverworldObject::readXmlAttributes(element);
    purse.readXml(element);
}
