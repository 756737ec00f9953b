#pragma once

#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreSceneManager.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ParticleClock;

// One particle effect made from a template. It wraps an engine particle system and adds what the
// engine lacks: an explicit start/stop life cycle, stopping with a fade (emitters stop, living
// particles die out, then the system reports itself stopped), fast-forwarding while detached,
// preparing resources ahead of use, switching all affectors off and on, and a per-emitter range for
// the height of newly emitted particles. Made and destroyed only by ParticleSystemManager.
class ParticleSystem
{
public:
    enum class State { Initialised, Prepared, Started, Stopped };

    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    const std::string& getName() const { return name; }
    const std::string& getTemplateName() const { return templateName; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    // The engine object: attach it to a scene node, set flags or rendering distance on it.
    Ogre::ParticleSystem* getOgreSystem() const { return system; }

    // Loads the material (and its textures) now, so that the first start does not stall.
    void prepare();
    // Emits from every emitter again (emitters with a duration start a new burst). Cancels a fade.
    void start();
    // Stops at once: emitting ends and every particle vanishes.
    void stop();
    // Emits for delaySeconds more, then stops emitting; the system stays started until its last
    // particle has died and then reports Stopped.
    void stopFade(float delaySeconds = 0.0f);
    // Runs the simulation ahead by seconds in steps of interval; works attached or not.
    void fastForward(float seconds = 1.0f, float interval = 0.1f);

    State getState() const;
    // Started, including a system that is fading out.
    bool isRunning() const { return getState() == State::Started; }
    bool isFading() const;

    // Engine settings the callers ask for, kept here so that every caller sets them the same way.
    void setTightBoundingBox(bool tight);
    void setVisibilityFlags(std::uint32_t flags);
    void setQueryFlags(std::uint32_t flags);
    void setCastShadows(bool cast);
    void setRenderingDistance(float distance);
    void setVisible(bool visible);
    bool isVisible() const;
    bool isAttached() const;
    // Detaches the system from its scene node; nothing when it hangs nowhere.
    void detachFromParent();

    // Affectors: all of them switched off keep the particles flying unchanged; switched on again
    // they act as the template made them.
    void setAffectorsEnabled(bool enabled);
    bool areAffectorsEnabled() const { return affectorsEnabled; }

    // Emitters, in template order.
    unsigned getNumEmitters() const;
    void setEmitterEmissionRate(unsigned index, float particlesPerSecond);
    // Particles emitted from now on take a height in [minHeight, maxHeight]; particles are shared
    // out among the emitters in proportion to their emission rates. Width stays the default.
    void setEmitterParticleHeightRange(unsigned index, float minHeight, float maxHeight);

private:
    friend class ParticleSystemManager;
    friend class ParticleClock;

    struct HeightRange
    {
        bool set = false;
        float minHeight = 0.0f;
        float maxHeight = 0.0f;
    };
    struct SavedAffector
    {
        std::string type;
        Ogre::NameValuePairList parameters;
    };

    ParticleSystem(const std::string& name, const std::string& templateName, Ogre::SceneManager* sceneManager,
                   Ogre::ParticleSystem* system);
    ~ParticleSystem() = default;

    // Called by the clock affector on every engine update of the system.
    void advance(float seconds);
    void initParticle(Ogre::Particle* particle);
    void finishFadeIfDone() const;
    float nextRandom();
    bool hasHeightRanges() const;

    std::string name;
    std::string templateName;
    Ogre::SceneManager* sceneManager;
    Ogre::ParticleSystem* system;
    mutable State state = State::Initialised;
    mutable bool fading = false;
    float fadeDelay = 0.0f;
    bool affectorsEnabled = true;
    std::vector<SavedAffector> savedAffectors;
    std::vector<HeightRange> heightRanges;
    std::uint32_t randomSeed = 12345;
};

} // namespace platform
