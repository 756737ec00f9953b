#include "objects/Gate.h"

#include "data/Gate_LibraryObject.h"
#include "ships/Ship.h"

#include <algorithm>

Gate::Gate(WorldFactory* world, const std::string& name, const std::string& displayName, std::uint32_t factionId,
           const Ogre::Vector3& position, const Ogre::Quaternion& orientation, Gate_LibraryObject* definition)
    : PhysicalObject(world, name, displayName, ObjectType::Gate, definition, position, orientation)
{
    setFactionById(factionId);
}

void Gate::queueExistingShips(Ship* ship, const std::vector<int>&)
{
    queuedShips.push_back(ship);
}

void Gate::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    queuedShips.erase(std::remove(queuedShips.begin(), queuedShips.end(), object), queuedShips.end());
}
