/*
 * Shows a beam as particle systems hung on the beam nodes of BeamWeapon. The first beginFiring
 * creates them and later shots restart the same ones; ramping down fades them out and moves the
 * state on to Finishing. In between, showBeam passes the beam length to the emitters when the
 * range is dynamic.
 */
#include "weapons/ParticleBeamWeapon.h"

#include "data/Beam_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <OgreSceneNode.h>

namespace {

constexpr float beamStopFade = 0.1f;
constexpr float emitterStep = 0.33f;
constexpr float shortestShare = 0.8f;
constexpr float tallestShare = 1.1f;

} // namespace

ParticleBeamWeapon::ParticleBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                       Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                       Beam_LibraryObject* definition, bool onTurret)
    : BeamWeapon(world, name, owner, mountNode, barrels, definition, onTurret)
{
    detachWhenIdle = false;
}

void ParticleBeamWeapon::createBeamSystems()
{
    // Systems are stored in barrel order, because setBeamLength finds them by barrel index.
    for (size_t i = 0; i < barrelRecords.size(); ++i) {
        platform::ParticleSystem* system = world->particles().createParticleSystem(
            name + "particleEffectBeam" + std::to_string(i), beamDefinition->fireParticleName, scene);
        system->setRenderingDistance(effectDistanceFactor * range);
        barrelRecords[i].beamNode->attachObject(system->getOgreSystem());
        beamSystems.push_back(system);
    }
}

ParticleBeamWeapon::~ParticleBeamWeapon()
{
    // This runs before the base destructor, so the systems go while the base part of the weapon
    // still exists.
    for (platform::ParticleSystem* system : beamSystems)
        world->particles().destroyParticleSystem(system, scene);
}

void ParticleBeamWeapon::beginFiring()
{
    BeamWeapon::beginFiring();
    if (beamSystems.empty())
        createBeamSystems();
    for (platform::ParticleSystem* system : beamSystems)
        system->start();
}

// The fire argument is ignored: once ramping down starts, the first call already ends it.
void ParticleBeamWeapon::updateRampDown(bool)
{
    for (platform::ParticleSystem* system : beamSystems)
        system->stopFade(beamStopFade);
    state = State::Finishing;
}

void ParticleBeamWeapon::showBeam(size_t barrel, float length, PhysicalObject* struck)
{
    if (!dynamicRange)
        return;
    // Against a dying object the beam reaches further by its extent: 100 becomes 120 for an extent
    // of 20.
    if (struck && struck->isDying())
        length += struck->getMaxExtent();
    if (hitting) {
        setBeamLength(length, barrel);
        lengthApplied = true;
    } else if (lengthApplied) {
        // Once more at full range, so that the beam does not stay cut short after the target leaves it.
        setBeamLength(length, barrel);
        lengthApplied = false;
    }
}

void ParticleBeamWeapon::setBeamLength(float length, size_t barrel)
{
    // A length of 100 gives the first emitter heights of 80 to 110, the second 26.4 to 36.3. The
    // systems must exist by now, since at() throws for a missing index.
    platform::ParticleSystem* system = beamSystems.at(barrel);
    float x = length;
    for (unsigned i = 0; i < system->getNumEmitters(); ++i) {
        system->setEmitterParticleHeightRange(i, shortestShare * x, tallestShare * x);
        x *= emitterStep;
    }
}
