/*
 * Keeps an asteroid base running as a copy once its own object is no longer used: the constructor
 * takes over the base's state, faction, definition and ship designs. Each update advances the
 * base, then serves a due delivery request, then lets the yard build. Finished ships and
 * transports are not created here but handed to the world's list services. The yard is optional,
 * so the methods that use it do nothing without one.
 */
#include "stations/OutOfSectorBase.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "objects/Gate.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "world/WorldFactory.h"

// Without a source the base stays empty and has no yard. The faction is set before copyShipyard,
// which passes it to the new yard.
OutOfSectorBase::OutOfSectorBase(WorldFactory* world, AsteroidBase* source) : world(world), base(std::string())
{
    if (!source)
        return;
    base.copyFrom(source->getBase());
    faction = source->getFaction();
    definition = source->getAsteroidBaseDefinition();
    if (definition)
        base.setCrewCapacity(definition->maxCrew);
    if (source->getShipyard())
        copyShipyard(*source);
}

OutOfSectorBase::~OutOfSectorBase() = default;

void OutOfSectorBase::copyShipyard(AsteroidBase& source)
{
    const Shipyard& original = *source.getShipyard();
    // The yard is given the address of this object's own base, so it works on the copied resources
    // and not on the source's.
    shipyard = std::make_unique<Shipyard>(nullptr, &base, world, faction, highestShipClass,
                                          std::vector<std::uint32_t>(), original.getName());
    for (const Ship_LibraryObject* ship : original.getBuildableShips())
        shipyard->addBuildableShip(ship, false, false);
    if (!world)
        return;
    // The designs of the shipyard stations that belong to the source base are merged into this one
    // yard; the station type test is what makes the cast below valid.
    for (const Station* station : world->getStations()) {
        if (station->getBase() != &source.getBase() || station->getStationType() != StationType::ShipyardStation)
            continue;
        const Shipyard* owned = static_cast<const ShipyardStation*>(station)->getShipyard();
        if (!owned)
            continue;
        for (const Ship_LibraryObject* ship : owned->getBuildableShips())
            shipyard->addBuildableShip(ship, false, false);
    }
}

void OutOfSectorBase::update(float seconds)
{
    base.update(seconds);
    dispatchDeliveries(seconds);
    produce(seconds);
}

void OutOfSectorBase::dispatchDeliveries(float seconds)
{
    if (!world)
        return;
    // The callback lets the world's ship count for the faction hold deliveries back: at
    // deliveryShipLimit ships or more it answers false.
    const auto request = base.takeDueRequest(seconds, deliveryPeriod, [this] {
        return world->getQueries().countShipsOfFactionAll(faction) < deliveryShipLimit;
    });
    // A request that finds no transport or no gate to come through is dropped all the same.
    if (Ship_LibraryObject* transport = request && request->requester ? chooseTransport() : nullptr)
        world->getListServices().deliverBuiltShip(transport, base.getName(), request->requester->getName(),
                                                  request->kind);
}

Ship_LibraryObject* OutOfSectorBase::chooseTransport() const
{
    DataLibrary* library = world->getLibrary();
    if (!library)
        return nullptr;
    // A transport the yard can build is preferred, and the faction's standard one is used only
    // when the yard offers none. The yard hands out const definitions, so the library is asked for
    // the same ship by its hash.
    const Ship_LibraryObject* own =
        shipyard ? shipyard->pickRandomBuildableOfClass(shipClassCode(ShipClass::Transport)) : nullptr;
    if (own)
        return library->getShip(own->objectIDHash);
    return faction ? library->getTransportFor(faction->getIdentifierHash()) : nullptr;
}

void OutOfSectorBase::produce(float seconds)
{
    // The yard works only while the player's gate stands idle, and its ships arrive through that gate.
    Gate* gate = shipyard && world ? world->getPlayerGate() : nullptr;
    // Returning before the yard's update means no build time passes while the gate is in use;
    // production resumes where it stood.
    if (!gate || gate->getState() != GateState::Inactive)
        return;
    const Ship_LibraryObject* built = shipyard->update(seconds);
    DataLibrary* library = built ? world->getLibrary() : nullptr;
    Ship_LibraryObject* arriving = library ? library->getShip(built->objectIDHash) : nullptr;
    if (!arriving)
        return;
    world->getListServices().deliverBuiltShipById(arriving);
}

int OutOfSectorBase::getUnitCap(int shipClass) const
{
    return AsteroidBase::unitCapOf(definition, shipClass);
}

void OutOfSectorBase::registerFactionShip(const Ship_LibraryObject* ship, bool checkShipClass, bool fromTrigger)
{
    // The base builds what its designers built, whoever holds it now: a captured base keeps its own ships.
    if (shipyard && ship && definition && ship->faction == definition->faction)
        shipyard->addBuildableShip(ship, checkShipClass, fromTrigger);
}

void OutOfSectorBase::stopProduction()
{
    if (!shipyard)
        return;
    shipyard->clearRally();
    shipyard->removeLast();
    shipyard->clearQueue();
}

void OutOfSectorBase::clearShipyardQueues()
{
    if (shipyard)
        shipyard->clearQueues();
}

void OutOfSectorBase::onObjectRemoved(PhysicalObject* object)
{
    // The yard is told as well as the base, since either may still refer to the object being
    // removed.
    if (shipyard)
        shipyard->onObjectRemoved(object);
    // A request keeps its requester by pointer: served after the requester is gone, it would name a deleted object.
    getBase().removeDeliveryRequestsOf(object);
}
