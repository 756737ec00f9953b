#pragma once
// Records the interface cues played through it, in order.

#include "frontend/InterfaceCue.h"

#include <algorithm>
#include <vector>

class RecordingCues : public InterfaceCuePlayer
{
public:
    void play(InterfaceCue cue) override { played.push_back(cue); }
    int count(InterfaceCue cue) const { return static_cast<int>(std::count(played.begin(), played.end(), cue)); }
    std::vector<InterfaceCue> played;
};
