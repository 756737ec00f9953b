#include "tactical/TacticalProxyFactory.h"

#include "data/ObjectType.h"
#include "objects/Gate.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "tactical/BaseTacticalObject.h"
#include "tactical/GateTacticalObject.h"
#include "tactical/PlanetTacticalObject.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/StationTacticalObject.h"
#include "tactical/SunTacticalObject.h"
#include "tactical/TurretTacticalObject.h"
#include "weapons/Turret.h"

#include <algorithm>

namespace tactical {

namespace {

// The proxy class of the kind when the object really is of that class, else none.
template <class Proxy, class Object>
std::unique_ptr<PhysicalTacticalObject> makeAs(TacticalMap& map, PhysicalObject& object)
{
    auto* typed = dynamic_cast<Object*>(&object);
    // A mismatch between kind and class gives null instead of a proxy bound to the wrong type.
    if (!typed)
        return nullptr;
    return std::make_unique<Proxy>(map, *typed);
}

std::unique_ptr<PhysicalTacticalObject> makeForKind(TacticalMap& map, PhysicalObject& object)
{
    switch (object.getObjectType()) {
    case ObjectType::Sun:
        return makeAs<SunTacticalObject, Sun>(map, object);
    case ObjectType::Planet:
        return makeAs<PlanetTacticalObject, Planet>(map, object);
    case ObjectType::Station:
        return makeAs<StationTacticalObject, Station>(map, object);
    case ObjectType::Gate:
        return makeAs<GateTacticalObject, Gate>(map, object);
    case ObjectType::AsteroidBase:
        return makeAs<BaseTacticalObject, AsteroidBase>(map, object);
    case ObjectType::Ship:
        return makeAs<ShipTacticalObject, Ship>(map, object);
    // Kinds without a class of their own, such as an asteroid, end here, and makeWorldProxy turns
    // the null into a plain proxy.
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<PhysicalTacticalObject> makeWorldProxy(TacticalMap& map, PhysicalObject& object)
{
    std::unique_ptr<PhysicalTacticalObject> proxy = makeForKind(map, object);
    if (!proxy)
        proxy = std::make_unique<PhysicalTacticalObject>(map, object);
    return proxy;
}

std::vector<Turret*> turretsOf(PhysicalObject& object)
{
    if (auto* station = dynamic_cast<Station*>(&object))
        return station->getTurrets();
    if (auto* ship = dynamic_cast<Ship*>(&object))
        return ship->weapons().getTurrets();
    return {};
}

std::vector<Turret*> turretsAlwaysShown(PhysicalObject& object)
{
    // The list is returned by value, so the erasing below thins out a copy and leaves the
    // carrier's turrets alone. The order of those kept is unchanged.
    std::vector<Turret*> shown = turretsOf(object);
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const Turret* turret) { return !turret->alwaysShowInTactical(); }),
                shown.end());
    return shown;
}

std::unique_ptr<TurretTacticalObject> makeTurretProxy(TacticalMap& map, Turret& turret, TacticalObject& owner)
{
    // Both conditions are tested before anything is built, so callers must be ready for null.
    if (!turret.hasEntity() || !owner.getNode())
        return nullptr;
    return std::make_unique<TurretTacticalObject>(map, turret, owner);
}

} // namespace tactical
