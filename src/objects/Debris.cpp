#include "objects/Debris.h"

#include "data/Debris_LibraryObject.h"
#include "framework/Random.h"

namespace {
constexpr float extraLifeLimit = 2.0f;
}

Debris::Debris(WorldFactory* world, const std::string& name, const Ogre::Quaternion& orientation,
               const Ogre::Vector3& position, Debris_LibraryObject* definition, std::uint32_t factionId)
    : PhysicalObject(world, name, definition ? definition->displayName : name, ObjectType::Debris, definition, position,
                     orientation)
{
    setFactionById(factionId);
    if (definition && definition->timeToLive > 0) {
        lifeLimited = true;
        life = definition->timeToLive + randomReal(extraLifeLimit);
    }
}

Debris_LibraryObject* Debris::getDebrisDefinition() const
{
    return static_cast<Debris_LibraryObject*>(definition);
}

bool Debris::update(float seconds)
{
    if (PhysicalObject::update(seconds))
        return true;
    if (!lifeLimited)
        return false;
    life -= seconds;
    return life <= 0;
}
