// PlayerOverworldObject: the player's keys behind the ship's own in its save element.
#include "overworld/PlayerOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "overworld/Overworld.h"

// The ship's body opens the element at level 0 and leaves it open, so the player's keys can follow
// at level 1 before the closing tag. Anything new has to be written ahead of that tag.
void PlayerOverworldObject::writeXml(std::ostream& out) const
{
    writeShipElementBody(out, 0);
    purse.writeXml(out, 1);
    writeUpgrades(out);
    overworld.missionSaves().writePlayerMissions(out, missionLists);
    writeXmlOpenTag(out, "/ship_Object", 0);
}

void PlayerOverworldObject::readXmlAttributes(XmlNode* element)
{
    ShipOverworldObject::readXmlAttributes(element);
    purse.readXml(element);
    readUpgrades(element);
}

void PlayerOverworldObject::writeUpgrades(std::ostream& out) const
{
    if (fittedUpgrades.empty())
        return;
    writeXmlOpenTag(out, "shipUpgrade", 1);
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades)
        writeXmlString(out, "upgradeID", upgrade->objectID, 2);
    writeXmlOpenTag(out, "/shipUpgrade", 1);
}

void PlayerOverworldObject::readUpgrades(const XmlNode* element)
{
    // Cleared first so that reading again replaces the upgrades; a save without the element leaves
    // none fitted.
    fittedUpgrades.clear();
    XmlNode* list = element ? element->first_node("shipUpgrade") : nullptr;
    if (!list)
        return;
    // Saved as text identifiers and looked up by their hash. An identifier the library no longer
    // knows is skipped and the rest still load.
    for (const std::string& id : readChildXmlStringList(list, "upgradeID"))
        if (const ShipUpgrade_LibraryObject* upgrade = overworld.library().getShipUpgrade(hashString(id)))
            fittedUpgrades.push_back(upgrade);
}

void PlayerOverworldObject::readXmlChildren()
{
    // Fetched before the ship's own pass, which ends by dropping its element; the missions still
    // have to be read from it afterwards.
    XmlNode* element = getReadElement();
    if (!element)
        return;
    ShipOverworldObject::readXmlChildren();
    for (const Mission_LibraryObject* mission : missionLists.getMissions())
        overworld.missionLifeCycle().markMissionTarget(*mission);
    overworld.missionSaves().readPlayerMissions(element, *this);
}
