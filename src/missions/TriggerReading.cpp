/*
 * Each reader looks its child up once and converts the text only when the child exists, so the
 * fallback comes back exactly as passed. The two world helpers turn names and local points from a
 * file into objects and world positions.
 */
#include "missions/TriggerReading.h"

#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

namespace triggers {

std::uint32_t readChildHash(const XmlNode* element, std::string_view name)
{
    return hashString(readChildXmlString(element, name));
}

bool readBoolIfPresent(const XmlNode* element, std::string_view name, bool fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? readXmlBool(child) : fallback;
}

float readRealIfPresent(const XmlNode* element, std::string_view name, float fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? readXmlReal(child) : fallback;
}

std::string readStringIfPresent(const XmlNode* element, std::string_view name, const std::string& fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? readXmlString(child) : fallback;
}

// The fallback is already a hash and is not hashed again. A child that is present but empty is
// still hashed, so it does not give the fallback.
std::uint32_t readHashIfPresent(const XmlNode* element, std::string_view name, std::uint32_t fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? hashString(readXmlString(child)) : fallback;
}

Ogre::Vector3 readVectorIfPresent(const XmlNode* element, std::string_view name, const Ogre::Vector3& fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? readXmlVector3(child) : fallback;
}

Ogre::Quaternion readOrientationIfPresent(const XmlNode* element, std::string_view name,
                                          const Ogre::Quaternion& fallback)
{
    const XmlNode* child = findChild(element, name);
    return child ? readXmlQuaternion(child) : fallback;
}

PhysicalObject* findNamed(const WorldFactory& world, const std::string& name)
{
    return name.empty() ? nullptr : world.getQueries().findObjectByName(name);
}

Ogre::Vector3 fromAnchor(const PhysicalObject& anchor, const Ogre::Vector3& point)
{
    // Rotation comes before the shift: an anchor at (100, 0, 0) turned 90 degrees about Y takes
    // (0, 0, -10) to (90, 0, 0).
    return anchor.getPosition() + anchor.getOrientation() * point;
}

} // namespace triggers
