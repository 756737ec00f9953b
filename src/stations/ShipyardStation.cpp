/*
 * Adds a shipyard and a ship launcher to the common station and ties both to its life cycle.
 * Neither exists until onConstructionFinished runs, so the methods that can be called earlier test
 * for the yard and otherwise answer empty, zero or not at all. From then on operate drives the
 * pair each working frame, passing ship definitions from yard to launcher, while rally slots,
 * removal notices and saved state are forwarded to the yard.
 */
#include "stations/ShipyardStation.h"

#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/ShipLauncher.h"
#include "stations/Shipyard.h"
#include "world/WorldFactory.h"

ShipyardStation::ShipyardStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                                 Base* parentBase, Station_LibraryObject* definition, bool built,
                                 const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                 std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    // A virtual call made inside Station's constructor would reach Station's own
    // onConstructionFinished, and a station made built would get no yard or launcher.
    start();
}

ShipyardStation::~ShipyardStation()
{
    // The shipyard goes first: its cancelled jobs are refunded while the base is still known.
    shipyard.reset();
    launcher.reset();
}

void ShipyardStation::onConstructionFinished()
{
    commission();
    const ShipyardRecord& record = stationDefinition->shipyard;
    const PhysicalObject* baseObject = getBaseObject();
    // With a base object shown as "Alpha" the yard is called "Alpha Platform Shipyard".
    const std::string yardName = baseObject ? baseObject->getDisplayName() + baseShipyardSuffix : displayName;
    shipyard = std::make_unique<Shipyard>(this, getBase(), world, getFaction(), record.maxBuildShipClass,
                                          record.shipBuildList, yardName);
    shipyard->enableBuildVisual();
    // offerBuildableShip ignores ships while there is no yard, so the yard has to exist before its
    // list is filled.
    if (world)
        world->getBuildLists().fillShipyardBuildList(this);
    // The launcher receives a plain pointer to the yard, so it is made second.
    launcher = std::make_unique<ShipLauncher>(this, shipyard.get(), world, record.dockingArms, record.dockingArmsEnd,
                                              name, world ? world->getShipSceneManager() : nullptr,
                                              world ? world->getTacticalSceneManager() : nullptr);
    offerToBaseAsSecondSite();
}

void ShipyardStation::offerToBaseAsSecondSite()
{
    PhysicalObject* baseObject = getBaseObject();
    if (!baseObject || baseObject->getObjectType() != ObjectType::AsteroidBase)
        return;
    auto* home = static_cast<AsteroidBase*>(baseObject);
    // The first yard offered keeps the place; later stations of the same base leave it alone.
    if (!home->getAltShipyard())
        home->setAltProductionSite(this);
}

void ShipyardStation::offerBuildableShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger)
{
    // The two definitions are compared, not the current owner, so a change of sides does not alter
    // which ships are accepted.
    if (definition && shipyard && definition->faction == stationDefinition->faction)
        shipyard->addBuildableShip(definition, checkShipClass, fromTrigger);
}

std::vector<std::string> ShipyardStation::getProductionLines() const
{
    return shipyard ? shipyard->getProductionLines() : std::vector<std::string>();
}

Ogre::Vector3 ShipyardStation::getLaunchPosition(PhysicalObject* ship) const
{
    // The type test is what makes the cast to Ship below valid.
    if (!shipyard || !ship || ship->getObjectType() != ObjectType::Ship)
        return Ogre::Vector3::ZERO;
    return shipyard->reserveRallyPosition(static_cast<Ship*>(ship));
}

void ShipyardStation::releaseRallyPoint(PhysicalObject* ship)
{
    if (shipyard)
        shipyard->releaseRallySlot(ship);
}

void ShipyardStation::operate(float seconds)
{
    // No null tests are needed: operate runs only on a built station, and commissioning has made
    // both objects by then.
    if (!launcher->isLaunching())
        if (const Ship_LibraryObject* finished = shipyard->update(seconds))
            launcher->addBuiltShip(finished);
    launcher->update(seconds);
    operatingStep(seconds);
}

void ShipyardStation::forgetObject(PhysicalObject* object)
{
    // If the base's own object is going, this call leads to onBaseLost, so the yard has dropped
    // its base before it hears of the removal.
    Station::forgetObject(object);
    if (shipyard)
        shipyard->onObjectRemoved(object);
}

void ShipyardStation::onBaseLost()
{
    // The shipyard must neither pay from nor refund into a base that is gone.
    if (shipyard)
        shipyard->setBase(nullptr);
}

void ShipyardStation::saveKind(std::ostream& stream) const
{
    if (isBuilt() && shipyard) {
        shipyard->save(stream);
        launcher->save(stream);
    }
}

void ShipyardStation::loadKind(XmlNode* element)
{
    // An unfinished station has written no yard or launcher state and has nothing to read it into.
    if (!isBuilt() || !shipyard)
        return;
    shipyard->load(element);
    launcher->load(element);
}
