/*
 * Turns small codes into fixed values: folder and file paths, the next ship class up, patrol
 * margins and the neutral outline. The functions keep no state between calls, so they can be
 * called in any order. The path functions answer an unusable source or file name with an empty
 * string, which callers must check for. The margin functions have a default for codes they don't
 * list.
 */
#include "data/DataTables.h"

#include "data/ShipClass.h"
#include "framework/FileHelpers.h"

#include <array>
#include <cstddef>

std::string scenarioFolderForSource(int source)
{
    // By source code: the shipped scenarios, their Mod copies, and three sources of the player's own battles.
    static constexpr std::array<const char*, 5> folders{
        "Data/InstantAction/Scenarios",
        "Mod/Data/InstantAction/Scenarios",
        "Save/CustomBattle",
        "Save/CustomBattle",
        "Save/CustomBattle",
    };
    // Tested while still signed, because a negative source cast to size_t would become a huge
    // index.
    if (source < 0 || source >= static_cast<int>(folders.size()))
        return "";
    return folders[static_cast<std::size_t>(source)];
}

std::string mainGameFolder(int startKind)
{
    return startKind == 0 ? "Data/MainGame" : "";
}

std::string mainGameFilePath(int startKind, const std::string& subFolder, const std::string& name,
                             const std::string& extension)
{
    if (!isPlainFileName(name))
        return "";
    // Start kind 0 resolves under Data/MainGame and any other kind directly under Data. The
    // extension is appended as given, so it must bring its own dot.
    std::string folder = mainGameFolder(startKind);
    if (folder.empty())
        folder = "Data";
    if (!subFolder.empty())
        folder = joinPath(folder, subFolder);
    return joinPath(folder, name + extension);
}

// Rewrites both arguments in place. Support classes join the combat ladder partway: Mining goes to
// Frigate, then Destroyer, Cruiser, Carrier and Dreadnaught, where further calls stay.
void nextLargerShipClass(int& shipClass, int& weightClass)
{
    ShipClass next = ShipClass::None;
    switch (shipClassOf(shipClass)) {
    case ShipClass::Fighter:
        next = ShipClass::Gunship;
        break;
    case ShipClass::Gunship:
    case ShipClass::Repair:
        next = ShipClass::Corvette;
        break;
    case ShipClass::Corvette:
    case ShipClass::Mining:
    case ShipClass::Shuttle:
    case ShipClass::Capture:
    case ShipClass::Transport:
        next = ShipClass::Frigate;
        break;
    case ShipClass::Frigate:
    case ShipClass::Tug:
        next = ShipClass::Destroyer;
        break;
    case ShipClass::Destroyer:
        next = ShipClass::Cruiser;
        break;
    case ShipClass::Cruiser:
        next = ShipClass::Carrier;
        break;
    case ShipClass::Carrier:
    case ShipClass::Dreadnaught:
        next = ShipClass::Dreadnaught;
        break;
    default:
        // A class outside the ladder leaves both arguments untouched, so weightClass is not reset
        // either.
        return;
    }
    shipClass = shipClassCode(next);
    weightClass = 0;
}

float patrolMarginForObjectKind(ObjectType objectKind)
{
    switch (objectKind) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::SunKeep:
        return 1000.0f;
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
        return 300.0f;
    case ObjectType::Station:
    case ObjectType::Asteroid:
        return 200.0f;
    default:
        return 100.0f;
    }
}

// The argument is read as a ship class code, despite its name.
float patrolMarginForShipClass(int sizeClass)
{
    switch (shipClassOf(sizeClass)) {
    case ShipClass::OreDrone:
        return 5.0f;
    case ShipClass::FighterDrone:
        return 15.0f;
    case ShipClass::Fighter:
        return 25.0f;
    case ShipClass::Gunship:
        return 40.0f;
    case ShipClass::Corvette:
        return 55.0f;
    case ShipClass::Frigate:
    case ShipClass::Capture:
        return 70.0f;
    case ShipClass::Transport:
        return 60.0f;
    case ShipClass::Destroyer:
        return 100.0f;
    case ShipClass::Cruiser:
        return 130.0f;
    case ShipClass::Carrier:
        return 160.0f;
    case ShipClass::Dreadnaught:
        return 200.0f;
    default:
        return 10.0f;
    }
}

// The two margins add up: a Corvette at a Station gets 200 + 55 = 255. The sum runs from 105 to
// 1200.
float patrolMargin(int sizeClass, ObjectType objectKind)
{
    return patrolMarginForObjectKind(objectKind) + patrolMarginForShipClass(sizeClass);
}

Ogre::ColourValue neutralOutlineColour()
{
    return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.8f);
}

// The same four numbers as neutralOutlineColour, with the alpha in w.
Ogre::Vector4 neutralOutlineParameter()
{
    return {0.0f, 0.0f, 0.0f, 0.8f};
}
