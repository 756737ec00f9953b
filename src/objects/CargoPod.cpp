#include "objects/CargoPod.h"

#include "data/CargoPod_LibraryObject.h"

CargoPod::CargoPod(WorldFactory* world, const std::string& name, const std::string& displayName,
                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                   CargoPod_LibraryObject* definition, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectCargoPod, definition, position, orientation),
      cargoBay(definition ? definition->cargoBay.cargoBayType : 1, definition ? definition->cargoBay.maxAmount : 0)
{
    setFactionById(factionId);
}

void CargoPod::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (target == object)
        target = nullptr;
}
