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
    int getThrustDirection() const { return thrustDirection; }

protected:
    void savePatternKeys(std::ostream& stream) const override;
    void load(const XmlNode* element) override;

private:
    int thrustDirection = 0;
};
