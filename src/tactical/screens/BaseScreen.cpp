/*
 * Shows the selection base on the "Base" sheet and turns clicks, slider moves and lock boxes into
 * changes of that base. The tables tie a resource kind to its windows, so one handler serves a
 * whole group of controls. A handler asks the host for the selection base afresh, changes the base
 * and then has the refresh methods write its state back into the windows. Those writes fire the
 * handlers again; for the sliders an equal share ends that loop.
 */
#include "tactical/screens/BaseScreen.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>

#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "stations/ResearchLink.h"
#include "tactical/TacticalNumbers.h"
#include "tactical/screens/BaseListWindow.h"

namespace {

const std::string baseSheet = "Base";
const std::string managedBases = "Base/Bases";
const std::string managedBaseList = "Base/Bases/lstBases";
const std::string researchHolder = "Base/Main/ResearchHolder";
const std::string researchSlider = "Base/Main/ResearchPopSlider";
const std::string requestFrame = "Base/Main/frmRequestResources";
const std::string requestTargetText = "Base/Main/frmRequestResources/txtBase";
const std::string requestPath = "Base/Main/frmRequestResources/";

// The windows of one work share.
struct ShareRow
{
    Base::Resource kind;
    Base::ShareLock lock;
    std::string slider;
    std::string bar;
    std::string lockBox;
    std::string yield;
    std::string stock;
    std::string percent;
    std::string net;
};

const ShareRow shareRows[] = {
    {Base::Energy, Base::ShareLock::Energy, "Base/Main/EnergyPopSlider", "Base/Main/prgsEnergy",
     "Base/Main/chkLockEnergy", "Base/Main/txtEYield", "Base/Main/txtEnergy", "Base/Main/txtEPP", "Base/Main/txtENet"},
    {Base::Food, Base::ShareLock::Food, "Base/Main/FoodPopSlider", "Base/Main/prgsFood", "Base/Main/chkLockFood",
     "Base/Main/txtFYield", "Base/Main/txtFood", "Base/Main/txtFPP", "Base/Main/txtFNet"},
    {Base::Ore, Base::ShareLock::Ore, "Base/Main/OrePopSlider", "Base/Main/prgsOre", "Base/Main/chkLockOre",
     "Base/Main/txtOYield", "Base/Main/txtOre", "Base/Main/txtOPP", "Base/Main/txtONet"},
};

// The request button and stock line of each kind that can be asked for.
struct RequestRow
{
    Base::Resource kind;
    std::string button;
    std::string stock;
};

// Must stay below requestPath: constants of one file are initialised in the order they stand, and
// the button names are joined from it.
const RequestRow requestRows[] = {
    {Base::Energy, requestPath + "btnRequestEnergy", requestPath + "txtEnergy"},
    {Base::Food, requestPath + "btnRequestFood", requestPath + "txtFood"},
    {Base::Ore, requestPath + "btnRequestOre", requestPath + "txtOre"},
    {Base::Crew, requestPath + "btnRequestCrew", requestPath + "txtCrew"},
};

// The kind must be Energy, Food or Ore. The search result is dereferenced without a check, so
// Crew, which has no row, must not get here.
const ShareRow& shareRowOf(Base::Resource kind)
{
    return *std::find_if(std::begin(shareRows), std::end(shareRows),
                         [kind](const ShareRow& row) { return row.kind == kind; });
}

const ShareRow* shareRowOfLock(Base::ShareLock lock)
{
    for (const ShareRow& row : shareRows)
        if (row.lock == lock)
            return &row;
    return nullptr;
}

// Rounds up, so a share of 0.333 becomes 33.3 and reads 34%; three such shares read 102% together,
// although they add up to about 1.
std::string percentOf(float share)
{
    return formatReal(std::ceil(100.0f * share)) + "%";
}

} // namespace

bool BaseScreen::available()
{
    return findLayoutRoot(baseSheet);
}

// The sheet outlives the screen: a target left on it by an earlier game names a base that is gone.
BaseScreen::BaseScreen(BaseScreenHost& host) : host(host)
{
    clearRequestTarget();
    subscribe();
}

void BaseScreen::subscribe()
{
    subscribeRequests();
    subscribeShares();
    connections.subscribe(managedBaseList, CEGUI::Window::EventMouseClick, [this] { onBaseListClicked(); });
    connections.subscribe(managedBaseList, CEGUI::Window::EventMouseDoubleClick,
                          [this] { host.followSelectionBase(); });
}

void BaseScreen::subscribeRequests()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    for (const RequestRow& row : requestRows)
        connections.subscribe(row.button, clicked, [this, kind = row.kind] { requestResource(kind); });
    connections.subscribe(requestPath + "btnRight", clicked, [this] { nextRequestTarget(); });
    connections.subscribe(requestPath + "btnLeft", clicked, [this] { previousRequestTarget(); });
    connections.subscribe(requestPath + "btnClearRequests", clicked, [this] { clearRequests(); });
}

void BaseScreen::subscribeShares()
{
    const CEGUI::String& scrolled = CEGUI::Scrollbar::EventScrollPositionChanged;
    for (const ShareRow& row : shareRows)
        connections.subscribe(row.slider, scrolled, [this, kind = row.kind] { onShareChanged(kind); });
    connections.subscribe(researchSlider, scrolled, [this] { onResearchShareChanged(); });
    for (const ShareRow& row : shareRows)
        connections.subscribe(row.lockBox, CEGUI::ToggleButton::EventSelectStateChanged,
                              [this, kind = row.kind] { onLockChanged(kind); });
}

bool BaseScreen::openBaseScreen()
{
    if (!host.getSelectionBase())
        host.selectBase(host.findDefaultBase(), true);
    Base* base = host.getSelectionBase();
    if (!base) {
        host.playCue(InterfaceCue::Deny00);
        host.showMessage("[colour='FFFF0000']No base to manage...");
        return false;
    }
    host.playCue(InterfaceCue::TacticalMenuEnter);
    refreshBaseScreen();
    refreshLockBoxes(false);
    refreshShareSliders(false);
    CEGUI::Window* root = findLayoutRoot(baseSheet);
    root->show();
    guiContext().setRootWindow(root);
    resetListboxList(managedBaseList);
    BaseListWindow::fill(managedBaseList, managedBases, host.playerBases(false));
    BaseListWindow::choose(managedBaseList, base);
    initRequestTarget();
    return true;
}

void BaseScreen::onBaseListClicked()
{
    Base* chosen = BaseListWindow::chosenBase(managedBaseList);
    // A click beside the rows can leave no row chosen. The mark then goes back to the selection
    // base, so the list keeps naming the base that the sheet describes.
    if (!chosen) {
        if (Base* current = host.getSelectionBase())
            BaseListWindow::choose(managedBaseList, current);
        return;
    }
    host.selectBase(chosen, true);
    if (!host.getSelectionBase()) {
        host.leaveToMainScreen();
        return;
    }
    refreshLockBoxes(false);
    refreshShareSliders(false);
    refreshBaseScreen();
    initRequestTarget();
    host.playCue(InterfaceCue::GoToPoint);
}

// Divides the work so that the three shares go on adding up to 1. Without a lock the other two
// split the rest evenly: Energy moved to 0.5 leaves 0.25 each for Food and Ore. With Energy locked
// at 0.4 and the others at 0.3, Food moved to 0.5 takes 0.2 from Ore, which falls to 0.1. The
// position has to lie between 0 and 1, as no range is checked here.
BaseScreen::ShareMove BaseScreen::moveShare(Base& base, Base::Resource kind, float position)
{
    const Base::ShareLock lock = base.getShareLock();
    if (lock == shareRowOf(kind).lock || base.cannotProduce(kind))
        return ShareMove::Refused;
    const float own = base.getShare(kind);
    // Ends the loop of events: refreshShareSliders writes this share into the slider, the handler
    // runs again and stops here without a change.
    if (position == own)
        return ShareMove::Unchanged;
    // The row tells the locked kind. The sum of the three enum values less the moved and the
    // locked one leaves the third, so this works only while kind is one of those three.
    const ShareRow* locked = shareRowOfLock(lock);
    if (lock == Base::ShareLock::None) {
        base.setShare(kind, position);
        for (const ShareRow& row : shareRows)
            if (row.kind != kind)
                base.setShare(row.kind, (1.0f - position) / 2.0f);
        return ShareMove::Moved;
    }
    if (!locked)
        return ShareMove::Moved;
    // The one share neither moved nor locked gives or takes the difference, down to nothing.
    const auto free = static_cast<Base::Resource>(Base::Energy + Base::Food + Base::Ore - kind - locked->kind);
    const float change = position - own;
    const float freeShare = base.getShare(free);
    // With Food and Ore at 0.3, moving Food to 0.8 asks for 0.5 more. Ore has only 0.3 to give, so
    // Food stops at 0.6 and Ore goes to 0. The locked share is untouched either way.
    if (freeShare - change >= 0.0f) {
        base.setShare(free, freeShare - change);
        base.setShare(kind, position);
    } else {
        base.setShare(kind, own + freeShare);
        base.setShare(free, 0.0f);
    }
    return ShareMove::Moved;
}

void BaseScreen::onShareChanged(Base::Resource kind)
{
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    switch (moveShare(*base, kind, getScrollbarPosition(shareRowOf(kind).slider))) {
    // The base has not changed, so writing its shares back returns the dragged slider to its old
    // place.
    case ShareMove::Refused:
        refreshShareSliders(false);
        break;
    // moveShare has set the shares before any slider is written, so a rewritten slider matches the
    // base when its handler runs.
    case ShareMove::Moved:
        refreshShareSliders(true);
        break;
    case ShareMove::Unchanged:
        break;
    }
}

void BaseScreen::onResearchShareChanged()
{
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    const float position = getScrollbarPosition(researchSlider);
    // Research is not one of the three linked shares, so no other share has to give way. Equality
    // ends the handler call that refreshShareSliders causes by writing this slider.
    if (position == base->getResearchShare())
        return;
    base->setResearchShare(position);
    refreshShareSliders(true);
}

void BaseScreen::onLockChanged(Base::Resource kind)
{
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    const ShareRow& row = shareRowOf(kind);
    // A kind the base cannot produce keeps its box checked but never takes the lock from the player's choice.
    if (base->cannotProduce(kind))
        setCheckboxSelected(row.lockBox, true);
    else if (isCheckboxSelected(row.lockBox))
        base->setShareLock(row.lock);
    else if (!isAnyLockBoxChecked())
        base->setShareLock(Base::ShareLock::None);
    refreshLockBoxes(true);
}

// Lets onLockChanged tell a release from a switch. When the lock goes from Energy to Food, the
// refresh unchecks the Energy box and its handler runs; the Food box is checked by then, so the
// new lock is not reset to None.
bool BaseScreen::isAnyLockBoxChecked() const
{
    return std::any_of(std::begin(shareRows), std::end(shareRows),
                       [](const ShareRow& row) { return isCheckboxSelected(row.lockBox); });
}

void BaseScreen::refreshLockBoxes(bool cue)
{
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    // Read once before the writes: a box written below runs its handler, which may set the base's
    // lock, and the boxes still to come must follow the value read here.
    const Base::ShareLock lock = base->getShareLock();
    // Each box is written once, to its final state: a fixed kind's box unchecked for a moment would fire
    // its handler in between.
    for (const ShareRow& row : shareRows)
        setCheckboxSelected(row.lockBox, row.lock == lock || base->cannotProduce(row.kind));
    if (cue)
        host.playCue(InterfaceCue::GoToPoint);
}

void BaseScreen::refreshShareSliders(bool cue)
{
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    // Called here for the handlers that change a share: neither they nor moveShare do it, so a new
    // path that sets shares has to end in this method.
    base->updateShareBonuses();
    for (const ShareRow& row : shareRows) {
        setScrollbarPosition(row.slider, base->getShare(row.kind));
        setProgressBar(row.bar, base->getShare(row.kind));
    }
    // The same condition as in refreshResearch; if the two differed, one refresh would show the
    // holder and the other hide it.
    if (base->getResearchManager() && base->canResearch()) {
        setScrollbarPosition(researchSlider, base->getResearchShare());
        setProgressBar("Base/Main/prgsResearch", base->getResearchShare());
        showWindow(researchHolder);
    } else {
        hideWindow(researchHolder);
    }
    if (cue)
        host.playCue(InterfaceCue::Scroll);
}

// Writes texts and shows or hides frames, but touches no slider and no lock box; after a change of
// base refreshShareSliders and refreshLockBoxes have to be called as well.
bool BaseScreen::refreshBaseScreen()
{
    Base* base = host.getSelectionBase();
    if (!base) {
        host.leaveToMainScreen();
        return false;
    }
    setWindowText("Base/Main/txtBaseName", "Base: " + base->getDisplayName());
    setWindowText("Base/Main/txtPopulation",
                  std::to_string(base->getTotalCrew()) + "/" + std::to_string(base->getCrewCapacity()));
    setWindowText("Base/Main/txtPNet", std::to_string(base->getLastCrewDelta()));
    refreshProduction(*base);
    setWindowText("Base/Main/txtProdTimer", formatReal(ceilHundredths(base->getTickTimer())));
    refreshStations(*base);
    refreshResearch(*base);
    refreshRequestPanel();
    return true;
}

void BaseScreen::refreshProduction(const Base& base)
{
    for (const ShareRow& row : shareRows) {
        setWindowText(row.yield, formatReal(ceilHundredths(base.getModifiedRate(row.kind))) + "/" +
                                     std::to_string(base.getProductionPerTick(row.kind)));
        setWindowText(row.stock, std::to_string(base.getResource(row.kind)));
        setWindowText(row.percent, percentOf(base.getShare(row.kind)));
        setWindowText(row.net, std::to_string(base.getLastDelta(row.kind)));
    }
}

void BaseScreen::refreshStations(const Base& base)
{
    if (base.hasStations()) {
        int ore = 0;
        int energy = 0;
        // Both results come back through int references, ore first. Swapped arguments would still
        // compile and show each figure in the other's line.
        base.sumStationUpkeep(ore, energy);
        showWindow("Base/Main/frmStationUpkeep");
        setWindowText("Base/Main/frmStationUpkeep/txtStatEnergy", std::to_string(energy));
        setWindowText("Base/Main/frmStationUpkeep/txtStatOre", std::to_string(ore));
        setWindowText("Base/Main/frmStationUpkeep/txtStatPopulation", std::to_string(base.getCrewInStations()));
    } else {
        hideWindow("Base/Main/frmStationUpkeep");
    }
    if (!base.hasColonyPlatform()) {
        hideWindow("Base/Main/frmColonyPlatform");
        return;
    }
    showWindow("Base/Main/frmColonyPlatform");
    setWindowText("Base/Main/frmColonyPlatform/txtCrew",
                  std::to_string(base.getExtraCrew()) + "/" + std::to_string(base.getExtraCapacity()));
    setWindowText("Base/Main/frmColonyPlatform/txtFood",
                  " +" + formatReal(roundToHundredths(100.0f * base.getColonyFoodBonus())) + "%");
    setWindowText("Base/Main/frmColonyPlatform/txtMorale",
                  "Morale Bonus +" + formatReal(roundToHundredths(100.0f * base.getColonyGrowthBonus())) + "%");
}

void BaseScreen::refreshResearch(const Base& base)
{
    const ResearchLink* research = base.getResearchManager();
    if (!research || !base.canResearch()) {
        hideWindow(researchHolder);
        return;
    }
    showWindow(researchHolder);
    const std::string current = research->isResearching() ? research->getCurrentResearchName() : "IDLE";
    const float share = base.getResearchShare();
    setWindowText(researchHolder + "/txtResearch",
                  "Research: " + current +
                      " Crew: " + formatReal(std::ceil(static_cast<float>(base.getTotalCrew()) * share)) + " - " +
                      percentOf(share));
}

// Null when no target is set. Only a Base pointer may be stored there, since the cast from the
// window's untyped user data cannot check it.
Base* BaseScreen::getRequestTarget() const
{
    return static_cast<Base*>(getWindow(requestTargetText)->getUserData());
}

// The target must not be null, as its name is read; clearRequestTarget is the way to have none.
// Stocks and button texts follow with the next refreshRequestPanel.
void BaseScreen::setRequestTarget(Base* target)
{
    CEGUI::Window* window = getWindow(requestTargetText);
    window->setUserData(target);
    setWindowText(requestTargetText, target->getDisplayName());
    showWindow(requestFrame);
}

void BaseScreen::clearRequestTarget()
{
    CEGUI::Window* window = getWindow(requestTargetText);
    window->setUserData(nullptr);
    window->setText("");
    hideWindow(requestFrame);
}

std::vector<Base*> BaseScreen::requestCandidates()
{
    std::vector<Base*> candidates = host.playerBases(true);
    candidates.erase(std::remove(candidates.begin(), candidates.end(), host.getSelectionBase()), candidates.end());
    return candidates;
}

void BaseScreen::initRequestTarget()
{
    const std::vector<Base*> candidates = requestCandidates();
    if (candidates.empty()) {
        clearRequestTarget();
        return;
    }
    Base* current = getRequestTarget();
    // A target picked before stays when the player changes to another base. The first candidate
    // steps in only when there is no target or the new selection is the target itself: if A was
    // asking B and the player clicks B, B cannot ask itself.
    if (current && current != host.getSelectionBase()) {
        showWindow(requestFrame);
        return;
    }
    setRequestTarget(candidates.front());
}

bool BaseScreen::collectRequestTargets(std::vector<Base*>& candidates)
{
    candidates = requestCandidates();
    if (candidates.empty()) {
        host.playCue(InterfaceCue::Deny01);
        return true;
    }
    host.playCue(InterfaceCue::GoToPoint);
    if (candidates.size() > 1)
        return false;
    setRequestTarget(candidates.front());
    return true;
}

void BaseScreen::previousRequestTarget()
{
    stepRequestTarget(-1);
}

void BaseScreen::nextRequestTarget()
{
    stepRequestTarget(1);
}

void BaseScreen::stepRequestTarget(int step)
{
    std::vector<Base*> candidates;
    if (collectRequestTargets(candidates))
        return;
    const auto at = std::find(candidates.begin(), candidates.end(), getRequestTarget());
    // Holds when no target is set or the target is no longer among the candidates; stepping then
    // starts at the first one.
    if (at == candidates.end()) {
        setRequestTarget(candidates.front());
        return;
    }
    const auto count = static_cast<int>(candidates.size());
    // Adding count keeps the left operand from going negative, where % would give a negative
    // index: with three candidates, stepping back from 0 gives (0 - 1 + 3) % 3 = 2, the last.
    const int index = (static_cast<int>(at - candidates.begin()) + step + count) % count;
    setRequestTarget(candidates[static_cast<std::size_t>(index)]);
}

void BaseScreen::refreshRequestPanel()
{
    const Base* target = getRequestTarget();
    if (!target) {
        hideWindow(requestFrame);
        return;
    }
    showWindow(requestFrame);
    for (const RequestRow& row : requestRows) {
        setWindowText(row.stock, std::to_string(target->getResource(row.kind)));
        // Two open requests make the button read "Requests 2", none leave it at "Request".
        setWindowText(row.button, "Request" + requestButtonSuffix(row.kind, *target));
    }
}

std::string BaseScreen::requestButtonSuffix(Base::Resource kind, const Base& target)
{
    const int open = target.countDeliveryRequests(kind);
    return open > 0 ? "s " + std::to_string(open) : "";
}

void BaseScreen::requestResource(Base::Resource kind)
{
    Base* base = host.getSelectionBase();
    Base* target = getRequestTarget();
    if (!base || !target)
        return;
    PhysicalObject* requester = host.findBaseObject(*base);
    if (!requester)
        return;
    // The request is filed with the target, which is to supply, and names the world object of the
    // selection base as requester; without that object nothing is filed and no cue sounds.
    target->addDeliveryRequest(requester, kind);
    host.playCue(InterfaceCue::GoToPoint);
}

void BaseScreen::clearRequests()
{
    Base* base = host.getSelectionBase();
    Base* target = getRequestTarget();
    if (!base || !target)
        return;
    PhysicalObject* requester = host.findBaseObject(*base);
    if (!requester)
        return;
    // Reaches only what was filed with the target now shown; to withdraw requests made to another
    // base, the player has to step to that base first.
    target->removeDeliveryRequestsOf(requester);
    host.playCue(InterfaceCue::GoToPoint);
}

// Compares the pointer and never reads through it. Without this call the target window's user data
// would keep pointing at a base that is gone.
void BaseScreen::onBaseRemoved(const Base* base)
{
    if (base && base == getRequestTarget())
        clearRequestTarget();
}
