/*
 * Shows what is selected in the tactical mode and turns clicks on the panel into calls to the
 * host. show() resets the panel and builds one layout from a view; the refresh methods then update
 * the live values in that layout and expect it to be in place. The two generic buttons get their
 * meaning from the host's selection facts, once when they are labelled and again when they are
 * clicked, so labelsFor and the two button handlers have to agree on each kind. Nearly all
 * refusals end in a denial cue.
 */
#include "tactical/screens/SelectionPanel.h"

#include <CEGUI/CEGUI.h>

#include <cmath>

#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/TextHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "tactical/screens/ListRows.h"

namespace {

const std::string panelRoot = "Tactical/MasterSelection";
// Has to stand before the paths built from it, since the strings of one source file are
// constructed in the order they are written.
const std::string panelPath = "Tactical/MasterSelection/";
const std::string genericButton1 = panelPath + "btnButton1";
const std::string genericButton2 = panelPath + "btnButton2";
const std::string panelStatusText = panelPath + "txtSelectionStatus";
const std::string panelStatusBar = panelPath + "prgsStatus";
const std::string panelShipList = panelPath + "lstShips";
const std::string shipTooltipFrame = panelPath + "shipFrame/tooltipFrame";
const std::string shipTooltipText = panelPath + "shipFrame/tooltipFrame/txtTooltipText";
const std::string crewControlBox = panelPath + "shipFrame/chkCrewControl";
const std::string selfDestructButton = panelPath + "btnSelfDestruct";
const std::string turretPrimaryBox = panelPath + "Turret/chkPrimary";
const std::string turretRoleBox = panelPath + "Turret/comRole";
const std::string panelNameText = panelPath + "txtName";
const std::string panelFactionImage = panelPath + "imgFaction";
const std::string panelShipFrame = panelPath + "shipFrame";
const std::string panelPostureFrame = panelPath + "shipFrameRight";
const std::string panelSwitchToButton = panelPath + "shipFrame/btnSwitchTo";
// The windows of a single ship's speed and distance to its target.
const char* const panelShipValueWindows[] = {"imgSpeed", "txtSpeed", "imgDistance", "txtDistance"};

// The window is a path below panelPath. The tooltip is a string literal, so a callback may keep
// the bare pointer.
struct PanelOrderButton
{
    const char* window;
    SelectionOrder order;
    const char* tooltip;
};

// A row here is all an order button needs: subscribeShipFrame connects its click, its order and
// its tooltip from the table.
const PanelOrderButton panelOrderButtons[] = {
    {"shipFrame/btnHold", SelectionOrder::Hold, "Ship(s) will stop movement and return to this position after combat."},
    {"shipFrame/btnWait", SelectionOrder::Wait,
     "Ship(s) will wait 10 seconds before continuing other actions. Additional wait order will increase wait time "
     "by 10 seconds."},
    {"shipFrame/btnIdle", SelectionOrder::Idle, "Ship(s) will remain idle and not respond to enemies or threats."},
    {"shipFrame/btnMove", SelectionOrder::Move, "Ship(s) will move to designated position."},
    {"shipFrame/btnTurn", SelectionOrder::Turn, "Ship(s) will turn to designated position."},
    {"shipFrame/btnRetreat", SelectionOrder::Retreat, "Ship(s) will retreat to closest friendly base or gate."},
    {"shipFrame/btnDrop", SelectionOrder::Drop,
     "Ship(s) will drop carried objects, such as cargo pods, asteroids or ships."},
    {"shipFrame/btnPermitGDrive", SelectionOrder::PermitGravityDrive,
     "Ship(s) will use gravity drive (if needed) to travel to their current destination."},
    {"shipFrame/btnSwitchTo", SelectionOrder::SwitchTo, "Designates this ship as pilotable in Ship Mode."},
};
// Kept out of the table because the box is a toggle that passes on its state, not a button that
// gives an order.
const char* const crewControlBoxTip = "Toggles crew control setting of this ship.";

struct PanelPostureBox
{
    const char* window;
    SelectionPosture posture;
};
const PanelPostureBox panelPostureBoxes[] = {
    {"shipFrameRight/chkHold", SelectionPosture::Hold},
    {"shipFrameRight/chkEngage", SelectionPosture::Engage},
    {"shipFrameRight/chkSearchAndDestroy", SelectionPosture::SearchAndDestroy},
};
// Apart from the postures, as it is a setting of its own with its own host call and can be ticked
// beside any of them.
const std::string weaponsHoldBox = panelPath + "shipFrameRight/chkWeaponsHold";

// Picks the flag that belongs to a posture. The last return answers for a value outside the three
// cases.
bool isTicked(const ShipToggles& toggles, SelectionPosture posture)
{
    switch (posture) {
    case SelectionPosture::Engage:
        return toggles.engage;
    case SelectionPosture::Hold:
        return toggles.hold;
    case SelectionPosture::SearchAndDestroy:
        return toggles.searchAndDestroy;
    }
    return false;
}

// The position is the role number in both directions: the combo box sends the row's index to the
// host, and turretRoleName uses the role as index. Reordering the names would change what a choice
// means.
const char* const turretRoleNames[] = {"Point Defense", "Defense", "Parent's Target", "Offense"};

void setGenericButton(const std::string& path, const SelectionPanel::ButtonLabel& label)
{
    setWindowText(path, label.text);
    getWindow(path)->setEnabled(label.enabled);
}

} // namespace

// To be asked before a panel is made, since the constructor fills and connects windows below this
// root.
bool SelectionPanel::available()
{
    return findWindowByPath(panelRoot) != nullptr;
}

// The role list is emptied first, so a second panel made on the same windows does not double the
// entries. It is filled before anything is connected, so filling cannot reach the host.
SelectionPanel::SelectionPanel(SelectionPanelHost& host) : host(host)
{
    resetComboboxList(turretRoleBox);
    for (const char* role : turretRoleNames)
        addComboboxItem(turretRoleBox, role);
    subscribe();
}

void SelectionPanel::subscribe()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& mouseClick = CEGUI::Window::EventMouseClick;
    connections.subscribe(selfDestructButton, clicked, [this] { host.giveOrder(SelectionOrder::SelfDestruct); });
    connections.subscribe(panelShipList, mouseClick, [this] { onShipListClicked(); });
    // The event follows a change of state, not a click, so code that sets the box can raise it as
    // well; showTurret compares before setting for that reason.
    connections.subscribe(turretPrimaryBox, CEGUI::ToggleButton::EventSelectStateChanged,
                          [this] { host.setTurretsPrimary(isCheckboxSelected(turretPrimaryBox)); });
    connections.subscribe(turretRoleBox, CEGUI::Combobox::EventListSelectionAccepted, [this] {
        auto* box = static_cast<CEGUI::Combobox*>(getWindow(turretRoleBox));
        CEGUI::ListboxItem* chosen = box->getSelectedItem();
        if (!chosen)
            return;
        // The row's index is the role: choosing "Defense" sends 1.
        host.setTurretsRole(static_cast<int>(box->getItemIndex(chosen)));
        // Empties the text selection in the box's edit field, so the accepted name does not stay
        // highlighted.
        box->setSelection(0, 0);
    });
    connections.subscribe(panelPath + "SelectionsTarget/rttImage", mouseClick, [this] { onTargetPreviewClicked(); });
    connections.subscribe(panelPath + "rttImage", mouseClick, [this] { onSelectionPreviewClicked(); });
    connections.subscribe(genericButton1, clicked, [this] { onButton1(); });
    connections.subscribe(genericButton2, clicked, [this] { onButton2(); });
    subscribeShipFrame();
    subscribeToggles();
}

// Each callback copies the order or tooltip it needs out of the table row. The crew control box
// gets the same three kinds of connection by hand.
void SelectionPanel::subscribeShipFrame()
{
    for (const PanelOrderButton& button : panelOrderButtons)
        connections.subscribe(panelPath + button.window, CEGUI::PushButton::EventClicked,
                              [this, order = button.order] { host.giveOrder(order); });
    connections.subscribe(crewControlBox, CEGUI::ToggleButton::EventSelectStateChanged,
                          [this] { host.setCrewControl(isCheckboxSelected(crewControlBox)); });
    for (const PanelOrderButton& button : panelOrderButtons)
        connections.subscribe(panelPath + button.window, CEGUI::Window::EventMouseEntersArea,
                              [this, text = button.tooltip] { showShipTooltip(text); });
    connections.subscribe(crewControlBox, CEGUI::Window::EventMouseEntersArea,
                          [this] { showShipTooltip(crewControlBoxTip); });
    for (const PanelOrderButton& button : panelOrderButtons)
        connections.subscribe(panelPath + button.window, CEGUI::Window::EventMouseLeavesArea,
                              [this] { hideShipTooltip(); });
    connections.subscribe(crewControlBox, CEGUI::Window::EventMouseLeavesArea, [this] { hideShipTooltip(); });
}

void SelectionPanel::subscribeToggles()
{
    for (const PanelPostureBox& box : panelPostureBoxes) {
        const std::string path = panelPath + box.window;
        // The path is captured by copy because the local string ends with each turn of the loop.
        // Clicks are used here and not state changes, so updateToggleBoxes can set the boxes
        // without coming back to this callback.
        connections.subscribe(path, CEGUI::Window::EventMouseClick, [this, path, posture = box.posture] {
            host.postureBoxClicked(posture, isCheckboxSelected(path));
            // The host decides what a click means for the postures, so all boxes are read back
            // from it instead of trusting the one just clicked.
            updateToggleBoxes();
        });
    }
    connections.subscribe(weaponsHoldBox, CEGUI::Window::EventMouseClick,
                          [this] { host.weaponsHoldClicked(isCheckboxSelected(weaponsHoldBox)); });
}

void SelectionPanel::updateToggleBoxes()
{
    const ShipToggles toggles = host.commandedToggles();
    for (const PanelPostureBox& box : panelPostureBoxes)
        setCheckboxSelected(panelPath + box.window, isTicked(toggles, box.posture));
    setCheckboxSelected(weaponsHoldBox, toggles.weaponsHold);
}

// Depends on nothing but the facts. Both buttons start blank and disabled, and a case changes only
// what its kind offers: the player's own station with a selection shipyard gets "Shipyard" on the
// first button and nothing on the second.
SelectionPanel::ButtonLabels SelectionPanel::labelsFor(const SelectionFacts& facts)
{
    const ButtonLabel off{" ", false};
    // Shared by a group of ships and a single own ship, which offer the same two actions.
    const ButtonLabels shipLabels{{"Clear Target(s)", true}, {"Clear Orders(s)", true}};
    ButtonLabels labels{off, off};
    const bool own = facts.playerSide;
    switch (facts.kind) {
    case SelectionKind::None:
        if (facts.hasSelectedShips)
            labels = shipLabels;
        break;
    case SelectionKind::Station:
        // A shipyard station without a selection shipyard falls through to the radiation test, so
        // the order of the two decides for a station that is both. onButton1 tests them in the
        // same order.
        if (own && facts.shipyardStation && facts.hasSelectionShipyard)
            labels.first = {"Shipyard", true};
        else if (own && facts.radiationStation)
            labels.first = {"Activate", true};
        break;
    case SelectionKind::Gate:
        if (own && facts.gateCanActivate)
            labels = {{"Activate Gate", true}, {"Deactivate Gate", true}};
        break;
    case SelectionKind::AsteroidBase:
        // Both labels stand on every own asteroid base; a part that is missing shows as a disabled
        // button.
        if (own)
            labels = {{"Base", facts.hasSelectionBase}, {"Shipyard", facts.hasSelectionShipyard}};
        break;
    case SelectionKind::Ship:
        if (own)
            labels = shipLabels;
        break;
    case SelectionKind::Turret:
        labels.second = {"Clear Target(s)", true};
        break;
    case SelectionKind::Placeholder:
        labels = {{"Build", true}, {"Cancel", true}};
        break;
    case SelectionKind::NavPoint:
        labels.second = {"Remove", true};
        break;
    default:
        break;
    }
    return labels;
}

// With neither an object nor ships selected nothing is touched, and the buttons keep their last
// labels and state.
void SelectionPanel::updateSelectionButtons()
{
    const SelectionFacts facts = host.selectionFacts();
    if (facts.kind == SelectionKind::None && !facts.hasSelectedShips)
        return;
    const ButtonLabels labels = labelsFor(facts);
    setGenericButton(genericButton1, labels.first);
    setGenericButton(genericButton2, labels.second);
    // A group of ships may always blow itself up; a single object only once its live values say it is
    // the player's own (the refresh enables it), so a placeholder, a marker or a foreign object never can.
    getWindow(selfDestructButton)->setEnabled(facts.kind == SelectionKind::None);
}

// Asks for the facts again, because the selection may have changed since the button was labelled.
// The side is not tested here: for a foreign station, gate, asteroid base or ship it is the
// disabled button from labelsFor that stops the click.
void SelectionPanel::onButton1()
{
    const SelectionFacts facts = host.selectionFacts();
    switch (facts.kind) {
    case SelectionKind::None:
        if (facts.hasSelectedShips)
            host.clearCommandTargets();
        break;
    case SelectionKind::Station:
        if (facts.shipyardStation && facts.hasSelectionShipyard)
            host.openShipyardScreen();
        else if (facts.radiationStation)
            fireRadiationField();
        break;
    case SelectionKind::Gate:
        switchGate(GateSwitch::On);
        break;
    case SelectionKind::AsteroidBase:
        if (facts.hasSelectionBase)
            host.openBaseScreen();
        break;
    case SelectionKind::Ship:
        host.clearCommandTargets();
        break;
    case SelectionKind::Placeholder:
        host.confirmPlacement();
        break;
    default:
        break;
    }
}

// Follows the second label of labelsFor in the same way. clearCommandOrders answers false when it
// could not do its work, which is heard as a denial.
void SelectionPanel::onButton2()
{
    const SelectionFacts facts = host.selectionFacts();
    switch (facts.kind) {
    case SelectionKind::None:
        // Turrets and ships are tested one after the other, not as alternatives, so a selection
        // that has both gets both resets.
        if (facts.hasSelectedTurrets) {
            host.resetTurretTargets();
            host.playCue(InterfaceCue::Confirm02);
        }
        if (facts.hasSelectedShips && !host.clearCommandOrders())
            host.playCue(InterfaceCue::Deny01);
        break;
    case SelectionKind::Gate:
        switchGate(GateSwitch::Off);
        break;
    case SelectionKind::AsteroidBase:
        if (facts.hasSelectionShipyard)
            host.openShipyardScreen();
        break;
    case SelectionKind::Ship:
        if (!host.clearCommandOrders())
            host.playCue(InterfaceCue::Deny01);
        break;
    case SelectionKind::Turret:
        host.resetTurretTargets();
        break;
    case SelectionKind::Placeholder:
        host.cancelPlacementToMain();
        break;
    case SelectionKind::NavPoint:
        host.removeNavPoint();
        break;
    default:
        break;
    }
}

// The host acts on the selection first; when it answers true, the click goes on as a gate toggle
// under the same range rule as the gate buttons.
void SelectionPanel::onSelectionPreviewClicked()
{
    if (host.activateSelection())
        switchGate(GateSwitch::Toggle);
}

// Three things can refuse: no reference distance, a distance beyond gateRange, or the host itself.
// Only the second gives a message. A distance of exactly gateRange still passes.
void SelectionPanel::switchGate(GateSwitch how)
{
    const std::optional<float> distance = host.gateReferenceDistance();
    if (!distance) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    if (*distance > gateRange) {
        host.showMessage("Gate out of range...");
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    if (!host.switchGate(how))
        host.playCue(InterfaceCue::Deny01);
}

// An empty result is the success here, while a value holds the seconds still to wait; switchGate
// reads its empty distance the other way round, as a refusal.
void SelectionPanel::fireRadiationField()
{
    const std::optional<float> secondsLeft = host.activateRadiationField();
    if (!secondsLeft) {
        host.playCue(InterfaceCue::Confirm00);
        return;
    }
    // Rounded up so that a wait that is not over does not read as 0: 3.2 s left shows "Generator
    // not ready 4...".
    host.showMessage("Generator not ready " + formatReal(std::ceil(*secondsLeft)) + "...");
    host.playCue(InterfaceCue::Deny01);
}

// A role outside 0 to 3 gets the last name, so -1 and 7 both read "Offense". The bounds have to
// follow the table of names when it grows.
std::string SelectionPanel::turretRoleName(int role)
{
    if (role < 0 || role > 3)
        return turretRoleNames[3];
    return turretRoleNames[role];
}

// The starting point for every layout: details are hidden or disabled here and each show method
// brings back what it needs. A window that a layout turns on has to be turned off here, or it
// stays for the next selection.
void SelectionPanel::hideDetails()
{
    hideWindow(panelRoot);
    hideWindow(panelFactionImage);
    disableWindow(panelStatusBar);
    disableWindow(selfDestructButton);
    hideWindow(panelShipFrame);
    hideWindow(panelPostureFrame);
    hideWindow(shipTooltipFrame);
    for (const char* window : panelShipValueWindows)
        hideWindow(panelPath + window);
    hideWindow(panelStatusText);
    // The rows point to objects that the list does not own, so they go as soon as the group is no
    // longer shown. It also keeps showShipGroup from adding to old rows.
    resetListboxList(panelShipList);
    hideWindow(panelShipList);
    hideWindow(turretPrimaryBox);
    hideWindow(turretRoleBox);
    hideWindow(panelPath + "SelectionsTarget/prgsStatus");
}

// The reset comes first for each layout, the hidden one included, which needs nothing more. A
// layout without a case of its own shows just the name and the faction picture.
void SelectionPanel::show(const PanelView& view)
{
    hideDetails();
    if (view.layout == PanelLayout::Hidden)
        return;
    showWindow(panelRoot);
    showFaction(view.factionIcon);
    switch (view.layout) {
    case PanelLayout::Object:
        showObject(view);
        break;
    case PanelLayout::Ship:
        showShip(view);
        break;
    case PanelLayout::ShipGroup:
        showShipGroup(view.ships);
        break;
    case PanelLayout::Turret:
        showTurret(view);
        break;
    case PanelLayout::TurretGroup:
        showTurretGroup(view);
        break;
    default:
        setWindowText(panelNameText, view.name);
        break;
    }
}

// A name without a defined image leaves the picture hidden, as hideDetails left it, instead of
// showing the previous faction's icon.
void SelectionPanel::showFaction(const std::string& icon)
{
    if (!isImageDefined(icon))
        return;
    showWindow(panelFactionImage);
    getWindow(panelFactionImage)->setProperty("Image", icon);
}

void SelectionPanel::showShipFrames()
{
    showWindow(panelShipFrame);
    showWindow(panelPostureFrame);
    // The tooltip lies inside the ship frame and would appear along with it; it belongs on screen
    // only while the mouse is over one of the controls.
    hideWindow(shipTooltipFrame);
}

// Also the first step for a ship. The status text is emptied so that the last object's text does
// not linger; the bar is just enabled or disabled, and its value comes with the next refresh.
void SelectionPanel::showObject(const PanelView& view)
{
    setWindowText(panelNameText, view.name);
    setWindowText(panelStatusText, "");
    getWindow(panelStatusBar)->setEnabled(view.healthBar);
}

void SelectionPanel::showShip(const PanelView& view)
{
    showObject(view);
    for (const char* window : panelShipValueWindows)
        showWindow(panelPath + window);
    // A foreign ship ends here with name, bar, speed and distance; the order and posture frames
    // stay hidden.
    if (!view.own)
        return;
    showShipFrames();
    disableWindow(panelPath + "shipFrame/btnLifeSupport");
    // Offered for a ship that can be commanded and is not the focus ship already. The crew control
    // box below is the reverse and belongs to the focus ship alone.
    getWindow(panelSwitchToButton)->setEnabled(!view.focusShip && view.commandable);
    if (view.focusShip)
        showWindow(crewControlBox);
    else
        hideWindow(crewControlBox);
}

// Relies on hideDetails having emptied the list. Each row carries the ship's proxy, which
// onShipListClicked hands back to the host.
void SelectionPanel::showShipGroup(const std::vector<PanelShipRow>& ships)
{
    for (const PanelShipRow& ship : ships)
        ListRows::add(panelShipList, ship.name, ship.proxy)->setTextColours(CEGUI::Colour(0.0f, 1.0f, 0.0f, 1.0f));
    showWindow(panelShipList);
    hideWindow(crewControlBox);
    // Both the switch button and the crew control box concern one ship, so a group has neither.
    disableWindow(panelSwitchToButton);
    showShipFrames();
    setWindowText(panelNameText, "Ships: " + std::to_string(ships.size()));
    enableWindow(selfDestructButton);
}

void SelectionPanel::showTurret(const PanelView& view)
{
    setWindowText(panelNameText, "");
    if (view.turretOnShip) {
        showWindow(turretPrimaryBox);
        // Setting the box can raise its change event and so call setTurretsPrimary on the host;
        // the comparison leaves a box that is already right alone.
        if (isCheckboxSelected(turretPrimaryBox) != view.turretPrimary)
            setCheckboxSelected(turretPrimaryBox, view.turretPrimary);
    }
    setWindowText(turretRoleBox, turretRoleName(view.turretRole));
}

// The role text is blank because the members of a group need not share one role.
void SelectionPanel::showTurretGroup(const PanelView& view)
{
    setWindowText(panelNameText, "Turrets: " + std::to_string(view.turretCount));
    setWindowText(turretRoleBox, "");
    if (view.turretOnShip)
        showWindow(turretPrimaryBox);
}

// Runs on a panel that showShip has laid out. It brings up the crew control box for the focus ship
// but does not hide it for others, which is left to showShip.
void SelectionPanel::refreshShipStatus(const ShipStatus& status)
{
    disableWindow(panelPath + "shipFrame/btnLifeSupport");
    if (status.focusShip) {
        showWindow(crewControlBox);
        // Compared first for the same reason as the turret box: a change made here would come back
        // to the host as setCrewControl.
        if (isCheckboxSelected(crewControlBox) != status.aiActive)
            setCheckboxSelected(crewControlBox, status.aiActive);
    }
    setProgressBar(panelStatusBar, status.health);
    setWindowText(panelPath + "txtSpeed", formatNumberTenths(status.speed));
    setWindowText(panelPath + "txtDistance", formatReal(ceilTenths(status.targetDistance)));
    // Leaves before the self-destruct button is enabled, so a foreign ship's refresh cannot turn
    // it on.
    if (!status.own) {
        hideWindow(panelStatusText);
        disableWindow(panelPath + "shipFrame/btnSwitchTo");
        return;
    }
    enableWindow(selfDestructButton);
    setWindowText(panelStatusText, status.orderStatus);
}

// With 12 of 40 crew the text is "Crew: 12/40"; three invaders make it " Invaders: 3 Crew: 12/40",
// with the leading space.
std::string SelectionPanel::crewStatusText(const ObjectStatus& status)
{
    const std::string crew = "Crew: " + std::to_string(status.crew) + "/" + std::to_string(status.crewCapacity);
    if (status.invaders <= 0)
        return crew;
    return " Invaders: " + std::to_string(status.invaders) + " " + crew;
}

// 12 of 40 gives 0.3. No capacity gives 0 instead of a division by zero, and a crew above capacity
// gives more than 1, as nothing is capped here.
float SelectionPanel::crewFraction(const ObjectStatus& status)
{
    if (status.crewCapacity <= 0)
        return 0.0f;
    return static_cast<float>(status.crew) / static_cast<float>(status.crewCapacity);
}

// For an asteroid base the bar stands for the crew and not for health. Self-destruct is only ever
// turned on here; turning it off is left to hideDetails and updateSelectionButtons.
void SelectionPanel::refreshObjectStatus(const ObjectStatus& status)
{
    float value = status.health;
    if (status.canSelfDestruct)
        enableWindow(selfDestructButton);
    if (status.asteroidBase) {
        value = crewFraction(status);
        setWindowText(panelStatusText, crewStatusText(status));
    }
    setProgressBar(panelStatusBar, value);
}

// An empty value means there is no target to show. show() hides the bar too, so this has to be
// called again after a new layout.
void SelectionPanel::showTargetHealth(std::optional<float> health)
{
    const std::string bar = panelPath + "SelectionsTarget/prgsStatus";
    if (!health) {
        hideWindow(bar);
        return;
    }
    showWindow(bar);
    setProgressBar(bar, *health);
}

void SelectionPanel::onTargetPreviewClicked()
{
    if (!host.selectSelectionTarget())
        host.playCue(InterfaceCue::Deny01);
}

// A click on the list with no row chosen does nothing, and with several chosen the first counts.
// The cast has to match the type of pointer that showShipGroup stores in the rows.
void SelectionPanel::onShipListClicked()
{
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(panelShipList));
    if (CEGUI::ListboxItem* row = list->getFirstSelectedItem())
        host.selectFromShipList(static_cast<TacticalObject*>(row->getUserData()));
}

// One frame serves all the controls, so entering another control simply replaces the text.
void SelectionPanel::showShipTooltip(const std::string& text)
{
    showWindow(shipTooltipFrame);
    setWindowText(shipTooltipText, text);
}

void SelectionPanel::hideShipTooltip()
{
    hideWindow(shipTooltipFrame);
}
