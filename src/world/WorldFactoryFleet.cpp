/*
 * Works out how many ships of a class the player may have, picks an active gate of the player's
 * and passes repair requests on to the overworld. The cap is added up from both base lists on each
 * call, so a base that changes hands counts from the next question on. The gate search and the
 * repair request stand apart from this and share no state with the cap.
 */
#include "world/WorldFactory.h"

#include "data/Faction.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"

#include <algorithm>

bool WorldFactory::canAddShipOfClass(int shipClass) const
{
    // The test is strict: with a cap of 5, a count of 4 lets one more ship in and a count of 5
    // refuses it.
    return fleet.getShipCountOfClass(shipClass) < getShipCapOfClass(shipClass);
}

int WorldFactory::getShipCapOfClass(int shipClass) const
{
    // The player's bases, here and elsewhere, allow ships of each class; a reward bonus adds to that, and the
    // default cap is the ceiling of both.
    int allowed = 0;
    for (const AsteroidBase* base : asteroidBases)
        if (base->getFactionType() == FactionType::Player)
            allowed += base->getUnitCap(shipClass);
    // The faction pointer of an out-of-sector base can be null, so it is tested before its type is
    // read; a base without a faction adds nothing.
    for (const OutOfSectorBase* base : outOfSectorBases)
        if (base->getFaction() && base->getFaction()->getType() == FactionType::Player)
            allowed += base->getUnitCap(shipClass);
    // Bases allowing 6 and a bonus of 2 give 8, which a default cap of 7 cuts to 7. Without any
    // player base the bonus alone still counts.
    return std::min(allowed + fleet.getShipCapBonus(shipClass), fleet.getDefaultShipCap(shipClass));
}

Gate* WorldFactory::getPlayerGate() const
{
    // The first match in list order wins, not the nearest gate. A player gate that is not active
    // is passed over, and callers get null when none is left.
    const auto found = std::find_if(gates.begin(), gates.end(), [](const Gate* gate) {
        return gate->getFactionType() == FactionType::Player && gate->isGateActive();
    });
    return found == gates.end() ? nullptr : *found;
}

bool WorldFactory::handOverToOverworld(Ship* ship, PhysicalObject* platform)
{
    if (!overworld || !ship || !platform)
        return false;
    // The kind is checked before the overworld is asked, so a platform that is neither a station
    // nor an asteroid base gives false and no request goes out.
    const ObjectType kind = platform->getObjectType();
    if (kind != ObjectType::Station && kind != ObjectType::AsteroidBase)
        return false;
    return overworld->requestRepairInSpace(ship, platform);
}
