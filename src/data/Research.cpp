/*
 * Tracks the progress of one research item against the need in its definition. Points come in
 * through addPoints() or completeInstantly(), and checkComplete() compares them with the need and
 * sets the lasting flag. The getters pass on values of the definition.
 */
#include "data/Research.h"

#include "data/Research_LibraryObject.h"
#include "framework/MathHelpers.h"

Research::Research(const Research_LibraryObject& definition)
    : definition(definition), complete(definition.researchUnitsNeeded <= 0)
{}

void Research::addPoints(float amount)
{
    // With 10 points, adding 0.9 gives 10.9 and stores 10, so the fraction is lost at each call.
    points = static_cast<int>(static_cast<float>(points) + amount);
}

bool Research::checkComplete()
{
    if (unitsNeeded() < 0 || points > unitsNeeded())
        complete = true;
    return complete;
}

void Research::completeInstantly()
{
    // The surplus gets past the strict comparison in checkComplete(): a need of 100 turns 0 points
    // into 110.
    addPoints(static_cast<float>(unitsNeeded() + 10));
}

int Research::percentComplete() const
{
    if (unitsNeeded() <= 0)
        return 0;
    const float fraction = static_cast<float>(points) / static_cast<float>(unitsNeeded());
    // Points are not capped at the need, so 110 points of 100 give 110 percent.
    return static_cast<int>(ceilHundredths(fraction * 100.0f));
}

std::uint32_t Research::researchId() const
{
    return definition.objectIDHash;
}

ResearchType Research::researchType() const
{
    // A code other than Station, even one outside the enum, counts as Ship.
    return definition.researchType == static_cast<int>(ResearchType::Station) ? ResearchType::Station
                                                                              : ResearchType::Ship;
}

std::uint32_t Research::researchedObjectId() const
{
    return definition.researchedObjectID;
}

std::uint32_t Research::requiredObjectId() const
{
    return definition.requiredObjectID;
}

int Research::unitsNeeded() const
{
    return definition.researchUnitsNeeded;
}

std::string Research::name() const
{
    return definition.researchName;
}

std::string Research::text() const
{
    return definition.researchText;
}
