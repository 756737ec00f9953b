#include "stations/Station.h"

#include "data/Station_LibraryObject.h"
#include "objects/CargoBay.h"
#include "stations/Base.h"

Station::Station(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                 Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Station, definition, position, orientation),
      base(parentBase), built(built)
{
    setFactionById(factionId);
}

int Station::getStationType() const
{
    return definition ? static_cast<const Station_LibraryObject*>(definition)->stationClass : 0;
}

void Station::deliverCargo(CargoBay& bay)
{
    const int type = bay.getType();
    const int amount = bay.remove(type);
    if (base)
        base->addResourceByType(type, amount);
}

void Station::forgetObject(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
}
