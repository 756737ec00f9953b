/*
 * Turns a per-frame thrust flag into play and fade calls on the sound link. Thrust refills the
 * linger timer, and fadeStep runs it down before fading.
 */
#include "ships/EngineSound.h"

#include "world/ObjectSoundLink.h"

EngineSound::EngineSound(std::string name, std::uint32_t soundId, float lingerSeconds)
    : name(std::move(name)), soundId(soundId), lingerSeconds(lingerSeconds)
{}

bool EngineSound::step(ObjectSoundLink* link, Ogre::SceneNode* node, bool thrusting, float seconds)
{
    if (!thrusting) {
        fadeStep(link, seconds);
        return false;
    }
    lingerTimer = lingerSeconds;
    if (!playing) {
        playing = true;
        if (link) {
            link->playObjectSound(soundId, name, node);
            // Stays set once a link was there to play the sound; fades, variant switches and
            // release are skipped until then.
            made = true;
        }
    }
    return true;
}

void EngineSound::fadeStep(ObjectSoundLink* link, float seconds)
{
    if (!playing)
        return;
    lingerTimer -= seconds;
    if (lingerTimer > 0)
        return;
    if (link && made)
        link->fadeObjectSound(name, fadeSeconds);
    playing = false;
}

void EngineSound::switchVariant(ObjectSoundLink* link) const
{
    if (link && made)
        link->switchObjectSoundVariant(name);
}

void EngineSound::fadeNow(ObjectSoundLink* link)
{
    // A timer below 0 lets the fade step pass its linger test even with 0 seconds.
    lingerTimer = -0.1f;
    fadeStep(link, 0);
}

void EngineSound::release(ObjectSoundLink* link) const
{
    if (link && made)
        link->releaseObjectSound(name);
}
