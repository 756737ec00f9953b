#pragma once
// What a generated mission pays. The record's `creditReward` is only the base: the payout multiplies it by a
// factor of the mission's type and difficulty, and races add a bonus for extra gates and for the time they left.
//
// Rules the callers rely on:
// - Payouts are computed in single precision and cut toward zero; a negative base gives a negative payout.
// - A difficulty outside 1 to 4 multiplies by 1.
// - Races on tracks 00 to 02 (not 03) add 500 per gate passed above the requirement, then, when the time flown is
//   above 0.1 s, P + P x (limit / time) x 0.75: a race flown in half its limit pays 2.5 times.
// - A scripted mission (types 0 to 2) is paid its `creditReward` as it is by its own end; the factor table
//   still answers for it.

#include "data/MissionType.h"

class Mission_LibraryObject;

class MissionPayout
{
public:
    static float getMissionRewardMultiplier(MissionType type, int difficulty);
    // The payout; 0 for a null mission.
    static int getMissionReward(const Mission_LibraryObject* mission);
    // The base credits of a generated mission of the type, from which its description draws `creditReward`.
    static int getBaseCreditReward(MissionType type);
};
