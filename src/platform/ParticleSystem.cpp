#include "platform/ParticleSystem.h"

#include "platform/ParticleClock.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticle.h>
#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneNode.h>

namespace platform {

ParticleSystem::ParticleSystem(const std::string& name, const std::string& templateName,
                               Ogre::SceneManager* sceneManager, Ogre::ParticleSystem* system)
    : name(name), templateName(templateName), sceneManager(sceneManager), system(system)
{
    // A system made from a template does not run until started.
    system->setEmitting(false);
}

void ParticleSystem::prepare()
{
    if (state == State::Initialised)
        state = State::Prepared;
    // Without a render system there is nothing to upload; the headless tools skip this step.
    if (!Ogre::Root::getSingletonPtr() || !Ogre::Root::getSingleton().getRenderSystem())
        return;
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().getByName(system->getMaterialName(), system->getResourceGroupName());
    if (material)
        material->load();
}

void ParticleSystem::start()
{
    fading = false;
    fadeDelay = 0.0f;
    for (unsigned i = 0; i < system->getNumEmitters(); ++i)
        system->getEmitter(i)->setEnabled(true); // restarts the burst of emitters with a duration
    system->setEmitting(true);
    state = State::Started;
}

void ParticleSystem::stop()
{
    fading = false;
    fadeDelay = 0.0f;
    system->setEmitting(false);
    system->clear();
    state = State::Stopped;
}

void ParticleSystem::stopFade(float delaySeconds)
{
    if (state != State::Started)
        return;
    if (fading && fadeDelay <= delaySeconds)
        return; // an earlier, shorter fade stays in charge
    fading = true;
    fadeDelay = delaySeconds;
    if (fadeDelay <= 0.0f)
        system->setEmitting(false);
}

void ParticleSystem::fastForward(float seconds, float interval)
{
    // The engine only steps systems that hang on a node; a loose one is hung on the root for the run.
    bool borrowed = !system->isAttached();
    if (borrowed)
        sceneManager->getRootSceneNode()->attachObject(system);
    system->fastForward(seconds, interval);
    if (borrowed)
        system->detachFromParent();
}

ParticleSystem::State ParticleSystem::getState() const
{
    finishFadeIfDone();
    return state;
}

bool ParticleSystem::isFading() const
{
    finishFadeIfDone();
    return fading;
}

void ParticleSystem::finishFadeIfDone() const
{
    if (!fading || fadeDelay > 0.0f || system->getNumParticles() > 0)
        return;
    fading = false;
    state = State::Stopped;
}

void ParticleSystem::advance(float seconds)
{
    if (!fading)
        return;
    if (fadeDelay > 0.0f) {
        fadeDelay -= seconds;
        if (fadeDelay > 0.0f)
            return;
        fadeDelay = 0.0f;
        system->setEmitting(false);
    }
    finishFadeIfDone();
}

void ParticleSystem::setTightBoundingBox(bool tight)
{
    // Tight bounds follow the particles on every update instead of growing for a while and freezing.
    system->setBoundsAutoUpdated(true, tight ? 0.0f : 10.0f);
}

void ParticleSystem::setVisibilityFlags(std::uint32_t flags)
{
    system->setVisibilityFlags(flags);
}

void ParticleSystem::setQueryFlags(std::uint32_t flags)
{
    system->setQueryFlags(flags);
}

void ParticleSystem::setCastShadows(bool cast)
{
    system->setCastShadows(cast);
}

void ParticleSystem::setRenderingDistance(float distance)
{
    system->setRenderingDistance(distance);
}

void ParticleSystem::setVisible(bool visible)
{
    system->setVisible(visible);
}

bool ParticleSystem::isVisible() const
{
    return system->getVisible();
}

bool ParticleSystem::isAttached() const
{
    return system->isAttached();
}

void ParticleSystem::detachFromParent()
{
    if (system->isAttached())
        system->detachFromParent();
}

void ParticleSystem::setAffectorsEnabled(bool enabled)
{
    if (enabled == affectorsEnabled)
        return;
    affectorsEnabled = enabled;
    if (!enabled) {
        // The engine has no switch per affector: keep each one's settings and take it out.
        for (unsigned short i = system->getNumAffectors(); i-- > 0;) {
            Ogre::ParticleAffector* affector = system->getAffector(i);
            if (affector->getType() == ParticleClock::typeName)
                continue;
            SavedAffector saved{affector->getType(), {}};
            for (const Ogre::ParameterDef& def : affector->getParameters())
                saved.parameters[def.name] = affector->getParameter(def.name);
            savedAffectors.insert(savedAffectors.begin(), saved);
            system->removeAffector(i);
        }
        return;
    }
    for (const SavedAffector& saved : savedAffectors)
        system->addAffector(saved.type)->setParameterList(saved.parameters);
    savedAffectors.clear();
}

unsigned ParticleSystem::getNumEmitters() const
{
    return system->getNumEmitters();
}

void ParticleSystem::setEmitterEmissionRate(unsigned index, float particlesPerSecond)
{
    if (index < system->getNumEmitters())
        system->getEmitter(index)->setEmissionRate(particlesPerSecond);
}

void ParticleSystem::setEmitterParticleHeightRange(unsigned index, float minHeight, float maxHeight)
{
    if (index >= system->getNumEmitters())
        return;
    if (heightRanges.size() < system->getNumEmitters())
        heightRanges.resize(system->getNumEmitters());
    heightRanges[index] = HeightRange{true, minHeight, maxHeight};
}

bool ParticleSystem::hasHeightRanges() const
{
    for (const HeightRange& range : heightRanges) {
        if (range.set)
            return true;
    }
    return false;
}

float ParticleSystem::nextRandom()
{
    // Looks only: a small generator of its own keeps particle sizes off the game's random sequence.
    randomSeed = randomSeed * 214013u + 2531011u;
    return static_cast<float>((randomSeed >> 16) & 0x7fff) / 32767.0f;
}

void ParticleSystem::initParticle(Ogre::Particle* particle)
{
    if (!hasHeightRanges())
        return;
    // The engine does not say which emitter made a particle: share them out by emission rate.
    float total = 0.0f;
    for (unsigned i = 0; i < system->getNumEmitters(); ++i)
        total += system->getEmitter(i)->getEmissionRate();
    float pick = nextRandom() * total;
    unsigned chosen = 0;
    for (; chosen + 1 < system->getNumEmitters(); ++chosen) {
        pick -= system->getEmitter(chosen)->getEmissionRate();
        if (pick <= 0.0f)
            break;
    }
    if (chosen >= heightRanges.size() || !heightRanges[chosen].set)
        return;
    const HeightRange& range = heightRanges[chosen];
    float height = range.minHeight + (range.maxHeight - range.minHeight) * nextRandom();
    particle->setDimensions(system->getDefaultWidth(), height);
}

} // namespace platform
