/*
 * Serves targets from the front of a stored list, refills the list through the caller's function
 * when it has run dry, and discards it once the countdown falls below zero.
 */
#include "flight/TargetCycle.h"

#include <algorithm>

PhysicalObject* TargetCycle::next(const Fill& fill, const PhysicalObject* current)
{
    bool filledNow = false;
    if (entries.empty()) {
        entries = fill();
        filledNow = true;
    }
    if (entries.empty())
        return nullptr;
    if (PhysicalObject* found = takeOtherThan(current))
        return found;
    // A list filled in this very call held nothing but the current target, so a second fill is not
    // tried.
    if (filledNow)
        return nullptr;
    entries = fill();
    return takeOtherThan(current);
}

PhysicalObject* TargetCycle::takeOtherThan(const PhysicalObject* current)
{
    // Entries equal to the current target are dropped on the way, not kept for later.
    while (!entries.empty()) {
        PhysicalObject* front = entries.front();
        entries.erase(entries.begin());
        if (front != current) {
            timer = lifetime;
            return front;
        }
    }
    return nullptr;
}

void TargetCycle::update(float seconds)
{
    if (entries.empty())
        return;
    timer -= seconds;
    if (timer >= 0.0f)
        return;
    entries.clear();
    timer = 0.0f;
}

void TargetCycle::drop(const PhysicalObject* object)
{
    entries.erase(std::remove(entries.begin(), entries.end(), object), entries.end());
}
