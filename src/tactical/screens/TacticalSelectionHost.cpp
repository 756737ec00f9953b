/*
 * Turns the current selection into what the selection panel shows, and the panel's clicks into
 * orders. Everything starts from the controller's selection, which has a master proxy, a ship
 * group, a turret group and a command list. The reading side builds plain structs such as
 * SelectionFacts, PanelView and ShipStatus. The ordering side for ships has a fixed sequence:
 * buildCommandList fills the list, then commandedShips takes the ships out and leaves it empty. A
 * turret's proxy answers with its carrier as physical object, so turrets are told apart before
 * that object is used.
 */
#include "tactical/screens/TacticalSelectionHost.h"

#include "data/AIPosture.h"
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "data/StationType.h"
#include "game/SpaceHost.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/AsteroidBase.h"
#include "stations/RadiationStation.h"
#include "stations/Station.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/Tactical.h"
#include "tactical/TurretTacticalObject.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

constexpr float selectionMessageSeconds = 5.0f;

// Sorts a proxy in two stages: by the kind of proxy first, then, for world objects, by the type of
// the object behind it.
SelectionKind kindOf(const TacticalObject& proxy)
{
    switch (proxy.getKind()) {
    case TacticalObjectKind::Turret:
        return dynamic_cast<const TurretTacticalObject*>(&proxy) ? SelectionKind::Turret : SelectionKind::Other;
    case TacticalObjectKind::Placeholder:
        return SelectionKind::Placeholder;
    case TacticalObjectKind::Nav:
        return SelectionKind::NavPoint;
    case TacticalObjectKind::WorldObject:
        break;
    default:
        return SelectionKind::Other;
    }
    // Reached by WorldObject proxies alone, which must have a physical object because the pointer
    // is not checked.
    switch (proxy.getPhysicalObject()->getObjectType()) {
    case ObjectType::Station:
        return SelectionKind::Station;
    case ObjectType::Gate:
        return SelectionKind::Gate;
    case ObjectType::AsteroidBase:
        return SelectionKind::AsteroidBase;
    case ObjectType::Ship:
        return SelectionKind::Ship;
    default:
        return SelectionKind::Other;
    }
}

// The turrets the panel's turret controls act on: the selected group, else a selected turret alone.
std::vector<Turret*> selectedTurrets(Tactical& tactical)
{
    std::vector<Turret*> turrets;
    TacticalSelection& selection = tactical.selection();
    for (TacticalObject* proxy : selection.turrets()) {
        if (auto* turret = dynamic_cast<TurretTacticalObject*>(proxy))
            turrets.push_back(&turret->getTurret());
    }
    // The master counts only when the group gave no turret, so one that is in both is not handled
    // twice.
    if (turrets.empty()) {
        if (auto* turret = dynamic_cast<TurretTacticalObject*>(selection.master()))
            turrets.push_back(&turret->getTurret());
    }
    return turrets;
}

// Objects whose health the panel's bar does not show.
bool hasHealthBar(ObjectType type)
{
    // Types not named here get a bar by default, so a new object type without a useful health
    // value has to be added to this list.
    switch (type) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::SunKeep:
    case ObjectType::TurretPhysical:
        return false;
    default:
        return true;
    }
}

// Null is allowed: the cast of a null pointer gives null, and the object lookup below tests the
// proxy.
PhysicalObject* targetOf(const TacticalObject* proxy)
{
    // The turret has to be tried first, since its physical object is the carrier and would give
    // the carrier's target instead.
    if (const auto* turret = dynamic_cast<const TurretTacticalObject*>(proxy))
        return turret->getTurret().getTarget();
    const PhysicalObject* object = proxy ? proxy->getPhysicalObject() : nullptr;
    return object ? object->getTarget() : nullptr;
}

} // namespace

void TacticalSelectionHost::playCue(InterfaceCue cue)
{
    host.playCue(cue);
}

void TacticalSelectionHost::showMessage(const std::string& text)
{
    world.getMessages().set(WorldFactory::GuiLine, text, selectionMessageSeconds);
}

PhysicalObject* TacticalSelectionHost::masterObject() const
{
    TacticalObject* master = tactical.selection().master();
    return master ? master->getPhysicalObject() : nullptr;
}

// Fills the facts in stages and returns early when a stage does not apply, so later fields keep
// their defaults. The facts about groups, selection base and shipyard are set even without a
// master.
SelectionFacts TacticalSelectionHost::selectionFacts()
{
    SelectionFacts facts;
    const TacticalSelection& selection = tactical.selection();
    facts.hasSelectedShips = !selection.ships().empty();
    facts.hasSelectedTurrets = !selection.turrets().empty();
    facts.hasSelectionBase = tactical.getBaseHost() && tactical.getBaseHost()->getSelectionBase();
    facts.hasSelectionShipyard = tactical.getShipyardScreen() && tactical.getShipyardScreen()->getSelectionShipyard();
    TacticalObject* master = selection.master();
    if (!master)
        return facts;
    facts.kind = kindOf(*master);
    PhysicalObject* object = master->getPhysicalObject();
    // A turret stops here because the object is its carrier. Its playerSide therefore keeps the
    // default, and activateSelection has to deal with turrets before it tests that field.
    if (!object || facts.kind == SelectionKind::Turret)
        return facts;
    facts.playerSide = object->getFactionType() == FactionType::Player;
    if (const auto* station = dynamic_cast<const Station*>(object)) {
        facts.shipyardStation = station->getStationType() == StationType::ShipyardStation;
        facts.radiationStation = station->getStationType() == StationType::RadiationFieldPlatform;
    }
    if (const auto* gate = dynamic_cast<const Gate*>(object))
        facts.gateCanActivate = gate->canBeActivated();
    return facts;
}

void TacticalSelectionHost::openShipyardScreen()
{
    tactical.openShipyardScreen();
}

void TacticalSelectionHost::openBaseScreen()
{
    tactical.openBaseScreen();
}

std::optional<float> TacticalSelectionHost::activateRadiationField()
{
    // The cast also covers an empty selection, as a null object gives a null station.
    auto* station = dynamic_cast<RadiationStation*>(masterObject());
    // A field that fired gives no value, just like a selection that is no radiation station. A
    // value means that firing was refused, and it is the recharge figure to report.
    if (!station || station->fireRadiationField())
        return std::nullopt;
    return station->getRadiationRecharge();
}

std::optional<float> TacticalSelectionHost::gateReferenceDistance()
{
    const PhysicalObject* gate = masterObject();
    const TacticalObject* focus = tactical.getFocusShip();
    const PhysicalObject* reference = focus ? focus->getPhysicalObject() : nullptr;
    // The ability handler's ship takes precedence over the focus ship, which serves as reference
    // when there is no handler or the handler has no ship.
    if (ShipActiveUpgradeHandler* handler = tactical.getAbilityHandler(); handler && handler->getShip())
        reference = handler->getShip();
    if (!gate || !reference)
        return std::nullopt;
    return gate->getPosition().distance(reference->getPosition());
}

bool TacticalSelectionHost::switchGate(GateSwitch how)
{
    // Without a gate as master the answer is false, the same as for a switch that the gate itself
    // turns down.
    auto* gate = dynamic_cast<Gate*>(masterObject());
    if (!gate)
        return false;
    switch (how) {
    case GateSwitch::On:
        return gate->activate(true);
    case GateSwitch::Off:
        return gate->deactivate();
    case GateSwitch::Toggle:
        return gate->toggle();
    }
    return false;
}

// Empties the command list while reading it, so a second call without a new buildCommandList
// returns nothing. Proxies that are not ships are dropped from the list as well.
std::vector<Ship*> TacticalSelectionHost::commandedShips()
{
    std::vector<Ship*> ships;
    TacticalSelection::Proxies& commands = tactical.selection().commandList();
    for (TacticalObject* proxy : commands) {
        if (auto* ship = dynamic_cast<ShipTacticalObject*>(proxy))
            ships.push_back(&ship->getShip());
    }
    commands.clear();
    return ships;
}

void TacticalSelectionHost::clearCommandTargets()
{
    // The list is built from the selection right before it is used, so this works without a
    // waiting command. clearCommandOrders differs: it acts on a list that already exists.
    tactical.selection().buildCommandList();
    for (Ship* ship : commandedShips())
        ship->cancelCurrentOrder(true);
    host.playCue(InterfaceCue::Confirm02);
}

bool TacticalSelectionHost::clearCommandOrders()
{
    // The result tells the caller whether there was a command list to act on; without one neither
    // an order nor a cue is given.
    if (!tactical.selection().hasCommandList())
        return false;
    for (Ship* ship : commandedShips())
        ship->cancelOrders();
    host.playCue(InterfaceCue::Confirm02);
    return true;
}

void TacticalSelectionHost::resetTurretTargets()
{
    for (Turret* turret : selectedTurrets(tactical))
        turret->resetTargets();
}

void TacticalSelectionHost::confirmPlacement()
{
    tactical.confirmPlacement();
}

void TacticalSelectionHost::cancelPlacementToMain()
{
    tactical.cancelPlacementToMain();
}

void TacticalSelectionHost::removeNavPoint()
{
    tactical.removeNavPoint();
}

// Returns true in one case: a gate of the player's side for which openSelectionShipyard opened
// nothing. The other paths return false, whether or not they did something.
bool TacticalSelectionHost::activateSelection()
{
    TacticalSelection& selection = tactical.selection();
    // A turret group is tested before the master's kind. It collapses to its first turret, so the
    // next activation finds a single turret and widens it to its siblings again.
    if (!selection.turrets().empty()) {
        selection.select(selection.turrets().front(), true);
        return false;
    }
    const SelectionFacts facts = selectionFacts();
    if (facts.kind == SelectionKind::Turret) {
        selectSiblingTurrets();
        host.playCue(InterfaceCue::GoToPoint);
        return false;
    }
    if (facts.kind == SelectionKind::NavPoint) {
        tactical.showNavPointMovePanel();
        return false;
    }
    // Turrets and nav points are settled above because this test would stop them: playerSide is
    // set for neither a turret nor a master without a physical object.
    if (!facts.playerSide)
        return false;
    switch (facts.kind) {
    case SelectionKind::Ship:
        tactical.selectSameDefinition();
        return false;
    case SelectionKind::Station:
        openSelectionShipyard();
        return false;
    case SelectionKind::Gate:
        return !openSelectionShipyard();
    case SelectionKind::AsteroidBase:
        activateBase();
        return false;
    default:
        return false;
    }
}

bool TacticalSelectionHost::openSelectionShipyard()
{
    // On the shipyard screen nothing is opened and the answer is false, which activateSelection
    // turns into true for a gate.
    if (tactical.getScreen() == TacticalScreen::Shipyard)
        return false;
    // The selection shipyard is brought up to date first, since the test below would otherwise
    // judge the one left from an earlier selection.
    tactical.updateSelectionShipyard();
    if (!tactical.getShipyardScreen() || !tactical.getShipyardScreen()->getSelectionShipyard())
        return false;
    tactical.openShipyardScreen();
    return true;
}

void TacticalSelectionHost::activateBase()
{
    // Both updates come before selectionFacts, which reads the selection base and shipyard that
    // they set.
    tactical.updateSelectionBase();
    tactical.updateSelectionShipyard();
    const SelectionFacts facts = selectionFacts();
    // Repeated activation goes round the screens: from Base to Build, from Build to Shipyard if
    // there is one, and from Shipyard back to Base. From Main it enters at Base.
    switch (tactical.getScreen()) {
    case TacticalScreen::Base:
        tactical.openBuildScreen();
        break;
    case TacticalScreen::Build:
        if (facts.hasSelectionShipyard)
            tactical.openShipyardScreen();
        break;
    case TacticalScreen::Main:
    case TacticalScreen::Shipyard:
        if (facts.hasSelectionBase)
            tactical.openBaseScreen();
        break;
    default:
        break;
    }
}

void TacticalSelectionHost::selectSiblingTurrets()
{
    TacticalSelection& selection = tactical.selection();
    const auto* chosen = dynamic_cast<const TurretTacticalObject*>(selection.master());
    if (!chosen)
        return;
    const TacticalObject* carrier = &chosen->getParent();
    // Siblings are collected before the selection is cleared. The chosen turret has the same
    // parent, so it is part of the new group.
    TacticalSelection::Proxies siblings;
    for (const auto& turret : tactical.objects().turrets()) {
        if (&turret->getParent() == carrier)
            siblings.push_back(turret.get());
    }
    selection.clearMasterSelection(false);
    selection.addTurretsToSelection(siblings);
}

std::optional<float> TacticalSelectionHost::targetHealth(const PhysicalObject* target)
{
    if (!target)
        return std::nullopt;
    const ObjectType type = target->getObjectType();
    // Missiles and mines pass hasHealthBar, so the panel shows their bar when they are selected,
    // but as targets they give no value.
    if (!hasHealthBar(type) || type == ObjectType::Missile || type == ObjectType::Mine)
        return std::nullopt;
    return target->getHealthFraction();
}

PhysicalObject* TacticalSelectionHost::selectionTarget() const
{
    return targetOf(tactical.selection().master());
}

bool TacticalSelectionHost::selectSelectionTarget()
{
    // A target can lack a proxy, for instance when there is no target at all; the selection then
    // stays as it was.
    TacticalObject* proxy = tactical.objects().find(selectionTarget());
    if (!proxy)
        return false;
    tactical.selection().select(proxy, true);
    return true;
}

void TacticalSelectionHost::selectFromShipList(TacticalObject* proxy)
{
    tactical.selection().select(proxy, true);
}

void TacticalSelectionHost::giveOrder(SelectionOrder order)
{
    // Most orders go straight to the order object. Move, SwitchTo and Turn go through the
    // controller instead.
    TacticalOrders& orders = tactical.orders();
    switch (order) {
    case SelectionOrder::Hold:
        orders.holdPosition();
        break;
    case SelectionOrder::Wait:
        orders.wait();
        break;
    case SelectionOrder::Idle:
        orders.idle();
        break;
    case SelectionOrder::Move:
        tactical.moveCommand(true);
        break;
    case SelectionOrder::Retreat:
        orders.retreat();
        break;
    case SelectionOrder::SwitchTo:
        tactical.switchToSelectedShip();
        break;
    case SelectionOrder::Turn:
        tactical.turnCommand();
        break;
    case SelectionOrder::Drop:
        orders.dropCarried();
        break;
    case SelectionOrder::PermitGravityDrive:
        orders.permitGravityDrive();
        break;
    case SelectionOrder::SelfDestruct:
        orders.selfDestruct();
        break;
    }
}

void TacticalSelectionHost::setCrewControl(bool on)
{
    tactical.setCrewControl(on);
}

void TacticalSelectionHost::postureBoxClicked(SelectionPosture posture, bool ticked)
{
    // The cast goes by number, so SelectionPosture and AIPosture must keep equal values for equal
    // postures.
    const auto chosen = static_cast<AIPosture>(posture);
    // Engage falls back to Hold, and the other postures fall back to Engage, so a ship that loses
    // a posture gets a different one.
    const AIPosture fallback = posture == SelectionPosture::Engage ? AIPosture::Hold : AIPosture::Engage;
    tactical.selection().buildCommandList();
    const std::vector<Ship*> ships = commandedShips();
    // Decides what an unticked box means for a mixed group. With postures Engage, Engage and Hold,
    // unticking Engage finds false here and sets all three to Engage; unticking again finds true
    // and sends all three to Hold. An empty list gives true, but then the loop has nothing to
    // change.
    const bool everyShipHasIt =
        std::all_of(ships.begin(), ships.end(), [chosen](const Ship* ship) { return ship->getAIPosture() == chosen; });
    for (Ship* ship : ships) {
        if (ticked || !everyShipHasIt)
            ship->setAIPosture(chosen);
        else if (ship->getAIPosture() == chosen)
            ship->setAIPosture(fallback);
    }
    host.playCue(InterfaceCue::GoToPoint);
}

ShipToggles TacticalSelectionHost::commandedToggles()
{
    // Reading the toggles rebuilds the command list and commandedShips then empties it, so the
    // list does not outlast this call.
    tactical.selection().buildCommandList();
    ShipToggles toggles;
    for (const Ship* ship : commandedShips()) {
        const AIPosture posture = ship->getAIPosture();
        // Each toggle is on as soon as one ship has the posture, so a mixed group can show several
        // at once.
        toggles.engage = toggles.engage || posture == AIPosture::Engage;
        toggles.hold = toggles.hold || posture == AIPosture::Hold;
        toggles.searchAndDestroy = toggles.searchAndDestroy || posture == AIPosture::SearchAndDestroy;
    }
    toggles.weaponsHold = tactical.orders().isAnyWeaponsHold();
    return toggles;
}

void TacticalSelectionHost::weaponsHoldClicked(bool ticked)
{
    tactical.orders().setWeaponsHold(ticked);
}

void TacticalSelectionHost::setTurretsPrimary(bool primary)
{
    // Acts on the whole turret group or, without one, on the single selected turret. The cue plays
    // even if neither is there.
    for (Turret* turret : selectedTurrets(tactical))
        turret->setPrimary(primary);
    host.playCue(InterfaceCue::GoToPoint);
}

void TacticalSelectionHost::setTurretsRole(int role)
{
    // The role the turret keeps (and saves), not only the one it acts on now.
    for (Turret* turret : selectedTurrets(tactical))
        turret->setDefaultRole(role);
    host.playCue(InterfaceCue::GoToPoint);
}

std::string TacticalSelectionHost::factionIconOfSelection()
{
    TacticalSelection& selection = tactical.selection();
    const PhysicalObject* object = masterObject();
    // A group may have no master object, so the first proxy of a newly built command list stands
    // in for it.
    if (!object) {
        selection.buildCommandList();
        if (!selection.commandList().empty())
            object = selection.commandList().front()->getPhysicalObject();
    }
    const Faction* faction = object ? object->getFaction() : nullptr;
    // No object or no faction gives an empty text instead of an icon.
    return faction ? faction->getIconText() : std::string();
}

void TacticalSelectionHost::viewObject(const TacticalObject& proxy, PanelView& view) const
{
    // The object is dereferenced unchecked, so callers pass world proxies only, as panelView does
    // after isWorldProxy.
    const PhysicalObject& object = *proxy.getPhysicalObject();
    view.healthBar = hasHealthBar(object.getObjectType());
    const auto* ship = dynamic_cast<const Ship*>(&object);
    if (!ship) {
        view.layout = PanelLayout::Object;
        return;
    }
    view.layout = PanelLayout::Ship;
    view.own = ship->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    view.focusShip = tactical.getFocusShip() == &proxy;
    view.commandable = ship->isCommandable();
}

// Picks one layout by precedence: ship group, then turret group, then the master alone. An empty
// selection returns the default view.
PanelView TacticalSelectionHost::panelView()
{
    PanelView view;
    TacticalSelection& selection = tactical.selection();
    if (selection.isEmpty())
        return view;
    view.factionIcon = factionIconOfSelection();
    if (!selection.ships().empty()) {
        view.layout = PanelLayout::ShipGroup;
        for (TacticalObject* proxy : selection.ships())
            view.ships.push_back({proxy->getName(), proxy});
        return view;
    }
    const TacticalSelection::Proxies& turrets = selection.turrets();
    // The first turret speaks for the whole group, so role and primary flag shown for a mixed
    // group are those of the front one.
    TacticalObject* shown = turrets.empty() ? selection.master() : turrets.front();
    if (const auto* turret = dynamic_cast<const TurretTacticalObject*>(shown)) {
        view.layout = turrets.empty() ? PanelLayout::Turret : PanelLayout::TurretGroup;
        // Counts the group, not the turret shown. Three grouped turrets give TurretGroup with 3,
        // while a turret selected as master alone gives Turret with 0.
        view.turretCount = turrets.size();
        const PhysicalObject* carrier = turret->getPhysicalObject();
        view.turretOnShip = carrier && carrier->getObjectType() == ObjectType::Ship;
        view.turretPrimary = turret->getTurret().isPrimary();
        view.turretRole = turret->getTurret().getRole();
        return view;
    }
    if (!shown)
        return view;
    // The starting layout for what has just a name, such as a nav point; viewObject replaces it
    // with Object or Ship for world proxies.
    view.layout = PanelLayout::Plain;
    view.name = shown->getName();
    if (TacticalSelection::isWorldProxy(shown))
        viewObject(*shown, view);
    return view;
}

std::optional<ShipStatus> TacticalSelectionHost::shipStatus()
{
    auto* proxy = dynamic_cast<ShipTacticalObject*>(tactical.selection().master());
    // A ship group has its own layout without a status, so even a ship as master gives no value
    // while a group exists.
    if (!proxy || !tactical.selection().ships().empty())
        return std::nullopt;
    Ship* ship = &proxy->getShip();
    ShipStatus status;
    status.health = ship->getHealthFraction();
    // Takes the velocity along the ship's own z axis, so sideways drift does not count.
    status.speed = ship->getLocalLinearVelocity().z;
    const PhysicalObject* target = ship->getTarget();
    // Zero stands for no target here, not for a target at the same place.
    status.targetDistance = target ? ship->getPosition().distance(target->getPosition()) : 0.0f;
    status.focusShip = tactical.getFocusShip() == proxy;
    status.aiActive = ship->isAIActive();
    status.own = ship->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    status.orderStatus = ship->getOrderStatusText();
    return status;
}

std::optional<ObjectStatus> TacticalSelectionHost::objectStatus()
{
    // A selected turret answers for its carrier, but the carrier's values are not the turret's.
    if (!TacticalSelection::isWorldProxy(tactical.selection().master()))
        return std::nullopt;
    PhysicalObject* object = masterObject();
    // Ships are answered by shipStatus, so the two methods do not both give a status for one
    // master.
    if (dynamic_cast<Ship*>(object))
        return std::nullopt;
    ObjectStatus status;
    status.health = object->getHealthFraction();
    const bool own = object->getFactionIdHash() == WorldFactory::getPlayerFactionIdHash();
    // Of the player's own objects, stations and cargo pods alone may be destroyed from this panel.
    status.canSelfDestruct =
        own && (object->getObjectType() == ObjectType::Station || object->getObjectType() == ObjectType::CargoPod);
    // Crew, capacity and invaders are filled in for an asteroid base; for other objects they keep
    // their defaults and asteroidBase is not set.
    if (const auto* asteroid = dynamic_cast<const AsteroidBase*>(object)) {
        status.asteroidBase = true;
        status.crew = asteroid->getBase().getTotalCrew();
        status.crewCapacity = asteroid->getBase().getCrewCapacity();
        status.invaders = asteroid->getInvaderCount();
    }
    return status;
}
