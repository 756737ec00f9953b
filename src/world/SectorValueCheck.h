#pragma once
// Keeps the numbers of a sector file's elements within what the engine and the physics can take: a
// position or orientation that is not finite refuses its element; a position beyond any sector is pulled
// back to the sector's bound; velocities, scales and health that are not finite or out of range are
// clamped (a non-finite one is dropped). Each change is logged, naming the file and the element, and
// listed for the caller.

#include "framework/ObjectCreationRecord.h"
#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>
#include <vector>

class SectorValueCheck
{
public:
    // Beyond any sector: the farthest shipped object lies about a tenth of this from the centre.
    static constexpr float maxCoordinate = 1.0e6f;
    static constexpr float maxLinearSpeed = 1.0e4f;
    static constexpr float maxAngularSpeed = 100.0f;
    static constexpr float minScale = 0.001f;
    static constexpr float maxScale = 1000.0f;

    void setSource(const std::string& sourceName) { source = sourceName; }

    // False refuses the element; otherwise the record holds values the engine can take.
    bool record(ObjectCreationRecord& record, const XmlNode* element);
    bool position(Ogre::Vector3& position, const XmlNode* element, const char* what = "position");
    void orientation(Ogre::Quaternion& orientation, const XmlNode* element);
    // Scales a vector down to the limit; a non-finite one becomes zero.
    void magnitude(Ogre::Vector3& vector, float limit, const XmlNode* element, const char* what);
    void scale(float& scale, const XmlNode* element);
    void healthFraction(float& fraction, const XmlNode* element);

    // "file: element \"name\": what was done", in the order found.
    const std::vector<std::string>& getNotices() const { return notices; }

private:
    void notice(const XmlNode* element, const std::string& what);

    std::string source;
    std::vector<std::string> notices;
};
