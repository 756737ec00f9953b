/*
 * Adds a brief damage volume to an ordinary explosion. start creates the volume at the explosion's
 * position and sets its timer, and update deletes it once the timer has run out, while the base
 * class decides how long the explosion itself lasts.
 */
#include "objects/ImpactExplosion.h"

#include "data/Explosion_LibraryObject.h"
#include "objects/ImpactCollisionObject.h"

namespace {

// Long enough for the volume to take part in the next physics step.
constexpr float impactVolumeSeconds = 0.01f;

} // namespace

ImpactExplosion::ImpactExplosion(Explosion_LibraryObject* definition, Ogre::SceneManager* sceneManager,
                                 WorldFactory* world, ExplosionLink* link, const std::string& name, bool tactical)
    : Explosion(definition, sceneManager, world, link, name, tactical)
{}

// Defined here because deleting the volume needs its full type, which the header only declares.
ImpactExplosion::~ImpactExplosion() = default;

void ImpactExplosion::start(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                            const Ogre::Vector3& velocity, bool withSound)
{
    Explosion::start(position, orientation, velocity, withSound);
    // A second start while the volume still exists makes no further one; after its deletion a new
    // start may.
    if (isTactical() || !getWorld() || impact)
        return;
    const Explosion_LibraryObject& values = *getDefinition();
    impact = std::make_unique<ImpactCollisionObject>(getWorld(), values.impactSize, values.damage, values.pushForce,
                                                     values.angularForce);
    impact->setPosition(position);
    impactTimer = impactVolumeSeconds;
}

bool ImpactExplosion::update(float seconds)
{
    // The timer is tested before it is lowered, so a long frame cannot delete the volume in its
    // first update. With 0.016 s frames the first update leaves -0.006 and the second deletes it.
    if (impact && impactTimer < 0)
        impact.reset();
    impactTimer -= seconds;
    return Explosion::update(seconds);
}
