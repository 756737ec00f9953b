#include "data/DataTables.h"

#include "framework/FileHelpers.h"

std::string scenarioFolderForSource(int source)
{
    switch (source) {
    case 0:
        return "Data/InstantAction/Scenarios";
    case 1:
        return "Mod/Data/InstantAction/Scenarios";
    case 2:
    case 3:
    case 4:
        return "Save/CustomBattle";
    default:
        return "";
    }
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
    std::string folder = mainGameFolder(startKind);
    if (folder.empty())
        folder = "Data";
    if (!subFolder.empty())
        folder = joinPath(folder, subFolder);
    return joinPath(folder, name + extension);
}

void nextLargerShipClass(int& shipClass, int& weightClass)
{
    int next = shipClass;
    switch (shipClass) {
    case 2:
        next = 3;
        break;
    case 3:
    case 5:
        next = 4;
        break;
    case 4:
    case 6:
    case 7:
    case 9:
    case 10:
        next = 8;
        break;
    case 8:
    case 11:
        next = 12;
        break;
    case 12:
        next = 13;
        break;
    case 13:
        next = 14;
        break;
    case 14:
    case 15:
        next = 15;
        break;
    default:
        return;
    }
    shipClass = next;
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

float patrolMarginForShipClass(int sizeClass)
{
    switch (sizeClass) {
    case 0:
        return 5.0f;
    case 1:
        return 15.0f;
    case 2:
        return 25.0f;
    case 3:
        return 40.0f;
    case 4:
        return 55.0f;
    case 8:
    case 9:
        return 70.0f;
    case 10:
        return 60.0f;
    case 12:
        return 100.0f;
    case 13:
        return 130.0f;
    case 14:
        return 160.0f;
    case 15:
        return 200.0f;
    default:
        return 10.0f;
    }
}

float patrolMargin(int sizeClass, ObjectType objectKind)
{
    return patrolMarginForObjectKind(objectKind) + patrolMarginForShipClass(sizeClass);
}

Ogre::ColourValue neutralOutlineColour()
{
    return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.8f);
}

Ogre::Vector4 neutralOutlineParameter()
{
    return {0.0f, 0.0f, 0.0f, 0.8f};
}
