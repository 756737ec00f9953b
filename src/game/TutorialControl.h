#pragma once
// What the game state keeps of the tutorial listener (which comes with the missions' own code): it feeds
// the held keys to the missions from the engine's frame events by itself, so the game state only makes it
// once on request and deletes it when the game ends.
class TutorialControl
{
public:
    virtual ~TutorialControl() = default;
};
