#pragma once
// The editor's mouse: picking objects under the cursor, the selection rectangle, and the mouse modes.
// Idle: a left press on an object selects it (Shift adds to or takes from the selection) and starts moving
// the selection at once; a left press on empty space starts a selection rectangle, selected on release.
// Camera (right button held): the camera turns with the mouse; a right click that did not turn the camera
// links the selection to the object under the cursor, or clears the ships' targets over empty space.
// Moving the selection: the mouse moves the selected objects (with Alt up and down, with Ctrl it turns
// them), and the move-object sheet replaces the editor's while it lasts. While a file panel is open the
// left button does nothing in the scene.
//
// Positions are fractions of the window (0..1 across and down). Only movables whose query flags include
// bit 1 are picked; the editor's own lines and markers clear it.

#include <OGRE/OgreVector.h>

#include <memory>
#include <vector>

class EditorObjects;
class EditorSelection;
class EditorStatus;
class MapCam;
class Object;
namespace Ogre {
class ManualObject;
class MovableObject;
class PlaneBoundedVolumeListSceneQuery;
class RaySceneQuery;
class SceneManager;
} // namespace Ogre

enum class MouseMode : int {
    Idle = 0,
    Camera = 1,
    Rectangle = 5,
    MoveSelection = 6,
};

class EditorMouse
{
public:
    struct Modifiers
    {
        bool shift = false;
        bool ctrl = false;
        bool alt = false;
    };

    EditorMouse(Ogre::SceneManager* sceneManager, MapCam& camera, EditorSelection& selection, EditorStatus& status);
    ~EditorMouse();
    EditorMouse(const EditorMouse&) = delete;
    EditorMouse& operator=(const EditorMouse&) = delete;

    // overGui: the cursor is over one of the editor's widgets (not its root window).
    void selectPressed(bool overGui);
    void selectReleased();
    void orbitPressed(bool overGui);
    void orbitReleased();
    // Cursor at (x, y) after moving by (dx, dy) pixels and the wheel by wheel.
    void mouseMoved(float x, float y, int dx, int dy, int wheel, bool overGui);
    // The held modifiers of this frame: Ctrl or Alt going down starts moving the selection, going up ends it.
    void setModifiers(const Modifiers& held);
    void setFrameTime(float seconds) { frameTime = seconds; }
    void setPanelOpen(bool open) { panelOpen = open; }
    void setMouseDirections(int x, int y);

    void endMouseMode();
    void startCameraMode();
    void startMoveMode();
    void startRectangleMode();

    Object* findObjectUnderMouse();
    std::vector<Object*> objectsInRectangle();
    void drawSelectionRectangle();
    void hideSelectionRectangle();

    MouseMode mode() const { return current; }
    bool isOrbitClickPending() const { return orbitClickPending; }
    const Ogre::Vector2& mousePosition() const { return cursor; }

private:
    Object* pickByRay();
    Object* pickInSquare(float side);
    static Object* smallestObject(const std::vector<Object*>& found);
    static std::vector<Object*> objectsOf(const std::vector<Ogre::MovableObject*>& movables);

    Ogre::SceneManager* sceneManager;
    MapCam& camera;
    EditorSelection& selection;
    EditorStatus& status;
    Ogre::RaySceneQuery* rayQuery = nullptr;
    Ogre::PlaneBoundedVolumeListSceneQuery* volumeQuery = nullptr;
    Ogre::ManualObject* rectangle = nullptr;
    MouseMode current = MouseMode::Idle;
    bool orbitClickPending = false;
    bool panelOpen = false;
    Modifiers modifiers;
    float frameTime = 0;
    int directionX = 1;
    int directionY = 1;
    Ogre::Vector2 selectionStart{0.5f, 0.5f};
    Ogre::Vector2 cursor{0.5f, 0.5f};
};
