#pragma once
// Helpers shared by the trigger kinds: reading a setting that keeps its default when its element is missing,
// identifiers stored as hashes, and the two execution patterns every family uses (a name list used up front
// first, a position carried from an anchor's frame into the world's).

#include "framework/Hash.h"
#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PhysicalObject;
class WorldFactory;

namespace triggers {

// The hash of the first child's text; the hash of the empty text when it is missing.
std::uint32_t readChildHash(const XmlNode* element, std::string_view name);

// "Present only" settings: assigned only when the child exists, so a missing child keeps the default.
bool readBoolIfPresent(const XmlNode* element, std::string_view name, bool fallback);
float readRealIfPresent(const XmlNode* element, std::string_view name, float fallback);
std::string readStringIfPresent(const XmlNode* element, std::string_view name, const std::string& fallback);
std::uint32_t readHashIfPresent(const XmlNode* element, std::string_view name, std::uint32_t fallback);
Ogre::Vector3 readVectorIfPresent(const XmlNode* element, std::string_view name, const Ogre::Vector3& fallback);
Ogre::Quaternion readOrientationIfPresent(const XmlNode* element, std::string_view name,
                                          const Ogre::Quaternion& fallback);

// Every child of that name read through the table lookup, each removed as read.
template <class Lookup>
std::vector<int> readCodeList(XmlNode* element, std::string_view name, Lookup lookup)
{
    std::vector<int> codes;
    for (const std::string& text : readChildXmlStringList(element, name))
        codes.push_back(lookup(text));
    return codes;
}

// Takes the first name off the list, looks it up and acts on what was found, until the list is empty.
template <class Find, class Act>
void useUpNames(std::vector<std::string>& names, Find find, Act act)
{
    while (!names.empty()) {
        const std::string name = names.front();
        names.erase(names.begin());
        if (auto* found = find(name))
            act(found);
    }
}

// The object of that name (any kind), or null; null for the empty name without a search.
PhysicalObject* findNamed(const WorldFactory& world, const std::string& name);

// The point given in the anchor's frame, in world coordinates: anchor position + anchor orientation x point.
Ogre::Vector3 fromAnchor(const PhysicalObject& anchor, const Ogre::Vector3& point);

} // namespace triggers
