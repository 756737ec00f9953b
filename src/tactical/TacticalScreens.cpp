// Tactical: the windows of the main sheet (asset list, group buttons, message lines, hover text), the
// formation manager, the special selections, nav points, the patrol placement and the mission markers.
#include "tactical/Tactical.h"

#include "ai/Formation.h"
#include "ai/FormationMember.h"
#include "data/Faction.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/SceneHelpers.h"
#include "game/SpaceHost.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "ships/ShipFormations.h"
#include "tactical/CustomFormationPositionTacticalObject.h"
#include "tactical/MarkerTacticalObject.h"
#include "tactical/NavTacticalObject.h"
#include "tactical/PhysicalTacticalObject.h"
#include "tactical/TacticalObject.h"
#include "view/MapCam.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace {

using Cue = InterfaceSoundCues::Cue;

// Used by createNavPoint when no ships are commanded: the new point lies on a horizontal plane
// this far below the camera, so a camera at height 400 gives a plane at height 250.
constexpr float navPlaneDrop = 150.0f;
constexpr float patrolStartRadius = 350.0f;
constexpr const char* patrolMesh = "unitCircle.mesh";
constexpr const char* turnMesh = "unitArrowCircle.mesh";
constexpr float turnMarkerScale = 200.0f;
// How far the arrow turns for a pointer motion: degrees per pixel and second of frame time.
constexpr float turnDegreesPerPixelSecond = 20.0f;
// The ships turn toward a point this far ahead along the arrow.
constexpr float turnTargetDistance = 1000.0f;

// The orientation with its pitch and roll taken out (angles taken yaw, pitch, roll), so only the heading
// remains.
Ogre::Quaternion levelled(const Ogre::Quaternion& orientation)
{
    return Ogre::Quaternion(getYawFromQuaternion(orientation), Ogre::Vector3::UNIT_Y);
}

// The static cast rests on isShipProxy, which has checked the proxy, its kind, its physical object
// and the object type. A null proxy gives null, so callers can pass a selection or focus ship
// without testing it first.
Ship* shipOf(TacticalObject* proxy)
{
    return TacticalSelection::isShipProxy(proxy) ? static_cast<Ship*>(proxy->getPhysicalObject()) : nullptr;
}

// The line shown when a single special selection finds its object.
const char* specialSelectionMessage(SpecialSelection selection)
{
    switch (selection) {
    case SpecialSelection::CurrentShip:
        return "Current ship selected...";
    case SpecialSelection::CommandShip:
        return "Command ship selected...";
    case SpecialSelection::NearestBase:
        return "Nearest base selected...";
    case SpecialSelection::NearestShipyard:
        return "Nearest shipyard selected...";
    // The combat and non-combat selections gather many ships and have their own lines in
    // selectSpecial, so they need no text here.
    default:
        return "";
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The asset list.

TacticalAssetEntry* Tactical::addAssetListEntry(PhysicalTacticalObject& proxy)
{
    PhysicalObject& object = *proxy.getPhysicalObject();
    // Null is an ordinary result: it means there are no windows or the object's type does not pass
    // the current filter. Whoever uses the entry has to test it.
    if (!windows || !TacticalWindows::fitsFilter(assetListFilter, object.getObjectType()))
        return nullptr;
    TacticalAssetEntry* entry = windows->addAssetEntry(object.getDisplayName(), &proxy);
    if (const Faction* faction = object.getFaction())
        entry->setTextColour(faction->getTextColour());
    return entry;
}

void Tactical::removeAssetListEntry(TacticalAssetEntry* entry)
{
    if (windows)
        windows->removeAssetEntry(entry);
}

// Rebuilds the list for another kind of object. The order matters: the proxies give up their old
// entries, the list is emptied, the filter changes, and then the proxies are asked for new
// entries, which addAssetListEntry tests against assetListFilter. Adding before the assignment
// would fill the list by the old kind.
void Tactical::setAssetListFilter(ObjectType kind)
{
    // Choosing the kind already shown leaves the list and its entries alone and answers with the
    // deny cue.
    if (kind == assetListFilter) {
        host.playCue(Cue::Deny01);
        return;
    }
    showAssetList(true);
    for (const auto& proxy : proxies.proxies()) {
        if (auto* physical = dynamic_cast<PhysicalTacticalObject*>(proxy.get()))
            physical->removeAssetListEntry();
    }
    if (windows) {
        windows->clearAssetList();
        windows->setAssetListFilter(kind);
    }
    assetListFilter = kind;
    for (const auto& proxy : proxies.proxies()) {
        if (auto* physical = dynamic_cast<PhysicalTacticalObject*>(proxy.get()))
            physical->addAssetListEntry();
    }
    // The rebuilt entries are new, so the row of the master selection has to be marked again.
    highlightSelectionInAssetList();
}

void Tactical::showAssetList(bool shown)
{
    if (windows)
        windows->showAssetList(shown);
    host.playCue(Cue::GoToPoint);
}

void Tactical::onAssetListClick(bool doubleClick)
{
    TacticalObject* proxy = windows ? windows->selectedAssetProxy() : nullptr;
    if (!proxy)
        return;
    // A double click in the ship list also tries to change the focus ship. The result is not
    // needed: when the change is refused, the proxy is still selected and the camera still goes to
    // it.
    if (doubleClick && assetListFilter == ObjectType::Ship)
        setFocusShipFromSelection(proxy);
    // Selecting the proxy that is already the master returns at once, so the second click of a
    // double click neither clears the selection nor repeats the cue.
    selected.select(proxy, true);
    if (doubleClick && currentCam) {
        currentCam->orbit(proxy->getNode(), true);
        message("Camera mode now set to FOLLOW...");
        host.playCue(Cue::GoToPoint);
    }
}

void Tactical::highlightSelectionInAssetList()
{
    if (!windows || !selected.master())
        return;
    // The old highlight goes first, because a master whose kind the filter leaves out gets no
    // entry and the list must then show none.
    windows->clearAssetListSelection();
    if (auto* physical = dynamic_cast<PhysicalTacticalObject*>(selected.master())) {
        physical->addAssetListEntry();
        if (physical->getAssetListEntry())
            windows->highlightAssetEntry(physical->getAssetListEntry());
    }
}

// Makes the proxy's ship the focus ship and has the host target it. It changes nothing and returns
// false for a proxy without a ship, while the host forbids a ship change, for a ship the player
// already controls and for one that cannot be commanded. refreshMainScreen and specialCandidate
// read focusShip afterwards.
bool Tactical::setFocusShipFromSelection(TacticalObject* proxy)
{
    Ship* ship = shipOf(proxy);
    if (!ship || !host.isShipChangePermitted() || ship->isPlayerControlled() || !ship->isCommandable())
        return false;
    focusShip = proxy;
    host.setTarget(ship, false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Group buttons, message lines and the hover text.

void Tactical::selectGroupFromButton(int group)
{
    // The command is found by offset, so the group commands must stay consecutive in
    // TacticalCommand: group 3 becomes the value of SelectGroup0 plus 3. The group number is not
    // range-checked here.
    executeCommand(static_cast<TacticalCommand>(static_cast<int>(TacticalCommand::SelectGroup0) + group));
}

void Tactical::refreshGroupButtons()
{
    if (!windows)
        return;
    for (int group = 0; group < TacticalSelection::groupCount; ++group)
        windows->setGroupButtonEnabled(group, !selected.group(group).empty());
}

void Tactical::refreshMainScreen()
{
    if (!windows)
        return;
    const MessageLines& lines = world.getMessages();
    windows->setMessageLines(lines.get(WorldFactory::GuiLine).text, lines.get(WorldFactory::CombatLine).text,
                             lines.get(WorldFactory::EconomyLine).text);
    // focusShip may be null or no ship proxy; the local ship text then keeps what it last showed.
    if (Ship* ship = shipOf(focusShip))
        windows->setLocalShipText(ship->getOrderStatusText());
    refreshHangarSelection();
    refreshTransportSelection();
    refreshSelectionPanel();
}

void Tactical::showHoverText(bool shown)
{
    if (!windows)
        return;
    if (shown)
        windows->showHover(hoverLines, hoverAt);
    else
        windows->hideHover();
}

void Tactical::setHoverCursor(bool hovering)
{
    if (hovering == hoverCursor)
        return;
    // The state is recorded in every mouse mode, although the picture changes in Gui mode alone.
    hoverCursor = hovering;
    // Only the free pointer changes its look: selecting, moving and ordering keep the default arrow.
    if (mouseMode == TacticalMouseMode::Gui && windows)
        hovering ? showHoverMouseCursor() : showDefaultMouseCursor();
}

void Tactical::showDefaultCursor()
{
    // The flag has to fall together with the picture, otherwise the next setHoverCursor(true)
    // could find it already set and return without showing the hover pointer.
    hoverCursor = false;
    if (windows)
        showDefaultMouseCursor();
}

// ---------------------------------------------------------------------------------------------
// The formation manager.

void Tactical::openFormationManager()
{
    // The manager works in the tactical scene, so another view is left before the sheet is shown.
    if (viewMode != TacticalViewMode::TacticalScene)
        toggleViewMode();
    setMouseModeGui();
    if (windows)
        windows->showSheet(TacticalSheet::Formations);
    refreshFormationManager();
    screen = TacticalScreen::Formations;
    adjustSelectionForScreen();
    host.playCue(Cue::TacticalMenuEnter);
    // Forgetting the last handled master makes followFormationSelection treat the present one as
    // new. That call tests the screen as well, so it must come after screen has become Formations.
    formationSelection = nullptr;
    followFormationSelection();
}

// Reacts to a change of the master selection while the formation manager is open. The last master
// handled is remembered, so repeated calls do nothing until another object is selected.
void Tactical::followFormationSelection()
{
    if (screen != TacticalScreen::Formations || selected.master() == formationSelection)
        return;
    formationSelection = selected.master();
    formationScreenMasterSelection();
}

void Tactical::formationScreenMasterSelection()
{
    TacticalObject* master = selected.master();
    if (!master)
        return;
    switch (master->getKind()) {
    case TacticalObjectKind::WorldObject: {
        // Ships of the player's side show their place in the formation. Other ships and other
        // world objects end the order mode instead.
        auto* ship = dynamic_cast<Ship*>(master->getPhysicalObject());
        if (ship && ship->getFactionType() == FactionType::Player)
            showFormationPosition(*master, *ship);
        else
            cancelOrderMode(false, false);
        return;
    }
    case TacticalObjectKind::Turret:
    case TacticalObjectKind::Nav:
        cancelOrderMode(false, false);
        return;
    // Selecting the marker of a custom formation position goes straight to moving it.
    case TacticalObjectKind::CustomFormation:
        setMouseModeMoveKeepScreen();
        return;
    default:
        return;
    }
}

void Tactical::showFormationPosition(TacticalObject& proxy, Ship& ship)
{
    proxy.select();
    // The marker stands for a place in a custom formation, so it is hidden for a ship in another
    // formation or in none.
    if (ship.formations().isInCustomFormation())
        formationMarker->showFor(ship);
    else
        formationMarker->hideMarker();
    refreshFormationManager();
}

void Tactical::setMouseModeMoveKeepScreen()
{
    setMouseMode(TacticalMouseMode::Move, "Mouse mode set to MOVE...");
    // With the screen set to Main, followFormationSelection ignores changes of selection while the
    // marker is being moved.
    previousScreen = TacticalScreen::Main;
    screen = TacticalScreen::Main;
    // The first info line serves as the panel's title; a marker without lines gives an empty title
    // instead of reading past the end.
    const std::vector<std::string>& name = formationMarker->getInfoLines();
    if (buildScreen)
        buildScreen->showNavPointWindows(name.empty() ? std::string() : name.front());
}

// Brings the buttons into line with the ships that would receive a formation command. The command
// list is rebuilt first, even without windows, so it matches the present selection.
void Tactical::refreshFormationManager()
{
    selected.buildCommandList();
    const TacticalSelection::Proxies& commanded = selected.commandList();
    if (!windows)
        return;
    if (commanded.empty()) {
        windows->showFormationButtons(false);
        windows->clearFormationSelection();
        return;
    }
    windows->showFormationButtons(true);
    // Holds the formation type of the first commanded ship that leads a formation, and stays empty
    // when none does. Later leaders in the list have no influence on the buttons.
    std::optional<FormationType> led;
    for (TacticalObject* proxy : commanded) {
        if (Ship* ship = shipOf(proxy); ship && ship->formations().hasFormation()) {
            led = ship->formations().getFormationType();
            break;
        }
    }
    windows->enableShapeButtonsBut(led);
    // These three buttons are for ships that do not lead. With three commanded ships and no leader
    // among them, selecting the leader and leaving are enabled, while taking the lead is not,
    // since that needs exactly one ship.
    windows->setFormationButtonEnabled("btnSelectLeader", !led);
    windows->setFormationButtonEnabled("btnLeave", !led);
    windows->setFormationButtonEnabled("btnNewLeader", !led && commanded.size() == 1);
}

void Tactical::mirrorFormationList()
{
    if (!windows)
        return;
    // Each line travels with the proxy of its leader, so a line of the list can be traced back to
    // an object.
    std::vector<std::pair<std::string, TacticalObject*>> items;
    for (const FormationListItems::Item& item : formations.items())
        items.emplace_back(item.text, item.leader);
    windows->setFormationItems(items);
}

// Either reshapes existing formations or founds a new one. If B among the commanded ships A, B and
// C leads a formation, only B's formation changes shape. If none leads, a leader is chosen, a
// formation is created for it and the other ships are ordered to form up.
void Tactical::setFormationType(FormationType type)
{
    selected.buildCommandList();
    std::vector<Ship*> ships;
    for (TacticalObject* proxy : selected.commandList()) {
        if (Ship* ship = shipOf(proxy))
            ships.push_back(ship);
    }
    if (ships.empty()) {
        host.playCue(Cue::Deny00);
        return;
    }
    const auto leads = [](const Ship* ship) { return ship->formations().hasFormation(); };
    // One leader among the ships is enough to take this path: ships that lead nothing are passed
    // over and no new formation is made.
    if (std::any_of(ships.begin(), ships.end(), leads)) {
        for (Ship* ship : ships) {
            if (leads(ship))
                ship->formations().setFormationType(type);
        }
        host.playCue(Cue::Confirm02);
        return;
    }
    // The ship the player flies takes the lead wherever it stands in the list; otherwise the first
    // commanded ship does.
    const auto flown = std::find_if(ships.begin(), ships.end(), [](const Ship* ship) {
        return ship->isPlayerShip() || ship->isPlayerControlled();
    });
    Ship* leader = flown != ships.end() ? *flown : ships.front();
    // The formation must exist before the others are told to form up on its leader. If it cannot
    // be created, no ship receives an order.
    if (!world.getShipServices().createFormation(leader, type)) {
        host.playCue(Cue::Deny01);
        return;
    }
    host.playCue(Cue::Confirm02);
    for (Ship* ship : ships) {
        if (ship != leader)
            ship->orderFormUp(leader);
    }
}

void Tactical::formationAction(FormationAction action)
{
    // This action concerns all the player's formations, so it comes before the command list and
    // works with nothing selected.
    if (action == FormationAction::DisbandAll) {
        world.getWorldServices().disbandPlayerFormations();
        return;
    }
    selected.buildCommandList();
    std::vector<Ship*> ships;
    for (TacticalObject* proxy : selected.commandList()) {
        if (Ship* ship = shipOf(proxy))
            ships.push_back(ship);
    }
    if (action == FormationAction::SelectLeader) {
        // Two ships of one formation enter the same leader twice. The box selection below copes
        // with that, as addShipsToSelection skips a proxy that is already in the group.
        TacticalSelection::Proxies leaders;
        for (Ship* ship : ships) {
            if (TacticalObject* leader = proxies.find(ship->formations().getFormationLeader()))
                leaders.push_back(leader);
        }
        if (leaders.empty())
            host.playCue(Cue::Deny01);
        else if (leaders.size() == 1)
            selected.select(leaders.front(), true);
        else
            selected.applyBoxSelection(leaders, false, TacticalModifier::None);
        return;
    }
    if (action == FormationAction::NewLeader) {
        // The count is tested first, so an empty list never reaches front(). With two or more
        // ships there is no single candidate and the deny cue plays.
        host.playCue(ships.size() == 1 && takeFormationLead(*ships.front()) ? Cue::Confirm02 : Cue::Deny01);
        return;
    }
    if (ships.empty()) {
        host.playCue(Cue::Deny01);
        return;
    }
    // Forming up and disbanding act through a ship that leads, so other ships are passed over for
    // these two actions. Leaving is asked of each commanded ship.
    for (Ship* ship : ships) {
        ShipFormations& part = ship->formations();
        if (action == FormationAction::FormUp && part.hasFormation())
            part.getFormation()->reform();
        else if (action == FormationAction::Leave)
            part.leaveFormation();
        else if (action == FormationAction::Disband && part.hasFormation())
            part.disbandFormation();
    }
    host.playCue(Cue::Confirm02);
}

bool Tactical::takeFormationLead(Ship& ship)
{
    // The ship must belong to a formation without leading it already. This check also comes before
    // the member pointer is used below.
    if (!ship.formations().isFormationMember() || ship.formations().hasFormation())
        return false;
    // The former leader forms up on the new one, which carries on with its order.
    ship.formations().getFormationMember()->makeLead();
    return true;
}

void Tactical::onFormationListSelection(bool doubleClick)
{
    TacticalObject* proxy = windows ? windows->selectedFormationProxy() : nullptr;
    if (!proxy)
        return;
    // The double click's first click has selected the leader already; the camera still goes to it.
    selected.select(proxy, true);
    // The camera moves after the selection, and without a current camera the click still selects.
    if (doubleClick && currentCam) {
        currentCam->orbit(proxy->getNode(), true);
        host.playCue(Cue::GoToPoint);
    }
}

// ---------------------------------------------------------------------------------------------
// Special selections.

TacticalObject* Tactical::specialCandidate(SpecialSelection selection) const
{
    const Faction* faction = world.getPlayerFaction();
    // The nearest base and shipyard are measured from the camera, not from the focus ship; without
    // a camera the world's origin is used.
    const Ogre::Vector3 at = currentCam ? currentCam->position() : Ogre::Vector3::ZERO;
    switch (selection) {
    case SpecialSelection::CurrentShip:
        return focusShip;
    case SpecialSelection::CommandShip:
        return abilityHandler ? proxies.find(abilityHandler->getShip()) : nullptr;
    case SpecialSelection::NearestBase:
        return proxies.find(world.getQueries().getNearestFriendlyBase(faction, at));
    case SpecialSelection::NearestShipyard:
        return proxies.find(world.getQueries().getNearestShipyardStationOf(faction, at));
    // The combat and non-combat selections have no single object. The null returned for them keeps
    // selectSpecial from taking them for a repeated request.
    default:
        return nullptr;
    }
}

void Tactical::selectSpecial(SpecialSelection selection)
{
    TacticalObject* candidate = specialCandidate(selection);
    // Asking again for the object that is already the master keeps the selection and makes the
    // camera follow it. The candidate must be non-null, since without a master both sides would be
    // null and compare equal.
    if (candidate && candidate == selected.master()) {
        if (currentCam)
            currentCam->follow(candidate->getNode());
        return;
    }
    // The old selection is dropped even if the search found nothing, so a request without a
    // candidate leaves nothing selected.
    selected.clearSelection();
    if (selection != SpecialSelection::CombatShips && selection != SpecialSelection::NonCombatShips) {
        if (!candidate)
            return;
        message(specialSelectionMessage(selection));
        selected.select(candidate, true);
        return;
    }
    const bool combat = selection == SpecialSelection::CombatShips;
    TacticalSelection::Proxies ships;
    for (const auto& proxy : proxies.proxies()) {
        // isOwnShip comes first because it guarantees a ship proxy; only then may the result of
        // shipOf be used without a null test.
        if (selected.isOwnShip(proxy.get()) && shipOf(proxy.get())->isCombatShip() == combat)
            ships.push_back(proxy.get());
    }
    if (ships.empty()) {
        message(combat ? "No combat ships to select..." : "No non combat ships to select...");
        return;
    }
    message(combat ? "Combat ships selected..." : "Non combat ships selected...");
    // These ships become a ship group even when there is just one, not a master selection.
    selected.applyBoxSelection(ships, false, TacticalModifier::None);
}

// ---------------------------------------------------------------------------------------------
// Nav points.

void Tactical::createNavPoint()
{
    if (viewMode != TacticalViewMode::TacticalScene)
        toggleViewMode();
    // The cursor's ray needs a plane to meet. Its height comes from the camera, but commanded
    // ships override it with the height of their centre, so the point lies level with them.
    float height = currentCam ? currentCam->position().y - navPlaneDrop : 0.0f;
    selected.buildCommandList();
    if (!selected.commandList().empty())
        height = TacticalSelection::centreOf(selected.commandList()).y;
    const Ogre::Vector3 point = planePointAtCursor(height);
    // The first emptied slot is reused before the list grows. With points at 0 and 2 and slot 1
    // empty, the new point takes index 1 and the other two keep their numbers.
    auto slot = std::find(navPoints.begin(), navPoints.end(), nullptr);
    // Inserting may move the vector's storage, so slot must take the iterator that insert returns.
    if (slot == navPoints.end())
        slot = navPoints.insert(navPoints.end(), nullptr);
    message("New nav point created...");
    *slot = std::make_unique<NavTacticalObject>(*this, point, static_cast<int>(slot - navPoints.begin()));
}

void Tactical::selectNavPoint(int number)
{
    // The number is the index in navPoints, counted from 0. The range check has to come before the
    // element is read, and a slot in range may still be empty.
    if (screen != TacticalScreen::Main || number < 0 || number >= static_cast<int>(navPoints.size()))
        return;
    TacticalObject* nav = navPoints[static_cast<std::size_t>(number)].get();
    if (!nav)
        return;
    // A second request for the selected point moves the camera to it instead of selecting it
    // again.
    if (nav == selected.master()) {
        if (currentCam)
            currentCam->moveTo(nav->getPosition());
        return;
    }
    selected.select(nav, true);
    returnToMainScreen();
}

void Tactical::removeNavPoint()
{
    // The test for an empty slot is needed: without a master selection an empty slot would
    // otherwise match, null being equal to null, and be dereferenced below.
    const auto slot = std::find_if(navPoints.begin(), navPoints.end(),
                                   [this](const auto& nav) { return nav && nav.get() == selected.master(); });
    if (slot == navPoints.end())
        return;
    // The object must still exist when the rest of the tactical view is told to forget it; the
    // reset below destroys it.
    forgetTacticalObject(**slot);
    host.playCue(Cue::Deselect);
    // The slot is emptied, not erased, because erasing would shift the later points and their
    // indices would no longer fit their places.
    slot->reset();
    message("Nav point removed...");
    returnToMainScreen();
    host.playCue(Cue::TacticalReturn);
}

void Tactical::showNavPointMovePanel()
{
    auto* nav = dynamic_cast<NavTacticalObject*>(selected.master());
    if (!nav)
        return;
    setMouseMode(TacticalMouseMode::Move, "Mouse mode set to MOVE...");
    previousScreen = TacticalScreen::Main;
    screen = TacticalScreen::MoveObject;
    // The point under the cursor while it moves is never the nav point itself.
    nav->makeUnpickable();
    // The label counts from 1 while the index counts from 0, so index 0 reads as marker 1.
    if (buildScreen)
        buildScreen->showNavPointWindows("Nav Marker # " + std::to_string(nav->getIndex() + 1));
}

void Tactical::dragNavPoint(const PointerMotion& motion)
{
    if (auto* nav = dynamic_cast<NavTacticalObject*>(selected.master()))
        dragMarker(*nav, motion);
}

void Tactical::releaseNavPoint()
{
    returnToMainScreen();
    // Undoes the makeUnpickable of showNavPointMovePanel; without this the moved point could no
    // longer be picked with the cursor.
    if (TacticalObject* nav = dynamic_cast<NavTacticalObject*>(selected.master()))
        nav->makePickable();
}

void Tactical::showMovedObjectPosition()
{
    const auto* nav = dynamic_cast<const NavTacticalObject*>(selected.master());
    if (nav && buildScreen)
        BuildScreen::showMovedObjectPosition(nav->getPosition());
}

void Tactical::clearNavPoints()
{
    // Each point still present is forgotten before clear() destroys it, and emptied slots are
    // skipped. Numbering then starts again at index 0.
    for (auto& nav : navPoints) {
        if (nav)
            forgetTacticalObject(*nav);
    }
    navPoints.clear();
}

// ---------------------------------------------------------------------------------------------
// The patrol placement.

void Tactical::patrolCommand()
{
    selected.buildCommandList();
    // The scene is tested here because showOrderMarker uses it without a check.
    if (selected.commandList().empty() || !getCurrentScene())
        return;
    beginPlacement(TacticalMouseMode::PatrolRadius, TacticalScreen::PatrolCircle, TacticalSheet::PatrolCircle);
    const Ogre::Vector3 centre = TacticalSelection::centreOf(selected.commandList());
    showOrderMarker(patrolMesh);
    orderMarkerNode->setPosition(centre);
    // The marker node itself stores the patrol's data: its position is the centre and its x and z
    // scale are the radius. Dragging and confirming read them back from the node, so nothing else
    // may rescale it in the meantime.
    orderMarkerNode->setScale(patrolStartRadius, 1.0f, patrolStartRadius);
    if (currentCam)
        currentCam->moveTo(centre);
}

// Puts the given mesh on the one marker node that the patrol and turn placements share, creating
// the node on first use. The caller must have a current scene and sets position and scale itself.
void Tactical::showOrderMarker(const char* mesh)
{
    Ogre::SceneManager* scene = getCurrentScene();
    if (!orderMarkerNode)
        orderMarkerNode = scene->createSceneNode("commandNode");
    // Detaching does not destroy an object, so the previous mesh is handed back to the scene
    // manager; otherwise one entity would be left over with every placement.
    while (orderMarkerNode->numAttachedObjects() > 0)
        scene->destroyMovableObject(orderMarkerNode->detachObject(static_cast<unsigned short>(0)));
    // Without the mesh the node is still placed, so the order can be given, just without a visible
    // marker.
    if (meshExists(mesh)) {
        Ogre::Entity* marker = scene->createEntity(mesh);
        marker->setMaterialName("Line/Cyan");
        // Query flags of 0 match no query mask, which keeps scene queries from returning the
        // marker.
        marker->setQueryFlags(0);
        marker->setCastShadows(false);
        orderMarkerNode->attachObject(marker);
    }
    // The node has no parent when it is new or after clearPatrolMarker, and Ogre does not accept a
    // child that already has one.
    if (!orderMarkerNode->getParent())
        scene->getRootSceneNode()->addChild(orderMarkerNode);
    // The turn placement rotates this same node, so an earlier turn would otherwise carry over
    // into the next order.
    orderMarkerNode->setOrientation(Ogre::Quaternion::IDENTITY);
}

// ---------------------------------------------------------------------------------------------
// The turn placement.

bool Tactical::turnCommand()
{
    if (!selected.hasCommandList() || !getCurrentScene())
        return false;
    clearWaypoints();
    beginPlacement(TacticalMouseMode::Turn, TacticalScreen::TurnOrder, TacticalSheet::TurnOrder);
    const Ogre::Vector3 centre = TacticalSelection::centreOf(selected.commandList());
    showOrderMarker(turnMesh);
    orderMarkerNode->setPosition(centre);
    orderMarkerNode->setScale(turnMarkerScale, 1.0f, turnMarkerScale);
    // The arrow starts along the heading of the first commanded ship, without its pitch and roll.
    // This has to follow showOrderMarker, which resets the orientation. The physical object is
    // present because the command list holds ship proxies only.
    orderMarkerNode->setOrientation(levelled(selected.commandList().front()->getPhysicalObject()->getOrientation()));
    if (currentCam)
        currentCam->moveTo(centre);
    return true;
}

void Tactical::dragTurn(float dx)
{
    // Scaling by frame time ties the turn to pointer motion and time together: a dx of 10 at a
    // frame time of 0.02 gives -10 * 20 * 0.02, or -4 degrees. The minus sign makes a positive dx
    // turn the arrow clockwise as seen from above.
    if (orderMarkerNode)
        orderMarkerNode->yaw(Ogre::Degree(-dx * turnDegreesPerPixelSecond * frameTime));
}

std::optional<Ogre::Vector3> Tactical::getTurnTarget() const
{
    // A node without a parent is a marker that has been put away, so it yields no target although
    // it still exists.
    if (!orderMarkerNode || !orderMarkerNode->getParent())
        return std::nullopt;
    // The arrow points along the node's negative z axis. Only position and orientation enter, not
    // the scale, so the distance stays 1000: an unturned arrow at the origin gives (0, 0, -1000).
    return orderMarkerNode->_getDerivedPosition() +
           orderMarkerNode->_getDerivedOrientation() * Ogre::Vector3(0.0f, 0.0f, -turnTargetDistance);
}

void Tactical::confirmTurnOrder()
{
    // The target is read before the placement is cancelled, since it comes from the marker.
    // Without a target the placement still ends.
    if (const std::optional<Ogre::Vector3> target = getTurnTarget())
        ordering.confirmTurnOrder(*target);
    cancelPlacement();
}

// ---------------------------------------------------------------------------------------------
// The patrol circle's radius.

void Tactical::dragPatrolRadius(float dx, float dy)
{
    if (!orderMarkerNode)
        return;
    // Both pointer axes add to the present radius, which is then clamped. From 350, a dx of 12 and
    // a dy of -2 give 360 before the clamp.
    const float radius = TacticalOrders::clampPatrolRadius(dx + dy + orderMarkerNode->getScale().x);
    orderMarkerNode->setScale(radius, 1.0f, radius);
}

float Tactical::getPatrolRadius() const
{
    return orderMarkerNode ? orderMarkerNode->getScale().x : 0.0f;
}

std::optional<Ogre::Vector3> Tactical::getPatrolCentre() const
{
    // As in getTurnTarget, a detached marker counts as no placement. The parent is the scene's
    // root, so the local position serves as the world position.
    if (!orderMarkerNode || !orderMarkerNode->getParent())
        return std::nullopt;
    return orderMarkerNode->getPosition();
}

void Tactical::confirmPatrolOrder()
{
    // Centre and radius are taken from the marker, so the order must go out before cancelPlacement
    // ends the placement.
    if (orderMarkerNode)
        ordering.confirmPatrolOrder(orderMarkerNode->getPosition(), orderMarkerNode->getScale().x);
    cancelPlacement();
}

void Tactical::clearPatrolMarker()
{
    if (!orderMarkerNode)
        return;
    // The node is only taken out of the scene graph. It keeps its mesh and can be shown again by
    // showOrderMarker.
    if (orderMarkerNode->getParent())
        orderMarkerNode->getParent()->removeChild(orderMarkerNode);
}

void Tactical::destroyPatrolMarker()
{
    if (!orderMarkerNode)
        return;
    // The scene manager is asked of the node, not of the current view, because a node must be
    // destroyed by the manager that created it.
    Ogre::SceneManager* scene = orderMarkerNode->getCreator();
    clearPatrolMarker();
    // Destroying a node merely detaches what hangs on it, so the mesh has to be destroyed
    // separately.
    while (orderMarkerNode->numAttachedObjects() > 0)
        scene->destroyMovableObject(orderMarkerNode->detachObject(static_cast<unsigned short>(0)));
    forgetSceneNode(orderMarkerNode);
    scene->destroySceneNode(orderMarkerNode);
    // A null pointer makes the next showOrderMarker create a fresh node and turns later calls on
    // the marker into no-ops.
    orderMarkerNode = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Mission markers.

void Tactical::addMarker(int handle, const Ogre::Vector3& position)
{
    // A handle names one marker at most: adding under a handle in use replaces the old marker,
    // which would otherwise stay among the proxies with no handle leading to it.
    removeMarker(handle);
    // The proxy list takes ownership; missionMarkers keeps a plain pointer for looking the marker
    // up by its handle.
    missionMarkers[handle] = proxies.addMarker(std::make_unique<MarkerTacticalObject>(*this, position));
}

void Tactical::removeMarker(int handle)
{
    const auto found = missionMarkers.find(handle);
    if (found == missionMarkers.end())
        return;
    // Removing the proxy tells forgetTacticalObject, which drops its handle too: the entry goes first.
    TacticalObject* marker = found->second;
    missionMarkers.erase(found);
    proxies.removeMarker(marker);
}
