#pragma once
// What a gate shows and sounds: the "gate active in" and "gate active out" particle systems on the gate's node
// (made at construction from the definition's templates, not started), the flash where ships pop in (made on
// the first pop-in, on a node of its own at the gate's pop point) and its active, enter and exit sounds,
// played through the world's object sound link under the gate's name followed by "gateActive", "gateEnter"
// or "gateExit". Owned by the gate; the systems go back to the world and the sounds are released with it.

#include <cstdint>
#include <string>

class Gate;
namespace Ogre {
class SceneNode;
}
namespace platform {
class ParticleSystem;
}

class GateEffects
{
public:
    explicit GateEffects(Gate& gate);
    ~GateEffects();
    GateEffects(const GateEffects&) = delete;
    GateEffects& operator=(const GateEffects&) = delete;

    void startIn();
    void startOut();
    // Makes the pop-in flash on first use (nothing when the definition names no template) and starts it again.
    void startPopIn();
    // Each running system stops with a fade.
    void stopAll();
    // The active sound plays only while the gate is not inactive.
    void playActiveSound();
    void playEnterSound();
    void playExitSound();

    platform::ParticleSystem* getPopInEffect() const { return popEffect; }

private:
    platform::ParticleSystem* makeEffect(const std::string& suffix, const std::string& templateName);
    void play(std::uint32_t soundId, const char* suffix);
    void destroyPopIn();

    Gate& gate;
    platform::ParticleSystem* inEffect = nullptr;
    platform::ParticleSystem* outEffect = nullptr;
    Ogre::SceneNode* popNode = nullptr;
    platform::ParticleSystem* popEffect = nullptr;
    bool soundsMade = false;
};
