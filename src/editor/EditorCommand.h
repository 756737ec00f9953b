#pragma once
// The commands of the tactical command set that the editor answers, by their index in that set's table.

enum class EditorCommand : int {
    MouseSelect = 0,
    MouseOrbit = 1,
    Delete = 43,
    Follow = 44,
    Forward = 53,
    Backward = 54,
    Up = 55,
    Down = 56,
    Right = 57,
    Left = 58,
};
