#pragma once
// Makes the tactical map's proxy of a world object by the object's kind: a sun, planet, station, gate,
// asteroid base or ship gets its own class, any other object the plain world-object proxy. Also answers
// which turrets are shown with their carrier and makes turret proxies.
#include <memory>
#include <vector>

class PhysicalObject;
class PhysicalTacticalObject;
class TacticalMap;
class TacticalObject;
class Turret;
class TurretTacticalObject;

namespace tactical {

std::unique_ptr<PhysicalTacticalObject> makeWorldProxy(TacticalMap& map, PhysicalObject& object);
// The turrets of a station (its list) or a ship (primary, secondary, then automatic), in order; none for
// other objects.
std::vector<Turret*> turretsOf(PhysicalObject& object);
// Those of them whose definitions ask to be always shown on the map.
std::vector<Turret*> turretsAlwaysShown(PhysicalObject& object);
// Null for a turret without a model entity or an owner proxy without a node.
std::unique_ptr<TurretTacticalObject> makeTurretProxy(TacticalMap& map, Turret& turret, TacticalObject& owner);

} // namespace tactical
