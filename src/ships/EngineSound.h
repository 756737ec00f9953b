#pragma once
// One engine sound of a player-flown ship (the main or the lateral engine): made through the world's object
// sound link on the first thrusting frame, played while the engine thrusts, kept on for a linger time after
// the thrust stops and then faded out. The ship steps it once a frame, only while the player flies it.
// - A frame with the thrust on (and the engines not disabled) sets the linger timer to the linger time and
//   starts the sound when it is not marked playing; answers true so that the ship heats up.
// - A frame without: while playing, the timer counts down by the frame time; once it is not above 0 the sound
//   fades out over 0.2 s and is marked not playing.
// - fadeNow sets the timer to -0.1 and runs the fade step at once (control passing to the AI).
// - Without a link, nothing sounds, yet the playing flag and timer still follow the thrust.

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
}
class ObjectSoundLink;

class EngineSound
{
public:
    static constexpr float fadeSeconds = 0.2f;

    EngineSound(std::string name, std::uint32_t soundId, float lingerSeconds);

    // One frame of the engine: true when it thrusts (the sound then plays or keeps playing).
    bool step(ObjectSoundLink* link, Ogre::SceneNode* node, bool thrusting, float seconds);
    // Swaps a made sound for another variant of its set (the thrust reversed).
    void switchVariant(ObjectSoundLink* link) const;
    void fadeNow(ObjectSoundLink* link);
    // The ship is going: the sound goes with it.
    void release(ObjectSoundLink* link) const;

    bool isPlaying() const { return playing; }
    const std::string& getName() const { return name; }

private:
    void fadeStep(ObjectSoundLink* link, float seconds);

    std::string name;
    std::uint32_t soundId;
    float lingerSeconds;
    float lingerTimer = 0;
    bool playing = false;
    bool made = false;
};
