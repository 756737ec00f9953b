#pragma once
// A game sound that a mode placed in its own scene, on one of its nodes: it plays while the mode asks and
// fades out when told. Whoever holds it deletes it before the node it stands on.
class SceneSound
{
public:
    virtual ~SceneSound() = default;
    // A looping sound keeps playing; asking again while it plays changes nothing.
    virtual void play() = 0;
    virtual void fadeOut(float seconds) = 0;
};
