/*
 * Turns the two map buttons and pointer movement into selections, orders and camera input. The
 * frame's mouse mode links press and release: a select press starts a rectangle, an order press
 * starts turning the camera, and the release acts on the mode it finds. The frame's press clock
 * tells an order click from a drag, because turning the camera stops it. A click on empty space
 * opens route planning, in which select releases add points or confirm the route.
 */
#include "overworld/screens/MapPointer.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneQuery.h>

#include <algorithm>

#include "data/Faction.h"
#include "framework/SceneHelpers.h"
#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/scene/MapScene.h"
#include "overworld/screens/MapSelection.h"

namespace {

const float pickSquare = 0.015f;
const float clickGrace = 0.1f; // seconds of a press in which movement does not turn the camera

// Gives null for a movable with no binding or one of another type, so callers must test the
// result. The stored type must be exactly MapOverworldObject*: a pointer stored as a derived class
// would not match.
MapOverworldObject* mapObjectOf(const Ogre::MovableObject* movable)
{
    const Ogre::Any& any = movable->getUserObjectBindings().getUserAny();
    if (!any.has_value() || any.type() != typeid(MapOverworldObject*))
        return nullptr;
    return Ogre::any_cast<MapOverworldObject*>(any);
}

bool isPlayerSideOrHired(const ShipOverworldObject& ship)
{
    return ship.getFactionType() == FactionType::Player || ship.isHiredByPlayer();
}

} // namespace

MapPointer::MapPointer(Ogre::SceneManager* sceneManager, MapFrame& frame, MapScene& scene, MapSelection& selection,
                       MapObjectLists& lists, Gui gui)
    : sceneManager(sceneManager), frame(frame), scene(scene), selection(selection), lists(lists), gui(std::move(gui))
{
    // Both queries are made once and reused for every pick.
    rayQuery = sceneManager->createRayQuery(Ogre::Ray());
    volumeQuery = sceneManager->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList());
}

MapPointer::~MapPointer()
{
    // The scene manager made the queries and destroys them, so it must outlive this object.
    sceneManager->destroyQuery(rayQuery);
    sceneManager->destroyQuery(volumeQuery);
}

// ---------------------------------------------------------------------------------------------
// The select button.

void MapPointer::onSelectPressed()
{
    // The flag stays set here, so that the release belonging to this press is the one dropped.
    if (swallowNextRelease)
        return;
    // Done before the checks below, so a select press while the order button is held also cancels
    // the pending order: onOrderReleased needs a running clock.
    frame.stopPressClock();
    if (frame.getMouseMode() != MapMouseMode::Plain || frame.getSubState() == MapSubState::Screen2)
        return;
    if (gui.overGui())
        return;
    frame.setMouseMode(MapMouseMode::Rectangle);
    const Ogre::Vector2 at = gui.cursor();
    // Both corners start at the cursor, so a click without movement leaves a rectangle of size 0,
    // which counts as tiny.
    scene.setRectangleCorners(at.x, at.y, at.x, at.y);
    scene.showSelectionRectangle(true);
}

void MapPointer::onSelectReleased(bool shiftHeld)
{
    if (swallowNextRelease) {
        swallowNextRelease = false;
        return;
    }
    if (gui.overGui())
        return;
    if (frame.getMouseMode() == MapMouseMode::RoutePlanning) {
        // A release without shift adds no point: the route ends at the last marker placed.
        if (shiftHeld)
            placeGoToMarkerAtPointer();
        else
            confirmRoute();
        return;
    }
    if (frame.getMouseMode() != MapMouseMode::Rectangle)
        return;
    const Ogre::Vector2 at = gui.cursor();
    scene.setRectangleSecondCorner(at.x, at.y);
    // A tiny rectangle is treated as a click. The test must come before the pick, because
    // pickObjectAtPointer moves both corners to the cursor.
    if (scene.isSelectionRectangleTiny()) {
        if (MapOverworldObject* object = pickObjectAtPointer())
            selection.selectByKind(*object);
        else
            selection.deselect();
    } else {
        selectWithRectangle();
    }
    scene.showSelectionRectangle(false);
    frame.setMouseMode(MapMouseMode::Plain);
}

void MapPointer::selectWithRectangle()
{
    const std::array<float, 4> box = scene.getRectangle();
    const std::vector<MapOverworldObject*> chosen = filterSelection(objectsInRectangle(box[0], box[1], box[2], box[3]));
    // Two or more own ships leave the selection as it was.
    if (chosen.empty())
        selection.deselect();
    else if (chosen.size() == 1)
        selection.selectByKind(*chosen.front());
}

// Narrows a rectangle's finds by rank: all the player's ships, else the smallest other object of
// the player's, else the smallest of the rest. Two own ships, an own base and a foreign ship give
// the two ships; the base and the foreign ship alone give the base. The player's own ship and
// objects with a parent are left out first.
std::vector<MapOverworldObject*> MapPointer::filterSelection(const std::vector<MapOverworldObject*>& found) const
{
    std::vector<MapOverworldObject*> candidates;
    for (MapOverworldObject* object : found)
        if (object != static_cast<MapOverworldObject*>(lists.playerShip) && !object->getParent())
            candidates.push_back(object);
    std::vector<MapOverworldObject*> own;
    std::vector<MapOverworldObject*> ownShips;
    for (MapOverworldObject* object : candidates) {
        if (object->getFactionType() != FactionType::Player)
            continue;
        own.push_back(object);
        if (object->getKind() == MapObjectKind::Ship)
            ownShips.push_back(object);
    }
    if (!ownShips.empty())
        return ownShips;
    MapOverworldObject* smallest = chooseSmallest(own.empty() ? candidates : own);
    return smallest ? std::vector<MapOverworldObject*>{smallest} : std::vector<MapOverworldObject*>{};
}

// Taking the smallest keeps a small object selectable when a large one covers the same spot. With
// equal volumes the first in the list wins, and an empty list gives null.
MapOverworldObject* MapPointer::chooseSmallest(const std::vector<MapOverworldObject*>& objects)
{
    MapOverworldObject* smallest = nullptr;
    for (MapOverworldObject* object : objects)
        if (!smallest || object->getVolume() < smallest->getVolume())
            smallest = object;
    return smallest;
}

// ---------------------------------------------------------------------------------------------
// Picking.

MapOverworldObject* MapPointer::pickObjectAtPointer()
{
    const Ogre::Vector2 at = gui.cursor();
    scene.setRectangleCorners(at.x, at.y, at.x, at.y);
    // Kind markers are drawn over every model and away from their object's place, so a marker under the
    // pointer is what the player points at.
    std::vector<MapOverworldObject*> marked;
    for (MapOverworldObject* object : lists.all())
        if (object->isKindMarkerAt(at))
            marked.push_back(object);
    if (!marked.empty())
        return chooseSmallest(marked);
    // Without a marker the ray decides, and only when it finds no usable object does the small
    // square below get its turn.
    std::vector<MapOverworldObject*> hits;
    for (Ogre::MovableObject* movable : pickEntitiesAtViewportPoint(at.x, at.y, scene.camera().getCamera(), rayQuery)) {
        MapOverworldObject* object = mapObjectOf(movable);
        if (object && !object->isHidden())
            hits.push_back(object);
    }
    if (!hits.empty())
        return chooseSmallest(hits);
    // Forgives a near miss: a cursor at 0.5 searches from 0.4925 to 0.5075 on each axis.
    const float half = pickSquare / 2.0f;
    return chooseSmallest(objectsInRectangle(at.x - half, at.y - half, at.x + half, at.y + half));
}

std::vector<MapOverworldObject*> MapPointer::objectsInRectangle(float left, float top, float right, float bottom)
{
    std::vector<MapOverworldObject*> found;
    for (Ogre::MovableObject* movable :
         boxSceneQuery(left, top, right, bottom, scene.camera().getCamera(), volumeQuery)) {
        MapOverworldObject* object = mapObjectOf(movable);
        // An object may be found through several movables, but is listed once.
        if (object && object->isDiscovered() && std::find(found.begin(), found.end(), object) == found.end())
            found.push_back(object);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// The order button.

void MapPointer::onOrderPressed()
{
    // The state is read before the switch to Orbit below. Outside the plain map the button still
    // turns the camera but arms no order.
    if (frame.isPlainMap()) {
        orderPressArmed = true;
        frame.startPressClock();
    }
    setPointerModeCamera();
}

// Returns the object the order was given on, or null after a drag, a click on empty space or an
// order that could not be given.
MapOverworldObject* MapPointer::onOrderReleased()
{
    MapOverworldObject* ordered = nullptr;
    // A drag turned the camera: no order.
    if (orderPressArmed && frame.isPressClockRunning()) {
        orderPressArmed = false;
        frame.stopPressClock();
        // moveMapMouse stops the clock whenever it centres the cursor, so a pick made with the
        // clock running does not use a centred position.
        MapOverworldObject* target = pickObjectAtPointer();
        if (!target) {
            // The press left the mode at Orbit, so this call opens a new route instead of adding
            // to one.
            placeGoToMarkerAtPointer();
            return nullptr;
        }
        ordered = orderFollowObject(*target);
    }
    orderPressArmed = false;
    // Screen1 is set while a route is planned. Turning the camera in between therefore leads back
    // to planning, with the markers kept.
    if (frame.getSubState() == MapSubState::Screen1)
        setPointerModeGoTo();
    else
        setPointerModeNormal();
    return ordered;
}

void MapPointer::onHoldPressed()
{
    if (ShipOverworldObject* ship = getOrderedShipFor(nullptr)) {
        ship->orderHold(true);
        gui.playConfirm();
    }
}

// Chooses who takes an order: the selected ship if it is the player's or hired and not the target
// itself, else the player's ship. With a hired ship selected, a click on that same ship gives the
// order to the player's ship. The result can be null or the target, so callers check it.
ShipOverworldObject* MapPointer::getOrderedShipFor(const MapOverworldObject* target) const
{
    ShipOverworldObject* selected = selection.getSelected() && selection.getSelected()->getKind() == MapObjectKind::Ship
                                        ? static_cast<ShipOverworldObject*>(selection.getSelected())
                                        : nullptr;
    if (selected && selected != target && isPlayerSideOrHired(*selected))
        return selected;
    return lists.playerShip;
}

MapOverworldObject* MapPointer::orderFollowObject(MapOverworldObject& target)
{
    ShipOverworldObject* ship = getOrderedShipFor(&target);
    // A click on an object with a parent orders the ship to the parent, one level up. If that
    // parent is the ordered ship itself, no order is given.
    MapOverworldObject* goal = target.getParent() ? target.getParent() : &target;
    if (!ship || ship == &target || ship == goal)
        return nullptr;
    // The old command ends first; after the new order this call would hit the new one.
    ship->endCurrentCommand();
    ship->orderOnObject(*goal, true);
    gui.playConfirm();
    return goal;
}

void MapPointer::placeGoToMarkerAtPointer()
{
    ShipOverworldObject* ship = getOrderedShipFor(nullptr);
    if (!ship)
        return;
    const Ogre::Vector2 at = gui.cursor();
    // Route points are picked on the level plane at the ship's own height.
    const float height = ship->getPosition().y;
    if (frame.getMouseMode() == MapMouseMode::RoutePlanning) {
        gui.playGoToPoint();
        scene.startGoToMarker(scene.camera().pickPlanePoint(at.x, at.y, height));
        return;
    }
    setPointerModeGoTo();
    scene.startGoToMarker(scene.camera().pickPlanePoint(at.x, at.y, height));
    gui.routeStarted();
}

void MapPointer::confirmRoute()
{
    ShipOverworldObject* ship = getOrderedShipFor(nullptr);
    const std::vector<Ogre::Vector3> points = scene.getGoToPoints();
    // The ship is looked up at confirmation, not when the route was begun. With no ship or no
    // points the order is skipped, but planning still ends.
    if (ship && !points.empty())
        ship->orderGoToPositions(points, true);
    scene.clearGoToMarkers();
    gui.playConfirm();
    // setPointerModeNormal leaves the substate alone, and a leftover Screen1 would send the next
    // order release back to planning.
    frame.setSubState(MapSubState::Plain);
    setPointerModeNormal();
}

// ---------------------------------------------------------------------------------------------
// Movement and pointer modes.

void MapPointer::moveMapMouse(const PointerMove& motion)
{
    const MapMouseMode mode = frame.getMouseMode();
    // The casts cut towards zero: a scaled move of 0.8 becomes 0 and neither turns the camera nor
    // stops the clock, while -1.7 becomes -1.
    int dx = mode == MapMouseMode::Orbit ? static_cast<int>(motion.relativeX * mouseFactor) : 0;
    int dy = mode == MapMouseMode::Orbit ? static_cast<int>(motion.relativeY * mouseFactor) : 0;
    // A jerk 0.05 seconds into a press is dropped and the click survives; at 0.2 seconds it turns
    // the camera and the order is lost.
    if (frame.isPressClockRunning() && frame.getPressClock() < clickGrace)
        dx = dy = 0;
    if (dx != 0 || dy != 0) {
        frame.stopPressClock();
        // Centring after each step keeps a long turn from running into the window's border.
        gui.centreCursor();
    }
    // Over the GUI the wheel does not reach the camera.
    const int wheel = gui.overGui() ? 0 : static_cast<int>(motion.wheel);
    if (mode == MapMouseMode::Rectangle) {
        scene.setRectangleSecondCorner(motion.x, motion.y);
        scene.drawSelectionRectangle(rectangleRed, rectangleGreen);
    }
    const bool captured = mode == MapMouseMode::Orbit || mode == MapMouseMode::Drag;
    // While the mouse is captured the camera is told the window's centre, not the pointer's real
    // place, which could lie at an edge.
    const float x = captured ? 0.5f : motion.x;
    const float y = captured ? 0.5f : motion.y;
    scene.camera().setMapInput(dx * horizontalSign, dy * verticalSign, wheel, x, y, x, y);
}

// Each sign multiplies its turn axis: 1 keeps the direction, -1 reverses it.
void MapPointer::setInvertSigns(int horizontal, int vertical)
{
    horizontalSign = horizontal;
    verticalSign = vertical;
}

// Only stored here; the rectangle takes the colour at the next pointer move that draws it.
void MapPointer::setRectangleColour(bool red, bool green)
{
    rectangleRed = red;
    rectangleGreen = green;
}

void MapPointer::setPointerModeNormal()
{
    // In Plain mode already, the hover flag and the cursor are left untouched.
    if (frame.getMouseMode() == MapMouseMode::Plain)
        return;
    frame.setMouseMode(MapMouseMode::Plain);
    frame.setHovering(false);
    gui.showCursor(true);
}

void MapPointer::setPointerModeCamera()
{
    frame.setMouseMode(MapMouseMode::Orbit);
    gui.showCursor(false);
    scene.camera().restoreDefaultMode();
}

void MapPointer::setPointerModeGoTo()
{
    frame.setMouseMode(MapMouseMode::RoutePlanning);
    gui.showCursor(true);
    frame.setSubState(MapSubState::Screen1);
}
