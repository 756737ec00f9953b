#pragma once
// RipostePatternNode: stands and returns fire for 5 to 7 s; over at once when the target leaves weapon range.
// Its timer is never re-armed: chosen again after running out, it ends at once.

#include "ai/AttackPatternNode.h"

class RipostePatternNode : public AttackPatternNode
{
public:
    RipostePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);

    bool update(float seconds) override;
    void retarget(PhysicalObject* newTarget) override;

private:
    // A new spell of five to seven seconds.
    void drawTimeLimit();
};
