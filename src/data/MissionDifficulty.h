#pragma once
// A mission's difficulty ("missionDifficulty"), from 0 to 4 in definitions and saves. A value read from outside
// that range still converts (the underlying type is int) and falls to a switch's default branch.

enum class MissionDifficulty : int {
    Novice = 0,
    Beginner = 1,
    Competent = 2,
    Expert = 3,
    Elite = 4,
};

constexpr MissionDifficulty missionDifficultyOf(int code)
{
    return static_cast<MissionDifficulty>(code);
}

// Out-of-range values taken as the nearest difficulty.
constexpr MissionDifficulty clampedMissionDifficulty(int code)
{
    return missionDifficultyOf(code < 0 ? 0 : code > 4 ? 4 : code);
}
