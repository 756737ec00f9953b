#pragma once
// PatrolObjectNode: "patrol_object": the patrol circle around an object, moving with it; the radius keeps a
// standoff by the object's kind, the ship's size class and the object's size. Removed with its object.

#include "ai/PatrolPositionNode.h"

class PatrolObjectNode : public PatrolPositionNode
{
public:
    PatrolObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object);

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return patrolObject; }
    bool forgetObject(PhysicalObject* object) override;
    Ogre::Vector3 getOrbitCentre() const override;
    Ogre::Vector3 getPatrolCentre() const override { return getOrbitCentre(); }

    // The patrol radius around the object for the ship.
    static float standoffRadius(const PhysicalObject* object, const Ship* ship);

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    void askForLongTrip() override;

private:
    PhysicalObject* patrolObject;
    Ogre::Vector3 localCentre;
};
