/*
 * Drives a SelectionPanel against a GUI system started for the tests, with a host that records
 * what the panel asks of it. A test fills in the host's answers, then fires a window event or
 * calls the panel, and finally compares the host's log, its cues and the state of the windows. The
 * panel gets its data in two ways: it pulls facts and toggles from the host, and it is handed
 * views and status values by its caller. The host must therefore be set up before the event or
 * call that reads it. The windows live as long as the suite, so several tests first put a window
 * into the opposite state, which proves that the panel changed it.
 */
#include "tactical/screens/SelectionPanel.h"
#include "framework/GuiHelpers.h"
#include "support/GuiTestSystem.h"

#include <gtest/gtest.h>

namespace selectionPanel {
namespace {

// Ends in a slash so that a child's name can be appended directly. The panel's root window is
// therefore written out without it where a test needs the root itself.
const std::string panelPath = "Tactical/MasterSelection/";

// Logs every action as one line and answers from its settings.
class RecordingHost : public SelectionPanelHost
{
public:
    // Cues are kept apart from the log, so a sound never becomes the last() line and never upsets
    // a comparison of the whole log.
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    void showMessage(const std::string& text) override { log.push_back("message " + text); }
    SelectionFacts selectionFacts() override { return facts; }
    void openShipyardScreen() override { log.push_back("openShipyardScreen"); }
    void openBaseScreen() override { log.push_back("openBaseScreen"); }
    // An empty answer means the field went off, and a number means the generator still needs that
    // many seconds. The call is logged in both cases.
    std::optional<float> activateRadiationField() override
    {
        log.push_back("activateRadiationField");
        return secondsLeft;
    }
    // An empty distance stands for having no ship to measure from, which the panel must refuse
    // before it compares any range.
    std::optional<float> gateReferenceDistance() override { return gateDistance; }
    bool switchGate(GateSwitch how) override
    {
        // Each of the three switch requests gets its own log line, so a test can tell the two gate
        // buttons from the toggle of the preview click.
        log.push_back(how == GateSwitch::On    ? "activateGate"
                      : how == GateSwitch::Off ? "deactivateGate"
                                               : "toggleGate");
        // The request is already logged when this answer is given. A false answer thus plays a
        // gate that was asked and refused, unlike a range failure, where the host is not asked at
        // all.
        return gateAgrees;
    }
    void clearCommandTargets() override { log.push_back("clearCommandTargets"); }
    bool clearCommandOrders() override
    {
        log.push_back("clearCommandOrders");
        // False means there was no ship to take the orders from, and the panel answers that with a
        // deny cue.
        return hasShips;
    }
    void resetTurretTargets() override { log.push_back("resetTurretTargets"); }
    void confirmPlacement() override { log.push_back("confirmPlacement"); }
    void cancelPlacementToMain() override { log.push_back("cancelPlacementToMain"); }
    void removeNavPoint() override { log.push_back("removeNavPoint"); }
    bool activateSelection() override
    {
        log.push_back("activateSelection");
        // True tells the panel that the selection is a gate it still has to toggle itself. False
        // means the host has dealt with the click.
        return gateToToggle;
    }
    bool selectSelectionTarget() override
    {
        log.push_back("selectSelectionTarget");
        return hasTarget;
    }
    void selectFromShipList(TacticalObject* proxy) override
    {
        // Only the pointer's identity is compared. A wrong or null row pointer gets a different
        // line, so it can't pass for the expected ship.
        log.push_back(proxy == shipProxy ? "selectFromShipList" : "selectFromShipList other");
    }
    // Orders are logged by their enum number, so the expected strings depend on the order of the
    // values in SelectionOrder. Inserting a value in the middle shifts the numbers in the tests.
    void giveOrder(SelectionOrder order) override { log.push_back("order " + std::to_string(static_cast<int>(order))); }
    void setCrewControl(bool on) override { log.push_back(std::string("crewControl ") + (on ? "on" : "off")); }
    void postureBoxClicked(SelectionPosture posture, bool ticked) override
    {
        // Holds both the posture's enum number and the state of the box as the panel read it, for
        // example "posture 1 ticked".
        log.push_back("posture " + std::to_string(static_cast<int>(posture)) + (ticked ? " ticked" : " clear"));
    }
    ShipToggles commandedToggles() override { return toggles; }
    void weaponsHoldClicked(bool ticked) override
    {
        log.push_back(std::string("weaponsHold ") + (ticked ? "on" : "off"));
    }
    void setTurretsPrimary(bool primary) override { log.push_back(std::string("primary ") + (primary ? "on" : "off")); }
    void setTurretsRole(int role) override { log.push_back("role " + std::to_string(role)); }

    // Gives an empty string for an empty log, so a handler that was never reached shows up as a
    // failed comparison instead of a call to back() on an empty vector.
    std::string last() const { return log.empty() ? "" : log.back(); }

    SelectionFacts facts;
    ShipToggles toggles;
    std::optional<float> secondsLeft;
    std::optional<float> gateDistance;
    bool gateAgrees = true;
    bool gateToToggle = false;
    bool hasShips = true;
    bool hasTarget = true;
    // A pointer that is unique and not null but does not point to a TacticalObject. It serves only
    // to be passed around and compared, and must never be dereferenced.
    TacticalObject* shipProxy = reinterpret_cast<TacticalObject*>(&facts);
    std::vector<std::string> log;
    std::vector<InterfaceCue> cues;
};

// Fires the event straight at the window, with no cursor movement or hit test. The event alone
// does not tick a checkbox either, so a test that wants a ticked box must set it before firing.
void fire(const std::string& path, const CEGUI::String& event)
{
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

class SelectionPanelTest : public ::testing::Test
{
protected:
    // The GUI is started once for the suite, while the host and the panel are made anew for each
    // test. Window texts, ticks and list rows can therefore carry over from one test to the next.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    RecordingHost host;
    // Must stay below the host: members are built in order of declaration and destroyed in
    // reverse, so the host the panel refers to exists for the panel's whole life.
    SelectionPanel panel{host};
};

// Sets only the kind and the side and leaves the other facts at their defaults. Tests then switch
// on the one flag they are about.
SelectionFacts factsOf(SelectionKind kind, bool own = true)
{
    SelectionFacts facts;
    facts.kind = kind;
    facts.playerSide = own;
    return facts;
}

} // namespace

TEST_F(SelectionPanelTest, EveryWindowOfThePanelExists)
{
    // The root goes in by its full path, because the loop below puts panelPath, with its slash, in
    // front of the names of the children.
    std::vector<std::string> paths = {"Tactical/MasterSelection"};
    for (const char* window : {"txtName",
                               "txtSelectionStatus",
                               "prgsStatus",
                               "imgFaction",
                               "rttImage",
                               "SelectionsTarget/rttImage",
                               "SelectionsTarget/prgsStatus",
                               "imgSpeed",
                               "txtSpeed",
                               "imgDistance",
                               "txtDistance",
                               "lstShips",
                               "btnButton1",
                               "btnButton2",
                               "btnSelfDestruct",
                               "shipFrame",
                               "shipFrameRight",
                               "shipFrame/tooltipFrame",
                               "shipFrame/tooltipFrame/txtTooltipText",
                               "shipFrame/btnHold",
                               "shipFrame/btnWait",
                               "shipFrame/btnIdle",
                               "shipFrame/btnMove",
                               "shipFrame/btnTurn",
                               "shipFrame/btnRetreat",
                               "shipFrame/btnDrop",
                               "shipFrame/btnPermitGDrive",
                               "shipFrame/btnSwitchTo",
                               "shipFrame/chkCrewControl",
                               "shipFrame/btnLifeSupport",
                               "shipFrameRight/chkEngage",
                               "shipFrameRight/chkHold",
                               "shipFrameRight/chkSearchAndDestroy",
                               "shipFrameRight/chkWeaponsHold",
                               "Turret/chkPrimary",
                               "Turret/comRole"})
        paths.push_back(panelPath + window);
    // Uses a lookup that can return null, and an EXPECT that carries on, so one run names all
    // missing windows instead of stopping at the first.
    for (const std::string& path : paths)
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
    // The box must offer exactly the four roles whose texts the turret test expects: Point
    // Defense, Defense, Parent's Target and Offense.
    EXPECT_EQ(static_cast<CEGUI::Combobox*>(getWindow(panelPath + "Turret/comRole"))->getItemCount(), 4u);
}

// Nothing but the construction of the fixture's panel links the windows to the host, so this test
// also shows that the constructor makes the subscriptions.
TEST_F(SelectionPanelTest, EverySubscriptionReachesItsHandler)
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& mouseClick = CEGUI::Window::EventMouseClick;
    struct Row
    {
        std::string window;
        // A reference to CEGUI's own event name or to an alias of it above, both of which outlive
        // the rows.
        const CEGUI::String& event;
        std::string call;
    };
    // The two generic buttons choose their action by the selection. An own ship is what makes them
    // clear targets and clear orders in the rows below.
    host.facts = factsOf(SelectionKind::Ship);
    const std::vector<Row> rows = {
        {"btnSelfDestruct", clicked, "order 9"},
        {"SelectionsTarget/rttImage", mouseClick, "selectSelectionTarget"},
        {"rttImage", mouseClick, "activateSelection"},
        {"btnButton1", clicked, "clearCommandTargets"},
        {"btnButton2", clicked, "clearCommandOrders"},
        {"shipFrame/btnHold", clicked, "order 0"},
        {"shipFrame/btnWait", clicked, "order 1"},
        {"shipFrame/btnIdle", clicked, "order 2"},
        {"shipFrame/btnMove", clicked, "order 3"},
        {"shipFrame/btnTurn", clicked, "order 4"},
        {"shipFrame/btnRetreat", clicked, "order 5"},
        {"shipFrame/btnDrop", clicked, "order 6"},
        {"shipFrame/btnPermitGDrive", clicked, "order 7"},
        {"shipFrame/btnSwitchTo", clicked, "order 8"},
        {"shipFrameRight/chkHold", mouseClick, "posture 3 clear"},
        {"shipFrameRight/chkEngage", mouseClick, "posture 1 clear"},
        {"shipFrameRight/chkSearchAndDestroy", mouseClick, "posture 5 clear"},
        {"shipFrameRight/chkWeaponsHold", mouseClick, "weaponsHold off"},
    };
    for (const Row& row : rows) {
        // Without this, a window with no handler would leave the previous row's line as the last
        // one, and two rows with the same call could hide the gap.
        host.log.clear();
        fire(panelPath + row.window, row.event);
        EXPECT_EQ(host.last(), row.call) << row.window;
    }

    // Changing the tick is enough to reach the handlers of the crew and primary boxes, so no click
    // is fired here. The posture boxes further down are different and answer to the mouse click.
    setCheckboxSelected(panelPath + "shipFrame/chkCrewControl", true);
    EXPECT_EQ(host.last(), "crewControl on");
    setCheckboxSelected(panelPath + "Turret/chkPrimary", true);
    EXPECT_EQ(host.last(), "primary on");
    // The tick must come before the click, since the handler reports the box as it stands when the
    // event arrives.
    setCheckboxSelected(panelPath + "shipFrameRight/chkEngage", true);
    fire(panelPath + "shipFrameRight/chkEngage", mouseClick);
    EXPECT_EQ(host.last(), "posture 1 ticked");

    auto* role = static_cast<CEGUI::Combobox*>(getWindow(panelPath + "Turret/comRole"));
    // Picks the item by its index, and the panel passes that index on as the role: index 2 becomes
    // "role 2". The accepted event is fired by hand in the next step.
    role->setItemSelectState(std::size_t{2}, true);
    fire(panelPath + "Turret/comRole", CEGUI::Combobox::EventListSelectionAccepted);
    EXPECT_EQ(host.last(), "role 2");

    auto* ships = static_cast<CEGUI::Listbox*>(getWindow(panelPath + "lstShips"));
    ships->resetList();
    // The list box owns the item once it is added, because a ListboxTextItem is deleted by its
    // list by default. The test must not delete it or use it after the list is reset.
    auto* row = new CEGUI::ListboxTextItem("Wasp");
    // The row carries its ship as user data, and this pointer is what the click handler hands to
    // the host. The text plays no part in the choice.
    row->setUserData(host.shipProxy);
    ships->addItem(row);
    ships->setItemSelectState(row, true);
    fire(panelPath + "lstShips", mouseClick);
    EXPECT_EQ(host.last(), "selectFromShipList");
    // The list window outlives this test but the host does not, so a row left behind would keep a
    // pointer into a destroyed fixture.
    ships->resetList();
}

// One tooltip frame and one text window serve all the controls. Each turn of the loop enters and
// leaves a control, so the next one starts from a hidden frame and has to show it again.
TEST_F(SelectionPanelTest, TooltipsFollowTheMouseOverTheShipControls)
{
    const std::string frame = panelPath + "shipFrame/tooltipFrame";
    const std::string text = panelPath + "shipFrame/tooltipFrame/txtTooltipText";
    const std::vector<std::pair<std::string, std::string>> tips = {
        {"btnHold", "Ship(s) will stop movement and return to this position after combat."},
        {"btnWait", "Ship(s) will wait 10 seconds before continuing other actions. Additional wait order will "
                    "increase wait time by 10 seconds."},
        {"btnIdle", "Ship(s) will remain idle and not respond to enemies or threats."},
        {"btnMove", "Ship(s) will move to designated position."},
        {"btnTurn", "Ship(s) will turn to designated position."},
        {"btnRetreat", "Ship(s) will retreat to closest friendly base or gate."},
        {"btnDrop", "Ship(s) will drop carried objects, such as cargo pods, asteroids or ships."},
        {"btnPermitGDrive", "Ship(s) will use gravity drive (if needed) to travel to their current destination."},
        {"btnSwitchTo", "Designates this ship as pilotable in Ship Mode."},
        {"chkCrewControl", "Toggles crew control setting of this ship."},
    };
    for (const auto& [window, tip] : tips) {
        fire(panelPath + "shipFrame/" + window, CEGUI::Window::EventMouseEntersArea);
        EXPECT_TRUE(getWindow(frame)->isVisible()) << window;
        // The tip is compared in full and after the enter event only, so text left over from the
        // previous control can't satisfy it.
        EXPECT_EQ(getWindowText(text), tip);
        fire(panelPath + "shipFrame/" + window, CEGUI::Window::EventMouseLeavesArea);
        EXPECT_FALSE(getWindow(frame)->isVisible()) << window;
    }
}

// Checks text and enabled state of both generic buttons for each kind of selection, with the facts
// pulled from the host by updateSelectionButtons().
TEST_F(SelectionPanelTest, GenericButtonsAreLabelledBySelection)
{
    struct Case
    {
        const char* name;
        SelectionFacts facts;
        SelectionPanel::ButtonLabels labels;
    };
    SelectionFacts yard = factsOf(SelectionKind::Station);
    yard.shipyardStation = true;
    yard.hasSelectionShipyard = true;
    // Copied after the yard is complete, so the two cases differ in one flag only. A station
    // marked as a shipyard station still gets no button when no shipyard is there to open.
    SelectionFacts yardWithoutShipyard = yard;
    yardWithoutShipyard.hasSelectionShipyard = false;
    SelectionFacts radiation = factsOf(SelectionKind::Station);
    radiation.radiationStation = true;
    SelectionFacts gate = factsOf(SelectionKind::Gate);
    gate.gateCanActivate = true;
    SelectionFacts baseOnly = factsOf(SelectionKind::AsteroidBase);
    baseOnly.hasSelectionBase = true;
    SelectionFacts foreignBase = baseOnly;
    foreignBase.playerSide = false;
    SelectionFacts group = factsOf(SelectionKind::None);
    group.hasSelectedShips = true;
    // An unused button is disabled and shows a single space, not an empty text. The comparison
    // below is exact, so the space matters.
    const SelectionPanel::ButtonLabel off{" ", false};
    // Several rows mark a rule that is easy to miss. A base without a shipyard keeps the
    // "Shipyard" text but disabled, while a foreign base loses both texts. A turret keeps "Clear
    // Target(s)" even though its facts say it is not on the player's side.
    const std::vector<Case> cases = {
        {"group of ships", group, {{"Clear Target(s)", true}, {"Clear Orders(s)", true}}},
        {"own shipyard station", yard, {{"Shipyard", true}, off}},
        {"shipyard station without shipyard", yardWithoutShipyard, {off, off}},
        {"radiation platform", radiation, {{"Activate", true}, off}},
        {"gate that can be activated", gate, {{"Activate Gate", true}, {"Deactivate Gate", true}}},
        {"gate that cannot", factsOf(SelectionKind::Gate), {off, off}},
        {"own base without shipyard", baseOnly, {{"Base", true}, {"Shipyard", false}}},
        {"foreign base", foreignBase, {off, off}},
        {"own ship", factsOf(SelectionKind::Ship), {{"Clear Target(s)", true}, {"Clear Orders(s)", true}}},
        {"foreign ship", factsOf(SelectionKind::Ship, false), {off, off}},
        {"turret", factsOf(SelectionKind::Turret, false), {off, {"Clear Target(s)", true}}},
        {"placeholder", factsOf(SelectionKind::Placeholder), {{"Build", true}, {"Cancel", true}}},
        {"nav point", factsOf(SelectionKind::NavPoint), {off, {"Remove", true}}},
        {"planet", factsOf(SelectionKind::Other), {off, off}},
    };
    for (const Case& c : cases) {
        host.facts = c.facts;
        // The panel asks the host for the facts during this call, so they have to be in place
        // before it.
        panel.updateSelectionButtons();
        for (const auto& [path, label] : {std::pair{panelPath + "btnButton1", c.labels.first},
                                          std::pair{panelPath + "btnButton2", c.labels.second}}) {
            EXPECT_EQ(getWindowText(path), label.text) << c.name;
            EXPECT_EQ(!getWindow(path)->isDisabled(), label.enabled) << c.name << " " << path;
        }
    }
}

// updateSelectionButtons() leaves the button off even for an own ship, since only a group gets it
// here. For a single object it is refreshObjectStatus() that switches it on, once the status says
// the object can self-destruct.
TEST_F(SelectionPanelTest, SelfDestructIsOnlyOfferedToAGroupUntilTheLiveValuesSayTheObjectIsOwn)
{
    const std::string selfDestruct = panelPath + "btnSelfDestruct";
    SelectionFacts group = factsOf(SelectionKind::None);
    group.hasSelectedShips = true;
    const std::vector<std::pair<SelectionFacts, bool>> cases = {
        {factsOf(SelectionKind::Placeholder), false},
        {factsOf(SelectionKind::NavPoint), false},
        {factsOf(SelectionKind::Ship), false},
        {factsOf(SelectionKind::Station, false), false},
        {group, true},
    };
    for (const auto& [facts, enabled] : cases) {
        host.facts = facts;
        // Starts from the opposite of the expected state. If updateSelectionButtons() left the
        // button alone, the check would fail, whichever state an earlier case had left.
        getWindow(selfDestruct)->setEnabled(!enabled);
        panel.updateSelectionButtons();
        EXPECT_EQ(!getWindow(selfDestruct)->isDisabled(), enabled) << static_cast<int>(facts.kind);
    }
}

TEST_F(SelectionPanelTest, PostureAndWeaponsHoldBoxesFollowTheCommandedShips)
{
    const std::string box = panelPath + "shipFrameRight/";
    // The values stand for engage, hold, search and destroy, and weapons hold, in that order, as
    // the four checks below show.
    host.toggles = {true, false, true, true};
    panel.updateToggleBoxes();
    EXPECT_TRUE(isCheckboxSelected(box + "chkEngage"));
    EXPECT_FALSE(isCheckboxSelected(box + "chkHold"));
    EXPECT_TRUE(isCheckboxSelected(box + "chkSearchAndDestroy"));
    EXPECT_TRUE(isCheckboxSelected(box + "chkWeaponsHold"));

    // The click toggled engage off; the ships moved to hold, and the boxes show it afterwards.
    setCheckboxSelected(box + "chkEngage", false);
    // Set before the click because the handler reads the toggles again after it has passed the
    // posture on. The ships' answer wins over the tick: hold was not clicked and yet ends up
    // ticked.
    host.toggles = {false, true, false, false};
    fire(box + "chkEngage", CEGUI::Window::EventMouseClick);
    // The host is told the state the box had at the click, not the one that the refresh puts there
    // afterwards.
    EXPECT_EQ(host.last(), "posture 1 clear");
    EXPECT_FALSE(isCheckboxSelected(box + "chkEngage"));
    EXPECT_TRUE(isCheckboxSelected(box + "chkHold"));
    EXPECT_FALSE(isCheckboxSelected(box + "chkSearchAndDestroy"));
    EXPECT_FALSE(isCheckboxSelected(box + "chkWeaponsHold"));
}

// Walks through the outcomes of a gate button: no ship to measure from, in range, out of range,
// and in range but refused by the host.
TEST_F(SelectionPanelTest, GateButtonsCheckTheRangeFirst)
{
    host.facts = factsOf(SelectionKind::Gate);
    host.facts.gateCanActivate = true;
    // With no distance the panel only plays the deny cue. It shows no message and does not ask the
    // host to switch the gate.
    panel.onButton1();
    EXPECT_TRUE(host.log.empty()) << "no reference ship";
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});

    host.cues.clear();
    // Exactly 1500 still counts as in range, while 1500.5 in the next step does not. The limit
    // itself belongs to the allowed side.
    host.gateDistance = 1500.0f;
    panel.onButton1();
    EXPECT_EQ(host.log, std::vector<std::string>{"activateGate"});
    EXPECT_TRUE(host.cues.empty());

    host.log.clear();
    host.gateDistance = 1500.5f;
    // The second button goes through the same range check, so a gate can't be deactivated from too
    // far away either. The log holds the message alone, with no switch request.
    panel.onButton2();
    EXPECT_EQ(host.log, std::vector<std::string>{"message Gate out of range..."});
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});

    host.log.clear();
    host.cues.clear();
    host.gateDistance = 20.0f;
    // The range is fine now, so the request reaches the host, and its refusal gives the deny cue
    // without a message.
    host.gateAgrees = false;
    panel.onButton2();
    EXPECT_EQ(host.log, std::vector<std::string>{"deactivateGate"});
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});
}

TEST_F(SelectionPanelTest, AGateThePreviewCannotOpenAShipyardForIsToggledAfterTheRangeCheck)
{
    host.facts = factsOf(SelectionKind::Gate);
    host.gateToToggle = true;
    host.gateDistance = 1500.5f;
    // The host is asked first, and only its answer that there is a gate to toggle leads to the
    // range check. That is why "activateSelection" stands in the log even when the gate is too far
    // away.
    panel.onSelectionPreviewClicked();
    EXPECT_EQ(host.log, (std::vector<std::string>{"activateSelection", "message Gate out of range..."}));
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});

    host.log.clear();
    host.cues.clear();
    host.gateDistance = 1500.0f;
    panel.onSelectionPreviewClicked();
    EXPECT_EQ(host.log, (std::vector<std::string>{"activateSelection", "toggleGate"}));
    EXPECT_TRUE(host.cues.empty());

    host.log.clear();
    // The distance is still in range, so the missing toggle comes from the host's answer alone.
    host.gateToToggle = false;
    panel.onSelectionPreviewClicked();
    EXPECT_EQ(host.log, std::vector<std::string>{"activateSelection"}) << "the host opened a screen instead";
}

TEST_F(SelectionPanelTest, RadiationGeneratorTellsTheSecondsItStillNeeds)
{
    host.facts = factsOf(SelectionKind::Station);
    host.facts.radiationStation = true;
    // Seconds are rounded up to a whole number, so 11.2 reads as 12. Cutting it down to 11 would
    // promise the generator too early.
    host.secondsLeft = 11.2f;
    panel.onButton1();
    EXPECT_EQ(host.last(), "message Generator not ready 12...");
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});

    host.cues.clear();
    // An empty answer now means success, and the panel confirms it with its own cue. The cues were
    // cleared first so that the earlier denial does not count.
    host.secondsLeft.reset();
    panel.onButton1();
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Confirm00});
}

// Compares the whole log and not just the last line, so an extra call or a wrong order fails as
// well.
TEST_F(SelectionPanelTest, ButtonsActOnTheSelection)
{
    struct Case
    {
        SelectionFacts facts;
        // True presses the first button, false the second.
        bool first;
        std::vector<std::string> calls;
    };
    SelectionFacts base = factsOf(SelectionKind::AsteroidBase);
    base.hasSelectionBase = true;
    base.hasSelectionShipyard = true;
    SelectionFacts group = factsOf(SelectionKind::None);
    group.hasSelectedShips = true;
    group.hasSelectedTurrets = true;
    // A group with turrets takes two calls on the second button, turrets first and then the ships'
    // orders. Its first button clears the command targets only. A selection of another kind must
    // cause no call at all.
    const std::vector<Case> cases = {
        {base, true, {"openBaseScreen"}},
        {base, false, {"openShipyardScreen"}},
        {factsOf(SelectionKind::Placeholder), true, {"confirmPlacement"}},
        {factsOf(SelectionKind::Placeholder), false, {"cancelPlacementToMain"}},
        {factsOf(SelectionKind::NavPoint), false, {"removeNavPoint"}},
        {factsOf(SelectionKind::Turret), false, {"resetTurretTargets"}},
        {group, true, {"clearCommandTargets"}},
        {group, false, {"resetTurretTargets", "clearCommandOrders"}},
        {factsOf(SelectionKind::Other), true, {}},
    };
    for (const Case& c : cases) {
        host.log.clear();
        host.facts = c.facts;
        c.first ? panel.onButton1() : panel.onButton2();
        EXPECT_EQ(host.log, c.calls) << static_cast<int>(c.facts.kind) << (c.first ? " first" : " second");
    }

    host.cues.clear();
    // clearCommandOrders() now reports that there was no ship, which the panel has to turn into a
    // deny cue.
    host.hasShips = false;
    host.facts = factsOf(SelectionKind::Ship);
    panel.onButton2();
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});
}

TEST_F(SelectionPanelTest, TargetPreviewWithoutATargetIsRefused)
{
    host.hasTarget = false;
    fire(panelPath + "SelectionsTarget/rttImage", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Deny01});
    // Clears the refusal of the first half, so that an empty list shows that a click with a target
    // plays no cue.
    host.cues.clear();
    host.hasTarget = true;
    fire(panelPath + "SelectionsTarget/rttImage", CEGUI::Window::EventMouseClick);
    EXPECT_TRUE(host.cues.empty());
}

// For a base the bar shows the crew as a share of the capacity, while for another object it shows
// the health. Both cases write to the same bar window.
TEST_F(SelectionPanelTest, BaseCrewStatusAndBar)
{
    struct Case
    {
        ObjectStatus status;
        std::string text;
        float bar;
    };
    auto base = [](int crew, int capacity, int invaders) {
        ObjectStatus status;
        // Differs from all expected bar values on purpose: if the panel used the health for a
        // base, the bar would read 0.5 and not 0.75 or 0.
        status.health = 0.5f;
        status.asteroidBase = true;
        status.crew = crew;
        status.crewCapacity = capacity;
        status.invaders = invaders;
        return status;
    };
    // 3 of 4 crew gives 3 / 4 = 0.75. A capacity of zero must give an empty bar, even with 5 crew,
    // instead of a division by zero. The invaders text begins with a space, which the exact
    // comparison includes.
    const std::vector<Case> cases = {
        {base(3, 4, 0), "Crew: 3/4", 0.75f},
        {base(3, 4, 2), " Invaders: 2 Crew: 3/4", 0.75f},
        {base(0, 0, 0), "Crew: 0/0", 0.0f},
        {base(5, 0, 0), "Crew: 5/0", 0.0f},
    };
    const std::string bar = panelPath + "prgsStatus";
    for (const Case& c : cases) {
        panel.refreshObjectStatus(c.status);
        EXPECT_EQ(getWindowText(panelPath + "txtSelectionStatus"), c.text);
        EXPECT_FLOAT_EQ(static_cast<CEGUI::ProgressBar*>(getWindow(bar))->getProgress(), c.bar) << c.text;
    }

    ObjectStatus station;
    station.health = 0.4f;
    station.canSelfDestruct = true;
    // Disabled beforehand, so that finding it enabled shows that the status refresh did it.
    disableWindow(panelPath + "btnSelfDestruct");
    panel.refreshObjectStatus(station);
    EXPECT_FLOAT_EQ(static_cast<CEGUI::ProgressBar*>(getWindow(bar))->getProgress(), 0.4f);
    EXPECT_FALSE(getWindow(panelPath + "btnSelfDestruct")->isDisabled());
}

TEST_F(SelectionPanelTest, ShipStatusOfOwnAndForeignShips)
{
    ShipStatus own;
    own.health = 0.25f;
    // Speeds and distances are rounded up to a tenth: 12.31 becomes 12.4. A speed as small as 0.05
    // is shown as a plain 0, though, and not as the 0.1 that rounding up would give.
    own.speed = 0.05f;
    own.targetDistance = 12.31f;
    own.own = true;
    own.focusShip = true;
    // The crew control box follows this value, so a refresh must tick it without the player
    // clicking.
    own.aiActive = true;
    own.orderStatus = "Patrolling";
    panel.refreshShipStatus(own);
    EXPECT_EQ(getWindowText(panelPath + "txtSpeed"), "0");
    EXPECT_EQ(getWindowText(panelPath + "txtDistance"), "12.4");
    EXPECT_EQ(getWindowText(panelPath + "txtSelectionStatus"), "Patrolling");
    EXPECT_TRUE(isCheckboxSelected(panelPath + "shipFrame/chkCrewControl"));
    EXPECT_TRUE(getWindow(panelPath + "shipFrame/btnLifeSupport")->isDisabled());

    ShipStatus foreign;
    // The sign is dropped before rounding: -2.34 becomes 2.34 and is shown as 2.4. Rounding up the
    // negative value first would give 2.3.
    foreign.speed = -2.34f;
    // Enabled by hand so that the refresh has something to undo. A foreign ship can't be switched
    // to, and its order status is hidden as well.
    enableWindow(panelPath + "shipFrame/btnSwitchTo");
    panel.refreshShipStatus(foreign);
    EXPECT_EQ(getWindowText(panelPath + "txtSpeed"), "2.4");
    EXPECT_FALSE(getWindow(panelPath + "txtSelectionStatus")->isVisible());
    EXPECT_TRUE(getWindow(panelPath + "shipFrame/btnSwitchTo")->isDisabled());
}

// The windows whose showing depends on what is selected.
struct Shown
{
    // Stands for the order frame and the posture frame together; shownNow() checks that they
    // agree.
    bool shipFrames;
    // Covers four windows, the two texts and their two images.
    bool speedAndDistance;
    bool shipList;
    bool crewControl;
    bool turretPrimary;
    bool turretRole;
};

// Reads the windows back into one record. Where one field stands for several windows, it first
// checks that they agree, so a half hidden pair is reported and not lost in the summary.
Shown shownNow()
{
    // isVisible() tells a window's own setting and not that of its parents, which is why the crew
    // box below is combined with its frame.
    auto visible = [](const std::string& window) { return getWindow(panelPath + window)->isVisible(); };
    EXPECT_EQ(visible("shipFrame"), visible("shipFrameRight")) << "the order and posture frames go together";
    EXPECT_EQ(visible("txtSpeed"), visible("txtDistance"));
    EXPECT_EQ(visible("imgSpeed"), visible("txtSpeed"));
    EXPECT_EQ(visible("imgDistance"), visible("txtDistance"));
    // The crew box sits in the order frame: it shows only with it.
    const bool crewControl = visible("shipFrame") && visible("shipFrame/chkCrewControl");
    // The values must follow the order of the fields in Shown. They are all bool, so a swapped
    // pair would compile and only mislead the tests.
    return {visible("shipFrame"), visible("txtSpeed"),          visible("lstShips"),
            crewControl,          visible("Turret/chkPrimary"), visible("Turret/comRole")};
}

// Turns the record into text such as "frames+ speed+ list- crew- primary- role- ". Comparing the
// texts makes a failure name the windows that differ, and Shown needs no comparison operator.
std::string describe(const Shown& shown)
{
    std::string text;
    for (const auto& [name, on] : {std::pair{"frames", shown.shipFrames}, std::pair{"speed", shown.speedAndDistance},
                                   std::pair{"list", shown.shipList}, std::pair{"crew", shown.crewControl},
                                   std::pair{"primary", shown.turretPrimary}, std::pair{"role", shown.turretRole}})
        text += std::string(name) + (on ? "+ " : "- ");
    return text;
}

TEST_F(SelectionPanelTest, EachSelectionShowsItsOwnWindowsWhateverWasShownBefore)
{
    PanelView own;
    own.layout = PanelLayout::Ship;
    own.name = "Wasp";
    own.healthBar = true;
    own.own = true;
    own.commandable = true;
    // Copies keep all but one setting the same, so a difference between two cases comes from the
    // field changed after the copy.
    PanelView flown = own;
    flown.focusShip = true;
    PanelView foreign = own;
    foreign.own = false;
    PanelView group;
    group.layout = PanelLayout::ShipGroup;
    // The rows have no ship behind them. That is enough here, as this test reads the count and the
    // visibility and never clicks a row.
    group.ships = {{"Wasp", nullptr}, {"Hornet", nullptr}};
    PanelView station;
    station.layout = PanelLayout::Object;
    station.name = "Depot";
    station.healthBar = true;
    PanelView gate = station;
    gate.name = "Gate";
    gate.healthBar = false;
    PanelView scaffold;
    scaffold.layout = PanelLayout::Plain;
    scaffold.name = "Defense Platform";
    PanelView shipTurret;
    shipTurret.layout = PanelLayout::Turret;
    shipTurret.turretOnShip = true;
    shipTurret.turretRole = 2;
    PanelView stationTurret = shipTurret;
    stationTurret.turretOnShip = false;
    PanelView turrets = shipTurret;
    turrets.layout = PanelLayout::TurretGroup;
    turrets.turretCount = 3;

    struct Case
    {
        const char* what;
        // Only refers to a view, so the views above must be named variables that live as long as
        // the table. A temporary would leave this dangling.
        const PanelView& view;
        std::string name;
        bool healthBar;
        Shown shown;
    };
    const std::vector<Case> cases = {
        {"own ship", own, "Wasp", true, {true, true, false, false, false, false}},
        {"flown ship", flown, "Wasp", true, {true, true, false, true, false, false}},
        {"foreign ship", foreign, "Wasp", true, {false, true, false, false, false, false}},
        {"group of ships", group, "Ships: 2", false, {true, false, true, false, false, false}},
        {"station", station, "Depot", true, {false, false, false, false, false, false}},
        {"gate", gate, "Gate", false, {false, false, false, false, false, false}},
        {"build placeholder", scaffold, "Defense Platform", false, {false, false, false, false, false, false}},
        {"turret of a ship", shipTurret, "", false, {false, false, false, false, true, true}},
        {"turret of a station", stationTurret, "", false, {false, false, false, false, false, true}},
        {"group of turrets", turrets, "Turrets: 3", false, {false, false, false, false, true, true}},
    };
    // Every layout after every other: nothing one selection showed may stay for the next.
    for (const Case& before : cases) {
        // The ten cases give 100 ordered pairs, including each case after itself. The first show()
        // serves to leave traces and the checks apply to the second, so show() has to hide windows
        // as well as reveal them.
        for (const Case& after : cases) {
            panel.show(before.view);
            panel.show(after.view);
            const std::string label = std::string(before.what) + " then " + after.what;
            EXPECT_TRUE(getWindow("Tactical/MasterSelection")->isVisible()) << label;
            EXPECT_EQ(getWindowText(panelPath + "txtName"), after.name) << label;
            // The health bar is switched off by disabling it, not by hiding it, so it does not
            // belong in Shown.
            EXPECT_EQ(!isWindowDisabled(panelPath + "prgsStatus"), after.healthBar) << label;
            EXPECT_EQ(describe(shownNow()), describe(after.shown)) << label;
            EXPECT_FALSE(getWindow(panelPath + "shipFrame/tooltipFrame")->isVisible()) << label;
            EXPECT_FALSE(getWindow(panelPath + "SelectionsTarget/prgsStatus")->isVisible()) << label;
            // In line with updateSelectionButtons(), only a group of ships gets the button from
            // show() itself. A single object waits for its live status.
            EXPECT_EQ(isWindowDisabled(panelPath + "btnSelfDestruct"), after.view.layout != PanelLayout::ShipGroup)
                << label;
        }
    }

    // A default view stands for no selection and hides the root, and with it everything inside.
    panel.show(PanelView{});
    EXPECT_FALSE(getWindow("Tactical/MasterSelection")->isVisible());
}

// Three conditions must hold at once: the ship is own, it may be commanded, and it is not the one
// being flown. The steps break the last two in turn, after a call in which all three hold.
TEST_F(SelectionPanelTest, OnlyAnotherOwnShipThatMayBeFlownCanBeSwitchedTo)
{
    const std::string switchTo = panelPath + "shipFrame/btnSwitchTo";
    PanelView ship;
    ship.layout = PanelLayout::Ship;
    ship.own = true;
    ship.commandable = true;
    panel.show(ship);
    EXPECT_FALSE(isWindowDisabled(switchTo));
    EXPECT_TRUE(isWindowDisabled(panelPath + "shipFrame/btnLifeSupport"));
    ship.commandable = false;
    panel.show(ship);
    EXPECT_TRUE(isWindowDisabled(switchTo));
    // Put back so that the focus flag is the only reason left for the button to be off.
    ship.commandable = true;
    ship.focusShip = true;
    panel.show(ship);
    EXPECT_TRUE(isWindowDisabled(switchTo)) << "the ship already flown";
    PanelView group;
    group.layout = PanelLayout::ShipGroup;
    group.ships = {{"a", nullptr}, {"b", nullptr}};
    // The step before left the button disabled, which would let the next check pass by itself.
    // Enabling it here makes show() do the work.
    enableWindow(switchTo);
    panel.show(group);
    EXPECT_TRUE(isWindowDisabled(switchTo)) << "a group has no one ship to fly";
}

TEST_F(SelectionPanelTest, TheGroupsListNamesItsShipsInGreenAndAClickSelectsTheRowsShip)
{
    PanelView group;
    group.layout = PanelLayout::ShipGroup;
    // Only the second row has a ship. If the click took the wrong row, the host would log
    // "selectFromShipList other".
    group.ships = {{"Wasp", nullptr}, {"Hornet", host.shipProxy}};
    panel.show(group);
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(panelPath + "lstShips"));
    // Stops the test here if the count is wrong, since the lines below go on to use both rows by
    // index.
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getListboxItemFromIndex(0)->getText(), "Wasp");
    EXPECT_EQ(list->getListboxItemFromIndex(1)->getText(), "Hornet");
    const auto* row = static_cast<CEGUI::ListboxTextItem*>(list->getListboxItemFromIndex(1));
    EXPECT_EQ(row->getTextColours().d_top_left, CEGUI::Colour(0.0f, 1.0f, 0.0f, 1.0f));
    list->setItemSelectState(std::size_t(1), true);
    fire(panelPath + "lstShips", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.last(), "selectFromShipList");

    // Showing the group again must rebuild the list: adding to it would give three rows. The list
    // pointer stays good because the window is kept, but the row pointer from before must not be
    // used any more.
    group.ships.pop_back();
    panel.show(group);
    EXPECT_EQ(list->getItemCount(), 1u) << "the list is the group as it stands, not added to";
    EXPECT_EQ(getWindowText(panelPath + "txtName"), "Ships: 1");
}

TEST_F(SelectionPanelTest, TheTargetsHealthBarShowsOnlyForATargetWithHealth)
{
    const std::string bar = panelPath + "SelectionsTarget/prgsStatus";
    panel.showTargetHealth(0.4f);
    EXPECT_TRUE(getWindow(bar)->isVisible());
    EXPECT_FLOAT_EQ(static_cast<CEGUI::ProgressBar*>(getWindow(bar))->getProgress(), 0.4f);
    // No value means a target without health, or no target, and hides the bar. The bar was visible
    // just before, so the call has to change it.
    panel.showTargetHealth(std::nullopt);
    EXPECT_FALSE(getWindow(bar)->isVisible());
}

TEST_F(SelectionPanelTest, TurretControlsShowTheTurretsSettings)
{
    const std::string primary = panelPath + "Turret/chkPrimary";
    const std::string role = panelPath + "Turret/comRole";
    // Codes 0 to 2 have texts of their own. Code 3 and the values outside the range, 4 and -1, all
    // read "Offense", so an unexpected code still gets a valid text.
    const std::vector<std::pair<int, std::string>> roles = {
        {0, "Point Defense"}, {1, "Defense"}, {2, "Parent's Target"}, {3, "Offense"}, {4, "Offense"}, {-1, "Offense"}};
    PanelView turret;
    turret.layout = PanelLayout::Turret;
    turret.turretOnShip = true;
    for (const auto& [code, text] : roles) {
        turret.turretRole = code;
        panel.show(turret);
        EXPECT_EQ(getWindowText(role), text) << code;
    }
    // The tick is tested in both directions, because a panel that only ever set it would pass the
    // first half.
    turret.turretPrimary = true;
    panel.show(turret);
    EXPECT_TRUE(isCheckboxSelected(primary));
    turret.turretPrimary = false;
    panel.show(turret);
    EXPECT_FALSE(isCheckboxSelected(primary));

    // The copy still carries role -1, which reads "Offense" for a single turret. The empty text
    // thus comes from the group layout and not from the role.
    PanelView group = turret;
    group.layout = PanelLayout::TurretGroup;
    group.turretCount = 2;
    panel.show(group);
    EXPECT_EQ(getWindowText(role), "") << "a group's turrets may differ";
}

} // namespace selectionPanel
