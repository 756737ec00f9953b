/*
 * Switches the world between three difficulty modes; the setters meet in apply, which stores the
 * mode and factor and then updates the flag on the player's ships.
 */
#include "world/WorldDifficulty.h"

#include "objects/PhysicalObject.h"
#include "world/WorldQueries.h"

void WorldDifficulty::setDifficulty(int newMode)
{
    if (newMode == 0)
        setDifficultyNormal();
    else if (newMode == 1)
        setDifficultyReduced();
    else if (newMode == 2)
        setDifficultyLow();
}

void WorldDifficulty::setDifficultyNormal()
{
    if (mode != 0)
        apply(0, 0.99f);
}

void WorldDifficulty::setDifficultyReduced()
{
    apply(1, 0.85f);
}

void WorldDifficulty::setDifficultyLow()
{
    apply(2, 0.75f);
}

void WorldDifficulty::apply(int newMode, float newFactor)
{
    // The mode must be stored before applyDamageSetting runs, which reads it through
    // isDifficultyReduced.
    mode = newMode;
    factor = newFactor;
    applyDamageSetting();
}

void WorldDifficulty::applyDamageSetting() const
{
    for (PhysicalObject* ship : queries.getPlayerShips())
        ship->setDifficultyDamage(isDifficultyReduced());
}
