/*
 * Draws one instance per call from the shuffled queue, so a call that meets a busy one starts
 * nothing and makes no copy.
 */
#include "game/RandomContinuousSoundObject.h"

#include "platform/Sound.h"

void RandomContinuousSoundObject::play()
{
    if (playQueue.empty())
        reshuffle();
    if (playQueue.empty())
        return;
    platform::Sound* drawn = playQueue.front();
    playQueue.pop_front();
    if (!drawn->isPlaying())
        playChosen(drawn);
}

void RandomContinuousSoundObject::stop()
{
    if (started && currentSound && !currentSound->isPlaying())
        started = false;
}
