/*
 * Runs a wreck from creation to explosion. The constructor sets its faction, look, smoke and
 * possible life limit, while turrets are mounted only by a separate call to createTurrets. Both
 * ends, by running out of life in update and by losing all health in checkHealth, go through
 * onDestroyed.
 */
#include "objects/Debris.h"

#include "data/Debris_LibraryObject.h"
#include "framework/Random.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

Debris::Debris(WorldFactory* world, const std::string& name, const Ogre::Quaternion& orientation,
               const Ogre::Vector3& position, Debris_LibraryObject* definition, std::uint32_t factionId)
    : PhysicalObject(world, name, definition ? definition->displayName : name, ObjectType::Debris, definition, position,
                     orientation)
{
    setFactionById(factionId);
    setupSceneLook();
    // A wreck smokes from the start: every damage effect runs whatever its health.
    createDamageEffects();
    startAllDamageEffects();
    // A definition with a time to live of zero or less leaves the wreck without a limit.
    if (definition && definition->timeToLive > 0) {
        lifeLimited = true;
        life = definition->timeToLive + randomReal(extraLifeLimit);
    }
}

Debris::~Debris()
{
    for (Turret* turret : turrets)
        delete turret;
}

Debris_LibraryObject* Debris::getDebrisDefinition() const
{
    return static_cast<Debris_LibraryObject*>(definition);
}

void Debris::createTurrets()
{
    const Debris_LibraryObject* wreck = getDebrisDefinition();
    if (!wreck || !world)
        return;
    // A mount whose turret could not be made is skipped, so list positions and name numbers can
    // differ: if mount 1 fails, the list holds "t0" and "t2". A second call would add another set
    // under the same names.
    for (size_t i = 0; i < wreck->turretMounts.size(); ++i)
        if (Turret* turret =
                world->getWeaponFactory().createTurret(this, name + "t" + std::to_string(i), wreck->turretMounts[i]))
            turrets.push_back(turret);
}

bool Debris::update(float seconds)
{
    setFrameTime(seconds);
    const Ogre::Vector3 velocity = getLocalLinearVelocity();
    for (Turret* turret : turrets)
        turret->update(seconds, velocity);
    // The countdown stands still while the wreck must survive and goes on from the same value
    // afterwards.
    if (lifeLimited && !isMustSurvive()) {
        // The explosion comes one update after life runs out: 0.01 seconds left and a frame of
        // 0.02 give -0.01, and the next update destroys the wreck.
        if (life > 0)
            life -= seconds;
        else
            onDestroyed();
    }
    return PhysicalObject::update(seconds);
}

void Debris::checkHealth()
{
    // The finished test keeps a wreck that is already ending from being destroyed a second time.
    if (health <= 0 && !isFinished())
        onDestroyed();
}

void Debris::onObjectRemoved(PhysicalObject* object)
{
    if (object == this)
        return;
    PhysicalObject::onObjectRemoved(object);
    for (Turret* turret : turrets)
        turret->onObjectRemoved(object);
}
