#pragma once
// The combat posture of a ship's AI, in the order of the "combatAIClass" name table: saves and mission files
// carry the word, and the code is its index.

enum class AIPosture : int {
    Pursue = 0,
    Engage = 1,
    Defend = 2,
    Hold = 3,
    Patrol = 4,
    SearchAndDestroy = 5,
};

// The code as stored in files and name tables.
constexpr int aiPostureCode(AIPosture posture)
{
    return static_cast<int>(posture);
}

// The posture of a code read from a file or a name table.
constexpr AIPosture aiPostureOf(int code)
{
    return static_cast<AIPosture>(code);
}
