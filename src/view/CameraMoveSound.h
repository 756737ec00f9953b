#pragma once
// The held sound of a moving map camera ("camMove00" of the interface cues). The owner of the camera
// answers it through its interface sound cues; without one the camera is silent.

class CameraMoveSound
{
public:
    virtual ~CameraMoveSound() = default;

    // Plays the held cue, made on first use; again while it plays keeps it going.
    virtual void start() = 0;
    // Fades the held cue out over 0.2 s when it exists.
    virtual void fadeOut() = 0;
};
