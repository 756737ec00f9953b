#include "objects/OtherPhysicalObject.h"

#include "data/Other_LibraryObject.h"
#include "world/WorldFactory.h"

namespace {
constexpr float destroyedMessageSeconds = 5;
}

OtherPhysicalObject::OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                                         const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                         Other_LibraryObject* definition, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Other, definition, position, orientation)
{
    setFactionById(factionId);
    setDeathTimer(definition ? definition->deathTimer : 0);
}

bool OtherPhysicalObject::update(float seconds)
{
    setFrameTime(seconds);
    updateDamageOverTime();
    checkHealth();
    updateDamageEffects();
    updateDying();
    return isFinished();
}

void OtherPhysicalObject::die()
{
    if (isDying())
        return;
    markDying();
    if (definition)
        addAngularVelocity(definition->deathSpin);
}

void OtherPhysicalObject::onDestroyed()
{
    explodeAndRemove();
    if (world)
        world->setMessage(WorldFactory::CombatLine, getDisplayName() + " has been destroyed!", destroyedMessageSeconds);
}
