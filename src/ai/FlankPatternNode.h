#pragma once
// FlankPatternNode: closes to 1.5 weapon ranges, takes a place beside, above or below the target on the side
// the ship already is (opposite in height), and holds it there firing until its time limit (10 s).

#include "ai/AttackPatternNode.h"

class GoToObjectNode;
class GoToPositionNode;
class MultiThrustToPositionNode;

class FlankPatternNode : public AttackPatternNode
{
public:
    FlankPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~FlankPatternNode() override;

    bool update(float seconds) override;
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    const Ogre::Vector3& getFlankPosition() const { return flankPosition; }
    // Draws the flank point for the ship's current distance to the target.
    void computeFlankPosition();

private:
    std::unique_ptr<GoToObjectNode> reachNode;
    std::unique_ptr<GoToPositionNode> moveNode;
    std::unique_ptr<MultiThrustToPositionNode> holdNode;
    Ogre::Vector3 flankPosition = Ogre::Vector3::ZERO;
};
