/*
 * Turns a page number into the title, topic list, disabled button and first topic the guide shows,
 * and puts command keys into topic text. guidePage tries the two numbered ranges first, then the
 * single pages, and gives an empty page for any other number. Nothing here touches the GUI.
 */
#include "frontend/GuidePages.h"

namespace {

const char* const general = "GuideMain/btnGeneral";
const char* const shipMode = "GuideMain/btnShipMode";
const char* const tacticalMode = "GuideMain/btnTacticalMode";
const char* const instantAction = "GuideMain/btnInstantAction";
const char* const tips = "GuideMain/btnTips";

GuidePage tacticalPage(const char* topic)
{
    return {"Tactical Mode:", "tacticalMode", tacticalMode, topic};
}

constexpr int pageCode(GuidePageNumber number)
{
    return static_cast<int>(number);
}

GuidePage tipsPage(const std::string& topic)
{
    return {"Hints, Tips and Tricks:", "tipsAndTricks", tips, topic};
}

} // namespace

GuidePage guidePage(int page)
{
    // One entry for each page from FirstTacticalTopic to LastTacticalTopic, in page order. Moving
    // either bound means changing this array too, since the range test below is the only guard on
    // the index.
    const char* const tacticalTopics[] = {"fleetGUI",
                                          "buildingShips",
                                          "buildingPlatforms",
                                          "baseEconomy",
                                          "formations",
                                          "research",
                                          "upgradingShipActiveUpgradeHandler"};
    // The enum has int as its fixed underlying type, so casting any int is defined and unnamed
    // values reach the default case.
    const auto number = static_cast<GuidePageNumber>(page);
    // Page 5 gives index 5 - 3 = 2, which is buildingPlatforms.
    if (number >= GuidePageNumber::FirstTacticalTopic && number <= GuidePageNumber::LastTacticalTopic)
        return tacticalPage(tacticalTopics[page - pageCode(GuidePageNumber::FirstTacticalTopic)]);
    // Page 15 gives 15 - 13 = 2, so the topic is mission2.
    if (number >= GuidePageNumber::FirstMissionHint && number <= GuidePageNumber::LastMissionHint)
        return tipsPage("mission" + std::to_string(page - pageCode(GuidePageNumber::FirstMissionHint)));
    switch (number) {
    case GuidePageNumber::General:
        return {"General Info/Guide:", "general", general, ""};
    case GuidePageNumber::ShipMode:
        return {"Ship Mode:", "shipMode", shipMode, ""};
    case GuidePageNumber::Tactical:
        return tacticalPage("");
    case GuidePageNumber::InstantAction:
        return {"Instant Action Mode:", "instantAction", instantAction, ""};
    case GuidePageNumber::BattleEditor:
        return {"Instant Action Mode:", "instantAction", instantAction, "battleEditor"};
    case GuidePageNumber::Tips:
        return tipsPage("");
    case GuidePageNumber::Difficulty:
        return tipsPage("difficulty");
    default:
        return {};
    }
}

const std::vector<std::string>& guideTopicButtons()
{
    static const std::vector<std::string> buttons = {general, shipMode, tacticalMode, instantAction, tips};
    return buttons;
}

std::string decorateGuideText(const std::vector<std::string>& lines, const std::vector<std::string>& keys)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // The index test comes first, so a line without a key never reads past the end of keys.
        if (i < keys.size() && !keys[i].empty())
            text += " " + keys[i];
        text += "\n";
    }
    return text;
}
