/*
 * Runs the command ship sheet: it lists the ship's abilities, shows the chosen one in a detail
 * frame and has a transfer platform send cargo pods to the ship. The constructor wires the window
 * events once; openCommandShipScreen then makes the sheet the GUI's root, and repeated calls of
 * refreshCommandShipScreen keep it current. Each refresh looks for the trading station again, and
 * the pod buttons use the one found last. The ability on show is kept as user data of the detail
 * frame, written by the selection handler and read back by the refresh.
 */
#include "tactical/screens/CommandShipScreen.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "objects/CargoPod.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/Base.h"
#include "stations/TransferPlatform.h"
#include "tactical/screens/CommandShipScreenHost.h"
#include "world/WorldQueries.h"

#include <array>

namespace {

const std::string commandShipSheet = "CommandShip";
const std::string categoryFrame = "CommandShip/frmMain/ButtonsFrame/";
const std::string categoryHeader = "CommandShip/frmMain/ButtonsFrame/txtHeader";
const std::string upgradeDetail = "CommandShip/frmUpgrade";
const std::string upgradeNameText = "CommandShip/frmUpgrade/txtName";
const std::string upgradeQueueList = "CommandShip/frmMain/lstUpgradeQueue";
const std::string switchToButton = "CommandShip/frmMain/btnSwitchTo";
const std::string tradingFrame = "CommandShip/frmTrading";
const std::string noTradingText = "CommandShip/txtNoTradingStation";
const std::string autoTargetBox = "CommandShip/frmTrading/chkAutoTarget";
const std::string podTimerText = "CommandShip/frmTrading/txtPodLaunchTimer";

// Kinds handed to launchCargoPod. requestPod also compares with energyPodKind to choose how the
// ship takes up the new pod.
constexpr int energyPodKind = 0;
constexpr int orePodKind = 2;

// The window names are relative to the category frame and need inCategoryFrame before a lookup:
// "lstTech" becomes "CommandShip/frmMain/ButtonsFrame/lstTech". The title is the text put after
// "CATEGORY: ".
struct UpgradeCategory
{
    const char* title;
    const char* button;
    const char* list;
};

// The lists in the order they are emptied; the category buttons in the order of their lists.
constexpr std::array<UpgradeCategory, 4> upgradeCategories{{
    {"TECH", "btnTech", "lstTech"},
    {"WEAPONS", "btnWeapons", "lstWeapons"},
    {"PROPULSION", "btnPropulsion", "lstPropulsion"},
    {"ENGINEERING", "btnEngineering", "lstEngineering"},
}};

std::string inCategoryFrame(const char* name)
{
    return categoryFrame + name;
}

CEGUI::Listbox* upgradeList(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

// Null until an ability row is selected after opening. The pointer is not owned by the window.
ShipActiveUpgrade* shownAbility()
{
    return static_cast<ShipActiveUpgrade*>(getWindow(upgradeDetail)->getUserData());
}

} // namespace

bool CommandShipScreen::available()
{
    return findLayoutRoot(commandShipSheet);
}

CommandShipScreen::CommandShipScreen(CommandShipScreenHost& host) : host(host)
{
    subscribe();
    // The sheet starts on the weapons category. Its button is disabled after the call, because
    // showUpgradeCategory enables every category button.
    showUpgradeCategory("WEAPONS", inCategoryFrame("lstWeapons"));
    disableWindow(inCategoryFrame("btnWeapons"));
}

void CommandShipScreen::subscribe()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    for (const UpgradeCategory& category : upgradeCategories) {
        const std::string list = inCategoryFrame(category.list);
        const std::string button = inCategoryFrame(category.button);
        // The paths are captured by copy because they are locals of this loop pass, while the
        // title points to a string literal. Disabling has to follow showUpgradeCategory, or the
        // button of the category now shown would be enabled again.
        connections.subscribe(button, clicked, [this, title = category.title, list, button] {
            showUpgradeCategory(title, list);
            disableWindow(button);
            host.playCue(InterfaceCue::GoToPoint);
        });
        connections.subscribe(list, CEGUI::Listbox::EventSelectionChanged, [this, list] { showSelectedUpgrade(list); });
        connections.subscribe(list, CEGUI::Window::EventMouseDoubleClick, [this, list] {
            showSelectedUpgrade(list);
            applyShownUpgrade();
        });
    }
    connections.subscribe("CommandShip/frmUpgrade/btnUpgrade", clicked, [this] { applyShownUpgrade(); });
    connections.subscribe("CommandShip/frmMain/btnCancel", clicked, [this] { host.playCue(InterfaceCue::GoToPoint); });
    connections.subscribe("CommandShip/frmMain/btnFollow", clicked, [this] { host.focusCommandShip(); });
    connections.subscribe(switchToButton, clicked, [this] { host.focusPlayerShip(); });
    connections.subscribe("CommandShip/frmTrading/btnRequestEnergy", clicked, [this] { requestEnergyPod(); });
    connections.subscribe("CommandShip/frmTrading/btnRequestOre", clicked, [this] { requestOrePod(); });
}

bool CommandShipScreen::hasCommandShip() const
{
    // Tests the handler before asking it for the ship. The opening and the refresh pass through
    // here first, which is why the code they call uses handler->getShip() without a test of its
    // own.
    return handler && handler->getShip();
}

bool CommandShipScreen::openCommandShipScreen()
{
    if (!hasCommandShip()) {
        host.playCue(InterfaceCue::Deny00);
        return false;
    }
    clearUpgradeLists();
    fillUpgradeLists();
    CEGUI::Window* root = findLayoutRoot(commandShipSheet);
    root->show();
    guiContext().setRootWindow(root);
    // Switching is offered only while the focus is on something other than the command ship.
    getWindow(switchToButton)->setVisible(host.focusedShip() != handler->getShip());
    hideWindow(upgradeDetail);
    // Forgets the ability of the last opening; the next refresh shows the frame whenever its user
    // data is set and would otherwise bring it back.
    getWindow(upgradeDetail)->setUserData(nullptr);
    refillTimer = refillPeriod;
    host.playCue(InterfaceCue::TacticalMenuEnter);
    return true;
}

bool CommandShipScreen::refreshCommandShipScreen(float frameSeconds)
{
    if (!hasCommandShip())
        return false;
    // Visibility follows the user data, not the list selection, so the ability stays on show when
    // a refill drops the selected row.
    getWindow(upgradeDetail)->setVisible(shownAbility() != nullptr);
    resetListboxList(upgradeQueueList);
    findTradingStation();
    refreshTrading();
    // The refill comes on the first refresh that finds the timer used up. With frames of 1 second
    // it runs 2.5, 1.5, 0.5, -0.5, and the fourth refresh refills. The timer then restarts at the
    // full period, so the overshoot is not carried over.
    if (refillTimer > 0.0f) {
        refillTimer -= frameSeconds;
        return true;
    }
    clearUpgradeLists();
    fillUpgradeLists();
    refillTimer = refillPeriod;
    return true;
}

void CommandShipScreen::clearUpgradeLists()
{
    for (const UpgradeCategory& category : upgradeCategories)
        resetListboxList(inCategoryFrame(category.list));
}

void CommandShipScreen::fillUpgradeLists()
{
    CEGUI::Listbox* tech = upgradeList(inCategoryFrame("lstTech"));
    for (const auto& upgrade : handler->getUpgrades()) {
        auto* item = new CEGUI::ListboxTextItem(upgrade->getName());
        item->setTextColours(CEGUI::Colour(0.7f, 0.7f, 0.7f, 0.7f));
        styleListboxItem(item);
        // The row holds a plain pointer into the handler's upgrades, which showSelectedUpgrade
        // casts back to ShipActiveUpgrade. The list box owns the row, not the ability.
        item->setUserData(upgrade.get());
        tech->addItem(item);
    }
}

void CommandShipScreen::showUpgradeCategory(const std::string& title, const std::string& list)
{
    // Hides every list and enables every button first, so the earlier category need not be known.
    // The caller disables the new category's button.
    for (const UpgradeCategory& category : upgradeCategories) {
        hideWindow(inCategoryFrame(category.list));
        enableWindow(inCategoryFrame(category.button));
    }
    showWindow(list);
    setWindowText(categoryHeader, "CATEGORY: " + title);
}

void CommandShipScreen::showSelectedUpgrade(const std::string& list)
{
    if (CEGUI::ListboxItem* item = upgradeList(list)->getFirstSelectedItem()) {
        auto* upgrade = static_cast<ShipActiveUpgrade*>(item->getUserData());
        showWindow(upgradeDetail);
        // From here on the refresh keeps the frame visible for this ability.
        getWindow(upgradeDetail)->setUserData(upgrade);
        setWindowText(upgradeNameText, upgrade ? upgrade->getName() : "");
        host.playCue(InterfaceCue::GoToPoint);
    } else {
        hideWindow(upgradeDetail);
    }
    host.playCue(InterfaceCue::GoToPoint);
}

// Abilities are not bought here: the button confirms the click and changes nothing.
void CommandShipScreen::applyShownUpgrade()
{
    host.playCue(InterfaceCue::GoToPoint);
}

void CommandShipScreen::findTradingStation()
{
    // Cleared first, so that without candidates the pod buttons find no station and launch
    // nothing.
    tradingStation = nullptr;
    std::vector<PhysicalObject*> candidates;
    for (TransferPlatform* platform : host.playerTransferPlatforms())
        candidates.push_back(platform);
    if (candidates.empty())
        return;
    // The downcast holds because the candidates were all filled from transfer platforms.
    tradingStation = static_cast<TransferPlatform*>(
        WorldQueries::getNearestInList(candidates, handler->getShip()->getPosition(), false));
}

void CommandShipScreen::refreshTrading()
{
    // A platform without a base has no stocks to show and is treated like no platform at all.
    if (!tradingStation || !tradingStation->getBase()) {
        hideWindow(tradingFrame);
        showWindow(noTradingText);
        return;
    }
    const Base& stock = *tradingStation->getBase();
    setWindowText(tradingFrame, "Station: " + tradingStation->getName());
    const float distance = tradingStation->getPosition().distance(handler->getShip()->getPosition());
    setWindowText("CommandShip/frmTrading/txtDistance", "Distance: " + formatReal(distance));
    setWindowText("CommandShip/frmTrading/txtOre", std::to_string(stock.getResource(Base::Ore)));
    setWindowText("CommandShip/frmTrading/txtEnergy", std::to_string(stock.getResource(Base::Energy)));
    if (tradingStation->getPodLaunchedTimer() > 0.0f)
        setWindowText(podTimerText, formatReal(ceilHundredths(tradingStation->getPodLaunchedTimer())));
    else
        hideWindow(podTimerText);
    hideWindow(noTradingText);
}

void CommandShipScreen::requestEnergyPod()
{
    requestPod(energyPodKind);
}

void CommandShipScreen::requestOrePod()
{
    requestPod(orePodKind);
}

// Launches a pod of podAmount from the trading station. A missing ship or station, or a launch
// that returns null, leaves nothing to do but the click cue, which plays in each case.
void CommandShipScreen::requestPod(int kind)
{
    Ship* ship = handler ? handler->getShip() : nullptr;
    CargoPod* pod = tradingStation && ship ? tradingStation->launchCargoPod(kind, podAmount) : nullptr;
    if (pod) {
        // With the auto-target box ticked, an energy pod is given to the ship as an order on the
        // object, while an ore pod only becomes its target.
        if (isCheckboxSelected(autoTargetBox) && kind == energyPodKind)
            ship->orderOnObject(pod, true, false);
        else if (isCheckboxSelected(autoTargetBox))
            ship->setTargetDirect(pod);
        // The pod is aimed at the ship whether or not the box is ticked.
        pod->setTarget(ship);
    }
    host.playCue(InterfaceCue::GoToPoint);
}
