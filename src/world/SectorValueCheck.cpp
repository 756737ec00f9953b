/*
 * Brings the numbers read from a sector element into usable ranges, changing each value in place
 * through its reference. record() tests the position first and stops on a refusal, so a refused
 * element gives one notice and its other values stay as read. The remaining checks repair and
 * never refuse. Velocities are not part of record(): magnitude() has to be called for them with a
 * limit. setSource() must run before any check, since notice() puts the source name into each
 * line.
 */
#include "world/SectorValueCheck.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const Ogre::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool SectorValueCheck::record(ObjectCreationRecord& record, const XmlNode* element)
{
    if (!position(record.position, element))
        return false;
    orientation(record.orientation, element);
    if (record.hasScale)
        scale(record.scale, element);
    healthFraction(record.healthAsPercent, element);
    return true;
}

bool SectorValueCheck::position(Ogre::Vector3& position, const XmlNode* element, const char* what)
{
    if (!isFinite(position)) {
        notice(element, std::string(what) + " is not finite, element refused");
        return false;
    }
    // Each axis is clamped by itself, so the direction from the centre can change: (2e6, 5e5, 0)
    // becomes (1e6, 5e5, 0).
    const Ogre::Vector3 clamped(std::clamp(position.x, -maxCoordinate, maxCoordinate),
                                std::clamp(position.y, -maxCoordinate, maxCoordinate),
                                std::clamp(position.z, -maxCoordinate, maxCoordinate));
    if (clamped != position)
        notice(element, std::string(what) + " beyond the sector, clamped");
    position = clamped;
    return true;
}

void SectorValueCheck::orientation(Ogre::Quaternion& orientation, const XmlNode* element)
{
    const float norm = orientation.Norm();
    // The lower bound keeps an all-zero quaternion from being divided by its norm, which would
    // spread non-finite values.
    if (std::isfinite(norm) && norm > 1e-6f) {
        orientation = orientation * (1.0f / norm);
        return;
    }
    notice(element, "orientation is not a rotation, identity used");
    orientation = Ogre::Quaternion::IDENTITY;
}

void SectorValueCheck::magnitude(Ogre::Vector3& vector, float limit, const XmlNode* element, const char* what)
{
    const float length = vector.length();
    if (!std::isfinite(length)) {
        // A huge finite vector overflows its length; it is scaled, not dropped.
        if (isFinite(vector)) {
            // Dividing by the largest component first keeps the squares from overflowing. With a
            // limit of 100, (3e30, 4e30, 0) becomes (0.75, 1, 0), then (0.6, 0.8, 0), then (60,
            // 80, 0).
            const float biggest = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
            vector = (vector / biggest).normalisedCopy() * limit;
            notice(element, std::string(what) + " too large, clamped");
            return;
        }
        notice(element, std::string(what) + " is not finite, zero used");
        vector = Ogre::Vector3::ZERO;
        return;
    }
    if (length <= limit)
        return;
    notice(element, std::string(what) + " too large, clamped");
    vector *= limit / length;
}

void SectorValueCheck::scale(float& scale, const XmlNode* element)
{
    if (!std::isfinite(scale)) {
        notice(element, "scale is not finite, 1 used");
        scale = 1;
        return;
    }
    // Zero and negative scales also end at minScale. A NaN would pass through std::clamp
    // unchanged, hence the test above.
    const float clamped = std::clamp(scale, minScale, maxScale);
    if (clamped != scale)
        notice(element, "scale out of range, clamped");
    scale = clamped;
}

void SectorValueCheck::healthFraction(float& fraction, const XmlNode* element)
{
    if (!std::isfinite(fraction)) {
        notice(element, "health is not finite, ignored");
        // A fresh record supplies the default, so the fallback follows the record's own
        // definition.
        fraction = ObjectCreationRecord().healthAsPercent;
        return;
    }
    // There is no upper bound: 1.5 passes unchanged.
    if (fraction >= 0)
        return;
    notice(element, "health below zero, clamped");
    fraction = 0;
}

void SectorValueCheck::notice(const XmlNode* element, const std::string& what)
{
    const std::string name = readChildXmlString(element, "name");
    const std::string line = source + ": " + element->name() + " \"" +
                             (name.empty() ? readChildXmlString(element, "objectID") : name) + "\": " + what;
    // The line is kept even when no log manager exists yet.
    notices.push_back(line);
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logWarning("Sector value changed: " + line);
}
