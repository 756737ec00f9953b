/*
 * Turns mouse buttons, movement and modifier keys into picking, rectangle selection, moving
 * objects and turning the camera. The current mode ties these together: a press or a modifier key
 * picks the mode, mouseMoved acts on it, and a release goes back to idle. Picking and the
 * rectangle share selectionStart and cursor as their two corners, in screen fractions from 0 to 1,
 * so the order in which these are set matters. The scene queries and the outline are made once and
 * reused.
 */
#include "editor/EditorMouse.h"

#include "editor/EditorSelection.h"
#include "editor/EditorStatus.h"
#include "editor/EditorWindows.h"
#include "editor/Object.h"
#include "framework/GuiHelpers.h"
#include "framework/SceneHelpers.h"
#include "framework/WindowPath.h"
#include "platform/EngineLog.h"
#include "view/MapCam.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/Window.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSceneQuery.h>

#include <algorithm>
#include <string>

namespace {

// The queries find only objects whose query flags share this bit; the outline's flags are 0, so it
// can't be picked itself.
constexpr Ogre::uint32 pickMask = 1;
constexpr unsigned short maxRayHits = 10;
constexpr float nearSquare = 0.015f;
constexpr float widerSquare = 0.025f;
const char* const moveObjectSheet = "MoveObject";

void setSheet(const char* rootName)
{
    if (CEGUI::Window* root = findLayoutRoot(rootName))
        guiContext().setRootWindow(root);
}

void hideIfPresent(const char* path)
{
    if (CEGUI::Window* window = findWindowByPath(path))
        window->hide();
}

} // namespace

EditorMouse::EditorMouse(Ogre::SceneManager* sceneManager, MapCam& camera, EditorSelection& selection,
                         EditorStatus& status)
    : sceneManager(sceneManager), camera(camera), selection(selection), status(status)
{
    rayQuery = sceneManager->createRayQuery(Ogre::Ray(), pickMask);
    rayQuery->setSortByDistance(true, maxRayHits);
    volumeQuery = sceneManager->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList(), pickMask);
    rectangle = sceneManager->createManualObject("selectionRectangle");
    // With identity view and projection the vertices are read directly as screen positions from -1
    // to 1, whatever the camera does.
    rectangle->setUseIdentityProjection(true);
    rectangle->setUseIdentityView(true);
    rectangle->setQueryFlags(0);
    rectangle->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY);
    // The vertices are not world positions, so a box made from them would get the outline culled
    // by where the camera looks. An infinite box keeps it drawn.
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    rectangle->setBoundingBox(everywhere);
    rectangle->setVisible(false);
    sceneManager->getRootSceneNode()->attachObject(rectangle);
}

EditorMouse::~EditorMouse()
{
    // The scene manager made these three and has to destroy them, so it must still exist here.
    sceneManager->destroyQuery(rayQuery);
    sceneManager->destroyQuery(volumeQuery);
    sceneManager->destroyManualObject(rectangle);
}

void EditorMouse::setMouseDirections(int x, int y)
{
    directionX = x;
    directionY = y;
}

void EditorMouse::selectPressed(bool overGui)
{
    // A select press while the orbit button is down means that button's release is no longer a
    // plain click.
    orbitClickPending = false;
    if (panelOpen)
        return;
    if (overGui) {
        endMouseMode();
        return;
    }
    Object* object = findObjectUnderMouse();
    if (!object) {
        // A press on empty space while another mode is running, such as turning the camera, must
        // not replace that mode.
        if (current != MouseMode::Idle)
            return;
        // The search just made has left selectionStart at the cursor, so the rectangle opens with
        // no size. It is drawn before it is shown, or the previous outline would appear.
        startRectangleMode();
        drawSelectionRectangle();
        rectangle->setVisible(true);
        return;
    }
    // Pressing an object that is already selected keeps the whole selection, so that a group can
    // be dragged by any member; with Shift the object leaves it instead.
    if (selection.contains(object)) {
        if (modifiers.shift)
            selection.deselect(object);
        else
            startMoveMode();
        return;
    }
    if (!modifiers.shift)
        selection.deselectAll();
    selection.select(object);
    selection.refreshPanel();
    startMoveMode();
}

void EditorMouse::selectReleased()
{
    if (panelOpen)
        return;
    if (current == MouseMode::MoveSelection) {
        endMouseMode();
        return;
    }
    if (current != MouseMode::Rectangle)
        return;
    // Ending the mode leaves both corners as they are, so the rectangle can still be queried
    // below.
    endMouseMode();
    // With Shift the caught objects join the selection; without it they replace it, and an empty
    // rectangle clears it.
    if (!modifiers.shift)
        selection.deselectAll();
    const std::vector<Object*> caught = objectsInRectangle();
    for (Object* object : caught)
        selection.select(object);
    if (!selection.empty())
        selection.refreshPanel();
    hideSelectionRectangle();
    platform::logToEngine("Editor: rectangle caught " + std::to_string(caught.size()) + " objects");
}

void EditorMouse::orbitPressed(bool overGui)
{
    if (current == MouseMode::Idle && overGui) {
        endMouseMode();
        return;
    }
    // Whether this is a click or the start of a drag is not known yet: mouseMoved drops the flag
    // once the camera turns, and orbitReleased acts on it if it is still set.
    if (current == MouseMode::Idle)
        orbitClickPending = true;
    startCameraMode();
}

void EditorMouse::orbitReleased()
{
    // The button was pressed and released without turning: on an object the camera links to it, on
    // empty space the targets are cleared.
    if (orbitClickPending) {
        if (Object* target = findObjectUnderMouse())
            selection.linkTo(target);
        else
            selection.clearTargets();
        orbitClickPending = false;
    }
    if (!camera.isAttached())
        camera.enterMapMode(true);
    endMouseMode();
}

void EditorMouse::mouseMoved(float x, float y, int dx, int dy, int wheel, bool overGui)
{
    cursor = {x, y};
    const int turnX = current == MouseMode::Camera ? dx : 0;
    const int turnY = current == MouseMode::Camera ? dy : 0;
    // The hidden cursor goes back to the middle while objects move or the camera turns, so it never reaches an edge,
    // where the camera would drop to its map mode.
    const bool moving = current == MouseMode::MoveSelection;
    if (turnX != 0 || turnY != 0)
        orbitClickPending = false;
    if (moving || turnX != 0 || turnY != 0)
        centreMouseCursor();
    const Ogre::Vector2 pointer = moving ? Ogre::Vector2(0.5f, 0.5f) : cursor;
    // The wheel is withheld over the GUI, so scrolling a list doesn't also move the camera.
    camera.setMapInput(turnX * directionX, turnY * directionY, overGui ? 0 : wheel, pointer.x, pointer.y, pointer.x,
                       pointer.y);
    if (current == MouseMode::Rectangle) {
        drawSelectionRectangle();
        return;
    }
    hideSelectionRectangle();
    if (current != MouseMode::MoveSelection)
        return;
    // The whole selection takes the same mouse step. Ctrl turns it by the sideways movement alone;
    // otherwise it moves relative to the camera's orientation, with Alt passed on to moveBy.
    for (Object* object : selection.list()) {
        if (modifiers.ctrl)
            object->rotateBy(static_cast<float>(dx), frameTime);
        else
            object->moveBy(static_cast<float>(dx), static_cast<float>(dy), frameTime, camera.orientation(),
                           modifiers.alt);
    }
}

// Holding Ctrl or Alt moves the selection without a mouse button, and letting go of both ends the
// mode. Going from Ctrl to Ctrl with Alt changes the keys but neither starts nor ends anything,
// and a change of Shift alone stops at the early return.
void EditorMouse::setModifiers(const Modifiers& held)
{
    const bool wasMoving = modifiers.ctrl || modifiers.alt;
    const bool changed = held.ctrl != modifiers.ctrl || held.alt != modifiers.alt;
    modifiers = held;
    if (!changed)
        return;
    const bool moving = held.ctrl || held.alt;
    if (moving && !wasMoving)
        startMoveMode();
    else if (!moving)
        endMouseMode();
}

void EditorMouse::endMouseMode()
{
    if (current == MouseMode::Idle)
        return;
    // Move mode put its own sheet on screen, so the editor's root window has to come back.
    if (current == MouseMode::MoveSelection)
        setSheet(editorwindows::root);
    current = MouseMode::Idle;
    showDefaultMouseCursor();
}

void EditorMouse::startCameraMode()
{
    current = MouseMode::Camera;
    hideMouseCursor();
    if (camera.getMode() == CameraMode::Orbit)
        status.showMessage("Mouse mode set to ORBIT...");
    else if (camera.getMode() == CameraMode::Fly)
        status.showMessage("Mouse mode set to LOOK...");
}

void EditorMouse::startMoveMode()
{
    // With nothing selected the mode stays as it was, so pressing Ctrl or Alt then has no effect
    // on the cursor or the sheet.
    if (selection.empty())
        return;
    current = MouseMode::MoveSelection;
    hideMouseCursor();
    setSheet(moveObjectSheet);
    hideIfPresent("MoveObject/txtDistanceMsg");
    hideIfPresent("MoveObject/txtPhysicsMsg");
    hideIfPresent("MoveObject/Selection");
}

void EditorMouse::startRectangleMode()
{
    current = MouseMode::Rectangle;
    showDefaultMouseCursor();
}

void EditorMouse::drawSelectionRectangle()
{
    // Screen fractions run from 0 to 1 with y downwards, the outline from -1 to 1 with y upwards:
    // the point (0.25, 0.25) becomes (-0.5, 0.5).
    const float x1 = 2 * selectionStart.x - 1;
    const float x2 = 2 * cursor.x - 1;
    const float y1 = 1 - 2 * selectionStart.y;
    const float y2 = 1 - 2 * cursor.y;
    rectangle->clear();
    rectangle->begin("Tactical/White", Ogre::RenderOperation::OT_LINE_STRIP);
    rectangle->position(x1, y1, -1);
    rectangle->position(x2, y1, -1);
    rectangle->position(x2, y2, -1);
    rectangle->position(x1, y2, -1);
    // A line strip doesn't close itself, so the first corner is given again.
    rectangle->position(x1, y1, -1);
    rectangle->end();
}

void EditorMouse::hideSelectionRectangle()
{
    rectangle->setVisible(false);
}

// Tries the exact ray first and then two growing squares, so that small or distant objects can be
// hit without precise aim. It also moves selectionStart to the cursor, which selectPressed relies
// on.
Object* EditorMouse::findObjectUnderMouse()
{
    selectionStart = cursor;
    if (Object* hit = pickByRay())
        return hit;
    if (Object* near = pickInSquare(nearSquare))
        return near;
    return pickInSquare(widerSquare);
}

Object* EditorMouse::pickByRay()
{
    // Of the objects along the ray the smallest wins, not the nearest, so a small ship within a
    // large object's bounds can still be picked.
    return smallestObject(objectsOf(pickEntitiesAtViewportPoint(cursor.x, cursor.y, camera.getCamera(), rayQuery)));
}

Object* EditorMouse::pickInSquare(float side)
{
    // The rectangle query reads the two member corners, so they are borrowed for the square and
    // put back afterwards. Around 0.5 a side of 0.025 runs from 0.4875 to 0.5125.
    const Ogre::Vector2 centre = cursor;
    selectionStart = centre - Ogre::Vector2(side / 2, side / 2);
    cursor = centre + Ogre::Vector2(side / 2, side / 2);
    Object* found = smallestObject(objectsInRectangle());
    selectionStart = centre;
    cursor = centre;
    return found;
}

std::vector<Object*> EditorMouse::objectsInRectangle()
{
    return objectsOf(
        boxSceneQuery(selectionStart.x, selectionStart.y, cursor.x, cursor.y, camera.getCamera(), volumeQuery));
}

std::vector<Object*> EditorMouse::objectsOf(const std::vector<Ogre::MovableObject*>& movables)
{
    std::vector<Object*> objects;
    for (Ogre::MovableObject* movable : movables) {
        const Ogre::Any& bound = movable->getUserObjectBindings().getUserAny();
        // The type test is exact: only movables bound to an Object pointer count, and anything
        // else the query returns is passed over.
        if (bound.has_value() && bound.type() == typeid(Object*))
            objects.push_back(Ogre::any_cast<Object*>(bound));
    }
    return objects;
}

// Compares the volumes of the objects' sizes: 10 x 10 x 10 gives 1000 and loses to 2 x 2 x 5 with
// 20. On a tie the earlier object stays, and an empty list gives null.
Object* EditorMouse::smallestObject(const std::vector<Object*>& found)
{
    Object* smallest = nullptr;
    float smallestVolume = 0;
    for (Object* object : found) {
        const Ogre::Vector3 size = object->getSize();
        const float volume = size.x * size.y * size.z;
        if (!smallest || volume < smallestVolume) {
            smallest = object;
            smallestVolume = volume;
        }
    }
    return smallest;
}
