#pragma once
// What the research manager asks of the interface cues: the sound that tells the player a research
// finished during play. Implemented by whoever owns the manager (the game state's research service);
// a test records the calls.

class ResearchCue
{
public:
    virtual void playResearchComplete() = 0;

protected:
    ~ResearchCue() = default;
};
