/*
 * Sets up, steps and ends a free object on top of Mover. Whether the engine steps run is settled
 * once in the constructor. Each update moves the object, applies damage and lets the dying steps
 * decide whether it is finished; die only begins the end, and onDestroyed carries it out.
 */
#include "objects/OtherPhysicalObject.h"

#include "data/Other_LibraryObject.h"
#include "world/WorldFactory.h"

namespace {
constexpr float destroyedMessageSeconds = 5;
}

OtherPhysicalObject::OtherPhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                                         const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                         Other_LibraryObject* definition, std::uint32_t factionId)
    : Mover(world, name, displayName, ObjectType::Other, definition, position, orientation),
      engines(definition && definition->bEngines)
{
    setFactionById(factionId);
    applyFactionMaterial();
    setupEntityQueryFlags();
    if (definition)
        applyMotionDefinition(*definition);
    // Exactly the definition's time: other objects take no random part.
    setDeathTimer(definition ? definition->deathTimer : 0);
    // With engines, this works together with the zero forward speed that update asks for on every
    // frame.
    setBraking(true);
    setupNodeUserData();
}

bool OtherPhysicalObject::update(float seconds)
{
    // Must come first: the steps below take no time argument and read the stored frame time.
    setFrameTime(seconds);
    if (engines) {
        setForwardSpeed(0);
        updateAngularMotion();
        updateSpeedControl();
        updateLinearMotion();
    }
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
    // markDying is used instead of startDying because the latter adds the shared spin, which would
    // change the definition's own.
    markDying();
    setEnginesOff(true);
    if (definition)
        addAngularVelocity(definition->deathSpin);
    if (world && definition)
        world->getExplosions()->createExplosion(getPosition(), definition->preExplosionID, Ogre::Quaternion::IDENTITY,
                                                getLinearVelocity(), true);
}

void OtherPhysicalObject::onDestroyed()
{
    explodeAndRemove();
    if (world)
        world->getMessages().set(WorldFactory::CombatLine, getDisplayName() + " has been destroyed!",
                                 destroyedMessageSeconds);
}
