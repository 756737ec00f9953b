#pragma once
// The interface sound cues by kind, and the face through which the menus play them. The game's
// interface sound cues implement the face and the framework object keeps them; they are made by the
// first state that enters, so screens used before that, or without a framework, stay silent.
enum class InterfaceCue {
    WinOn,
    WinOff,
    CommsOn,
    CommsOff,
    CommsDying,
    TextSound00,
    TextSound01,
    TextSound02,
    TimeSlow,
    TimeSlowed,
    TimeResume,
    TacticalAmbient,
    Select,
    Deselect,
    GoToPoint,
    TacticalMenuEnter,
    TacticalReturn,
    Scroll,
    CamMove,
    Confirm00,
    Confirm01,
    Confirm02,
    Deny00,
    Deny01,
    ListBoxItemSelect,
    ShipSwitch,
    NewGame,
    PlayerShipDestroyed,
    GameSave,
    HangarAmbient,
    InteriorFootstep,
    ShipBuilt,
    PlatformBuilt,
    ResearchComplete,
    BaseCaptured00,
    UpgradeCompleted,
    MissionCompleted,
    MissionFailed,
    Bounty,
    MissionAccepted,
    Repair,
    RaceGatePass,
    Count
};

class InterfaceCuePlayer
{
public:
    virtual ~InterfaceCuePlayer() = default;
    virtual void play(InterfaceCue cue) = 0;
};

void playInterfaceCue(InterfaceCue cue);
