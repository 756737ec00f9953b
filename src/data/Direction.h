#pragma once
// Direction codes of docks, attachments, shields, turrets and propulsion, in the order of the "direction"
// name table: the code is the index of the word, so definitions keep these values. Each user turns them
// with its own table.

enum class Direction : int {
    Top = 0,
    Bottom = 1,
    Right = 2,
    Left = 3,
    Up = 4,
    Down = 5,
    Forward = 6,
    Front = 7,
    Back = 8,
    Fore = 9,
    Aft = 10,
    Port = 11,
    Starboard = 12,
    OmniDirectional = 13,
};

constexpr Direction directionFromCode(int code)
{
    return static_cast<Direction>(code);
}
