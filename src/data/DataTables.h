#pragma once
// Small fixed tables other subsystems ask by code: scenario and main-game folders, the next larger
// ship class, patrol margins and the neutral outline colour. Pure functions, no state.

#include "data/ObjectType.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

#include <string>

// Folder of a battle's scenario files by source: 0 shipped, 1 their Mod copies, 2 to 4 the player's
// own battles; empty for any other code.
std::string scenarioFolderForSource(int source);

// "Data/MainGame" for start kind 0 (the main game), empty for every other start kind.
std::string mainGameFolder(int startKind);

// Path of a data file named by a map, a mission or a save (a research list, a mission file):
// mainGameFolder + "/" + subFolder + "/" + name + extension. Only a plain name is accepted (no
// separator, no "..", not empty); anything else gives the empty path. A start kind without a
// main-game folder resolves under "Data", never at the file-system root.
std::string mainGameFilePath(int startKind, const std::string& subFolder, const std::string& name,
                             const std::string& extension);

// Replaces the ship class by the next larger one; whenever the class changes the weight class
// becomes 0 (light).
void nextLargerShipClass(int& shipClass, int& weightClass);

float patrolMarginForObjectKind(ObjectType objectKind);
float patrolMarginForShipClass(int sizeClass);
float patrolMargin(int sizeClass, ObjectType objectKind);

Ogre::ColourValue neutralOutlineColour();
Ogre::Vector4 neutralOutlineParameter();
