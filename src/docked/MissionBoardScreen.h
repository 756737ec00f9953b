#pragma once
// The docked missions screen: the generated missions the docked base offers, one of them on the panel with
// its payment and what success does for the standing with the base's faction, and the buttons to accept it
// (into the missions accepted during this docking, active at launch), give it up, or change its difficulty
// before accepting it.
//
// Edge cases: with three missions held every accept is refused and the hover text says "MAX 3"; a second
// escort of either kind says "MAX 1 ESCORT", a second courier to the same place or race on the same track
// "DUPLICATE", a faction ship of another faction "NEED SHIP"; the raise button stays enabled at the
// faction's maximum and is disabled only above it (and at 4); bounty hunts keep their difficulty; a held
// mission is marked " - ACCEPTED" in the list. Refusals play "deny00" (accept) or "deny01" (nothing shown).
#include <string>

class DockedEvents;
class DockedMapLink;
class Mission_LibraryObject;
class ModeHost;

class MissionBoardScreen
{
public:
    static constexpr const char* listPath = "DockedMission/DockedMissionsFrame/lstMissions";
    static constexpr const char* panelPath = "DockedMission/Mission";
    static constexpr const char* acceptPath = "DockedMission/Mission/btnAccept";
    static constexpr const char* cancelPath = "DockedMission/Mission/btnCancel";
    static constexpr const char* raisePath = "DockedMission/Mission/btnUpgrade";
    static constexpr const char* lowerPath = "DockedMission/Mission/btnDowngrade";

    explicit MissionBoardScreen(ModeHost& host);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    void open();
    void refreshMissionList();
    void showMission(Mission_LibraryObject& mission);
    std::string missionText(const Mission_LibraryObject& mission) const;
    void refreshMissionButtons(const Mission_LibraryObject& mission);
    void refreshDifficultyButtons(const Mission_LibraryObject& mission);
    void onMissionClicked();
    void acceptShownMission();
    void cancelShownMission();
    void raiseShownMissionDifficulty();
    void lowerShownMissionDifficulty();
    void showRefusalReason();
    void resetAcceptText();

private:
    bool isHeld(const Mission_LibraryObject& mission) const;

    ModeHost& host;
    DockedMapLink* link = nullptr;
    Mission_LibraryObject* shownMission = nullptr;
};
