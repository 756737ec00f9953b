#pragma once
// PatrolPositionNode: "patrol_position": flies to a point, then circles it at half the patrol radius in steps
// of 30 to 39 degrees in one direction. Never completes; persistent and idle. PatrolObjectNode circles a
// (moving) object the same way.

#include "ai/GoTowardPositionNode.h"

class PatrolPositionNode : public GoTowardPositionNode
{
public:
    PatrolPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& centre, float radius,
                       AINodeType nodeType = AINodeType::PatrolPosition);

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Patroling position"; }
    void translate(const Ogre::Vector3& shift) override;
    // The steering keys, then each patrol key the element has.
    void load(const XmlNode* element) override;
    virtual Ogre::Vector3 getOrbitCentre() const { return patrolCentre; }
    virtual Ogre::Vector3 getPatrolCentre() const { return patrolCentre; }

    float getPatrolRadius() const { return patrolRadius; }
    void setPatrolRadius(float radius) { patrolRadius = radius; }
    int getStage() const { return static_cast<int>(stage); }
    int getPatrolDirection() const { return patrolDirection; }
    float getAngleDegrees() const;
    // The start angle in degrees for the ship's offset from the orbit centre.
    float startAngleDegrees() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    void reset();
    Ogre::Vector3 orbitPoint(float radians) const;
    void stepPatrol();
    // Asked as the ship sets out for the patrol: a gravity-drive trip there when it beats flying.
    virtual void askForLongTrip();

    Ogre::Vector3 patrolCentre;
    float patrolRadius;
    int patrolDirection;
    // Set out, reach the centre, choose the first orbit point, reach it, choose the next one; saves carry the
    // number.
    enum class Step : int {
        Start = 0,
        ToCentre = 1,
        PlanOrbit = 2,
        ToOrbitPoint = 3,
        NextOrbitPoint = 4,
    };
    Step stage = Step::Start;
    float angle = 0;
};
