#pragma once
// The type codes of a ship's standing orders on the map. A code is the position of its text in the
// "commandType" name table (aiCommandTypeNames): saves write the text, memory holds the code. Codes without
// a command class exist in the table only; `None` (50) is what an unknown text reads as and what a ship
// without a current order reports.

#include "framework/NameTablesWeapons.h"

#include <string>
#include <string_view>

enum class OverworldCommandType : int {
    Idle = 0,
    Wait = 1,
    ForwardMovement = 2,
    GoToPosition = 3,
    GoToPositions = 4,
    MoveAwayFromObject = 5,
    GoToObject = 6,
    FollowObject = 7,
    FollowShip = 8,
    EscortShip = 9,
    Formation = 10,
    AttackObject = 11,
    AttackShip = 12,
    PirateAttackShip = 13,
    PlayerAttackShip = 14,
    PatrolPosition = 15,
    PatrolObject = 16,
    GuardObject = 17,
    GoToBase = 18,
    GoToBaseHired = 19,
    TransportGoToBase = 20,
    FindCargoPodThenTransportToBase = 21,
    PlayerTradingShip = 22,
    PlayerTradingShipBuy = 23,
    PlayerTradingShipSell = 24,
    CombatGoToBase = 25,
    MilitaryPatrolToBase = 26,
    Patrol = 27,
    PiratePatrol = 28,
    PiratePatrolMapObject = 29,
    PiratePatrolField = 30,
    BountyHunterPatrol = 31,
    ClearAsteroidField = 32,
    DestroyFaction = 33,
    Shuttle = 34,
    GetRoid = 35,
    GetCargoPod = 36,
    Attack = 37,
    DeliverOreRockToPosition = 38,
    DeliveryCargoToPosition = 39,
    DeliverToTransfer = 40,
    Retreat = 41,
    Mine = 42,
    MiningShip = 43,
    RejoinFleet = 44,
    Repair = 45,
    RepairShip = 46,
    PlatformRepairShip = 47,
    GoToRepair = 48,
    BeingRepaired = 49,
    None = 50,
};

inline OverworldCommandType overworldCommandTypeFromText(std::string_view text)
{
    return static_cast<OverworldCommandType>(aiCommandTypeFromText(text));
}

inline std::string overworldCommandTypeToText(OverworldCommandType type)
{
    return aiCommandTypeToText(static_cast<int>(type));
}
