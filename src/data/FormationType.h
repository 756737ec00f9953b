#pragma once
// Formation type codes, in the order of the "formationType" name table: saves, mission files and ship
// definitions carry the word, and the code is its index.

enum class FormationType : int {
    File = 0,
    Line = 1,
    RightLine = 2,
    LeftLine = 3,
    Wedge = 4,
    V = 5,
    X = 6,
    Claw = 7,
    Wall = 8,
    MilitaryParade = 9,
    Custom = 10,
};

// The code as stored in files and name tables.
constexpr int formationTypeCode(FormationType type)
{
    return static_cast<int>(type);
}

// The type of a code read from a file or a name table.
constexpr FormationType formationTypeOf(int code)
{
    return static_cast<FormationType>(code);
}
