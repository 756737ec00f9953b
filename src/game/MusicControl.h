#pragma once
// What scripted play asks of the game's music: play a track now, queue one, fade out or stop. The game state's
// music manager implements it; a trigger holding none plays nothing.

#include <cstdint>

class MusicControl
{
public:
    virtual ~MusicControl() = default;

    // The music definition of that identifier hash replaces the current track from its start.
    virtual void playTrack(std::uint32_t musicHash) = 0;
    // The track joins the queue and starts that many seconds after the queue reaches it with nothing playing.
    virtual void queueTrack(std::uint32_t musicHash, float delay) = 0;
    // The current track fades out over a second.
    virtual void fadeOut() = 0;
    // The current track stops at once.
    virtual void stop() = 0;
};
