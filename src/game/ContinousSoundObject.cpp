/*
 * Play requests during playback, or without a sound instance, are ignored.
 */
#include "game/ContinousSoundObject.h"

#include "platform/Sound.h"

void ContinousSoundObject::play()
{
    if (!currentSound || currentSound->isPlaying())
        return;
    playSound(currentSound);
}
