/*
 * Checks the docked mode as a whole: the arrival message and typed summary, mission rows, moves
 * between screens, undocking, mouse inversion, the walking camera and the saved state. Tests
 * prepare the fake map or the host's options, call beginDocking, and then pass time by calling
 * update with a chosen frame length. The input tests start one layer lower: they hold keys on fake
 * devices, pollCommands reads them, and update turns them into camera motion. What the mode asks
 * of the game is read back from the recording host and the map.
 */
#include <sstream>

#include "docked/DockedCam.h"
#include "docked/DockedFixture.h"

namespace {

const std::string leftText = "DockedMain/txtLeft";
const std::string message = "DockedMain/txDockedMessage";

class DockedModeTest : public DockedFixture
{
protected:
    // Runs frames until the summary has nothing more to type.
    void typeOut(int frames)
    {
        // The count is fixed and the text is not looked at, so the caller must allow at least one
        // frame for each character.
        for (int frame = 0; frame < frames; ++frame)
            docked->update(0.016f);
    }
};

TEST_F(DockedModeTest, DockingShowsTheMainScreenWithTheArrivalMessage)
{
    map.dockingMessage = "Courier reward: 500 credits";
    docked->beginDocking();
    EXPECT_EQ(rootName(), "DockedMain");
    EXPECT_TRUE(host.played(InterfaceCue::HangarAmbient));
    // Docking takes the message off the map; the docked mode keeps the text, as the next update
    // shows.
    EXPECT_TRUE(map.dockingMessage.empty());
    docked->update(0.5f);
    EXPECT_TRUE(visible(message));
    EXPECT_EQ(getWindowText(message), "Courier reward: 500 credits");
    EXPECT_FALSE(docked->isScreenChangePending());
    EXPECT_EQ(getWindowText("DockedMain/UnifiedFrame/CreditsFrame/txtCredits"), "Credits: 1000");
}

TEST_F(DockedModeTest, TheMessageTimeRunsOnlyOnTheMainScreen)
{
    map.dockingMessage = "Mission failed";
    docked->beginDocking();
    docked->update(10.0f);
    docked->showCommerceScreen();
    docked->update(30.0f);
    docked->showMainScreen();
    // The main screen has now had 10 + 4 = 14 s. Had the 30 s on the commerce screen counted, the
    // message would be gone already. The next 1.5 s make 15.5 s and carry it past its limit.
    docked->update(4.0f);
    EXPECT_TRUE(visible(message));
    docked->update(1.5f);
    EXPECT_FALSE(visible(message));
}

TEST_F(DockedModeTest, AnEmptyDockingMessageLeavesTheLineHidden)
{
    docked->beginDocking();
    docked->update(0.016f);
    EXPECT_FALSE(visible(message));
}

TEST_F(DockedModeTest, TheSummaryIsTypedOneCharacterAFrameThenHidden)
{
    map.hangarShips = 2;
    docked->beginDocking();
    docked->update(0.016f); // the first line starts on a line of its own
    EXPECT_EQ(getWindowText(leftText), " \n");
    docked->update(0.016f);
    EXPECT_EQ(getWindowText(leftText), " \nH");
    // The text needs fewer than 50 frames, so some 150 of the 200 pass idle. That is about 2.5 s,
    // too short for the text to be hidden.
    typeOut(200);
    EXPECT_EQ(getWindowText(leftText), " \nHarrow Station... \nShip(s) in hangar 2...");
    EXPECT_TRUE(visible(leftText));
    typeOut(2500); // two lines: 40 s after the last character
    EXPECT_FALSE(visible(leftText));
}

TEST_F(DockedModeTest, MissionRowsShowCancelButtonsOnlyWhereAMissionAllowsIt)
{
    map.missions = {{"Escort the convoy", true}, {"The long night", false}};
    docked->beginDocking();
    EXPECT_EQ(getWindowText("DockedMain/txtMission1"), "Mission - Escort the convoy");
    EXPECT_TRUE(visible("DockedMain/txtMission1/btnCancelMission"));
    EXPECT_EQ(getWindowText("DockedMain/txtMission2"), "Mission - The long night");
    EXPECT_FALSE(visible("DockedMain/txtMission2/btnCancelMission"));
    // A row without a mission holds a single space, not an empty text.
    EXPECT_EQ(getWindowText("DockedMain/txtMission3"), " ");

    // The rows are filled again within the click, with no update between: the second mission moves
    // up and its old row goes blank.
    click("DockedMain/txtMission1/btnCancelMission");
    EXPECT_EQ(map.cancelled, std::vector<std::string>{"Escort the convoy"});
    EXPECT_TRUE(host.played(InterfaceCue::BaseCaptured00));
    EXPECT_EQ(getWindowText("DockedMain/txtMission1"), "Mission - The long night");
    EXPECT_EQ(getWindowText("DockedMain/txtMission2"), " ");
}

TEST_F(DockedModeTest, TheMenuKeyFirstGoesBackToTheMainScreen)
{
    docked->beginDocking();
    // False means the main screen was already showing and nothing changed; true, as below, means
    // the call itself led back to it.
    EXPECT_FALSE(docked->backToMainScreen());
    click("DockedMain/btnCommerce");
    EXPECT_EQ(docked->getScreen(), DockedScreen::Commerce);
    EXPECT_TRUE(docked->backToMainScreen());
    EXPECT_EQ(docked->getScreen(), DockedScreen::Main);
    EXPECT_EQ(rootName(), "DockedMain");
}

TEST_F(DockedModeTest, UndockingLaunchesOnlyFromABase)
{
    docked->beginDocking();
    // The activation is counted with or without a base, but the base reset and the undock
    // transition need one.
    map.dockedAtBase = false;
    click("DockedMain/btnUndock");
    EXPECT_EQ(map.activations, 1);
    EXPECT_EQ(map.baseResets, 0);
    EXPECT_TRUE(host.transitions.empty());

    map.dockedAtBase = true;
    // Windows are found by path, so a button on a sheet that is not the root can be clicked too.
    click("DockedCommerce/btnUndock");
    EXPECT_EQ(map.activations, 2);
    EXPECT_EQ(map.baseResets, 1);
    EXPECT_EQ(host.transitions, std::vector<PendingTransition>{PendingTransition::Undock});
}

TEST_F(DockedModeTest, TheHangarTooltipCountsTheOwnedShips)
{
    docked->beginDocking();
    // The hover fills the tooltip on more sheets than the hovered one, which is why the text is
    // read from the commerce sheet here and from the main sheet after the next hover.
    fire("DockedMain/btnHangar", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("DockedCommerce/txtNavTooltip"), "HANGAR - NO OWNED SHIPS IN HANGAR");
    map.hangarShips = 1;
    fire("DockedMain/btnHangar", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("DockedMain/txtNavTooltip"), "HANGAR - 1 SHIP(S)");
    fire("DockedMain/btnHangar", CEGUI::Window::EventMouseLeavesArea);
    EXPECT_FALSE(visible("DockedMain/txtNavTooltip"));
    EXPECT_FALSE(visible("DockedHangar/txtNavTooltip"));
}

TEST_F(DockedModeTest, PurchaseShipIsRefusedAtABaseWithoutShipsForSale)
{
    docked->beginDocking();
    click("DockedMain/btnPurchaseShip");
    EXPECT_TRUE(host.played(InterfaceCue::Deny01));
}

TEST_F(DockedModeTest, EachInvertOptionFlipsItsOwnDirection)
{
    // The docked mode is already built at this point, so the option has to be picked up at docking
    // or later. The two setters then swap the signs, which shows that neither direction follows
    // the other's option.
    host.options.bFlipMouseRot = true;
    docked->beginDocking();
    EXPECT_EQ(docked->getInvertX(), -1);
    EXPECT_EQ(docked->getInvertY(), 1);
    docked->setInvertVertical(true);
    docked->setInvertHorizontal(false);
    EXPECT_EQ(docked->getInvertX(), 1);
    EXPECT_EQ(docked->getInvertY(), -1);
}

// The walking camera answers the tactical command set of the default key map, read from the devices.
class DockedInputTest : public DockedModeTest
{
protected:
    void SetUp() override
    {
        DockedModeTest::SetUp();
        docked->beginDocking();
    }
    // Frames of a sixtieth of a second with the keys held, polled as the game state polls them.
    void hold(std::initializer_list<int> keys, int frames)
    {
        input.keyboard.press(keys);
        for (int frame = 0; frame < frames; ++frame) {
            // Polling comes before the update so that the frame moves by the keys held now.
            docked->pollCommands();
            docked->update(1.0f / 60.0f);
        }
        // Leaves no key down for the next call, which may be one that lets the camera come to
        // rest.
        input.keyboard.releaseAll();
    }
    Ogre::Vector3 place() const { return docked->camera().bodyPosition(); }
    // An Ogre camera looks along its negative Z axis, so turning that axis by the rig's
    // orientation gives the view direction.
    Ogre::Vector3 facing() const { return docked->camera().bodyOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z; }
};

TEST_F(DockedInputTest, TheWalkingKeysMoveTheCameraOnTheFloorAndUpAndDownDoNothing)
{
    // Height is dropped because the rig looks slightly down and the body may still be settling,
    // and neither is part of a walk.
    const auto level = [](Ogre::Vector3 way) { return Ogre::Vector3(way.x, 0, way.z); };
    struct Case
    {
        int key;
        Ogre::Vector3 localWay; // along the camera's own axes; zero: no walk
    };
    const Case cases[] = {
        {OIS::KC_W, Ogre::Vector3::NEGATIVE_UNIT_Z},
        {OIS::KC_S, Ogre::Vector3::UNIT_Z},
        {OIS::KC_D, Ogre::Vector3::UNIT_X},
        {OIS::KC_A, Ogre::Vector3::NEGATIVE_UNIT_X},
        {OIS::KC_Q, Ogre::Vector3::ZERO},
        {OIS::KC_E, Ogre::Vector3::ZERO},
    };
    for (const Case& c : cases) {
        hold({}, 60); // the sphere settles and any earlier walk dies down
        const Ogre::Vector3 start = place();
        const Ogre::Vector3 way = level(docked->camera().bodyOrientation() * c.localWay);
        // Thirty frames are half a second, in which a walk has to cover more than 2 units. The dot
        // product below counts just the part along the expected way, so drift to the side does not
        // help.
        hold({c.key}, 30);
        const Ogre::Vector3 moved = level(place() - start);
        // A zero way has no direction to measure along: its dot product would be 0 and fail the
        // check below. These keys are tested for standing still instead.
        if (c.localWay == Ogre::Vector3::ZERO) {
            EXPECT_LT(moved.length(), 0.05f) << "key " << c.key;
            continue;
        }
        EXPECT_GT(moved.dotProduct(way.normalisedCopy()), 2.0f) << "key " << c.key;
    }
}

TEST_F(DockedInputTest, OnlyTheOrbitCommandsButtonTurnsTheCamera)
{
    const Ogre::Vector3 before = facing();
    PointerMotion drag;
    drag.relativeX = 40.0f;
    docked->mousePressed(OIS::MB_Left); // "mouse_select": no drag
    docked->mouseMoved(drag);
    hold({}, 2);
    // A dot product above 0.9999 allows a turn of less than one degree, while one below 0.999
    // needs more than about 2.5 degrees.
    EXPECT_GT(facing().dotProduct(before), 0.9999f);
    docked->mouseReleased(OIS::MB_Left);

    docked->mousePressed(OIS::MB_Right); // "mouse_orbit"
    docked->mouseMoved(drag);
    hold({}, 2);
    EXPECT_LT(facing().dotProduct(before), 0.999f);
    docked->mouseReleased(OIS::MB_Right);
}

TEST_F(DockedModeTest, TheSaveWritesTheCameraRigsPlace)
{
    docked->beginDocking();
    std::ostringstream out;
    docked->writeXml(out);
    const std::string text = out.str();
    // A search with rfind from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(text.rfind("<docked>\n", 0), 0u) << text;
    // No update has run since docking, so the rig still stands exactly where it was placed.
    EXPECT_NE(text.find("<position x=\"-4.38949\" y=\"-4.44314\" z=\"-39.1788\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<orientation "), std::string::npos);
    EXPECT_NE(text.find("</docked>"), std::string::npos);
    // The rig looks from its place toward the hangar's middle across the floor.
    const auto level = [](Ogre::Vector3 way) { return Ogre::Vector3(way.x, 0, way.z).normalisedCopy(); };
    const Ogre::Vector3 forward = docked->camera().bodyOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    // The hangar's middle is the origin, so the negated position points toward it.
    EXPECT_GT(level(forward).dotProduct(level(-docked->camera().bodyPosition())), 0.999f);
}

TEST_F(DockedModeTest, WithoutTheMapsLinkTheScreensStayEmptyAndUndockingDoesNothing)
{
    docked->setMapLink(nullptr);
    docked->beginDocking();
    docked->showCommerceScreen();
    docked->update(0.016f);
    click("DockedCommerce/btnUndock");
    EXPECT_TRUE(host.transitions.empty());
}

} // namespace
