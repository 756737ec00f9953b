#include "world/WorldDifficulty.h"

#include "objects/PhysicalObject.h"
#include "world/WorldQueries.h"

void WorldDifficulty::setDifficulty(int newMode)
{
    if (newMode == 0)
        setNormal();
    else if (newMode == 1)
        setReduced();
    else if (newMode == 2)
        setLow();
}

void WorldDifficulty::setNormal()
{
    if (mode != 0)
        apply(0, 0.99f);
}

void WorldDifficulty::setReduced()
{
    apply(1, 0.85f);
}

void WorldDifficulty::setLow()
{
    apply(2, 0.75f);
}

void WorldDifficulty::apply(int newMode, float newFactor)
{
    mode = newMode;
    factor = newFactor;
    applyToPlayerShips();
}

void WorldDifficulty::applyToPlayerShips() const
{
    for (PhysicalObject* ship : queries.getPlayerShips())
        ship->setDifficultyDamage(isReduced());
}
