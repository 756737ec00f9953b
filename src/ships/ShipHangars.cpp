/*
 * Owns a ship's hangars: the first one created becomes the main hangar and later ones are kept as
 * extras. Updates, object removals and resets go to all of them, but forced launches, the primary
 * or secondary kind and the launch range concern the main hangar alone.
 */
#include "ships/ShipHangars.h"

#include "data/DataLibrary.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"
#include "stations/Hangar.h"
#include "world/WorldFactory.h"

namespace {
constexpr float launchRangePerCruiseSpeed = 40;
} // namespace

ShipHangars::ShipHangars(Ship& ship, WorldFactory* world) : ship(ship), world(world) {}

ShipHangars::~ShipHangars()
{
    main.reset();
    extras.clear();
}

std::string ShipHangars::nextHangarName() const
{
    // The first hangar is "ship", the next "ship sec0", then "ship sec1", so the name must be
    // taken before the hangar is stored.
    return main ? "ship sec" + std::to_string(extras.size()) : "ship";
}

void ShipHangars::createHangar(Hangar_LibraryObject* definition)
{
    if (!definition)
        return;
    auto hangar = std::make_unique<Hangar>(world, nextHangarName(), &ship, definition);
    if (main) {
        extras.push_back(std::move(hangar));
        return;
    }
    main = std::move(hangar);
    // Set together with main, and only from a non-null definition, so the methods below need to
    // test main alone before reading it.
    mainDefinition = definition;
}

void ShipHangars::update(float seconds)
{
    if (main)
        main->update(seconds);
    for (const auto& hangar : extras)
        hangar->update(seconds);
}

void ShipHangars::onObjectRemoved(PhysicalObject* object)
{
    if (!object || object->getObjectType() != ObjectType::Ship)
        return;
    if (main)
        main->onObjectRemoved(object);
    for (const auto& hangar : extras)
        hangar->onObjectRemoved(object);
}

void ShipHangars::reset()
{
    if (main)
        main->releaseLaunchedCraft();
    for (const auto& hangar : extras)
        hangar->releaseLaunchedCraft();
}

void ShipHangars::launchAll(bool forced)
{
    if (main)
        main->requestLaunchAll(forced);
    // A forced launch stops at the main hangar; the extras only ever get unforced requests.
    if (forced)
        return;
    for (const auto& hangar : extras)
        hangar->requestLaunch(false);
}

void ShipHangars::launchOne(bool forced)
{
    if (main)
        main->requestLaunch(forced);
    if (forced)
        return;
    for (const auto& hangar : extras)
        hangar->requestLaunch(false);
}

bool ShipHangars::hasPrimaryHangar() const
{
    return main && mainDefinition->bPrimary;
}

bool ShipHangars::hasSecondaryHangar() const
{
    return main && !mainDefinition->bPrimary;
}

float ShipHangars::getLaunchRange() const
{
    if (!hasPrimaryHangar() || !world || !world->getLibrary())
        return 0;
    const Ship_LibraryObject* craft = world->getLibrary()->getShip(mainDefinition->fighterShipID);
    // A craft with a cruise speed of 50 gives a range of 2000; an unknown craft gives 0.
    return craft ? launchRangePerCruiseSpeed * craft->cruiseSpeed : 0;
}
