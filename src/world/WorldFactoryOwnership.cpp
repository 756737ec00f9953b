// Ownership changes: an object taking another faction, and the target scrambler that makes everyone let go
// of an object.

#include "world/WorldFactory.h"

#include "ai/FormationList.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Faction.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "world/CallSignPool.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"

namespace {

// The missions' base event of a capture.
constexpr int baseCapturedEvent = 10;

} // namespace

void WorldFactory::setObjectFaction(PhysicalObject* object, Faction* faction)
{
    if (!object || object->getFaction() == faction)
        return;
    object->setFactionPointer(faction);
    noteShipChange(object);
    formations->onObjectRemoved(object);
    clearReferencesTo(object);
    if (object->getObjectType() == ObjectType::Ship && faction && faction->getType() == FactionType::Player) {
        auto* ship = static_cast<Ship*>(object);
        if (ship->needsPilotName())
            ship->setPilotSurname(callSigns->takeRandomCallSign());
        if (isDifficultyReduced())
            ship->setDifficultyDamage(true);
    }
    onObjectFactionChanged(object);
}

void WorldFactory::onObjectFactionChanged(PhysicalObject* object)
{
    if (gameState)
        gameState->onObjectChangedSides(object);
    if (overworld)
        overworld->registerSpaceObject(object);
}

void WorldFactory::setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash)
{
    // Unlike the lookups of new objects, an unknown identifier does not fall back to the default faction.
    if (Faction* faction = overworld ? overworld->findFaction(factionIdHash) : nullptr)
        setObjectFaction(object, faction);
}

void WorldFactory::onBaseCaptured(AsteroidBase* base, Faction* faction)
{
    if (!base || !faction)
        return;
    if (faction->getType() == FactionType::Player) {
        if (unlocks && base->getDefinition())
            unlocks->unlockAsteroidBase(base->getDefinition()->objectIDHash, true);
        if (gameState)
            gameState->playBaseCapturedCue();
    }
    if (gameState)
        gameState->notifyMissionsBaseEvent(baseCapturedEvent, base, faction->getIdentifierHash());
}

void WorldFactory::dropLocksOn(PhysicalObject* object)
{
    for (const auto& pool : pools.missiles()) {
        for (Missile* missile : pool.idle)
            missile->onObjectRemoved(object);
        for (Missile* missile : pool.active)
            missile->onObjectRemoved(object);
    }
    for (const auto& pool : pools.mines()) {
        for (Mine* mine : pool.idle)
            mine->onObjectRemoved(object);
        for (Mine* mine : pool.active)
            mine->onObjectRemoved(object);
    }
    for (Ship* ship : ships)
        if (ship->getTarget() == object && ship->isHostileTo(object))
            ship->cancelCurrentOrder(false);
    for (Station* station : stations)
        if (station->getTarget() == object && station->isHostileTo(object))
            station->clearTarget();
}

void WorldFactory::releaseStationsOfBase(const Base* base)
{
    // A copy: a released station's change of sides is told to every holder, which must not reorder the walk.
    if (!base)
        return;
    const std::vector<Station*> all = stations;
    for (Station* station : all)
        if (station->getBase() == base)
            station->abandon();
}
