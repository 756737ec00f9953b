// ShipOverworldObject: its save element, written in one piece and read back in two passes.
#include "overworld/ShipOverworldObject.h"

#include "overworld/BaseOverworldObject.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldCommandReader.h"
#include "overworld/PlatformOverworldObject.h"

#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

namespace {

// Fleet members stand one level inside their carrier, whatever the carrier's own level.
constexpr int fleetMemberLevel = 1;

// A missing child gives null, which stands for an empty slot.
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

} // namespace

void ShipOverworldObject::writeXml(std::ostream& out) const
{
    writeShipElementBody(out, 0);
    writeXmlOpenTag(out, "/ship_Object", 0);
}

// Leaves the element open on purpose: the caller writes the closing tag, which lets the player's
// ship add its own keys first. Each call therefore needs a matching close at the same level.
void ShipOverworldObject::writeShipElementBody(std::ostream& out, int level) const
{
    const auto inner = static_cast<unsigned>(level + 1);
    writeXmlOpenTag(out, "ship_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    if (isPlayer())
        writeXmlBool(out, "bPlayer", true, inner);
    // The flag tells the two slots apart; on loading they are looked up as currentOverworldCommand
    // and storedOverworldCommand.
    if (const OverworldCommand* command = slots.current())
        command->writeXml(out, true);
    if (const OverworldCommand* command = slots.stored())
        command->writeXml(out, false);
    if (dockedBase)
        writeXmlString(out, "dockedBase", dockedBase->getName(), inner);
    if (dockedPlatform)
        writeXmlString(out, "dockedPlatform", dockedPlatform->getName(), inner);
    for (const FleetGroup& group : fleetGroups) {
        for (const ShipOverworldObject* member : group.members) {
            // Recurses, so a member is saved with its own commands, dock and fleet. Its tags stand
            // at level 1 and its keys at level 2.
            member->writeShipElementBody(out, fleetMemberLevel);
            writeXmlOpenTag(out, "/ship_Object", static_cast<unsigned>(fleetMemberLevel));
        }
    }
    // Written only while the signal is on, because finding this key on loading is what starts the
    // signal again.
    if (distressOn)
        writeXmlString(out, "distressSignalType", distressSignalToText(static_cast<int>(distressType)), inner);
    if (hiredByPlayer)
        writeXmlBool(out, "bHiredByPlayer", true, inner);
}

void ShipOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
    readShipKeys();
}

// First pass: builds the fleet from the nested ship elements, and each member runs its own reading
// inside readShip. Docks and commands wait for readShipChildren.
void ShipOverworldObject::readShipKeys()
{
    if (!readElement)
        return;
    // Always takes the first nested ship, so the loop advances only because each one is removed
    // below, skipped members included. Without the removal it would never end.
    while (XmlNode* child = readElement->first_node("ship_Object")) {
        // A member whose definition is gone is skipped; the rest of the fleet still loads.
        if (auto* member = static_cast<ShipOverworldObject*>(overworld.loader().readShip(child, true))) {
            addToFleet(member);
            // Members are in no list, so they get no second pass: their element is not kept.
            member->readElement = nullptr;
        }
        // Removed only after readShip and the member are done with it. The loop empties the ship's
        // element of nested ships, so the document cannot be read a second time for the fleet.
        readElement->remove_node(child);
    }
    // The key can only switch the flag on; a save without it leaves the ship as it was
    // constructed.
    if (readChildXmlBool(readElement, "bHiredByPlayer"))
        setHiredByPlayer(true);
}

void ShipOverworldObject::readXmlChildren()
{
    // The element is dropped after the pass, so a repeated call does nothing.
    if (!readElement)
        return;
    readShipChildren();
    readElement = nullptr;
}

// Second pass: docks are looked up by name in the registry, so the bases and platforms they name
// must be registered before this runs.
void ShipOverworldObject::readShipChildren()
{
    std::unique_ptr<OverworldCommand> current =
        readCommandChild(overworld, *this, readElement, "currentOverworldCommand");
    std::unique_ptr<OverworldCommand> stored =
        readCommandChild(overworld, *this, readElement, "storedOverworldCommand");
    // Both slots are handed over together, and a missing command arrives as null.
    slots.restore(std::move(current), std::move(stored));
    if (const XmlNode* child = findChild(readElement, "dockedBase"))
        dockAt(overworld.registry().findBaseByName(readXmlString(child)));
    if (const XmlNode* child = findChild(readElement, "dockedPlatform"))
        setDockedPlatform(overworld.registry().findPlatformByName(readXmlString(child)));
    if (const XmlNode* child = findChild(readElement, "distressSignalType"))
        startDistress(distressTypeOf(readXmlString(child)));
}
