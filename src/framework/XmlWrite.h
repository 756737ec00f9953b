#pragma once
// Writing helpers for every file the game writes, line by line onto an output stream:
//   <key attr1="value"/>   one value line per key, five spaces of indentation per level
//   <position x="1" y="2" z="3"/>, <orientation w="1" x="0" y="0" z="0"/>
//   <name> and </name> through writeXmlOpenTag (pass "/" + name to close)
// A file starts with the declaration line written through writeXmlLine. Reals are written with six
// significant digits, booleans as 1 and 0, and text values are escaped (& < > " ') so that they read
// back unchanged. Files are opened with openFileInExeFolder on an AtomicFile, which replaces the old
// file only when the caller's commit() succeeds.

#include "framework/AtomicFile.h"

#include <OGRE/OgreMath.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <ostream>
#include <string>

std::string makeIndent(unsigned int level);
std::string formatReal(float value); // six significant digits: 1, 0.5, 1.23457e+06
std::string escapeXmlText(const std::string& text);

void writeXmlLine(std::ostream& stream, const std::string& text);
void writeXmlOpenTag(std::ostream& stream, const std::string& name, unsigned int level);
void writeXmlBool(std::ostream& stream, const std::string& key, bool value, unsigned int level);
void writeXmlInt(std::ostream& stream, const std::string& key, int value, unsigned int level);
void writeXmlUnsigned(std::ostream& stream, const std::string& key, unsigned long value, unsigned int level);
void writeXmlReal(std::ostream& stream, const std::string& key, float value, unsigned int level);
void writeXmlDegree(std::ostream& stream, const std::string& key, const Ogre::Degree& value, unsigned int level);
// Writes nothing at all for an empty text.
void writeXmlString(std::ostream& stream, const std::string& key, const std::string& value, unsigned int level);
void writeXmlVector3(std::ostream& stream, const std::string& key, const Ogre::Vector3& value, unsigned int level);
void writeXmlQuaternion(std::ostream& stream, const std::string& key, const Ogre::Quaternion& value,
                        unsigned int level);

// Opens file for writing fileName in subFolder of the base folder (FileHelpers.h), creating the
// sub-folder when it is missing; an empty sub-folder means the base folder itself. False when the
// file cannot be created or fileName is not a plain name (isPlainFileName), so a save name typed by
// the player can never reach outside its folder.
bool openFileInExeFolder(const std::string& fileName, const std::string& subFolder, AtomicFile& file);
