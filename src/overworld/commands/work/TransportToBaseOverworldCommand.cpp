/*
 * Reuses the base class's flight leg and adds a sale on arrival.
 */
#include "overworld/commands/work/TransportToBaseOverworldCommand.h"

#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

TransportToBaseOverworldCommand::TransportToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                 MapOverworldObject* base)
    : GoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::TransportGoToBase)
{}

bool TransportToBaseOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // Taken before the step, so the sale uses the target the ship had when the step began.
    MapOverworldObject* target = getTargetObject();
    if (!stepLeg(frameTime))
        return false;
    const bool atBase = target && target->getKind() == MapObjectKind::Base;
    // The target is a general map object: the cast is valid for the Base kind, and anything else
    // is passed on as null.
    ship.sellCargoAtBase(atBase ? static_cast<BaseOverworldObject*>(target) : nullptr);
    return true;
}
