#pragma once
// SmartThrustOrbitPatternNode: closes in, then slides sideways or vertically on full thrust with speed control
// off while firing at the target; done only once the target is beyond 0.9 of the engage range.

#include "ai/AttackPatternNode.h"

class SmartThrustOrbitPatternNode : public AttackPatternNode
{
public:
    SmartThrustOrbitPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);

    bool update(float seconds) override;
    void setApproachDistance() override;
    void translate(const Ogre::Vector3&) override {}

protected:
    void savePatternKeys(std::ostream& stream) const override;
    void load(const XmlNode* element) override;

private:
    // The thruster the orbit uses, drawn at random and saved as its number.
    enum class Thrust : int {
        Up = 0,
        Down = 1,
        Right = 2,
        Left = 3,
    };
    // Set the approach up, close in, orbit with thrusters.
    enum class Step : int {
        Start = 0,
        Approach = 1,
        Orbit = 2,
    };

    int thrustDirection = 0;
};
