#pragma once

#include "platform/ParticleSystem.h"

#include <OGRE/OgreMovableObject.h>

#include <map>
#include <string>

namespace platform {

// ParticleSystemManager: the one particle-effect manager of the program.
// Owns every ParticleSystem wrapper it made; the engine system inside belongs to its scene manager.
// Called by the framework (looked up once at start-up), the sector world, the tactical map, the
// overworld, the menu backdrop and the model tool. Promises: names are unique per scene manager
// (a second system of a name that is in use throws, the first stays untouched); a template that
// does not exist gives an empty, silent system and one log line, never a crash; a system whose
// engine object dies with its scene manager is forgotten here at the same moment (the manager is
// the engine object's movable-object listener; callers must not replace it).
// Needs the engine's particle plug-in loaded (Plugin_ParticleFX) for the usual emitters.
class ParticleSystemManager : private Ogre::MovableObject::Listener
{
public:
    // The program's one manager; it exists from the first call on.
    static ParticleSystemManager* getSingletonPtr();
    static ParticleSystemManager& getSingleton() { return *getSingletonPtr(); }

    ParticleSystem* createParticleSystem(const std::string& name, const std::string& templateName,
                                         Ogre::SceneManager* sceneManager);
    // Detaches and destroys; a null system is ignored.
    void destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager);
    void destroyParticleSystem(const std::string& name, Ogre::SceneManager* sceneManager);
    void destroyAllParticleSystems(Ogre::SceneManager* sceneManager);

    ParticleSystem* getParticleSystem(const std::string& name, Ogre::SceneManager* sceneManager) const;
    bool hasTemplate(const std::string& templateName) const;
    std::size_t getNumParticleSystems() const { return systems.size(); }

private:
    ParticleSystemManager() = default;
    ~ParticleSystemManager() override;

    void objectDestroyed(Ogre::MovableObject* object) override;
    void registerClockFactory();

    // Keyed by the engine object, whose destruction reaches objectDestroyed.
    std::map<Ogre::MovableObject*, ParticleSystem*> systems;
};

} // namespace platform
