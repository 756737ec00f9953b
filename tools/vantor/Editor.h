#pragma once
// The tool's working object: owns the editing scene of "GameSceneMgr" (the reference grid, the
// camera rig, the placed objects with the selection) and the recorded mount points, and wires the
// editor panel ("Vantor" of "Vantor.layout") to them. Created by the tool's GameState when it is
// entered, deleted when it exits; the GameState hands it the frame step, the mouse buttons and
// movement, and the held keys through the rig.
// Input modes: 1 normal (cursor shown), 2 looking (right button held over the scene), 3 dragging
// (left button held on a selected object other than the main model); Escape and a right press
// return to 1. Promises: a refused model name or file (not offered, unreadable, nothing to draw),
// material or particle template is shown in the panel's status line and changes nothing (the
// scene and the recorded mount points stay as they were); a main model put in around the free
// camera moves the camera out in front of it; deleting or replacing the focused object first
// switches the focus off, so the camera rig never goes with it.
#include <CEGUI/Event.h>

#include <memory>
#include <string>
#include <vector>

#include "CameraRig.h"
#include "EditorScene.h"
#include "MountPointLog.h"

namespace CEGUI {
class EventArgs;
class Window;
} // namespace CEGUI
namespace Ogre {
class Camera;
class SceneManager;
} // namespace Ogre

namespace vantor {

class Editor
{
public:
    enum class Mode { Changing = 0, Normal = 1, Looking = 2, Dragging = 3 };

    // The grid's line meshes "LineX.mesh", "LineY.mesh" and "LineZ.mesh", each from -1 to +1 along
    // its axis. They live in a resource group of their own, since the media may hold meshes of the
    // same names; made once, before the first editor.
    static void createLineMeshes(Ogre::SceneManager* sceneManager);

    // The camera must exist in the scene manager, and the line meshes; the window size is taken
    // once, for picking.
    Editor(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, float windowWidth, float windowHeight,
           CEGUI::Window* panel);
    ~Editor();

    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The frame step: mouse look or orbit, flight or zoom, and the panel's read-outs. The wheel
    // (dz, 120 a notch) moves the camera over the scene and scrolls the panel over its controls.
    void update(float dx, float dy, float dz, float seconds);
    // Whether an edit box of the panel has the keyboard, so that keys are text and not commands.
    bool isTyping() const;

    void onLeftPress();
    void onLeftRelease();
    void onRightPress();
    void onRightRelease();
    void onMouseMoved(float dx, float dy);
    void deleteSelection();
    void toggleFocus();

    void setNormalMode();
    void setLookMode();
    void setDragMode();
    void endDrag();
    Mode getMode() const { return mode; }
    bool isDragging() const { return mode == Mode::Dragging; }
    void setCtrlHeld(bool held) { ctrlHeld = held; }
    bool isLookAtOn() const { return lookAt; }

    CameraRig& getRig() { return *rig; }
    EditorScene& getScene() { return scene; }
    const MountPointLog& getMountPoints() const { return mountPoints; }
    // Writes every recorded mount point to the file in the program's folder; false when it failed.
    bool saveMountPoints(const std::string& fileName) { return mountPoints.save(fileName); }
    // Records the mount point named by the panel's list at the recorded node's world position.
    void recordMountPoint(const std::string& name);
    // A line of feedback in the panel; empty clears it.
    void showStatus(const std::string& text);

private:
    using Handler = bool (Editor::*)(const CEGUI::EventArgs&);

    void fillPanel();
    void subscribe(const std::string& path, const CEGUI::String& event, Handler handler);
    void buildGrid();
    void lookAround(float dx, float dy);
    void refreshPanel(float seconds);
    bool isMouseOverScene() const;
    bool isMouseOverControl() const;
    void releaseFocusFrom(Ogre::SceneNode* node);
    void standClearOfMainModel();

    bool onFocusChanged(const CEGUI::EventArgs&);
    bool onLookAtChanged(const CEGUI::EventArgs&);
    bool onStarsChanged(const CEGUI::EventArgs&);
    bool onCameraLightChanged(const CEGUI::EventArgs&);
    bool onAddMain(const CEGUI::EventArgs&);
    bool onAddMesh(const CEGUI::EventArgs&);
    bool onAddCube(const CEGUI::EventArgs&);
    bool onAddLight(const CEGUI::EventArgs&);
    bool onParticleStart(const CEGUI::EventArgs&);
    bool onParticleStop(const CEGUI::EventArgs&);
    bool onDelete(const CEGUI::EventArgs&);
    bool onReset(const CEGUI::EventArgs&);
    bool onSetOffset(const CEGUI::EventArgs&);
    bool onWireframe(const CEGUI::EventArgs&);
    bool onSolid(const CEGUI::EventArgs&);
    bool onTurnX(const CEGUI::EventArgs&);
    bool onTurnY(const CEGUI::EventArgs&);
    bool onTurnZ(const CEGUI::EventArgs&);
    bool onMaterialAccepted(const CEGUI::EventArgs&);
    bool onParticleAccepted(const CEGUI::EventArgs&);
    bool onMountPointAccepted(const CEGUI::EventArgs&);
    bool onMeshPicked(const CEGUI::EventArgs&);
    bool onGrowChanged(const CEGUI::EventArgs&);
    bool onShrinkChanged(const CEGUI::EventArgs&);

    Ogre::SceneManager* sceneManager;
    Ogre::Camera* camera;
    CEGUI::Window* panel;
    float windowWidth;
    float windowHeight;
    EditorScene scene;
    std::unique_ptr<CameraRig> rig;
    MountPointLog mountPoints;
    Mode mode = Mode::Normal;
    bool lookAt = false;
    bool ctrlHeld = false;
    float frameSeconds = 0.0f;
    float refreshCountdown = 0.0f;
    std::vector<CEGUI::Event::Connection> connections;
};

} // namespace vantor
