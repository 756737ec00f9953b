#pragma once
// Station type codes, in the order of the station type name table: the code is the definition's
// "stationClass", so definitions, sector files and triggers keep these values.

enum class StationType : int {
    TransferPlatform = 0,
    DefenseStation = 1,
    ShipyardStation = 2,
    HangarStation = 3,
    ColonyPlatform = 4,
    AssaultPlatform = 5,
    MineSpread = 6,
    RadiationFieldPlatform = 7,
    RepairPlatform = 8,
    CommsPlatform = 9,
    RaceTrack = 10,
};
