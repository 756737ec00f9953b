/*
 * Pairs each engine particle system it creates with a wrapper and a clock affector, and finds the
 * wrapper again through a map keyed by the engine object. Creation registers the clock factory,
 * makes the engine system, adds the clock and then records the pair. Destruction goes through the
 * engine: the scene manager destroys its object, and the listener call to objectDestroyed deletes
 * the wrapper. A wrapper pointer is therefore dead as soon as its engine object is gone.
 */
#include "platform/ParticleSystemManager.h"

#include "platform/EngineLog.h"
#include "platform/ParticleClock.h"

#include <OGRE/OgreParticleSystemManager.h>

namespace platform {

namespace {

ParticleClockFactory& clockFactory()
{
    static ParticleClockFactory factory;
    return factory;
}

} // namespace

ParticleSystemManager* ParticleSystemManager::getSingletonPtr()
{
    static ParticleSystemManager manager;
    return &manager;
}

ParticleSystemManager::~ParticleSystemManager()
{
    // The engine objects belong to their scene managers, which are gone or going by now.
    for (auto& entry : systems)
        delete entry.second;
}

void ParticleSystemManager::registerClockFactory()
{
    // A new engine root brings a new engine particle manager: register with each one.
    Ogre::ParticleSystemManager& engineManager = Ogre::ParticleSystemManager::getSingleton();
    // This runs on every creation, so a factory already registered with the current engine manager
    // must not be added again.
    auto factories = engineManager.getAffectorFactoryIterator();
    while (factories.hasMoreElements()) {
        if (factories.getNext() == &clockFactory())
            return;
    }
    engineManager.addAffectorFactory(&clockFactory());
}

bool ParticleSystemManager::hasTemplate(const std::string& templateName) const
{
    Ogre::ParticleSystemManager* engineManager = Ogre::ParticleSystemManager::getSingletonPtr();
    return engineManager && engineManager->getTemplate(templateName) != nullptr;
}

ParticleSystem* ParticleSystemManager::createParticleSystem(const std::string& name, const std::string& templateName,
                                                            Ogre::SceneManager* sceneManager)
{
    // Must come first, since addAffector below finds the clock factory by its type name.
    registerClockFactory();
    Ogre::ParticleSystem* engineSystem = nullptr;
    if (hasTemplate(templateName)) {
        engineSystem = sceneManager->createParticleSystem(name, templateName);
    } else {
        // Data may name an effect that no script defines: show nothing rather than stop the game.
        logToEngine("Particle template '" + templateName + "' not found; system '" + name + "' stays empty");
        // The system has room for 10 particles but gets no emitter here, so it emits nothing.
        engineSystem = sceneManager->createParticleSystem(name, std::size_t(10));
    }
    // The cast holds because the factory under this type name makes nothing but ParticleClock
    // objects.
    auto* clock = static_cast<ParticleClock*>(engineSystem->addAffector(ParticleClock::typeName));
    auto* system = new ParticleSystem(name, templateName, sceneManager, engineSystem);
    clock->setOwner(system);
    engineSystem->setListener(this);
    systems[engineSystem] = system;
    return system;
}

void ParticleSystemManager::objectDestroyed(Ogre::MovableObject* object)
{
    auto found = systems.find(object);
    if (found == systems.end())
        return;
    delete found->second;
    systems.erase(found);
}

void ParticleSystemManager::destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    if (!system)
        return;
    system->detachFromParent();
    // The engine's destruction reaches objectDestroyed, which forgets and deletes the wrapper.
    sceneManager->destroyParticleSystem(system->getOgreSystem());
}

void ParticleSystemManager::destroyParticleSystem(const std::string& name, Ogre::SceneManager* sceneManager)
{
    destroyParticleSystem(getParticleSystem(name, sceneManager), sceneManager);
}

void ParticleSystemManager::destroyAllParticleSystems(Ogre::SceneManager* sceneManager)
{
    // Each destruction erases an entry from systems through objectDestroyed, which would
    // invalidate the iterator of a loop over the map, so the wrappers are collected first.
    std::vector<ParticleSystem*> doomed;
    for (auto& entry : systems) {
        if (entry.second->getSceneManager() == sceneManager)
            doomed.push_back(entry.second);
    }
    for (ParticleSystem* system : doomed)
        destroyParticleSystem(system, sceneManager);
}

ParticleSystem* ParticleSystemManager::getParticleSystem(const std::string& name,
                                                         Ogre::SceneManager* sceneManager) const
{
    // The engine throws when asked for a name it does not know, hence the check first.
    if (!sceneManager->hasParticleSystem(name))
        return nullptr;
    auto found = systems.find(sceneManager->getParticleSystem(name));
    // A system made directly with the scene manager has no wrapper and gives null.
    return found == systems.end() ? nullptr : found->second;
}

} // namespace platform
