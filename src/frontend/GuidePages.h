#pragma once
// The guide's pages: for each page number its title, its topic list, the topic button that is
// disabled while it is shown and the topic selected first (empty: the list's first topic).
// Pages 3 to 9 open tactical topics, 11 the battle editor, 13 to 20 the mission hints "mission0"
// to "mission7" and 21 the difficulty hint; any other page is empty.
#include <string>
#include <vector>

struct GuidePage
{
    std::string title;
    std::string listID;
    std::string disabledButton;
    std::string firstTopic;
};

// The page numbers the guide is opened on.
enum class GuidePageNumber : int {
    General = 0,
    ShipMode = 1,
    Tactical = 2,
    FirstTacticalTopic = 3,
    LastTacticalTopic = 9,
    InstantAction = 10,
    BattleEditor = 11,
    Tips = 12,
    FirstMissionHint = 13,
    LastMissionHint = 20,
    Difficulty = 21,
};

GuidePage guidePage(int page);

// The topic buttons, enabled again on every page change.
const std::vector<std::string>& guideTopicButtons();

// The topic text: the n-th command key text decorates the n-th line ("line key"); lines beyond the
// pairs stay plain, keys beyond the lines are not used, an empty key adds nothing.
std::string decorateGuideText(const std::vector<std::string>& lines, const std::vector<std::string>& keys);
