#pragma once
// The faction triggers: a relation between two factions that changes nothing when executed, named objects
// handed to a faction, and every base, station and ship of one faction handed to another. Kept together: three
// small kinds over the running game's faction records, looked up by identifier hash without fallback.

#include "framework/XmlRead.h"
#include "missions/Trigger.h"

#include <cstdint>
#include <string>
#include <vector>

class FactionAlignmentTrigger : public Trigger
{
public:
    FactionAlignmentTrigger(XmlNode& element, const TriggerContext& context);

private:
    std::uint32_t firstFaction;
    std::uint32_t secondFaction;
    int factionAlignment;
    bool bOneWay;
};

class ObjectFactionTrigger : public Trigger
{
public:
    ObjectFactionTrigger(XmlNode& element, const TriggerContext& context);
    void execute() override;

private:
    std::vector<std::string> objectNames;
    // Without "faction" no faction is named (the hash of the empty text, which no faction carries).
    std::uint32_t faction;
};

class MassFactionSwapTrigger : public Trigger
{
public:
    MassFactionSwapTrigger(XmlNode& element, const TriggerContext& context);
    // Objects flagged for removal stay as they are; planets, suns, gates and debris are never swapped.
    void execute() override;

private:
    std::uint32_t originalFactionID;
    std::uint32_t swapToFactionID;
};
