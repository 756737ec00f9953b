/*
 * Runs the research sheet: mouse events arrive through the subscriptions, change the research
 * manager or a base, and are answered with cues through the host. What is shown is kept partly in
 * the windows themselves: the item frame carries the chosen research as user data, and the text of
 * the base name window tells which base the share controls act on. Opening fills the lists and
 * picks the first base, and after that the caller has to run the refresh regularly, because the
 * queue is drawn only there. The manager may be null or replaced at any time through
 * setResearchManager.
 */
#include "tactical/screens/ResearchScreen.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>

#include "data/ResearchManager.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "stations/Base.h"
#include "tactical/screens/ResearchScreenHost.h"

namespace {

// The first part of each path is the sheet's own name, which is also what findLayoutRoot is given;
// renaming the sheet means changing all of them.
const std::string sheet = "Research";
const std::string shipButton = "Research/frmMain/ButtonsFrame/btnShip";
const std::string stationButton = "Research/frmMain/ButtonsFrame/btnStations";
const std::string header = "Research/frmMain/ButtonsFrame/txtHeader";
const std::string shipList = "Research/frmMain/ButtonsFrame/lstShips";
const std::string stationList = "Research/frmMain/ButtonsFrame/lstStations";
const std::string queueList = "Research/frmMain/lstUpgradeQueue";
const std::string stopButton = "Research/frmMain/btnStopResearch";
const std::string stopAllButton = "Research/frmMain/btnStopResearchAll";
const std::string holder = "Research/frmMain/ResearchHolder";
const std::string baseName = "Research/frmMain/ResearchHolder/txtResearchBase";
const std::string baseShare = "Research/frmMain/ResearchHolder/txtBasePP";
const std::string shareScroll = "Research/frmMain/ResearchHolder/scrollPP";
const std::string shareProgress = "Research/frmMain/ResearchHolder/prgsResearch";
const std::string leftBase = "Research/frmMain/ResearchHolder/leftBase";
const std::string rightBase = "Research/frmMain/ResearchHolder/rightBase";
const std::string itemFrame = "Research/frmItem";
const std::string itemName = "Research/frmItem/txtName";
const std::string itemCost = "Research/frmItem/txtCost";
const std::string itemDescription = "Research/frmItem/multiDescription";
const std::string queueButton = "Research/frmItem/btnUpgrade";

const CEGUI::Colour rowColour(0.0f, 1.0f, 0.0f, 1.0f);

// The share in whole percent, rounded up, as a real with up to six significant digits.
std::string crewShareText(float share)
{
    // A share of 0.251 gives 25.1, is rounded up to 26 and reads "Crew: 26%". A share just above
    // zero therefore shows as 1%, not as 0%.
    return "Crew: " + formatReal(std::ceil(share * 100.0f)) + "%";
}

} // namespace

// To be asked before an object is made, since the constructor subscribes to the sheet's windows
// straight away.
bool ResearchScreen::available()
{
    return findLayoutRoot(sheet);
}

// The host is kept by reference and has to outlive the screen. The callbacks hold this, so the
// object must also stay where it was built while they are connected.
ResearchScreen::ResearchScreen(ResearchScreenHost& host) : host(host)
{
    subscribe();
}

void ResearchScreen::subscribe()
{
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    const CEGUI::String& selected = CEGUI::Listbox::EventSelectionChanged;
    const CEGUI::String& doubleClick = CEGUI::Window::EventMouseDoubleClick;
    // Wraps an action so that the cue follows it, whether or not the action found anything to do.
    // The action is captured by copy, because the callback is run long after subscribe has
    // returned.
    const auto withGoToPoint = [this](auto action) {
        return [this, action] {
            action();
            host.playCue(InterfaceCue::GoToPoint);
        };
    };
    connections.subscribe(shipButton, clicked, withGoToPoint([this] { setResearchCategory(ObjectType::Ship); }));
    connections.subscribe(stationButton, clicked, withGoToPoint([this] { setResearchCategory(ObjectType::Station); }));
    // The callbacks keep pointers to the two path constants, which last for the whole program, and
    // not to the temporary list of the loop.
    for (const std::string* list : {&shipList, &stationList}) {
        connections.subscribe(*list, selected, [this, list] { showResearchItemOfList(*list); });
        // The row is shown first, because queueShownResearch takes its item from the item frame
        // and not from the list.
        connections.subscribe(*list, doubleClick, [this, list] {
            showResearchItemOfList(*list);
            queueShownResearch();
        });
    }
    connections.subscribe(queueButton, clicked, withGoToPoint([this] { queueShownResearch(); }));
    connections.subscribe(stopButton, clicked, withGoToPoint([this] {
                              if (researchManager)
                                  researchManager->dropLastQueued();
                          }));
    connections.subscribe(stopAllButton, clicked, withGoToPoint([this] {
                              if (researchManager)
                                  researchManager->clearQueue();
                          }));
    connections.subscribe(leftBase, clicked, [this] { showNextResearchBase(); });
    connections.subscribe(rightBase, clicked, [this] { showPreviousResearchBase(); });
    // The event tells of a changed position, whatever changed it, so setting the scrollbar from
    // code can lead into onResearchShareChanged too.
    connections.subscribe(shareScroll, CEGUI::Scrollbar::EventScrollPositionChanged,
                          [this] { onResearchShareChanged(); });
}

// Rows and item frame point to items that end with their manager, so both are emptied on a change.
// The lists stay empty until openResearchScreen or a due refresh fills them from the new manager.
void ResearchScreen::setResearchManager(ResearchManager* manager)
{
    if (manager == researchManager)
        return;
    researchManager = manager;
    clearResearchLists();
    resetListboxList(queueList);
    // Hiding the frame would not be enough: getShownResearch reads the user data of a hidden frame
    // as well.
    getWindow(itemFrame)->setUserData(nullptr);
    hideWindow(itemFrame);
}

// Refuses before touching any window, so a failed call leaves the present screen as it was. The
// category chosen last time is kept and applied again at the end.
bool ResearchScreen::openResearchScreen()
{
    if (!researchManager || researchManager->isEmpty()) {
        host.playCue(InterfaceCue::Deny00);
        return false;
    }
    clearResearchLists();
    rebuildResearchLists();
    CEGUI::Window* root = findLayoutRoot(sheet);
    root->show();
    guiContext().setRootWindow(root);
    hideWindow(itemFrame);
    clearResearchHolder();
    showFirstResearchBase();
    // The lists were built a moment ago, so the next rebuild waits a full period.
    listRefillTimer = refreshPeriod;
    host.playCue(InterfaceCue::TacticalMenuEnter);
    refreshResearchCategory();
    return true;
}

// The queue is redrawn on every call because the percentage moves, the research lists only when
// the timer has run out. With calls of 1 s the timer goes 2.5, 1.5, 0.5, -0.5, and the fourth call
// rebuilds. The time overshot is dropped, not carried into the next period.
bool ResearchScreen::refreshResearchScreen(float frameSeconds)
{
    if (!researchManager)
        return false;
    refreshQueueList();
    if (listRefillTimer > 0.0f) {
        listRefillTimer -= frameSeconds;
        return true;
    }
    clearResearchLists();
    rebuildResearchLists();
    listRefillTimer = refreshPeriod;
    return true;
}

// Needs a manager; refreshResearchScreen checks for one before the call. The running research
// comes first with its percentage, then the waiting ones in the manager's order.
void ResearchScreen::refreshQueueList()
{
    resetListboxList(queueList);
    if (Research* current = researchManager->current()) {
        addListRow(queueList, current->name() + " " + std::to_string(researchManager->currentPercent()) + "%", current);
        invalidateWindow(queueList);
    }
    for (Research* queued : researchManager->queued())
        addListRow(queueList, queued->name(), queued);
}

void ResearchScreen::clearResearchLists()
{
    resetListboxList(shipList);
    resetListboxList(stationList);
}

// Adds rows without removing old ones, so clearResearchLists has to run first or each item appears
// twice.
void ResearchScreen::rebuildResearchLists()
{
    if (!researchManager)
        return;
    for (Research* item : researchManager->availableResearch()) {
        std::string text = item->name();
        // The two marks are tested separately, so an item for which both hold carries both.
        if (item->checkComplete())
            text += " - Completed";
        if (item == researchManager->current())
            text += " - Active";
        // Whatever is not of the station type goes to the ship list, so no item is left out.
        addListRow(item->researchType() == ResearchType::Station ? stationList : shipList, text, item);
    }
}

// The list box takes over the row and deletes it; the research item behind the user data stays
// with the manager.
void ResearchScreen::addListRow(const std::string& listPath, const std::string& text, Research* item)
{
    auto* row = new CEGUI::ListboxTextItem(text);
    styleListboxItem(row);
    row->setTextColours(rowColour);
    row->setUserData(item);
    static_cast<CEGUI::Listbox*>(getWindow(listPath))->addItem(row);
}

void ResearchScreen::setResearchCategory(ObjectType category)
{
    researchCategory = category;
    refreshResearchCategory();
}

// Both buttons are enabled first and the one of the shown category is then disabled, so exactly
// one can be pressed.
void ResearchScreen::refreshResearchCategory()
{
    enableResearchCategoryButtons();
    if (researchCategory == ObjectType::Station) {
        hideWindow(shipList);
        showWindow(stationList);
        setWindowText(header, "CATEGORY: PLATFORM");
        disableWindow(stationButton);
        return;
    }
    // Any third kind is replaced by Ship. The call comes back here with the new value and takes
    // the path below, so it nests only once.
    if (researchCategory != ObjectType::Ship) {
        setResearchCategory(ObjectType::Ship);
        return;
    }
    hideWindow(stationList);
    showWindow(shipList);
    setWindowText(header, "CATEGORY: SHIP");
    disableWindow(shipButton);
}

void ResearchScreen::enableResearchCategoryButtons()
{
    enableWindow(shipButton);
    enableWindow(stationButton);
}

// Without a chosen row the item frame is hidden. The cast relies on addListRow, which gives every
// row its item as user data.
void ResearchScreen::showResearchItemOfList(const std::string& listPath)
{
    const auto* list = static_cast<CEGUI::Listbox*>(getWindow(listPath));
    if (CEGUI::ListboxItem* row = list->getFirstSelectedItem())
        showResearchItem(*static_cast<Research*>(row->getUserData()));
    else
        hideWindow(itemFrame);
    host.playCue(InterfaceCue::GoToPoint);
}

void ResearchScreen::showResearchItem(Research& item)
{
    showWindow(itemFrame);
    // This is what getShownResearch hands to the queue button, so the item stays available when a
    // rebuild replaces the row it came from.
    getWindow(itemFrame)->setUserData(&item);
    host.showResearchedModel(item.researchType(), item.researchedObjectId());
    fillResearchItem(item);
    host.playCue(InterfaceCue::GoToPoint);
}

// Writes the texts only and leaves the frame's user data alone. Without a manager the description
// ends after the item's own text.
void ResearchScreen::fillResearchItem(Research& item)
{
    setWindowText(itemName, "Research: " + item.name());
    setWindowText(itemCost, item.checkComplete() ? "Completed" : "Cost: " + std::to_string(item.unitsNeeded()));
    std::string description = item.text() + "\n \n";
    if (researchManager) {
        // The lookups cross over: the id this item requires is looked up as another item's result,
        // and this item's result is looked up as another item's requirement.
        description += "Requires: " + researchManager->nameForResearchedObject(item.requiredObjectId());
        description += "Unlocks: " + researchManager->nameForRequiredObject(item.researchedObjectId());
    }
    setWindowText(itemDescription, description);
}

Research* ResearchScreen::getShownResearch() const
{
    return static_cast<Research*>(getWindow(itemFrame)->getUserData());
}

void ResearchScreen::queueShownResearch()
{
    if (Research* item = getShownResearch(); item && researchManager)
        researchManager->startResearch(*item);
    host.playCue(InterfaceCue::GoToPoint);
}

// True covers both no base and a single one, so a caller who can use a single base has to test the
// vector instead, as showFirstResearchBase does.
bool ResearchScreen::collectResearchBases(std::vector<Base*>& bases)
{
    bases = host.researchBases();
    if (bases.empty()) {
        host.playCue(InterfaceCue::Deny01);
        return true;
    }
    host.playCue(InterfaceCue::GoToPoint);
    return bases.size() < 2;
}

// Goes by the text in the name window and asks the host each time, so a base that the host no
// longer finds gives null instead of an old pointer.
Base* ResearchScreen::getShownResearchBase() const
{
    const std::string name = getWindowText(baseName);
    return name.empty() ? nullptr : host.findBaseByDisplayName(name);
}

void ResearchScreen::showResearchBase(Base* base, bool withCue)
{
    if (!base) {
        clearResearchHolder();
        return;
    }
    getWindow(baseName)->setUserData(base);
    fillResearchHolder(base, withCue);
}

void ResearchScreen::fillResearchHolder(Base* base, bool withCue)
{
    if (!base) {
        clearResearchHolder();
        return;
    }
    const float share = base->getResearchShare();
    showWindow(holder);
    // The name has to be written before the scrollbar moves. If the move raises its change event,
    // onResearchShareChanged looks the base up by this text, and the old name would give the new
    // share to the previous base.
    setWindowText(baseName, base->getDisplayName());
    setWindowText(baseShare, crewShareText(share));
    setScrollbarPosition(shareScroll, share);
    setProgressBar(shareProgress, share);
    if (withCue)
        host.playCue(InterfaceCue::Scroll);
}

void ResearchScreen::clearResearchHolder()
{
    hideWindow(holder);
    // Cleared before the scrollbar returns to zero, for the same reason: with the name still
    // there, a change event could set that base's share to 0.
    setWindowText(baseName, "");
    getWindow(baseName)->setUserData(nullptr);
    setWindowText(baseShare, "");
    setScrollbarPosition(shareScroll, 0.0f);
    setProgressBar(shareProgress, 0.0f);
}

void ResearchScreen::showFirstResearchBase()
{
    std::vector<Base*> bases;
    collectResearchBases(bases);
    if (bases.empty()) {
        clearResearchHolder();
        return;
    }
    showResearchBase(bases.front(), false);
}

void ResearchScreen::showNextResearchBase()
{
    stepResearchBase(1);
}

void ResearchScreen::showPreviousResearchBase()
{
    stepResearchBase(-1);
}

// The bases are fetched anew for each step, so bases gained or lost since the last one count. When
// the shown base is not among them, either direction leads to the first.
void ResearchScreen::stepResearchBase(int step)
{
    std::vector<Base*> bases;
    if (collectResearchBases(bases)) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    host.playCue(InterfaceCue::GoToPoint);
    const auto shown = std::find(bases.begin(), bases.end(), getShownResearchBase());
    std::size_t index = 0;
    if (shown != bases.end()) {
        const auto count = static_cast<long>(bases.size());
        // Adding the count keeps the left side from going negative. With three bases, a step back
        // from 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives (2 + 1 + 3) % 3 = 0.
        index = static_cast<std::size_t>((std::distance(bases.begin(), shown) + step + count) % count);
    }
    showResearchBase(bases[index], true);
}

void ResearchScreen::onResearchShareChanged()
{
    Base* base = getShownResearchBase();
    if (!base) {
        clearResearchHolder();
        return;
    }
    // The holder is filled again from the base afterwards, so text and bar show the share the base
    // reports and not the raw scrollbar position.
    base->setResearchShare(getScrollbarPosition(shareScroll));
    fillResearchHolder(base, true);
    host.playCue(InterfaceCue::Scroll);
}
