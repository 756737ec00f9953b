#pragma once
// AttackNode: "attack": fights one target by running one attack pattern at a time from a list fixed by the
// node's kind (the manager picks the kind by the ship's combat class and weapons). When the running pattern
// reports its manoeuvre over, the kind's choice rule picks the next. An attack ends only through the manager
// (target lost or removed, new order, cancel). A ship of another side attacking the player's ship taunts now
// and then. With a pool, the node takes its patterns from it and hands them back when deleted.

#include "ai/AINode.h"
#include "ai/AttackNodeKind.h"
#include "ai/AttackPatternSet.h"

#include <cstdint>
#include <memory>
#include <vector>

class AttackPatternNode;
class AttackPatternPool;

class AttackNode : public AINode
{
public:
    // Seconds between two taunt chances.
    static constexpr float tauntPeriod = 5;

    AttackNode(WorldFactory* world, Ship* ship, PhysicalObject* target, AttackNodeKind kind,
               AttackPatternPool* pool = nullptr);
    ~AttackNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    void onCollision(PhysicalObject* object) override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return target; }
    bool isIdle() const override;
    bool isAttackNode() const override { return true; }
    void translate(const Ogre::Vector3& shift) override;
    bool isTargetLost() const override;
    bool forgetObject(PhysicalObject* object) override;
    virtual std::uint32_t choosePattern();
    // The pattern index (the first pattern for one outside the list) and the running pattern's keys.
    void load(const XmlNode* element) override;

    AttackNodeKind getKind() const { return kind; }
    std::uint32_t getPatternIndex() const { return patternIndex; }
    // A saved pattern index; one past the list (a damaged or foreign save) runs the first pattern.
    void setPatternIndex(std::uint32_t index);
    const std::vector<std::unique_ptr<AttackPatternNode>>& getPatterns() const;
    AttackPatternNode* getRunningPattern() const;
    void setUseMobilePatterns(bool on) { useMobilePatterns = on; }
    void setHoldPosition(const Ogre::Vector3& position);

protected:
    // The target and, for the active order, the running pattern with its keys.
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    const AttackPatternSet::Picks& picks() const;
    std::uint32_t indexOf(const AttackPatternNode* pattern) const;
    std::uint32_t randomIndex() const;
    std::uint32_t fighterChoice();
    std::uint32_t fighterRule();
    std::uint32_t beamFighterRule();
    std::uint32_t smallCapitalRule();
    std::uint32_t threeWayPick();
    void tauntStep();

    PhysicalObject* target;
    AttackNodeKind kind;
    std::uint32_t patternIndex = 0;
    AttackPatternPool* pool;
    std::unique_ptr<AttackPatternSet> patternSet;
    // The set's list, bound once: the set lives as long as the node.
    const std::vector<std::unique_ptr<AttackPatternNode>>& patterns;
    float commsTimer = tauntPeriod;
    bool useMobilePatterns = false;
};
