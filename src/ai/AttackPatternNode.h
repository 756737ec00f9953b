#pragma once
// AttackPatternNode: one combat manoeuvre (charge, flank, tail chase, ...) run by an attack node: a stage
// machine with a countdown timer. It owns an approach child that closes in and fires inside weapon range, a
// facing child with the aim check on, and a detour child. It is never queued: the attack node updates the
// running pattern each frame and switches pattern when update answers true (the stage is then back at 0).
// Local vectors are in the target's frame; world(v) = target position + target orientation x v.

#include "ai/AINode.h"

#include <memory>

class CombatGoToObjectNode;
class GoToPositionNode;
class TurnToPositionNode;

class AttackPatternNode : public AINode
{
public:
    AttackPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~AttackPatternNode() override;

    void start() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return target; }
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    // Aims the pattern at another target and puts it back in the state it was built in (stage 0, the timer at its
    // limit), so that a kept pattern runs like a new one.
    virtual void retarget(PhysicalObject* newTarget);

    // The time limit the final stage is timed by; also arms the timer.
    void setTimeLimit(float seconds);
    void setTimed(bool on) { timed = on; }
    bool isTimed() const { return timed; }
    float getTimeLimit() const { return timeLimit; }
    float getTimer() const { return timer; }
    int getStage() const { return stage; }
    void setStage(int value) { stage = value; }
    virtual void setApproachDistance();
    // The pattern's element inside its attack node's: "attackPatternNode" with the stage and the pattern's keys.
    void saveFields(std::ostream& stream) const;
    // The stage (0 when missing) and the pattern's keys.
    void load(const XmlNode* element) override;
    void scaleApproachDistance(float factor);
    void fireWhenAligned();
    CombatGoToObjectNode& getApproachNode() const { return *approachNode; }

protected:
    static constexpr unsigned patternKeyDepth = keyDepth + 1;

    // The pattern's own keys after the stage.
    virtual void savePatternKeys(std::ostream&) const {}
    // Turns the facing child toward the ship's aim point.
    void aim();
    // Aims, then fires when the facing child is aimed.
    void aimAndFire();
    // The stage as the pattern's own kind of step; saves carry its number.
    template <class Step>
    Step stageAs() const
    {
        return static_cast<Step>(stage);
    }
    template <class Step>
    void setStageTo(Step step)
    {
        stage = static_cast<int>(step);
    }
    // randomInt(first) + randomInt(second), drawn in that order.
    static int randomSum(int first, int second);
    // Closes to the approach distance; true on arrival (after aiming and firing) or inside weapon range.
    bool approachAndEngage();
    // Every second: looks for an obstacle on the way to the target and flies around it; true while detouring.
    bool detourStep();
    // -1 or +1 per axis: the side of the target the ship is on (0 counts as +1).
    Ogre::Vector3 sideOfTarget() const;
    Ogre::Vector3 toWorld(const Ogre::Vector3& local) const;
    // A random point beside the target for a ram run-up.
    Ogre::Vector3 runUpOffset() const;
    float targetDistance() const;
    float weaponRange() const;
    float cruise() const;

    PhysicalObject* target;
    std::unique_ptr<CombatGoToObjectNode> approachNode;
    std::unique_ptr<TurnToPositionNode> facingNode;
    float detourCountdown = 1;
    bool detouring = false;
    std::unique_ptr<GoToPositionNode> detourNode;
    int stage = 0;
    float timer = 0;
    bool timed = false;
    float timeLimit = 0;
};
