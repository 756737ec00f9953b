/*
 * Works on a save as plain text, with regular expressions and string searches instead of an XML
 * parser, so it depends on the save's exact tags and line breaks. The faction blocks and the
 * player's ship can be cut out and compared line by line with a tolerance on numbers, or a save
 * can be reduced to named strings that must match exactly. Log lines are sorted separately, by the
 * words in them.
 */
#include "journeys/SaveLedger.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace {

std::string allMatches(const std::string& text, const std::regex& pattern)
{
    std::string found;
    // size() counts the whole match too, so above 1 means the pattern has a group and only that is
    // kept: credits of 500 give "500;".
    for (std::sregex_iterator at(text.begin(), text.end(), pattern); at != std::sregex_iterator(); ++at)
        found += (*at)[at->size() > 1 ? 1 : 0].str() + ";";
    return found;
}

// The player's ship element of a save (the fleet's ships nested inside it); empty when none.
std::string savedPlayerShip(const std::string& save)
{
    const std::size_t flag = save.find("<bPlayer attr1=\"1\"/>");
    if (flag == std::string::npos)
        return "";
    // The line break before each tag admits only unindented ones, so an indented nested ship
    // neither starts nor ends the slice.
    const std::size_t open = save.rfind("\n<ship_Object>", flag);
    const std::size_t close = save.find("\n</ship_Object>", flag);
    return open == std::string::npos || close == std::string::npos ? "" : save.substr(open, close - open);
}

} // namespace

std::string playersPart(const std::string& save)
{
    return allMatches(save, std::regex("<faction>[\\s\\S]*?</faction>")) + savedPlayerShip(save);
}

Ledger Ledger::of(const std::string& save)
{
    const std::string player = savedPlayerShip(save);
    Ledger ledger;
    ledger.values["player's ship"] = player.empty() ? "none" : "saved";
    ledger.values["credits"] = allMatches(player, std::regex("<credits attr1=\"([-0-9]+)\"/>"));
    // With no group in the pattern, each score stays paired with its faction.
    ledger.values["standings"] =
        allMatches(save, std::regex("<factionID attr1=\"[^\"]*\"/>\\s*<playerFactionScore attr1=\"[-0-9.]+\"/>"));
    ledger.values["permits"] = allMatches(save, std::regex("<b[A-Za-z]*Permitted attr1=\"[^\"]*\"/>"));
    ledger.values["fleet"] = allMatches(player, std::regex("<objectID attr1=\"([^\"]*)\"/>"));
    ledger.values["holds"] = allMatches(player, std::regex("<cargo[A-Za-z]* attr1=\"[^\"]*\"/>"));
    ledger.values["missions"] = allMatches(save, std::regex("<missionType attr1=\"([^\"]*)\"/>"));
    return ledger;
}

std::string Ledger::differenceFrom(const Ledger& before) const
{
    for (const auto& [name, value] : values) {
        const auto was = before.values.find(name);
        const std::string old = was == before.values.end() ? "" : was->second;
        if (old != value)
            return name + ": " + old + " -> " + value;
    }
    return "";
}

std::string firstDifference(const std::string& first, const std::string& second)
{
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?");
    std::istringstream a(first);
    std::istringstream b(second);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "";
        const std::string where = "line " + std::to_string(line) + ": '" + (moreA ? lineA : "(end)") + "' became '" +
                                  (moreB ? lineB : "(end)") + "'";
        // Equal text once numbers are masked also means equally many numbers, so numberB cannot
        // run out in the loop below.
        if (moreA != moreB || std::regex_replace(lineA, number, "#") != std::regex_replace(lineB, number, "#"))
            return where;
        std::sregex_iterator numberA(lineA.begin(), lineA.end(), number);
        std::sregex_iterator numberB(lineB.begin(), lineB.end(), number);
        for (; numberA != std::sregex_iterator(); ++numberA, ++numberB) {
            const double valueA = std::stod(numberA->str());
            const double valueB = std::stod(numberB->str());
            // The slack grows with the first value: from 200 it is 2.5, so 202 passes and 203 is
            // reported.
            if (std::abs(valueA - valueB) > 0.5 + 0.01 * std::abs(valueA))
                return where;
        }
    }
}

bool isAccountEvent(const std::string& line)
{
    // Matches anywhere in the line and minds case, so "rewarded" counts through "reward".
    static const std::regex event("bought|sold|hired|dismissed|fitted|removed|repaired|reward|bounty|paid|ransom|"
                                  "upkeep");
    return std::regex_search(line, event);
}
