// Tactical: the management screens (shipyard, command ship, fleet), the hangar panel, the navigation bar
// between the screens, and the fleet panel's side of the tactical view.
#include "tactical/Tactical.h"

#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesObjects.h"
#include "game/ShipSwitchPanel.h"
#include "game/SpaceHost.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/AsteroidBase.h"
#include "stations/HangarStation.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/ShipyardRallyPointTacticalObject.h"
#include "tactical/TacticalObject.h"
#include "view/MapCam.h"
#include "world/WorldFactory.h"

namespace {

using Cue = InterfaceSoundCues::Cue;

constexpr const char* commandShipButton = "Tactical/btnCommandShip";

// The hangar the panel shows for an object: a ship's main hangar, a hangar platform's or an asteroid base's.
Hangar* hangarOf(const PhysicalObject* object)
{
    if (const auto* ship = dynamic_cast<const Ship*>(object))
        return ship->getHangar();
    if (const auto* platform = dynamic_cast<const HangarStation*>(object))
        return platform->getHangar();
    if (const auto* base = dynamic_cast<const AsteroidBase*>(object))
        return base->getHangar();
    // A null object ends up here too, because a dynamic_cast of null gives null. Callers can
    // therefore pass whatever the selection holds without testing it first.
    return nullptr;
}

} // namespace

// The hosts are made unconditionally, the screens and panels only when their available() agrees. A
// screen that is not available stays null, so the methods below test those pointers but use
// baseHost directly. This has to run before any of them.
void Tactical::createManagementScreens()
{
    screenHost = std::make_unique<TacticalScreenHost>(host, world, *this);
    baseHost = std::make_unique<TacticalBaseHost>(host, world, *this);
    if (BaseScreen::available())
        baseScreen = std::make_unique<BaseScreen>(*baseHost);
    // The build host is made from the base host, so baseHost must already exist at this point.
    buildHost = std::make_unique<TacticalBuildHost>(*baseHost, world, *this);
    if (BuildScreen::available())
        buildScreen = std::make_unique<BuildScreen>(*buildHost);
    selectionHost = std::make_unique<TacticalSelectionHost>(host, world, *this);
    if (SelectionPanel::available())
        selectionPanel = std::make_unique<SelectionPanel>(*selectionHost);
    if (ShipyardScreen::available())
        shipyardScreen = std::make_unique<ShipyardScreen>(*screenHost);
    if (CommandShipScreen::available())
        commandShipScreen = std::make_unique<CommandShipScreen>(*screenHost);
    if (HangarPanel::available())
        hangarPanel = std::make_unique<HangarPanel>([this](InterfaceCue cue) { host.playCue(cue); });
    if (TransportPanel::available())
        transportPanel = std::make_unique<TransportPanel>([this](InterfaceCue cue) { host.playCue(cue); });
    if (TacticalNavigation::available())
        navigation = std::make_unique<TacticalNavigation>(*this);
}

// ---------------------------------------------------------------------------------------------
// Opening and leaving the screens.

void Tactical::navigate(NavTarget target)
{
    switch (target) {
    case NavTarget::Base:
        openBaseScreen();
        break;
    case NavTarget::Shipyard:
        openShipyardScreen();
        break;
    case NavTarget::CommandShip:
        openCommandShipScreen();
        break;
    case NavTarget::Research:
        openResearchScreen();
        break;
    case NavTarget::Formations:
        openFormationManager();
        break;
    case NavTarget::ShipSwitch:
        openShipSwitch();
        break;
    case NavTarget::ShipMode:
        // The first argument follows the current view: true while the tactical scene is shown,
        // false while the ship scene is. The same button can thus ask for either direction.
        host.enterShipMode(viewMode != TacticalViewMode::ShipScene, true);
        break;
    case NavTarget::Main:
        cancelOrderMode(true, false);
        break;
    case NavTarget::Build:
        openBuildScreen();
        break;
    case NavTarget::Help: // the game state opens the guide for every help button
        break;
    }
}

// Without a screen object the player hears the deny cue. If the screen itself declines to open,
// this method changes nothing, so the mouse mode, hover window and selection stay as they were.
// The shipyard and command ship versions below follow the same pattern.
void Tactical::openBaseScreen()
{
    if (!baseScreen) {
        host.playCue(Cue::Deny00);
        return;
    }
    if (!baseScreen->openBaseScreen())
        return;
    setMouseModeGui();
    if (windows)
        windows->setHoverWindow("Base/txtMouseOver");
    // The new value must be in place before the selection is adjusted, because
    // adjustSelectionForScreen decides by it what may stay selected.
    screen = TacticalScreen::Base;
    adjustSelectionForScreen();
}

void Tactical::openShipyardScreen()
{
    if (!shipyardScreen) {
        host.playCue(Cue::Deny00);
        return;
    }
    if (!shipyardScreen->openShipyardScreen())
        return;
    setMouseModeGui();
    if (windows)
        windows->setHoverWindow("Shipyard/txtMouseOver");
    screen = TacticalScreen::Shipyard;
    adjustSelectionForScreen();
}

// When no ships or turrets are selected, a master selection stays only if it is the handler's
// ship. With a handler set and a station selected, the station is let go and the hangar,
// transport, shipyard and base links are emptied with it.
void Tactical::openCommandShipScreen()
{
    if (!commandShipScreen) {
        host.playCue(Cue::Deny00);
        return;
    }
    if (!commandShipScreen->openCommandShipScreen())
        return;
    setMouseModeGui();
    if (windows)
        windows->setHoverWindow("CommandShip/txtMouseOver");
    screen = TacticalScreen::CommandShip;
    adjustSelectionForScreen();
}

// There is no refusal here: the panel is rebuilt when it exists, and the screen changes either
// way. The rebuild on opening makes the panel start from the current ships.
void Tactical::openShipSwitch()
{
    if (shipSwitch)
        shipSwitch->rebuild();
    if (windows)
        windows->setHoverWindow("ShipSwitch/txtMouseOver");
    setMouseModeGui();
    host.playCue(Cue::TacticalMenuEnter);
    screen = TacticalScreen::ShipSwitch;
    adjustSelectionForScreen();
}

void Tactical::toggleShipSwitch()
{
    // Both arguments are false, so closing is silent and leads to the main screen, not to the one
    // that was open before.
    if (screen == TacticalScreen::ShipSwitch)
        cancelOrderMode(false, false);
    else
        openShipSwitch();
}

// The steps before the return read the screen that is being left, so they must stay ahead of
// returnToPreviousScreen and returnToMainScreen, which replace it. returnCue only decides whether
// a sound follows.
void Tactical::cancelOrderMode(bool returnCue, bool toPrevious)
{
    if (screen == TacticalScreen::Formations)
        formationMarker->hideMarker();
    const bool managementScreen =
        screen == TacticalScreen::Base || screen == TacticalScreen::Shipyard || screen == TacticalScreen::Build;
    // With a master selection the links still belong to something the player has chosen and are
    // kept. Without one, nothing would replace them, so they are emptied before the screen is
    // left.
    if (managementScreen && !selected.master())
        clearSelectionLinks();
    if (screen == TacticalScreen::ShipSwitch && shipSwitch)
        shipSwitch->closePanel();
    if (toPrevious)
        returnToPreviousScreen();
    else
        returnToMainScreen();
    if (returnCue)
        host.playCue(Cue::TacticalReturn);
}

// Going back uses the ordinary open methods, so the earlier screen gets the same availability
// test, hover window and selection rules as when it was opened from a button.
void Tactical::returnToPreviousScreen()
{
    switch (previousScreen) {
    case TacticalScreen::Base:
        openBaseScreen();
        break;
    case TacticalScreen::Shipyard:
        openShipyardScreen();
        break;
    case TacticalScreen::Build:
        openBuildScreen();
        break;
    case TacticalScreen::CommandShip:
        openCommandShipScreen();
        break;
    case TacticalScreen::Research:
        openResearchScreen();
        break;
    case TacticalScreen::Formations:
        openFormationManager();
        break;
    case TacticalScreen::ShipSwitch:
        openShipSwitch();
        break;
    default:
        // A previous screen without a case of its own, such as Main, Placement or MoveObject,
        // leads to the main screen.
        returnToMainScreen();
        break;
    }
}

int Tactical::getGuideTopic() const
{
    switch (screen) {
    case TacticalScreen::Base:
        return 6;
    case TacticalScreen::Shipyard:
        return 4;
    case TacticalScreen::Build:
        return 5;
    case TacticalScreen::CommandShip:
        return 9;
    case TacticalScreen::Research:
        return 8;
    case TacticalScreen::Formations:
        return 7;
    case TacticalScreen::ShipSwitch:
        return 3;
    // Main, Placement and MoveObject have no topic of their own and share this one.
    default:
        return 2;
    }
}

// Each test reads the screen again, so when one step leaves for another screen, the tests after it
// already see the new value.
void Tactical::refreshManagementScreen()
{
    // The base screen leaves for the main screen by itself once its base is gone.
    if (screen == TacticalScreen::Base && baseScreen)
        baseScreen->refreshBaseScreen();
    // So does the build screen.
    if (screen == TacticalScreen::Build && buildScreen)
        buildScreen->refreshBuildScreen(frameTime);
    if (screen == TacticalScreen::Placement)
        refreshPlacementScreen();
    if (screen == TacticalScreen::MoveObject)
        showMovedObjectPosition();
    // A false result means the shipyard screen cannot go on, and the player is taken to the main
    // screen with the return cue. The command ship screen below works the same way.
    if (screen == TacticalScreen::Shipyard && shipyardScreen && !shipyardScreen->refreshShipyardScreen(frameTime))
        cancelOrderMode(true, false);
    if (screen == TacticalScreen::CommandShip && commandShipScreen &&
        !commandShipScreen->refreshCommandShipScreen(frameTime))
        cancelOrderMode(true, false);
    if (screen == TacticalScreen::ShipSwitch && shipSwitch)
        shipSwitch->update(frameTime);
}

// ---------------------------------------------------------------------------------------------
// Selection links: the hangar, the shipyard and the base the screens act on.

void Tactical::clearSelectionLinks()
{
    // Null empties a link. The master selection is not touched here, so a caller that wants it
    // gone as well clears it separately, as adjustSelectionForScreen does.
    if (hangarPanel)
        hangarPanel->setHangar(nullptr);
    if (transportPanel)
        transportPanel->setTransport(nullptr, {});
    if (shipyardScreen)
        shipyardScreen->selectShipyard(nullptr, false);
    baseHost->selectBase(nullptr, false);
}

// The master selection's object when it is a world object of the player's side.
PhysicalObject* Tactical::ownSideMasterObject() const
{
    // The proxy's object is read only once isWorldProxy has accepted the proxy. Ownership is
    // judged by faction type here, whereas the hangar and transport panels compare the faction id
    // hash.
    TacticalObject* master = selected.master();
    PhysicalObject* object = TacticalSelection::isWorldProxy(master) ? master->getPhysicalObject() : nullptr;
    return object && object->getFactionType() == FactionType::Player ? object : nullptr;
}

void Tactical::updateSelectionBase()
{
    // The cast passes null on, so an empty selection, an object of another side and anything but
    // an asteroid base all clear the base link.
    auto* asteroid = dynamic_cast<AsteroidBase*>(ownSideMasterObject());
    baseHost->selectBase(asteroid ? &asteroid->getBase() : nullptr, false);
}

void Tactical::updateSelectionShipyard()
{
    // Selecting the rally point itself must not change the yard it belongs to, so the current yard
    // and its marker are left as they are.
    if (!shipyardScreen || isRallyPointSelected())
        return;
    // This stays null for a selection that is not a station, an asteroid base or a gate. The null
    // is passed on below, which clears the screen's yard.
    Shipyard* shipyard = nullptr;
    PhysicalObject* object = ownSideMasterObject();
    if (const auto* station = dynamic_cast<const Station*>(object))
        shipyard = station->getShipyard();
    else if (const auto* asteroid = dynamic_cast<const AsteroidBase*>(object))
        shipyard = asteroid->getShipyard();
    else if (const auto* gate = dynamic_cast<const Gate*>(object))
        shipyard = gate->getReinforcementYard();
    shipyardScreen->selectShipyard(shipyard, false);
    // The rally point marker shows the selection shipyard's rally point, and hides without one.
    if (rallyPoint)
        rallyPoint->setShipyard(shipyard);
}

// A management screen acts on its own object (base, shipyard, command ship) or on the player's ships; a
// selection it does not act on is let go as the screen opens.
void Tactical::adjustSelectionForScreen()
{
    // Selected ships settle the matter before the master selection is looked at: the formation
    // screen keeps them, the other screens clear them, and either way the method ends here.
    if (!selected.ships().empty()) {
        if (screen != TacticalScreen::Formations)
            selected.clearSelection(true);
        return;
    }
    if (!selected.turrets().empty()) {
        selected.clearSelection();
        return;
    }
    TacticalObject* master = selected.master();
    if (!master)
        return;
    // A proxy that stands for no world object has nothing for screenSelectionOf to judge, so it is
    // dropped outright. Only the hangar panel is emptied; the yard and base links survive because
    // the opening screen may be using them.
    if (!TacticalSelection::isWorldProxy(master)) {
        selected.clearMasterSelection(false);
        if (hangarPanel)
            hangarPanel->setHangar(nullptr);
        return;
    }
    const ScreenSelection kept = screenSelectionOf(*master->getPhysicalObject());
    if (kept == ScreenSelection::Kept)
        return;
    selected.clearMasterSelection(false);
    // Plain Dropped leaves the links alone. The base, build and shipyard screens depend on this,
    // since the link is the very object they show: clearing it would empty the screen just opened.
    if (kept == ScreenSelection::DroppedWithLinks)
        clearSelectionLinks();
}

// Whether the open screen keeps a master selection of the object, and whether the screens' links go when it
// does not.
Tactical::ScreenSelection Tactical::screenSelectionOf(const PhysicalObject& object) const
{
    switch (screen) {
    case TacticalScreen::Base:
    case TacticalScreen::Build: {
        // With no base linked, any object is kept. Otherwise the names are compared, not the
        // addresses: with base "A" linked, a selected object named "B" gives Dropped.
        const Base* base = baseHost->getSelectionBase();
        return !base || base->getName() == object.getName() ? ScreenSelection::Kept : ScreenSelection::Dropped;
    }
    case TacticalScreen::Shipyard: {
        // Here the yard's home object is compared by address. A missing screen or an unlinked yard
        // keeps whatever is selected.
        const Shipyard* shipyard = shipyardScreen ? shipyardScreen->getSelectionShipyard() : nullptr;
        return !shipyard || shipyard->getHomeObject() == &object ? ScreenSelection::Kept : ScreenSelection::Dropped;
    }
    case TacticalScreen::CommandShip:
        // Without a handler there is no command ship to compare with, so the selection is kept.
        return !abilityHandler || abilityHandler->getShip() == &object ? ScreenSelection::Kept
                                                                       : ScreenSelection::DroppedWithLinks;
    case TacticalScreen::Research:
        return ScreenSelection::DroppedWithLinks;
    case TacticalScreen::Formations:
    case TacticalScreen::ShipSwitch: {
        const bool ownSideShip = dynamic_cast<const Ship*>(&object) && object.getFactionType() == FactionType::Player;
        return ownSideShip ? ScreenSelection::Kept : ScreenSelection::DroppedWithLinks;
    }
    default:
        return ScreenSelection::Kept;
    }
}

void Tactical::selectBaseOfShipyard(Shipyard& shipyard)
{
    // A shipyard without a base leaves the base link as it was instead of clearing it.
    if (Base* base = shipyard.getBase())
        baseHost->selectBase(base, false);
}

void Tactical::refreshHangarSelection()
{
    // With no master selection the panel keeps its last hangar and is not refreshed; emptying it
    // is left to clearSelectionLinks.
    if (!hangarPanel || !selected.master())
        return;
    const PhysicalObject* object = selected.master()->getPhysicalObject();
    const bool own = object && object->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    // An object of another faction counts as having no hangar, so selecting it empties the panel
    // and does not reveal its contents.
    Hangar* hangar = own ? hangarOf(object) : nullptr;
    // The hangar is set only when it differs from the one shown, while the refresh below runs on
    // every call that gets this far.
    if (hangar != hangarPanel->getHangar())
        hangarPanel->setHangar(hangar);
    hangarPanel->refreshHangarPanel();
}

void Tactical::refreshTransportSelection()
{
    if (!transportPanel)
        return;
    // Unlike the hangar panel, this one treats a missing master selection as no transport, so it
    // empties as soon as nothing is selected.
    PhysicalObject* object = selected.master() ? selected.master()->getPhysicalObject() : nullptr;
    auto* ship = dynamic_cast<Ship*>(object);
    const bool own = ship && ship->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    Ship* transport = own && ship->getTransportAIManager() ? ship : nullptr;
    // The route ends are gathered only when the shown ship changes. While the same transport stays
    // selected, the panel keeps the list it was given.
    if (transport == transportPanel->shownTransport())
        return;
    transportPanel->setTransport(transport, transport ? TransportPanel::routeEnds(*transport, world)
                                                      : std::vector<PhysicalObject*>());
}

// An object that leaves the world takes the screens' links to it along, so no button acts on it.
void Tactical::forgetManagedObject(PhysicalObject* object)
{
    // The object must still be alive when this is called, because the casts and hangarOf below
    // read it.
    if (transportPanel)
        transportPanel->forgetObject(object);
    // The middle test matters: hangarOf gives null for an object without a hangar, and that would
    // otherwise match a panel that shows none.
    if (hangarPanel && hangarPanel->getHangar() && hangarOf(object) == hangarPanel->getHangar())
        hangarPanel->setHangar(nullptr);
    Shipyard* shipyard = shipyardScreen ? shipyardScreen->getSelectionShipyard() : nullptr;
    if (shipyard && shipyard->getHomeObject() == object)
        shipyardScreen->selectShipyard(nullptr, false);
    baseHost->onObjectRemoved(object);
    if (const auto* asteroid = dynamic_cast<const AsteroidBase*>(object); asteroid && baseScreen)
        baseScreen->onBaseRemoved(&asteroid->getBase());
}

void Tactical::followObject(PhysicalObject* object)
{
    TacticalObject* proxy = proxies.find(object);
    // An object without a proxy, or a map without a camera, makes the request do nothing, and no
    // cue is played.
    if (!proxy || !currentCam)
        return;
    currentCam->orbit(proxy->getNode(), true);
    host.playCue(Cue::GoToPoint);
}

void Tactical::focusPlayerShip()
{
    // This works in two steps. The first use selects the command ship and makes it the focus ship;
    // once it is the focus ship, the next use sends the camera to orbit it.
    Ship* commandShip = abilityHandler ? abilityHandler->getShip() : nullptr;
    TacticalObject* proxy = proxies.find(commandShip);
    if (!proxy)
        return;
    if (proxy == focusShip) {
        followObject(commandShip);
        return;
    }
    selected.select(proxy, true);
    setFocusShipFromSelection(proxy);
}

void Tactical::setShipActiveUpgradeHandler(ShipActiveUpgradeHandler* handler)
{
    // Null is a valid handler and means there is no command ship. focusPlayerShip and
    // screenSelectionOf read this pointer on later calls, so it must be replaced before the
    // handler goes away.
    abilityHandler = handler;
    if (commandShipScreen)
        commandShipScreen->setHandler(handler);
    // The main screen's button is dimmed while there is no command ship to show.
    if (navigation)
        setWindowAlpha(commandShipButton, handler ? 1.0f : 0.5f);
}

// ---------------------------------------------------------------------------------------------
// The fleet panel's side.

Ship* Tactical::getSingleSelectedShip()
{
    TacticalObject* master = selected.master();
    // One ship in the list, or none beside the master, counts as single; two or more give null.
    // The own-ship test also has to come before the cast below, which does no checking itself.
    if (!master || !selected.isOwnShip(master) || selected.ships().size() > 1)
        return nullptr;
    return static_cast<Ship*>(master->getPhysicalObject());
}

void Tactical::highlightShip(Ship& ship)
{
    if (TacticalObject* proxy = proxies.find(&ship))
        selected.select(proxy, false);
}

void Tactical::setObjectHighlight(PhysicalObject* object, bool on)
{
    // Only switching on has an effect. With on false the lookup is skipped and the selection stays
    // as it is.
    if (TacticalObject* proxy = on ? proxies.find(object) : nullptr)
        selected.select(proxy, false);
}

void Tactical::showMasterSelection()
{
    if (TacticalObject* master = selected.master())
        selected.select(master, false);
}

void Tactical::selectAllShipsOfClass(int shipClass)
{
    // Any open screen is left first, silently, so the new selection is made on the main screen and
    // not cut down by another screen's rules.
    cancelOrderMode(false, false);
    // The fleet panel's click that asked for this must not also act on the map when it is released.
    selectionCommandFlag = true;
    TacticalSelection::Proxies ships;
    for (const auto& proxy : proxies.proxies()) {
        if (selected.isOwnShip(proxy.get()) &&
            static_cast<Ship*>(proxy->getPhysicalObject())->getShipClass() == shipClass)
            ships.push_back(proxy.get());
    }
    // The old selection goes even when no ship of the class exists, so the message for an empty
    // result comes with an empty selection.
    selected.clearSelection();
    if (ships.empty()) {
        message("No ships to select...");
        return;
    }
    // One match is selected as an ordinary single pick; three, for example, go through the box
    // selection as a group.
    if (ships.size() == 1)
        selected.select(ships.front(), false);
    else
        selected.applyBoxSelection(ships, false, TacticalModifier::None);
    message("[colour='FF00FF00']" + shipClassUpperText(shipClass) + "[colour='FFFFFFFF'] ships selected...");
}

void Tactical::switchToSelectedShip()
{
    TacticalObject* master = selected.master();
    if (!selected.isOwnShip(master)) {
        host.playCue(Cue::Deny01);
        return;
    }
    // Ship mode is entered only when the ship was accepted as the focus ship.
    if (setFocusShipFromSelection(master))
        host.enterShipMode(viewMode != TacticalViewMode::ShipScene, true);
}

void Tactical::selectSameDefinition()
{
    const PhysicalObject* chosen = ownSideMasterObject();
    if (!chosen || !chosen->getDefinition())
        return;
    // The hash is copied into the lambda, so the comparison does not depend on the chosen object.
    // Stations and other objects that share the definition match as well, not only ships.
    const std::uint32_t definition = chosen->getDefinition()->objectIDHash;
    selectOwnSideWhere([definition](const PhysicalObject& object) {
        return object.getDefinition() && object.getDefinition()->objectIDHash == definition;
    });
}

void Tactical::selectSameClass()
{
    const auto* chosen = dynamic_cast<const Ship*>(ownSideMasterObject());
    if (!chosen)
        return;
    const int shipClass = chosen->getShipClass();
    selectOwnSideWhere([shipClass](const PhysicalObject& object) {
        // The cast is needed because the search passes in every kind of object of the player's
        // side, and only ships have a class.
        const auto* ship = dynamic_cast<const Ship*>(&object);
        return ship && ship->getShipClass() == shipClass;
    });
}

void Tactical::selectOwnSideWhere(const std::function<bool(const PhysicalObject&)>& matches)
{
    // The other screens act on one object of their own, so widening the selection is limited to
    // these two.
    if (screen != TacticalScreen::Main && screen != TacticalScreen::Formations)
        return;
    TacticalSelection::Proxies same;
    for (const auto& proxy : proxies.proxies()) {
        const PhysicalObject* object = proxy->getPhysicalObject();
        if (object && !object->isRemoved() && object->getFactionType() == FactionType::Player && matches(*object))
            same.push_back(proxy.get());
    }
    // The chosen object fits its own test, so a single match is normally that object, and the
    // existing selection can stay. With three matches, all three, the chosen one included, are
    // selected anew.
    if (same.size() == 1)
        return;
    selected.clearMasterSelection(false);
    selected.addShipsToSelection(same, false);
}

void Tactical::focusShipFromPanel(Ship& ship)
{
    // The focus changes without a call to select here, unlike in focusPlayerShip.
    if (TacticalObject* proxy = proxies.find(&ship))
        setFocusShipFromSelection(proxy);
}

void Tactical::openManagementScreen(ManagementScreen target)
{
    // The panel's targets share their open methods with navigate, so both ways in obey the same
    // rules.
    setGuiHover();
    switch (target) {
    case ManagementScreen::Base:
        openBaseScreen();
        break;
    case ManagementScreen::Build:
        openBuildScreen();
        break;
    case ManagementScreen::Formations:
        openFormationManager();
        break;
    case ManagementScreen::Research:
        openResearchScreen();
        break;
    case ManagementScreen::CommandShip:
        openCommandShipScreen();
        break;
    case ManagementScreen::Shipyard:
        openShipyardScreen();
        break;
    }
}
