#pragma once
// What scripted play and the game state ask of the game's music: play a track now, queue one, fade out or stop,
// or start a random track. The game state's music manager implements it; a trigger holding none plays nothing.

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
    // One of the game's random tracks, at once or after the delay in seconds; without restart nothing changes
    // while a track plays.
    virtual void playRandomTrack(bool restart, float delay) = 0;
};
