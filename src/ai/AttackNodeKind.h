#pragma once
// The attack node kinds with their pattern lists and choice rules.

enum class AttackNodeKind {
    CapitalShip,
    HoldPosition,
    Carrier,
    CollisionWeapon,
    SmallCollisionWeaponCapitalShip,
    SmallShipCollisionWeapon,
    Riposte,
    Fighter,
    FighterBeamWeapon,
    MissileCorvette,
    SmallCapitalShip,
    SmallMissileCapitalShip,
};
