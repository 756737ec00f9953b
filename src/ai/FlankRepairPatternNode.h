#pragma once
// FlankRepairPatternNode: the flank of a repair ship. It takes its flank point between 0.6 and 0.85 weapon
// ranges plus the target's smallest extent away (lower than a fighter's flank), never gives up on reaching it, and
// plays its beam (the primary trigger) while aimed; after a third of its time limit (15 s) on the point it closes in,
// shrinking the point toward the target until it lies within the farther bound.
// - The bound is a Manhattan length whose running sum is cut to a whole number after each axis; each shrink
//   step scales the point by 0.95 at most ten times, so a point far outside may stay outside.

#include "ai/FlankPatternNode.h"

class FlankRepairPatternNode : public FlankPatternNode
{
public:
    static constexpr float timeLimitSeconds = 15;

    FlankRepairPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);

    void computeFlankPosition() override;
    float getMaxDistance() const { return maxDistance; }
    float getMinDistance() const { return minDistance; }
    float getCloseInTimer() const { return closeInTimer; }
    // The flank point's |x| + |y| + |z|, cut to a whole number after each addition.
    static int manhattanLength(const Ogre::Vector3& point);

protected:
    // The repair flank waits for its point however long the way takes.
    bool countDownApproach(float) override { return false; }
    void onAimedOnFlank(float seconds) override;

private:
    void shrinkToMaxDistance();

    float maxDistance;
    float minDistance;
    float closeInTimer = 0;
};
