#pragma once
// A mode's scene sound made of one of the game's sound objects.
#include <memory>

#include "game/SceneSound.h"
#include "game/SoundObject.h"

class SceneSoundObject : public SceneSound
{
public:
    explicit SceneSoundObject(std::unique_ptr<SoundObject> sound) : sound(std::move(sound)) {}

    void play() override { sound->play(); }
    void fadeOut(float seconds) override { sound->fadeOut(seconds); }

private:
    std::unique_ptr<SoundObject> sound;
};
