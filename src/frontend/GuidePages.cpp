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

GuidePage tipsPage(const std::string& topic)
{
    return {"Hints, Tips and Tricks:", "tipsAndTricks", tips, topic};
}

} // namespace

GuidePage guidePage(int page)
{
    const char* const tacticalTopics[] = {"fleetGUI",
                                          "buildingShips",
                                          "buildingPlatforms",
                                          "baseEconomy",
                                          "formations",
                                          "research",
                                          "upgradingShipActiveUpgradeHandler"};
    if (page >= 3 && page <= 9)
        return tacticalPage(tacticalTopics[page - 3]);
    if (page >= 13 && page <= 20)
        return tipsPage("mission" + std::to_string(page - 13));
    switch (page) {
    case 0:
        return {"General Info/Guide:", "general", general, ""};
    case 1:
        return {"Ship Mode:", "shipMode", shipMode, ""};
    case 2:
        return tacticalPage("");
    case 10:
        return {"Instant Action Mode:", "instantAction", instantAction, ""};
    case 11:
        return {"Instant Action Mode:", "instantAction", instantAction, "battleEditor"};
    case 12:
        return tipsPage("");
    case 21:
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
        if (i < keys.size() && !keys[i].empty())
            text += " " + keys[i];
        text += "\n";
    }
    return text;
}
