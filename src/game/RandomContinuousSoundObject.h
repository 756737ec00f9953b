#pragma once
// A shuffled order like the random sequence, but a drawn instance that is still playing is used up in
// silence; `stop` only forgets the start once the current sound has ended.
#include "game/RandomSequenceSoundObject.h"

class RandomContinuousSoundObject : public RandomSequenceSoundObject
{
public:
    using RandomSequenceSoundObject::RandomSequenceSoundObject;
    void play() override;
    void stop() override;
};
