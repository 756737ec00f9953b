#pragma once
// MoveTacticalObject: a marker that exists only on the tactical map and that the player drags with the
// mouse (nav points, the custom formation position, the shipyard rally point, the build placeholder).
// Such markers have no selection billboard; shown says whether the marker is placed and visible.
#include "tactical/TacticalObject.h"

class MoveTacticalObject : public TacticalObject
{
public:
    using TacticalObject::TacticalObject;

    void select() override {}
    void unselect() override {}
    void updateSelectionMarker(const Ogre::Matrix4&) override {}

    virtual void testPlacement() {}
    // Nothing without a node.
    virtual void setPosition(const Ogre::Vector3& position);
    // Takes the node off the scene (the controller lets go of it first); nothing when not shown.
    virtual void hideMarker();

    // A mouse drag of (dx, dy): along the camera's ground plane, or up and down when vertical.
    void moveBy(int dx, int dy, const Ogre::Quaternion& cameraOrientation, bool vertical);
    // A turn about the marker's own up axis by the horizontal mouse movement.
    void turnBy(int d);
    bool isShown() const { return shown; }

protected:
    bool shown = false;
};
