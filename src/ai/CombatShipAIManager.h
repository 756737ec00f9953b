#pragma once
// CombatShipAIManager: the AI of fighting ships (frigates and larger; the fighter, fighter drone and small
// capital managers derive from it). Its ranges come from the definition (at least 2000 aggressive, 1000
// defensive); when idle it scans for work once a second (queued enemies, attackers of guarded friends, targets
// by posture), and while busy it rechecks every 1.5 s whether an attacker has done enough damage (a tenth of
// its health) to turn on.

#include "ai/ShipAIManager.h"

class CombatShipAIManager : public ShipAIManager
{
public:
    static constexpr float minimumAggressiveRange = 2000;
    static constexpr float minimumDefensiveRange = 1000;

    CombatShipAIManager(WorldFactory* world, Ship* ship);

    void lookForWork() override;
    bool recheckTargets() override;

protected:
    PhysicalObject* findAggressiveTarget() override;
    PhysicalObject* findDefensiveTarget() override;
};
