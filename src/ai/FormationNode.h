#pragma once
// FormationNode: "formation_follow": keeps the ship in its slot of the leader's formation. Far from the slot it
// flies there (2.5 times cruise when more than 20 s away); within the slot tolerance it thrusts into place and
// matches the leader's heading (settled). Persistent and idle; completes only once the ship has left the
// formation. Finishing it for good takes the ship out of the formation; an interruption does not.
// - A member far behind (beyond 1.25 of the leader's arrival distance) with an enabled gravity drive hops to the
//   hop object nearest the leader when that, plus flying on from it at cruise speed, beats flying straight to the
//   leader; while the hop runs the slot is not steered for.

#include "ai/AINode.h"

#include <memory>

class FormationMember;
class FormationThrustToPositionNode;
class GoToPositionNode;
class GravityDriveNode;

class FormationNode : public AINode
{
public:
    FormationNode(WorldFactory* world, Ship* ship, Ship* leader);
    ~FormationNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override;
    bool forgetObject(PhysicalObject* object) override;

    // The ship leaves its formation and the order is over.
    // Nothing once released or without a leader; else the leader's name and, in a custom formation, the ship's slot.
    void save(std::ostream& stream, bool isActive) const override;
    // A saved custom slot goes back to the ship's record in its leader's formation.
    void load(const XmlNode* element) override;
    void release();
    // Marks the order over without touching the formation (the formation already let the ship go).
    void markReleased() { released = true; }
    void rejoinFormation();
    void setLead(Ship* lead);
    Ship* getLead() const { return leader; }
    float distanceToSlot() const;
    bool isSettled() const;
    float getSlotTolerance() const { return slotTolerance; }
    // A hop to the object: the running hop is re-aimed, else a new one starts.
    void gravityDriveTo(PhysicalObject* object);
    GravityDriveNode* getHopNode() const { return hopNode.get(); }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    FormationMember* memberRecord() const;
    Ogre::Vector3 slotPosition() const;
    // Starts a catch-up hop when the ship is far enough from its slot and a hop gets it to the leader sooner.
    void considerCatchUpHop(float distance);

    Ship* leader;
    std::unique_ptr<GoToPositionNode> goToNode;
    std::unique_ptr<FormationThrustToPositionNode> thrustNode;
    float slotTolerance;
    bool released = false;
    bool settled = false;
    std::unique_ptr<GravityDriveNode> hopNode;
};
