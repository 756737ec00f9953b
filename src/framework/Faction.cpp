/*
 * Tracks a faction's ransom: paying sets a flag and a timer, and ending it resets both. An
 * override blocks the ending and hides the covered objects.
 */
#include "framework/Faction.h"

#include <algorithm>

namespace {
constexpr float paidRansomPeriod = 900;
} // namespace

Faction::Faction(const Faction_LibraryObject* definition, int type, unsigned int identifierHash)
    : definition(definition), type(type), identifierHash(identifierHash)
{}

void Faction::payRansom()
{
    ransomPaid = true;
    paidRansomTimer = paidRansomPeriod;
}

bool Faction::endPaidRansom()
{
    if (!ransomPaid || isOverride)
        return false;
    ransomPaid = false;
    paidRansomTimer = -1;
    return true;
}

bool Faction::hasPaidRansomObject(const PhysicalObject* object) const
{
    if (isOverride)
        return false;
    // Compares addresses only, so the objects themselves are not touched.
    return std::find(paidRansomObjects.begin(), paidRansomObjects.end(), object) != paidRansomObjects.end();
}
