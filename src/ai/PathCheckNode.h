#pragma once
// PathCheckNode: looks along the straight line from its ship toward a goal, as far as an obstacle could lie (not to
// the goal itself: farther objects are out of their reach); when the nearest object on it is an
// obstacle for this ship, it offers a detour point beside that object. Never queued: steering nodes own one and
// call checkPath each frame. The ignored object (usually the one being flown to) is never an obstacle.

#include "ai/AINode.h"

class PathCheckNode : public AINode
{
public:
    PathCheckNode(WorldFactory* world, Ship* ship) : AINode(world, ship, AINodeType::PathCheck) {}

    // True when the way is blocked; the detour point is then getTargetPosition.
    bool checkPath(float seconds, const Ogre::Vector3& goal);
    virtual bool isObstacle(PhysicalObject* object) const;
    void setIgnoredObject(PhysicalObject* object) { ignoredObject = object; }
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override { detourPoint += shift; }
    Ogre::Vector3 getTargetPosition() const override { return detourPoint; }
    bool isBlocked() const { return blocked; }

private:
    // How far along the line an obstacle can lie at all.
    float lookAhead() const;
    bool isShipObstacle(const Ship* other, double centreDistance) const;

    Ogre::Vector3 detourPoint = Ogre::Vector3::ZERO;
    bool blocked = false;
    PhysicalObject* ignoredObject = nullptr;
};
