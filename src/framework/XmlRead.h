#pragma once
// Reading helpers for every XML file of the game. The conventions all file formats inherit:
// - a value lives in the FIRST attributes of an element, taken by position whatever their names;
// - a child element looked up by (exact, case-sensitive) name that is missing gives a fixed default;
// - an element with fewer attributes than its value needs keeps the defaults for the rest;
// - repeated elements are read by list readers that remove each element after reading it;
// - a file is read as one text with its line breaks removed before it is parsed (XmlDocument).
// Numbers are read like formatted stream input: leading blanks skipped, reading stops at the first
// character that does not belong to the number, and a text without a number reads as 0.

#include "framework/Hash.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>
#include <rapidxml/rapidxml.hpp>

#include <string>
#include <string_view>
#include <vector>

using XmlNode = rapidxml::xml_node<char>;
using XmlDocumentNode = rapidxml::xml_document<char>;

// The file's text with its line breaks (LF or CR LF) removed and a terminating zero byte, ready for
// in-place parsing. The path is folder + "/" + fileName, resolved under the base folder (FileHelpers.h);
// "\" in the folder is taken as "/". A file that cannot be opened gives just the zero byte.
std::vector<char> readFileForXml(const std::string& folder, const std::string& fileName);
// The same into buffer; false when the file could not be opened.
bool readFileForXml(const std::string& folder, const std::string& fileName, std::vector<char>& buffer);

// Text-to-number conversions (default 0).
int parseInt(std::string_view text);
unsigned long parseUnsigned(std::string_view text);
float parseReal(std::string_view text);
Ogre::Vector2 parseVector2(std::string_view x, std::string_view y);
Ogre::Vector3 parseVector3(std::string_view x, std::string_view y, std::string_view z);
Ogre::Quaternion parseQuaternion(std::string_view w, std::string_view x, std::string_view y, std::string_view z);
Ogre::ColourValue parseColourValue(std::string_view r, std::string_view g, std::string_view b, std::string_view a);

// An element's own value, from its first attributes by position. A null element reads as defaults.
std::string readXmlString(const XmlNode* element);
int readXmlInt(const XmlNode* element);
unsigned long readXmlUnsigned(const XmlNode* element);
float readXmlReal(const XmlNode* element);
bool readXmlBool(const XmlNode* element); // readXmlInt > 0
Ogre::Vector2 readXmlVector2(const XmlNode* element);
Ogre::Vector3 readXmlVector3(const XmlNode* element);
Ogre::Quaternion readXmlQuaternion(const XmlNode* element); // the FIRST attribute is w
Ogre::ColourValue readXmlColour(const XmlNode* element);
// s1 = attribute 1, s2 = attribute 2, s3 = attribute 3; a string with no attribute left keeps its content.
void readXmlStrings3(const XmlNode* element, std::string& s1, std::string& s2, std::string& s3);

// Writes readXmlReal into out (a float, Ogre::Radian, Ogre::Degree...) and returns out.
template <class T>
T& readXmlRealInto(T& out, const XmlNode* element)
{
    out = T(readXmlReal(element));
    return out;
}

// First direct child element of that exact name, or null (also for a null parent).
XmlNode* findChild(const XmlNode* parent, std::string_view name);

// Child readers: the reader above on the first child of that name; the default when it is missing.
std::string readChildXmlString(const XmlNode* parent, std::string_view name);          // ""
int readChildXmlInt(const XmlNode* parent, std::string_view name);                     // 0
unsigned long readChildXmlUnsigned(const XmlNode* parent, std::string_view name);      // 0
float readChildXmlReal(const XmlNode* parent, std::string_view name);                  // 0
bool readChildXmlBool(const XmlNode* parent, std::string_view name);                   // false
Ogre::Vector3 readChildXmlVector3(const XmlNode* parent, std::string_view name);       // zero
Ogre::Quaternion readChildXmlQuaternion(const XmlNode* parent, std::string_view name); // identity

template <class T>
T& readChildXmlRealInto(T& out, const XmlNode* parent, std::string_view name)
{
    out = T(readChildXmlReal(parent, name));
    return out;
}

// Destructive list readers: every child of that name in document order; each one is removed from
// the parent after it is read, other children stay.
std::vector<int> readChildXmlIntList(XmlNode* parent, std::string_view name);
std::vector<std::string> readChildXmlStringList(XmlNode* parent, std::string_view name);
