// ShipOverworldObject: its save element, written in one piece and read back in two passes.
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

namespace {

// Fleet members stand one level inside their carrier, whatever the carrier's own level.
constexpr int fleetMemberLevel = 1;
// So do the hold's pods.
constexpr unsigned podLevel = 1;

// Gives null when the element has no child of that name, so a ship saved without that order gets
// an empty slot in slots.restore.
std::unique_ptr<OverworldCommand> readCommandChild(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element,
                                                   const char* name)
{
    XmlNode* child = findChild(element, name);
    return child ? readOverworldCommand(overworld, ship, child) : nullptr;
}

// A text outside the table calls for repair, the first kind.
DistressType distressTypeOf(const std::string& text)
{
    const int code = distressSignalFromText(text);
    return distressSignalNames.holds(code) ? static_cast<DistressType>(code) : DistressType::Repair;
}

// A pod of the hold as a cargo pod element: the pod definition of its commodity and its terms. A commodity
// without a pod definition could not be read back and is left out.
void writePod(std::ostream& out, const CargoPodTerms& pod, const DataLibrary& library)
{
    // The lookup runs from commodity to definition, and the definition's objectID is what gets
    // saved. readPods goes the other way, from objectID to definition to cargoBayType, so the
    // commodity itself never stands in the element.
    const CargoPod_LibraryObject* definition = library.getCargoPodByType(static_cast<int>(pod.commodity));
    if (!definition)
        return;
    writeXmlOpenTag(out, "cargoPod_Object", podLevel);
    writeXmlString(out, "objectID", definition->objectID, podLevel + 1);
    // A cost of zero or below leaves no element, while the amount and the multiplier are written
    // whatever their value.
    if (pod.cargoCreditCost > 0)
        writeXmlInt(out, "cargoCreditCost", pod.cargoCreditCost, podLevel + 1);
    writeXmlInt(out, "cargoAmount", pod.cargoAmount, podLevel + 1);
    writeXmlReal(out, "priceMultiplier", pod.priceMultiplier, podLevel + 1);
    // The closing tag goes through the same function, with the slash as part of the name. Its
    // level has to match that of the opening tag.
    writeXmlOpenTag(out, "/cargoPod_Object", podLevel);
}

// A pod element whose definition is unknown is skipped.
void readPods(XmlNode* element, const DataLibrary& library, ShipHold& hold)
{
    // Each round takes the first pod element left and removes it at the foot of the loop. The
    // removal stands outside the definition check on purpose: an unknown pod left in place would
    // be found again and the loop would not end.
    while (XmlNode* child = element->first_node("cargoPod_Object")) {
        const CargoPod_LibraryObject* definition =
            library.getCargoPod(hashString(readChildXmlString(child, "objectID")));
        if (definition) {
            CargoPodTerms pod;
            pod.commodity = static_cast<Commodity>(definition->cargoBay.cargoBayType);
            pod.cargoAmount = readChildXmlInt(child, "cargoAmount");
            pod.cargoCreditCost = readChildXmlInt(child, "cargoCreditCost");
            // Only a multiplier that is present is read, so an element without one keeps the value
            // a new CargoPodTerms starts with.
            if (const XmlNode* multiplier = findChild(child, "priceMultiplier"))
                pod.priceMultiplier = readXmlReal(multiplier);
            hold.addPod(pod);
        }
        element->remove_node(child);
    }
}

// An empty list writes no element at all, which readUpgrades takes as no upgrades. Otherwise each
// upgrade is one upgradeID text, which is hashed on reading to find its definition again.
void writeUpgrades(std::ostream& out, const ShipOverworldObject::Upgrades& upgrades, unsigned level)
{
    if (upgrades.empty())
        return;
    writeXmlOpenTag(out, "shipUpgrade", level);
    for (const ShipUpgrade_LibraryObject* upgrade : upgrades)
        writeXmlString(out, "upgradeID", upgrade->objectID, level + 1);
    writeXmlOpenTag(out, "/shipUpgrade", level);
}

} // namespace

// The body leaves its element open, so the closing tag has to follow here. The fleet loop in
// writeShipElementBody does the same for each member.
void ShipOverworldObject::writeXml(std::ostream& out) const
{
    writeShipElementBody(out, 0);
    writeXmlOpenTag(out, "/ship_Object", 0);
}

// Writes the opening tag and the children but not the closing tag, which is the caller's duty.
// Many values are written only when set or above zero, so an absent element stands for the plain
// state.
void ShipOverworldObject::writeShipElementBody(std::ostream& out, int level) const
{
    // The ship's own values stand one level below its tag: a ship at level 0 writes them at 1, a
    // fleet member at level 1 writes them at 2.
    const auto inner = static_cast<unsigned>(level + 1);
    writeXmlOpenTag(out, "ship_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    if (isPlayer())
        writeXmlBool(out, "bPlayer", true, inner);
    // The flag tells the current order from the stored one. The two are read back from separate
    // elements, so they must not be swapped.
    if (const OverworldCommand* command = slots.current())
        command->writeXml(out, true);
    if (const OverworldCommand* command = slots.stored())
        command->writeXml(out, false);
    // Docking is saved by name, not by pointer. readShipChildren looks the name up in the
    // registry, so the name has to be the one the base is registered under.
    if (dockedBase)
        writeXmlString(out, "dockedBase", dockedBase->getName(), inner);
    if (dockedPlatform)
        writeXmlString(out, "dockedPlatform", dockedPlatform->getName(), inner);
    // Members are written inside this element by the same method, so a member's own orders, pods,
    // upgrades and fleet go with it. The grouping is not written: all members follow one another
    // as plain ship elements.
    for (const FleetGroup& group : fleetGroups) {
        for (const ShipOverworldObject* member : group.members) {
            member->writeShipElementBody(out, fleetMemberLevel);
            writeXmlOpenTag(out, "/ship_Object", static_cast<unsigned>(fleetMemberLevel));
        }
    }
    if (carriedAsteroid)
        carriedAsteroid->writeXml(out);
    for (const CargoPodTerms& pod : cargoHold.pods())
        writePod(out, pod, overworld.library());
    writeUpgrades(out, fittedUpgrades, inner);
    if (distressOn)
        writeXmlString(out, "distressSignalType", distressSignalToText(static_cast<int>(distressType)), inner);
    if (smugglerFaction)
        writeXmlString(out, "smugglerFaction", smugglerFaction->getFactionID(), inner);
    if (canBeBribedOverride)
        writeXmlBool(out, "bCanBeBribedOverride", true, inner);
    if (hiredByPlayer)
        writeXmlBool(out, "bHiredByPlayer", true, inner);
    if (combatLevel > 0)
        writeXmlInt(out, "combatLevel", combatLevel, inner);
    if (cargoHold.getTradingLevel() > 0)
        writeXmlInt(out, "tradingLevel", cargoHold.getTradingLevel(), inner);
    if (cargoHold.getProfitMade() > 0)
        writeXmlInt(out, "profitMade", cargoHold.getProfitMade(), inner);
}

// First pass: the base class part, then the physical part, then the ship's own keys with its
// fleet, rock and hold. Orders, docking and distress wait for readXmlChildren, because docking
// names other objects that must be registered by then.
void ShipOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
    readShipKeys();
}

// Reads from readElement and does nothing without it. Nested ships, the rock, the pods and the
// upgrade list are removed from the element once read; the plain values stay in it.
void ShipOverworldObject::readShipKeys()
{
    if (!readElement)
        return;
    while (XmlNode* child = readElement->first_node("ship_Object")) {
        // A member whose definition is gone is skipped; the rest of the fleet still loads.
        if (auto* member = static_cast<ShipOverworldObject*>(overworld.loader().readShip(child, true))) {
            addToFleet(member);
            // Members are in no list, so they get no second pass: their element is not kept.
            member->readElement = nullptr;
        }
        // Skipped members are removed too, since the loop asks for the first ship element each
        // time and would otherwise meet the same one for ever.
        readElement->remove_node(child);
    }
    // The carried rock is the ship's own: it stays out of the map's asteroid list.
    if (XmlNode* child = readElement->first_node("asteroid_Object")) {
        takeAsteroid(overworld.loader().readAsteroid(child, true));
        readElement->remove_node(child);
    }
    readPods(readElement, overworld.library(), cargoHold);
    readUpgrades();
    if (const XmlNode* child = findChild(readElement, "smugglerFaction"))
        smugglerFaction = overworld.factions().findFaction(hashString(readXmlString(child)));
    canBeBribedOverride = readChildXmlBool(readElement, "bCanBeBribedOverride");
    // A true value goes through the setter instead of straight into the field; a false or absent
    // one leaves the ship as it is.
    if (readChildXmlBool(readElement, "bHiredByPlayer"))
        setHiredByPlayer(true);
    combatLevel = readChildXmlInt(readElement, "combatLevel");
    // Profit comes first and trading level second, the reverse of the order in which they are
    // written. Both are integers, so a swap would compile unnoticed.
    cargoHold.restoreRecord(readChildXmlInt(readElement, "profitMade"), readChildXmlInt(readElement, "tradingLevel"));
}

// The upgrades are fitted as the shop would fit them: one that names no upgrade, or finds no room, is skipped.
void ShipOverworldObject::readUpgrades()
{
    // Clearing first makes the element the only source of upgrades: a ship without a list ends up
    // with none, even if some were fitted before.
    fittedUpgrades.clear();
    XmlNode* list = readElement->first_node("shipUpgrade");
    if (!list)
        return;
    for (const std::string& id : readChildXmlStringList(list, "upgradeID"))
        if (const ShipUpgrade_LibraryObject* upgrade = overworld.library().getShipUpgrade(hashString(id)))
            addUpgrade(*upgrade);
    readElement->remove_node(list);
}

// Second pass. Clearing readElement afterwards makes a further call do nothing and keeps no
// pointer into the XML tree. Fleet members arrive here with a null element, if at all.
void ShipOverworldObject::readXmlChildren()
{
    if (!readElement)
        return;
    readShipChildren();
    readElement = nullptr;
}

// Works on the orders that readShipChildren puts into the slots, so it has to run after the second
// pass. Either slot may be empty.
void ShipOverworldObject::resolveSavedMissions()
{
    for (OverworldCommand* command : {slots.current(), slots.stored()}) {
        if (command)
            command->resolveSavedMission();
    }
}

void ShipOverworldObject::readShipChildren()
{
    // Both orders are built before either is placed, then handed over together; the slots own them
    // from there on.
    std::unique_ptr<OverworldCommand> current =
        readCommandChild(overworld, *this, readElement, "currentOverworldCommand");
    std::unique_ptr<OverworldCommand> stored =
        readCommandChild(overworld, *this, readElement, "storedOverworldCommand");
    slots.restore(std::move(current), std::move(stored));
    if (const XmlNode* child = findChild(readElement, "dockedBase"))
        dockAt(overworld.registry().findBaseByName(readXmlString(child)));
    if (const XmlNode* child = findChild(readElement, "dockedPlatform"))
        setDockedPlatform(overworld.registry().findPlatformByName(readXmlString(child)));
    // The presence of the element is what switches distress on, so even an unknown text starts a
    // signal, as a call for repair.
    if (const XmlNode* child = findChild(readElement, "distressSignalType"))
        startDistress(distressTypeOf(readXmlString(child)), false);
}
