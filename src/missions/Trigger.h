#pragma once
// Trigger: one scripted action of a mission or cutscene file (spawn ships, give orders, open a gate, play
// music...). Built once from its element by the trigger factory (TriggerFactory.h) and executed later, when its
// owner says: a mission phase, the start of a cutscene shot, the start of a new game.
// - A trigger reaches the sector world only through the world's services; the game state through the world's
//   GameStateLink and the strategic map through the world's OverworldLink, each of which may be missing (then
//   the action that needs it does nothing). The music is the context's MusicControl, which may be null.
// - execute does the whole action at once and may be called again; triggers whose settings are name lists use
//   the names up, so a second execution does nothing for them.
// - A name that finds nothing in the world is skipped without a message.

#include "missions/TriggerType.h"

class MusicControl;
class WorldFactory;

// What every trigger acts through; the world outlives the triggers built with it.
struct TriggerContext
{
    WorldFactory& world;
    MusicControl* music = nullptr;
};

class Trigger
{
public:
    Trigger(const TriggerContext& context, TriggerType type) : world(context.world), music(context.music), type(type) {}
    virtual ~Trigger() = default;
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

    // Carries the action out once; does nothing by default.
    virtual void execute() {}

    TriggerType getType() const { return type; }

protected:
    WorldFactory& world;
    MusicControl* music;

private:
    TriggerType type;
};
