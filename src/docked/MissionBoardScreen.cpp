/*
 * Shows the missions on offer at the docked base and passes the player's choices on to the mission
 * board behind the link. A list row carries its mission's pointer; a click hands it to
 * showMission, which remembers it as the shown mission, writes its text and sets the buttons.
 * Accepting, cancelling and changing the difficulty all work on that remembered mission, let the
 * board make the change and then redraw what depends on it. Whether a mission may be accepted is
 * the board's decision; this screen only turns the refusal into a cue or a short caption.
 */
#include "docked/MissionBoardScreen.h"

#include <CEGUI/widgets/PushButton.h>

#include <algorithm>

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLists.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesMissions.h"
#include "game/DockedMapLink.h"
#include "game/ModeHost.h"

namespace {

const char* const missionTextPath = "DockedMission/Mission/editText";
// Top of a scale that starts at 0; the raise button is disabled here and the lower button at 0.
const int hardestDifficulty = 4;
// Serves the hover text only; accepting relies on the board's refusalOf, so the two limits have to
// agree.
const std::size_t heldMissionLimit = 3;
// Missions of these two types have both difficulty buttons disabled.
const int bountyCivilianType = 3;
const int bountyPirateType = 4;

// Returns null for None and AlreadyHeld, which tells the caller to leave the button's caption
// alone. With no default label, a compiler can warn when a new refusal is not handled.
const char* refusalText(MissionRefusal refusal)
{
    switch (refusal) {
    case MissionRefusal::ListFull:
        return "MAX 3";
    case MissionRefusal::NeedShip:
        return "NEED SHIP";
    case MissionRefusal::Duplicate:
        return "DUPLICATE";
    case MissionRefusal::MaxOneEscort:
        return "MAX 1 ESCORT";
    case MissionRefusal::None:
    case MissionRefusal::AlreadyHeld:
        break;
    }
    return nullptr;
}

std::string yesNo(bool yes)
{
    // A CEGUI colour tag holds for all text after it, so the tag back to white keeps the rest of
    // the panel from turning green.
    return yes ? "[colour='FF00FF00']Yes[colour='FFFFFFFF'] \n" : "No \n";
}

} // namespace

MissionBoardScreen::MissionBoardScreen(ModeHost& host) : host(host) {}

void MissionBoardScreen::subscribeEvents(DockedEvents& events)
{
    events.subscribe(listPath, CEGUI::Window::EventMouseClick, [this] { onMissionClicked(); });
    events.subscribe(listPath, CEGUI::Window::EventMouseDoubleClick, [this] { acceptShownMission(); });
    events.subscribe(acceptPath, CEGUI::PushButton::EventClicked, [this] { acceptShownMission(); });
    events.subscribe(acceptPath, CEGUI::Window::EventMouseEntersArea, [this] { showRefusalReason(); });
    events.subscribe(acceptPath, CEGUI::Window::EventMouseLeavesArea, [this] { resetAcceptText(); });
    events.subscribe(cancelPath, CEGUI::PushButton::EventClicked, [this] { cancelShownMission(); });
    events.subscribe(raisePath, CEGUI::PushButton::EventClicked, [this] { raiseShownMissionDifficulty(); });
    events.subscribe(lowerPath, CEGUI::PushButton::EventClicked, [this] { lowerShownMissionDifficulty(); });
}

void MissionBoardScreen::open()
{
    hideWindow(panelPath);
    refreshMissionList();
}

// Needs a link, which the callers test first. Missions are matched by address, so an equal copy of
// a held mission would not count as held.
bool MissionBoardScreen::isHeld(const Mission_LibraryObject& mission) const
{
    const std::vector<Mission_LibraryObject*> held = link->missionBoard().heldMissions();
    return std::find(held.begin(), held.end(), &mission) != held.end();
}

void MissionBoardScreen::refreshMissionList()
{
    // The accepted mark is part of the row's text, so the whole list is built again whenever a
    // mission is accepted or cancelled.
    resetListboxList(listPath);
    if (!link)
        return;
    for (Mission_LibraryObject* mission : link->missionBoard().offeredMissions())
        addListItem(listPath, mission->missionName + (isHeld(*mission) ? "[colour='FF00FF00'] - ACCEPTED" : ""),
                    mission);
}

void MissionBoardScreen::onMissionClicked()
{
    const void* data = nullptr;
    if (!selectedListData(listPath, data) || !data || !link) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    // The rows were filled with pointers to non-const missions, so the casts only restore the
    // original type; the board later needs to change the mission.
    showMission(*static_cast<Mission_LibraryObject*>(const_cast<void*>(data)));
    host.playCue(InterfaceCue::ListBoxItemSelect);
}

// Needs a link. The payment is asked of the board on each call, so a new difficulty shows its new
// reward once the text is rebuilt. The lines on standing are left out when the base has no
// faction.
std::string MissionBoardScreen::missionText(const Mission_LibraryObject& mission) const
{
    std::string text = mission.missionName + "\n";
    for (const std::string& line : mission.missionDescriptionText)
        text += line + "\n";
    text += "\nPayment: " + std::to_string(link->missionBoard().missionReward(mission)) + "\n \n------ \n";
    if (const Faction* faction = link->missionBoard().baseFaction()) {
        const int type = mission.missionType;
        const int difficulty = mission.missionDifficulty;
        text += faction->getName() +
                " faction max mission skill level: " + difficultyDisplayName(faction->getMaxMissionDifficulty()) + "\n";
        text += "Success raises faction max mission skill level? " +
                yesNo(faction->canRaiseMaxDifficulty(type, difficulty)) + " \n";
        text += faction->getName() + " faction mission rank: " + std::to_string(faction->getMissionRank()) + "\n";
        text += "Success raises faction mission rank? " + yesNo(faction->canRaiseMissionRank(type, difficulty));
    }
    if (mission.bFactionShipRequired)
        text += " \n[colour='FFFF0000']Faction ship required.[colour='FFFFFFFF']";
    if (mission.bSoloEnforced)
        text += " \n[colour='FFFF0000']Single ship mission.[colour='FFFFFFFF']";
    return text;
}

void MissionBoardScreen::showMission(Mission_LibraryObject& mission)
{
    shownMission = &mission;
    showWindow(panelPath);
    setWindowText("DockedMission/Mission/txtMission", "Mission: ");
    setWindowText(missionTextPath, missionText(mission));
    refreshMissionButtons(mission);
    refreshDifficultyButtons(mission);
}

// Exactly one of the two buttons is enabled at a time. Without a link the mission counts as not
// held.
void MissionBoardScreen::refreshMissionButtons(const Mission_LibraryObject& mission)
{
    const bool held = link && isHeld(mission);
    setEnabled(acceptPath, !held);
    setEnabled(cancelPath, held);
}

void MissionBoardScreen::refreshDifficultyButtons(const Mission_LibraryObject& mission)
{
    const int difficulty = mission.missionDifficulty;
    const Faction* faction = link ? link->missionBoard().baseFaction() : nullptr;
    // The comparison is strict: with a faction maximum of 2, a mission at 2 can still be raised,
    // while one at 3 cannot. Without a faction this limit does not apply.
    const bool aboveFaction = faction && difficulty > faction->getMaxMissionDifficulty();
    const bool bounty = mission.missionType == bountyCivilianType || mission.missionType == bountyPirateType;
    setEnabled(raisePath, !bounty && !aboveFaction && difficulty != hardestDifficulty);
    setEnabled(lowerPath, !bounty && difficulty != 0);
}

void MissionBoardScreen::acceptShownMission()
{
    if (!shownMission || !link)
        return;
    // A double click on the list gets here without the accept button, so the button's disabled
    // state does not cover this path and the board has to be asked.
    if (link->missionBoard().refusalOf(*shownMission) != MissionRefusal::None) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    link->missionBoard().acceptMission(*shownMission);
    host.playCue(InterfaceCue::MissionAccepted);
    refreshMissionList();
    refreshMissionButtons(*shownMission);
}

void MissionBoardScreen::cancelShownMission()
{
    if (!shownMission || !link) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    // The board drops the mission before the refreshes, since both ask isHeld again and would
    // otherwise still show it as accepted.
    link->missionBoard().cancelMission(*shownMission);
    host.playCue(InterfaceCue::WinOff);
    refreshMissionButtons(*shownMission);
    refreshMissionList();
}

void MissionBoardScreen::raiseShownMissionDifficulty()
{
    // The cap depends on the mission's type and is tested here rather than in
    // refreshDifficultyButtons, so a press on an enabled button can still be refused.
    if (!shownMission || !link ||
        shownMission->missionDifficulty == getMissionDifficultyCap(shownMission->missionType)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    host.playCue(InterfaceCue::BaseCaptured00);
    link->missionBoard().raiseMissionDifficulty(*shownMission);
    // Showing the mission again renews the payment, the standing lines and the buttons, all of
    // which depend on the difficulty.
    showMission(*shownMission);
}

// The lower end of the scale is not tested here; it is kept by the lower button, which is disabled
// at 0.
void MissionBoardScreen::lowerShownMissionDifficulty()
{
    if (!shownMission || !link) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    host.playCue(InterfaceCue::BaseCaptured00);
    link->missionBoard().lowerMissionDifficulty(*shownMission);
    showMission(*shownMission);
}

void MissionBoardScreen::showRefusalReason()
{
    if (!link || (shownMission && isHeld(*shownMission)))
        return;
    // The count is tested first, so a full list is reported even with no mission shown and takes
    // precedence: with three held, a duplicate reads "MAX 3".
    if (link->missionBoard().heldMissions().size() >= heldMissionLimit) {
        setWindowText(acceptPath, refusalText(MissionRefusal::ListFull));
    } else if (shownMission) {
        if (const char* reason = refusalText(link->missionBoard().refusalOf(*shownMission)))
            setWindowText(acceptPath, reason);
    }
    if (shownMission)
        refreshMissionButtons(*shownMission);
}

// Undoes showRefusalReason when the pointer leaves. The caption is written whether or not a reason
// replaced it, so nobody has to remember which one was shown.
void MissionBoardScreen::resetAcceptText()
{
    setWindowText(acceptPath, "ACCEPT");
    if (shownMission)
        refreshMissionButtons(*shownMission);
}
