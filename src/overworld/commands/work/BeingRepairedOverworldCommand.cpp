/*
 * Holds a ship in place for repair and keeps the list of those who repair it. Whether it goes on
 * depends on that list and on the ship's health; saving, loading, removal and the in-space orders
 * all work from the same list.
 */
#include "overworld/commands/work/BeingRepairedOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

#include <algorithm>

BeingRepairedOverworldCommand::BeingRepairedOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                             MapOverworldObject* provider)
    : OverworldCommand(overworld, ship, OverworldCommandType::BeingRepaired)
{
    addRepairProvider(provider);
}

void BeingRepairedOverworldCommand::addRepairProvider(MapOverworldObject* provider)
{
    // Null and duplicates are dropped here, so callers need not check. This covers a saved name
    // that the registry no longer finds, and it keeps applyInSpace from ordering the same repairer
    // twice.
    if (provider && std::find(providers.begin(), providers.end(), provider) == providers.end())
        providers.push_back(provider);
}

bool BeingRepairedOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // The comparison is strict, so a ship exactly at the fraction still waits.
    return providers.empty() || ship.getHealthFraction() > repairedFraction;
}

bool BeingRepairedOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // An object that is not in the list changes nothing here.
    providers.erase(std::remove(providers.begin(), providers.end(), &object), providers.end());
    return providers.empty();
}

void BeingRepairedOverworldCommand::writeOwnXml(std::ostream& out) const
{
    for (const MapOverworldObject* provider : providers)
        writeXmlString(out, "repairProviderObject", provider->getName(), 2);
}

void BeingRepairedOverworldCommand::readOwnXml(XmlNode* element)
{
    while (XmlNode* child = findChild(element, "repairProviderObject")) {
        addRepairProvider(overworld.registry().findObjectByName(readXmlString(child)));
        // Each element is removed once read, so that findChild moves on to the next; otherwise the
        // loop would find the same one forever. The saved element is used up by this.
        element->remove_node(child);
    }
}

void BeingRepairedOverworldCommand::applyInSpace(bool /*entering*/)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace)
        return;
    for (const MapOverworldObject* provider : providers)
        if (PhysicalObject* repairer = provider->getPhysicalObject())
            inSpace->orderBeingRepaired(repairer);
}
