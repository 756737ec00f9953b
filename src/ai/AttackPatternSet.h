#pragma once
// AttackPatternSet: the attack patterns of one attack node kind, built once for a ship with their time limits, and
// the patterns the kind's choice rules name. A set outlives the attack node that runs it: the ship's pattern pool
// keeps it and re-aims it at the next target, so a ship does not rebuild a dozen nodes for every attack it picks.

#include "ai/AttackNodeKind.h"

#include <memory>
#include <vector>

class AttackPatternNode;
class PhysicalObject;
class Ship;
class WorldFactory;

class AttackPatternSet
{
public:
    // Patterns the choice rules name; null where the kind has none.
    struct Picks
    {
        AttackPatternNode* charge = nullptr;
        AttackPatternNode* orbit = nullptr;
        AttackPatternNode* sideSwipe = nullptr;
        AttackPatternNode* tail = nullptr;
        AttackPatternNode* flank = nullptr;
        AttackPatternNode* tailHoldBehind = nullptr;
        AttackPatternNode* riposte = nullptr;
        AttackPatternNode* stopAndGo = nullptr;
    };

    AttackPatternSet(WorldFactory* world, Ship* ship, PhysicalObject* target, AttackNodeKind kind);
    ~AttackPatternSet();
    AttackPatternSet(const AttackPatternSet&) = delete;
    AttackPatternSet& operator=(const AttackPatternSet&) = delete;

    AttackNodeKind getKind() const { return kind; }
    const std::vector<std::unique_ptr<AttackPatternNode>>& getPatterns() const { return patterns; }
    const Picks& picks() const { return named; }
    // Every pattern aimed at the target and back in the state it was built in.
    void retarget(PhysicalObject* target);
    void forgetObject(PhysicalObject* object);

private:
    void build(PhysicalObject* target);
    template <class Pattern>
    AttackPatternNode* addPattern(PhysicalObject* target, float limit = 0, bool timedOnly = false);

    WorldFactory* world;
    Ship* ship;
    AttackNodeKind kind;
    std::vector<std::unique_ptr<AttackPatternNode>> patterns;
    Picks named;
};
