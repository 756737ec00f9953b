/*
 * Works the docked mission board: listing a base's offers, showing one with its payment, accepting
 * and cancelling it, explaining refusals and changing the difficulty. SetUp() puts three offers on
 * the fake board and begins docking; a test then adds held missions, refusals or a faction, opens
 * the screen and picks a row. The buttons act on the mission picked last, so pick() comes before a
 * click on them. Results are read from the row texts, the buttons' state, the cues and the board's
 * held list.
 */
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "docked/DockedFixture.h"

namespace {

const std::string accept = "DockedMission/Mission/btnAccept";
const std::string cancel = "DockedMission/Mission/btnCancel";
const std::string raise = "DockedMission/Mission/btnUpgrade";
const std::string lower = "DockedMission/Mission/btnDowngrade";

class MissionBoardScreenTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        DockedFixture::SetUp();
        courier.missionName = "Parcel to Vega";
        // The type decides what the difficulty buttons do: type 5 stops at 2, type 6 goes on to 3,
        // and type 4 has both buttons off.
        courier.missionType = 5;
        courier.creditReward = 400;
        courier.missionDescriptionText = {"Carry it."};
        bounty.missionName = "Hunt";
        bounty.missionType = 4;
        escort.missionName = "Guard";
        escort.missionType = 6;
        // Rows follow this order: 0 is the courier, 1 the bounty, 2 the escort. The board points
        // at the fixture's own members.
        map.board.offers = {&courier, &bounty, &escort};
        docked->beginDocking();
    }
    void openMissions()
    {
        click("DockedMain/btnMissions");
        docked->update(0.016f);
    }
    // Looked up again on each call, so no window pointer is kept. The mission screen has to be
    // open.
    static CEGUI::Listbox* list() { return static_cast<CEGUI::Listbox*>(getWindow(MissionBoardScreen::listPath)); }
    // Gives a copy of the raw text, with CEGUI's colour tags still in it.
    static std::string row(std::size_t index) { return list()->getListboxItemFromIndex(index)->getText().c_str(); }
    void pick(std::size_t index)
    {
        // Clears the earlier selection so that one row is selected when the click is handled.
        // Selecting from code does not fire the click by itself.
        list()->clearAllSelections();
        list()->setItemSelectState(index, true);
        fire(MissionBoardScreen::listPath, CEGUI::Window::EventMouseClick);
    }
    std::string hover()
    {
        // The label changes when the mouse enters, so the event is fired anew before the text is
        // read.
        fire(accept, CEGUI::Window::EventMouseEntersArea);
        return getWindowText(accept);
    }

    Mission_LibraryObject courier;
    Mission_LibraryObject bounty;
    Mission_LibraryObject escort;
    // These two fill places among the held missions without being on offer here.
    Mission_LibraryObject held1;
    Mission_LibraryObject held2;
};

TEST_F(MissionBoardScreenTest, TheBasesOffersAreListedAndOneIsShownWithItsPayment)
{
    // Held before the screen opens, so the mark on row 2 has to come from filling the list and not
    // from the accept button.
    map.board.held = {&escort};
    openMissions();
    EXPECT_EQ(rootName(), "DockedMission");
    EXPECT_FALSE(visible(MissionBoardScreen::panelPath));
    ASSERT_EQ(list()->getItemCount(), 3u);
    EXPECT_EQ(row(0), "Parcel to Vega");
    EXPECT_EQ(row(2), "Guard[colour='FF00FF00'] - ACCEPTED");
    pick(0);
    EXPECT_TRUE(visible(MissionBoardScreen::panelPath));
    EXPECT_EQ(getWindowText("DockedMission/Mission/txtMission"), "Mission: ");
    // The reward of 400 shows as a payment of 800 at the courier's starting difficulty of 2.
    EXPECT_EQ(getWindowText("DockedMission/Mission/editText"),
              "Parcel to Vega\nCarry it.\n\nPayment: 800\n \n------ \n");
    EXPECT_TRUE(enabled(accept));
    EXPECT_FALSE(enabled(cancel));
    EXPECT_TRUE(host.played(InterfaceCue::ListBoxItemSelect));
}

TEST_F(MissionBoardScreenTest, AcceptingMarksTheMissionAndCancellingGivesItUp)
{
    openMissions();
    pick(0);
    click(accept);
    EXPECT_EQ(map.board.held, std::vector<Mission_LibraryObject*>{&courier});
    EXPECT_TRUE(host.played(InterfaceCue::MissionAccepted));
    // No frame is run after the click, so accepting rewrites the row at once. In CEGUI's alpha,
    // red, green, blue order FF00FF00 is opaque green.
    EXPECT_EQ(row(0), "Parcel to Vega[colour='FF00FF00'] - ACCEPTED");
    EXPECT_FALSE(enabled(accept));
    EXPECT_TRUE(enabled(cancel));

    click(cancel);
    EXPECT_TRUE(map.board.held.empty());
    EXPECT_TRUE(host.played(InterfaceCue::WinOff));
    EXPECT_EQ(row(0), "Parcel to Vega");
    EXPECT_TRUE(enabled(accept));
}

TEST_F(MissionBoardScreenTest, RefusalsAreExplainedOnTheAcceptButton)
{
    // Set before anything is picked, to show that the hover text depends on the mission shown.
    map.board.refusals[&courier] = MissionRefusal::Duplicate;
    map.board.refusals[&escort] = MissionRefusal::MaxOneEscort;
    openMissions();
    // With nothing shown only a full list is explained.
    EXPECT_EQ(hover(), "ACCEPT");
    pick(0);
    EXPECT_EQ(hover(), "DUPLICATE");
    // The press is still handled while a refusal stands: it plays Deny00 and adds nothing to the
    // held list.
    click(accept);
    EXPECT_TRUE(host.played(InterfaceCue::Deny00));
    EXPECT_TRUE(map.board.held.empty());
    fire(accept, CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText(accept), "ACCEPT");
    pick(2);
    EXPECT_EQ(hover(), "MAX 1 ESCORT");

    // The escort is still shown with its own refusal set, so MAX 3 proves that a full list is
    // explained first.
    map.board.held = {&held1, &held2, &bounty};
    EXPECT_EQ(hover(), "MAX 3");
}

TEST_F(MissionBoardScreenTest, TheDifficultyButtonsFollowTheFactionAndTheType)
{
    Faction faction(nullptr, static_cast<int>(FactionType::Military), 7u);
    map.board.faction = &faction;
    openMissions();
    pick(0);
    // Difficulty 2 is above the faction's maximum of 0: the raise button is off.
    EXPECT_FALSE(enabled(raise));
    EXPECT_TRUE(enabled(lower));
    EXPECT_NE(getWindowText("DockedMission/Mission/editText").find(" faction max mission skill level: Novice\n"),
              std::string::npos);
    // Two presses take the courier from 2 to 1 to 0, the lowest step, where the lower button goes
    // off.
    click(lower);
    EXPECT_EQ(courier.missionDifficulty, 1);
    click(lower);
    EXPECT_EQ(courier.missionDifficulty, 0);
    EXPECT_FALSE(enabled(lower));
    // At the faction's maximum the raise button is still on.
    EXPECT_TRUE(enabled(raise));
    // Under the same faction the courier at 0 could still be raised, so it is the bounty's type
    // that turns both buttons off.
    pick(1);
    EXPECT_FALSE(enabled(raise));
    EXPECT_FALSE(enabled(lower));
}

TEST_F(MissionBoardScreenTest, ACourierCannotBeRaisedPastItsTypesCap)
{
    openMissions();
    pick(0);
    host.cues.clear();
    // The courier already stands at its cap of 2, so the press is answered with a refusal cue and
    // changes nothing.
    click(raise);
    EXPECT_EQ(courier.missionDifficulty, 2);
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
    // The escort goes from the same 2 to 3, which shows that the cap of 2 belongs to the courier's
    // type.
    pick(2);
    click(raise);
    EXPECT_EQ(escort.missionDifficulty, 3);
    EXPECT_TRUE(host.played(InterfaceCue::BaseCaptured00));
}

} // namespace
