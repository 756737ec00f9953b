#pragma once
// What a map object's markers ask of the map's view: the shared billboard sets the markers go into, and the
// map camera's frustum, direction and field of view. The map scene implements it; a map without a view
// (tests, a map being loaded) has none, and the markers then stay unplaced.

#include "overworld/objects/MapObjectKind.h"

#include <OgreVector.h>

namespace Ogre {
class BillboardSet;
class SceneNode;
} // namespace Ogre

class MapMarkerView
{
public:
    virtual ~MapMarkerView() = default;

    // The set of the mission type's colour (yellow, red or green).
    virtual Ogre::BillboardSet* getObjectiveMarkerSet(int missionType) = 0;
    virtual Ogre::BillboardSet* getSelectionMarkerSet() = 0;
    // The set of the kind's marker; ships ask by ship class.
    virtual Ogre::BillboardSet* getKindMarkerSet(MapObjectKind kind) = 0;
    virtual Ogre::BillboardSet* getShipClassMarkerSet(int shipClass) = 0;
    // The set of the player ship's own marker, made on its first request.
    virtual Ogre::BillboardSet* createPlayerMarker() = 0;

    // Whether the node's world bounds lie in the map camera's frustum.
    virtual bool isNodeVisible(const Ogre::SceneNode* node) const = 0;
    // Yaw, pitch and roll in radians that would turn the camera to look at the point.
    virtual Ogre::Vector3 getYawPitchRollToward(const Ogre::Vector3& point) const = 0;
    virtual float getVerticalFieldOfViewDegrees() const = 0;
    virtual float getHorizontalFieldOfViewDegrees() const = 0;
};
