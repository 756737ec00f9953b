/*
 * Writes the shared status panel and the watched list by window path, and turns clicks on them
 * into calls on the host and the two controllers. update() picks the sheet prefix first, since the
 * panel refreshes build their paths from it, and steps the watched list last, because that step
 * overwrites the prefix. Both copies of the list are changed together, but only the one in use
 * gets its periodic refresh. The object keeps bare pointers to ships and watched objects, so
 * onObjectRemoved() must hear of a removal while the object and the ability handler can still be
 * read.
 */
#include "game/UnifiedInGameGUI.h"

#include <CEGUI/widgets/PushButton.h>

#include "framework/GuiHelpers.h"
#include "framework/NameTablesObjects.h"
#include "framework/WindowPath.h"
#include "game/FlightTargetLink.h"
#include "game/PanelHost.h"
#include "game/TacticalMode.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/AsteroidBase.h"

namespace {

const char* const panelSheets[] = {"HUD", "Tactical", "ShipSwitch", "FormationManager"};
const char* const watchedSheets[] = {"HUD", "Tactical"};
constexpr int tacticalMapScreen = 0;
constexpr int formationScreen = 7;
constexpr int shipSwitchScreen = 13;
constexpr int lowStock = 100;

// Each slot has a "Watched" and a "Hidden" window, of which one is shown at a time:
// slotPath("HUD", "Hidden", 3) gives "HUD/Watched/Hidden3".
std::string slotPath(const std::string& sheet, const char* kind, int slot)
{
    return sheet + "/Watched/" + kind + std::to_string(slot);
}

// The limit is exclusive: a stock of 99 gets the red colour tag, a stock of 100 does not.
std::string stockLine(const std::string& label, int value)
{
    return (value < lowStock ? "[colour='FFFF0000']" : "") + label + std::to_string(value);
}

std::string iconFor(const PhysicalObject& object)
{
    switch (object.getObjectType()) {
    case ObjectType::Ship: {
        const auto* ship = dynamic_cast<const Ship*>(&object);
        return ship ? shipClassIconImage(ship->getShipClass()) : "";
    }
    case ObjectType::Station:
        return "zlGUI_asset_list/stations";
    case ObjectType::AsteroidBase:
        return "";
    default:
        return "zlGUI_asset_list/other";
    }
}

} // namespace

UnifiedInGameGUI::UnifiedInGameGUI(PanelHost& host, TacticalMode* tactical) : host(host), tactical(tactical)
{
    // Starts both sheets from five empty slots, whatever the layout showed before. The bindings
    // are made only here, so a window that is missing now gets no handler later.
    clearAllWatched();
    bindEvents();
    showOverworldFrame();
}

UnifiedInGameGUI::~UnifiedInGameGUI()
{
    // The subscribed lambdas capture `this`, so a click that came after destruction would call
    // into a dead object if its connection were still open.
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
}

void UnifiedInGameGUI::bindEvents()
{
    // With every window present this makes 34 connections: 4 check boxes, and 3 windows for each
    // of 5 slots on 2 sheets.
    for (const char* sheet : panelSheets)
        subscribe(std::string(sheet) + "/unifiedHealthAndTime/chkTimeDilation", CEGUI::Window::EventMouseClick, nullptr,
                  0);
    for (const char* sheet : watchedSheets)
        for (int slot = 1; slot <= slotCount; ++slot) {
            // The filled and the empty form of a slot each have a watch button; both lead to the
            // same toggle, which decides from the slot's content.
            subscribe(slotPath(sheet, "Watched", slot) + "/btnWatch", CEGUI::PushButton::EventClicked,
                      &UnifiedInGameGUI::toggleWatchSlot, slot);
            subscribe(slotPath(sheet, "Hidden", slot) + "/btnWatch", CEGUI::PushButton::EventClicked,
                      &UnifiedInGameGUI::toggleWatchSlot, slot);
            subscribe(slotPath(sheet, "Watched", slot) + "/image", CEGUI::Window::EventMouseClick,
                      &UnifiedInGameGUI::focusWatched, slot);
        }
}

// A null handler stands for the time-dilation check box, which takes no slot.
void UnifiedInGameGUI::subscribe(const std::string& path, const CEGUI::String& event,
                                 void (UnifiedInGameGUI::*handler)(int), int slot)
{
    CEGUI::Window* window = findWindowByPath(path);
    if (!window)
        return;
    connections.push_back(
        window->subscribeEvent(event, CEGUI::Event::Subscriber([this, handler, slot](const CEGUI::EventArgs&) {
                                   if (handler)
                                       (this->*handler)(slot);
                                   else
                                       onTimeDilationClicked();
                                   // Returning true tells CEGUI that the event was handled.
                                   return true;
                               })));
}

void UnifiedInGameGUI::setCurrentShip(Ship* ship)
{
    currentShip = ship;
    refreshCommandIcon();
}

void UnifiedInGameGUI::update(float seconds)
{
    // Kept in a member because the running light and the watched list each count their own timer
    // down by it.
    frameTime = seconds;
    updateSheetPrefix();
    refreshCommandIcon();
    refreshCreditsAndHealth();
    refreshWanted();
    stepRunningLight();
    refreshTimeDilation();
    if (!overworldFrameHidden)
        setWindowText(panelPath("OverworldFrame/txtOverworld"), host.getOverworldStatusText());
    stepWatchedList();
}

void UnifiedInGameGUI::updateSheetPrefix()
{
    // The fallback, which stays for other game modes, for tactical mode without a controller and
    // for tactical screens other than 0, 7 and 13.
    sheetPrefix = "HUD";
    if (host.getGameMode() == GameMode::Ship) {
        if (shipController && shipController->isShipSwitchPanelOpen())
            sheetPrefix = "ShipSwitch";
        return;
    }
    if (host.getGameMode() != GameMode::Tactical || !tactical)
        return;
    switch (tactical->getScreenNumber()) {
    case tacticalMapScreen:
        sheetPrefix = "Tactical";
        break;
    case formationScreen:
        sheetPrefix = "FormationManager";
        break;
    case shipSwitchScreen:
        sheetPrefix = "ShipSwitch";
        break;
    default:
        break;
    }
}

std::string UnifiedInGameGUI::panelPath(const std::string& child) const
{
    return sheetPrefix + "/unifiedHealthAndTime/" + child;
}

void UnifiedInGameGUI::refreshCommandIcon()
{
    // The handler is tested first, so without one the icon is hidden even when there is no current
    // ship either.
    if (abilityHandler && currentShip == abilityHandler->getShip())
        showWindow(panelPath("cmdIcon"));
    else
        hideWindow(panelPath("cmdIcon"));
}

void UnifiedInGameGUI::refreshCreditsAndHealth()
{
    const Ship* ship = host.getWorldPlayerShip();
    if (!ship)
        return;
    setWindowText(panelPath("CmdFrame/txtCredits"), "Credits: " + std::to_string(host.getPlayerCredits()));
    showWindow(panelPath("CmdFrame"));
    showWindow(panelPath("healthBG"));
    setProgressBar(panelPath("healthBG/Health"), ship->getHealthFraction());
}

void UnifiedInGameGUI::refreshWanted()
{
    if (!host.isPlayerWanted()) {
        hideWindow(panelPath("WantedFrame"));
        return;
    }
    showWindow(panelPath("WantedFrame"));
    setWindowText(panelPath("WantedFrame/txtWanted"), host.getWantedText());
}

void UnifiedInGameGUI::stepRunningLight()
{
    dotTimer -= frameTime;
    if (dotTimer > 0.0f)
        return;
    // The timer restarts at a full period and drops the overshoot, so a 0.2 s frame moves the
    // light by one dot, not four. The index runs from 0 to 9 and wraps, so dot 9 is followed by
    // dot 0.
    dotTimer = dotPeriod;
    getWindow(panelPath("imgDot" + std::to_string(dotIndex)))->setProperty("Image", unlitDot);
    dotIndex = dotIndex >= 9 ? 0 : dotIndex + 1;
    getWindow(panelPath("imgDot" + std::to_string(dotIndex)))->setProperty("Image", litDot);
}

void UnifiedInGameGUI::refreshTimeDilation()
{
    const bool active = host.isTimeDilationActive();
    // The box follows the host's state on every update, whatever a click left in it. Its handler
    // listens for mouse clicks, not for selection changes, so setting it here does not start or
    // end a dilation.
    setCheckboxSelected(panelPath("chkTimeDilation"), active);
    // The word is the same in both states; while active, its "IN" is darkened so that the white
    // "ACTIVE" stands out.
    setWindowText(panelPath("chkTimeDilation/txtINACTIVE"),
                  active ? "[colour='FF282828']IN[colour='FFFFFFFF']ACTIVE" : "[colour='FFFFFFFF']INACTIVE");
}

void UnifiedInGameGUI::stepWatchedList()
{
    watchTimer -= frameTime;
    if (watchTimer > 0.0f)
        return;
    watchTimer = watchPeriod;
    // The list exists on two sheets only, so a prefix such as "FormationManager" cannot be used
    // for its paths. The next update() chooses the panel's sheet again before anything is written
    // there.
    sheetPrefix = host.getGameMode() == GameMode::Tactical ? "Tactical" : "HUD";
    for (int slot = 1; slot <= slotCount; ++slot)
        refreshSlot(watched[slot - 1], slotPath(sheetPrefix, "Watched", slot) + "/");
}

void UnifiedInGameGUI::refreshSlot(const PhysicalObject* object, const std::string& path)
{
    if (!object)
        return;
    const auto* base = dynamic_cast<const AsteroidBase*>(object);
    if (!base) {
        setProgressBar(path + "prgsStatus", object->getHealthFraction());
        return;
    }
    const Base& stocks = base->getBase();
    setWindowText(path + "txt1", "Crew: " + std::to_string(stocks.getCrew()));
    // The crew line is written for a base of any faction, the stock lines for the player's bases
    // only.
    if (base->getFactionType() != FactionType::Player)
        return;
    setWindowText(path + "txt2", stockLine("Energy: ", stocks.getResource(Base::Energy)));
    setWindowText(path + "txt3", stockLine("Food: ", stocks.getResource(Base::Food)));
    setWindowText(path + "txt4", stockLine("Ore: ", stocks.getResource(Base::Ore)));
}

void UnifiedInGameGUI::setWatched(PhysicalObject* object, int slot)
{
    if (!object)
        return;
    // Clearing first removes the old text lines. A ship that replaces a player base would
    // otherwise keep the base's crew and stocks on show, because refreshSlot() writes only the
    // health bar for a ship.
    clearWatchedSlot(slot);
    watched[slot - 1] = object;
    for (const char* sheet : watchedSheets) {
        const std::string path = slotPath(sheet, "Watched", slot) + "/";
        hideWindow(slotPath(sheet, "Hidden", slot));
        showWindow(slotPath(sheet, "Watched", slot));
        setWindowText(path + "txtName", object->getDisplayName());
        getWindow(path + "image")->setProperty("Image", iconFor(*object));
        // Matches refreshSlot(), which fills text lines for an asteroid base and the bar for other
        // objects. The values themselves appear with the next list step, up to about 0.2 s later.
        const bool showsHealth = object->getObjectType() != ObjectType::AsteroidBase;
        if (showsHealth)
            showWindow(path + "prgsStatus");
        else
            hideWindow(path + "prgsStatus");
    }
}

// Slots count from 1 and the array from 0, and nothing checks the range, so callers must pass 1 to
// 5.
void UnifiedInGameGUI::clearWatchedSlot(int slot)
{
    watched[slot - 1] = nullptr;
    for (const char* sheet : watchedSheets) {
        const std::string path = slotPath(sheet, "Watched", slot) + "/";
        for (const char* child : {"txtName", "txt1", "txt2", "txt3", "txt4"})
            getWindow(path + child)->setText("");
        getWindow(path + "image")->setProperty("Image", "");
        hideWindow(slotPath(sheet, "Watched", slot));
        showWindow(slotPath(sheet, "Hidden", slot));
    }
}

void UnifiedInGameGUI::clearAllWatched()
{
    for (int slot = 1; slot <= slotCount; ++slot)
        clearWatchedSlot(slot);
}

void UnifiedInGameGUI::watchObject(PhysicalObject* object)
{
    for (int slot = 1; slot < slotCount; ++slot)
        if (!watched[slot - 1]) {
            setWatched(object, slot);
            return;
        }
}

// What a watch button would put into its slot. Null means nothing is targeted or hovered, or the
// mode's controller is not set; toggleWatchSlot() then empties the slot.
PhysicalObject* UnifiedInGameGUI::watchCandidate() const
{
    switch (host.getGameMode()) {
    case GameMode::Ship:
        return shipController ? shipController->getHudTarget() : nullptr;
    case GameMode::Tactical:
        return tactical ? tactical->getHoveredObject() : nullptr;
    default:
        return nullptr;
    }
}

void UnifiedInGameGUI::toggleWatchSlot(int slot)
{
    PhysicalObject* candidate = watchCandidate();
    // Pressing the button for the object already in the slot takes it out; a different candidate
    // replaces the old one, and no candidate also clears the slot. The cue plays in each case.
    if (candidate == watched[slot - 1])
        candidate = nullptr;
    if (candidate)
        setWatched(candidate, slot);
    else
        clearWatchedSlot(slot);
    host.playCue(InterfaceCue::Confirm00);
}

void UnifiedInGameGUI::focusWatched(int slot)
{
    PhysicalObject* object = watched[slot - 1];
    if (!object)
        return;
    if (host.getGameMode() == GameMode::Ship && shipController) {
        shipController->selectObject(object);
        // The target is read back after the request, so the cue tells whether the ship controller
        // really took the object.
        host.playCue(shipController->getHudTarget() == object ? InterfaceCue::Select : InterfaceCue::Deny00);
        return;
    }
    if (host.getGameMode() == GameMode::Tactical && tactical)
        tactical->setObjectHighlight(object, true);
}

void UnifiedInGameGUI::onTimeDilationClicked()
{
    // The last list step may have left the prefix on "HUD" or "Tactical" while another sheet is
    // open, and the check box would then be read from the wrong sheet.
    updateSheetPrefix();
    if (isCheckboxSelected(panelPath("chkTimeDilation")))
        host.startTimeDilation(dilationLength, true);
    else
        host.changeTimeDilation(dilationLength, true);
}

void UnifiedInGameGUI::onObjectRemoved(PhysicalObject* object)
{
    if (abilityHandler && abilityHandler->getShip() == object)
        abilityHandler = nullptr;
    if (currentShip == object)
        currentShip = nullptr;
    // The loop does not stop at the first match, because one object can sit in several slots.
    for (int slot = 1; slot <= slotCount; ++slot)
        if (watched[slot - 1] == object)
            clearWatchedSlot(slot);
}

void UnifiedInGameGUI::showOverworldFrame()
{
    // The flag also lets update() write the status text; while it is hidden, the host is not asked
    // for that text.
    overworldFrameHidden = false;
    showWindow("HUD/unifiedHealthAndTime/OverworldFrame");
}

void UnifiedInGameGUI::hideOverworldFrame()
{
    overworldFrameHidden = true;
    hideWindow("HUD/unifiedHealthAndTime/OverworldFrame");
}
