#pragma once
// The phases of a scripted mission, in the order a successful mission runs them.
enum class MissionPhase {
    PreCutscenes = 0,
    PreDialog = 1,
    Start = 2,
    Running = 3,
    End = 4,
    PostCutscenes = 5,
    PostDialog = 6,
    Finished = 7,
};
