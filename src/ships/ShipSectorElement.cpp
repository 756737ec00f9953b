// Ship: the ship's own keys of its element in a hand-made sector file, read once every object of the
// sector exists, since most of them name other objects (its target, what its docks hold, its formation).
#include "ships/Ship.h"

#include "ai/Formation.h"
#include "ai/ShipAIManager.h"
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "data/WeaponMounts.h"
#include "framework/NameTablesObjects.h"
#include "framework/NameTablesWeapons.h"
#include "objects/CargoBay.h"
#include "objects/DebrisDock.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "objects/ShipDock.h"
#include "ships/GravityDrive.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "world/WorldFactory.h"

namespace {

// The n-th child named key goes to the n-th member and leaves the element; children beyond the members stay.
template <class Member, class Read>
void readEach(XmlNode* element, std::string_view key, const std::vector<std::unique_ptr<Member>>& members, Read read)
{
    // Removing the child is what moves the search on, as findChild would otherwise return the same
    // one for each member. With three children and two members, the first two are read and the
    // third stays in the element.
    for (const std::unique_ptr<Member>& member : members) {
        XmlNode* child = findChild(element, key);
        if (!child)
            return;
        read(*member, child);
        element->remove_node(child);
    }
}

} // namespace

// Reads the parts in a fixed order and then drops the element, so a second call finds none and
// does nothing. The dock readers take their children out of the element, so the manager, which
// loads last, no longer sees those.
void Ship::loadElement()
{
    XmlNode* element = getXmlNode();
    if (!element)
        return;
    loadOrderTarget(element);
    loadCarried(element);
    loadGravityDrive(element);
    loadUnitCap(element);
    loadFormation(element);
    loadTargetPriorityList(element);
    aiManager->load(element);
    clearXmlNode();
}

// A name that matches no object gives no order. With the AI off the object found becomes the
// target and "bDirectCommand" has no effect.
void Ship::loadOrderTarget(XmlNode* element)
{
    const XmlNode* name = findChild(element, "target");
    PhysicalObject* object = name && world ? world->getQueries().findObjectByName(readXmlString(name)) : nullptr;
    if (object)
        orderOnObject(object, readChildXmlBool(element, "bDirectCommand"), false);
}

void Ship::loadCarried(XmlNode* element)
{
    readEach(element, "podDock", docks->getPodDocks(), [](PodDock& dock, XmlNode* child) { dock.readCarried(child); });
    readEach(element, "oreDock", docks->getOreDocks(), [](OreDock& dock, XmlNode* child) { dock.read(child); });
    readEach(element, "shipDock", docks->getShipDocks(), [](ShipDock& dock, XmlNode* child) { dock.read(child); });
    readEach(element, "debrisDock", docks->getDebrisDocks(),
             [](DebrisDock& dock, XmlNode* child) { dock.read(child); });
    readEach(element, "cargoBay", docks->getCargoBays(), [](CargoBay& bay, XmlNode* child) { bay.read(child); });
    cargoPodCount = readChildXmlInt(element, "cargoPodCount");
    // Both spellings are accepted, and the capitalised one wins: with "cargoPodCount" 3 and
    // "CargoPodCount" 5 the ship gets 5.
    if (const XmlNode* count = findChild(element, "CargoPodCount"))
        cargoPodCount = readXmlInt(count);
    temporaryTransport = readChildXmlBool(element, "bTemporaryTransport");
}

// A ship without a drive skips the permission keys too. With a drive, a missing key leaves the
// flag at the value it had.
void Ship::loadGravityDrive(XmlNode* element)
{
    if (!gravityDrive)
        return;
    gravityDrive->load(element);
    if (const XmlNode* flag = findChild(element, "bCanUseGravityDrivePlayerToggle"))
        canUseGravityDrivePlayer = readXmlBool(flag);
    if (const XmlNode* flag = findChild(element, "bCanUseGravityDriveNonPlayerToggle"))
        canUseGravityDriveNonPlayer = readXmlBool(flag);
}

// Raises the fleet's count for the ship's class, so loading one element twice would count the ship
// twice; loadElement prevents that by clearing the element.
void Ship::loadUnitCap(XmlNode* element)
{
    bCountsAgainstUnitCap = readChildXmlBool(element, "bCountsAgainstUnitCap");
    if (bCountsAgainstUnitCap && world && definition)
        world->getFleet().incrementShipCountOfClass(getShipDefinition()->shipClass);
}

// The presence of "leadShip" marks this ship as a leader. A formation it already has is only given
// the new type and not replaced.
void Ship::loadFormation(XmlNode* element)
{
    const XmlNode* lead = findChild(element, "leadShip");
    if (!lead)
        return;
    const FormationType type = formationTypeOf(formationTypeFromText(readChildXmlString(lead, "formationType")));
    if (formationsPart->hasFormation())
        formationsPart->setFormationType(type);
    else
        formationsPart->createFormation(type);
}

void Ship::loadTargetPriorityList(XmlNode* element)
{
    if (XmlNode* list = findChild(element, "targetPriorityList"))
        targetPriorityList = readTargetPriorityList(list);
}

// The ship's own list comes before its definition's. An empty list in the element therefore counts
// as none and falls back to the definition; without a definition the result is the empty list. It
// is a reference, so copy it to keep it past a reload.
const std::vector<int>& Ship::getTargetPriorityList() const
{
    if (!targetPriorityList.empty() || !definition)
        return targetPriorityList;
    return getShipDefinition()->targetPriorityList;
}
