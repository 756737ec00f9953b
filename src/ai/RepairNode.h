#pragma once
// RepairNode: "repair", a repair ship's order: it repairs its target with its primary weapon (a beam flies a
// repair flank, a collision weapon the small-ship collision pattern; any other weapon only waits), and once the
// target is whole (0.98 of its health) it supports it: it holds a point behind the target and faces it, and goes
// back to repairing when the target falls below 0.93. The target is checked at the first update and then once a
// second. When the target is first found whole, a ship that guards nobody yet takes the target as its guarded
// friend and the order ends; a temporary job (always one for a target of another faction) ends then too.
// - The support point lies behind the target by its largest extent plus 450, up to 149 to either side and up or
//   down; it is chosen again when the ship strays more than 750 from its target.
// - Removed with its target (its target object).

#include "ai/AINode.h"

#include <memory>

class AttackPatternNode;
class HoldPositionNode;
class TurnToPositionNode;

class RepairNode : public AINode
{
public:
    static constexpr float checkSeconds = 1;
    static constexpr float repairedFraction = 0.98f;
    static constexpr float needsRepairFraction = 0.93f;
    static constexpr float supportBehind = 450;
    static constexpr int supportSpread = 150;
    static constexpr float strayDistance = 750;

    RepairNode(WorldFactory* world, Ship* ship, PhysicalObject* target, bool temporaryJob);
    ~RepairNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return target; }
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;
    bool isTargetLost() const override;

    void setEndWhenRepaired() { temporaryJob = true; }
    bool isTemporaryJob() const { return temporaryJob; }
    bool isSupporting() const { return mode == Supporting; }
    Ogre::Vector3 getSupportPoint() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    enum Mode { Repairing = 0, Supporting = 1 };

    // True when the target counts as repaired.
    bool healthCheck();
    void chooseSupportPoint();

    PhysicalObject* target;
    std::unique_ptr<AttackPatternNode> collisionPattern;
    std::unique_ptr<AttackPatternNode> repairPattern;
    std::unique_ptr<HoldPositionNode> holdNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
    int mode = Repairing;
    float checkTimer = 0;
    bool temporaryJob;
};
