/*
 * Steps through ships with two lists that feed each other: a step takes a ship out of one list and
 * puts the ship being left into the other, so the ship now flown is in neither.
 */
#include "flight/ShipCycle.h"

#include <algorithm>

Ship* ShipCycle::next(const Fill& fill, Ship* controlled)
{
    if (nextShips.empty()) {
        nextShips = fill();
        // A fresh fill starts a new round, so the trail of the old round goes with it.
        previousShips.clear();
    }
    if (nextShips.empty())
        return nullptr;
    Ship* taken = nextShips.front();
    nextShips.erase(nextShips.begin());
    if (controlled)
        previousShips.push_back(controlled);
    timer = lifetime;
    return taken;
}

Ship* ShipCycle::previous(Ship* controlled)
{
    if (previousShips.empty())
        return nullptr;
    Ship* taken = previousShips.back();
    previousShips.pop_back();
    if (controlled)
        nextShips.push_back(controlled);
    timer = lifetime;
    return taken;
}

void ShipCycle::update(float seconds)
{
    if (nextShips.empty() && previousShips.empty())
        return;
    timer -= seconds;
    if (timer < 0.0f)
        clear();
}

void ShipCycle::drop(const Ship* ship)
{
    // Ships are matched by address alone, and those that stay keep their order.
    nextShips.erase(std::remove(nextShips.begin(), nextShips.end(), ship), nextShips.end());
    previousShips.erase(std::remove(previousShips.begin(), previousShips.end(), ship), previousShips.end());
}

void ShipCycle::restartOrRebuild(const Fill& fill)
{
    // After clear() the timer is exactly 0, which counts as run out and leads to the fill.
    if (timer > 0.0f) {
        timer = lifetime;
        return;
    }
    nextShips = fill();
    previousShips.clear();
}

void ShipCycle::clear()
{
    nextShips.clear();
    previousShips.clear();
    timer = 0.0f;
}
