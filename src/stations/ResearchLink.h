#pragma once
// What a base asks of the research manager of the faction that owns it. The research manager implements
// it; a base holds it as a plain pointer while the base belongs to that faction and never includes the
// owner's header.

#include <string>

class ResearchLink
{
public:
    virtual ~ResearchLink() = default;

    // True while a research project runs.
    virtual bool isResearching() const = 0;
    // Advances the running project by that many research points.
    virtual void addResearchPoints(float points) = 0;
    // The running project's name and its progress in whole percent.
    virtual std::string getCurrentResearchName() const = 0;
    virtual int getCurrentResearchPercent() const = 0;
    // The name of the first queued project; empty when none is queued.
    virtual std::string getFirstQueuedResearchName() const = 0;
};
