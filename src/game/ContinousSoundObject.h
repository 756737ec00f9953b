#pragma once
// One sound; `play` starts it only when it is not playing, so it is never cut short.
#include "game/BasicSoundObject.h"

class ContinousSoundObject : public BasicSoundObject
{
public:
    using BasicSoundObject::BasicSoundObject;
    void play() override;
};
