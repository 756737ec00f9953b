#pragma once
// The scenario editor: everything that makes up the battle being built, and the editor's own scene, camera
// and panels. Its services do the work and are handed out: the object lists (objects()), the selection and
// its panel (selection()), the mouse modes and picking (mouse()), the status lines (status()), the object
// palette (palette()) and the environment panel (environment()). The editor itself adds objects at the
// point the camera looks at, removes, copies and spreads the selection, places the command ship, and
// converts the battle to and from its scenario record. The file panels and the battle start are bound by
// the editor's state on top of it.
//
// Removing takes an object out of the selection, off the camera and out of every link before it is
// deleted; only the main light survives a removal (it merely leaves the selection). Teardown deletes every
// object while the placement collision world and the camera still exist, and cuts the GUI bindings first.

#include "editor/EditorMarkerSet.h"
#include "editor/EditorMouse.h"
#include "editor/EditorObjects.h"
#include "editor/EditorSceneAids.h"
#include "editor/EditorSelection.h"
#include "editor/EditorStatus.h"
#include "editor/EnvironmentPanel.h"
#include "editor/ObjectPalette.h"
#include "editor/PlacementCollisionWorld.h"
#include "editor/Scenario.h"
#include "frontend/GuiConnections.h"
#include "game/GameMode.h"

#include <functional>
#include <memory>
#include <string>

class CameraEnvironment;
class DataLibrary;
class InterfaceCuePlayer;
class MapCam;
class MappedCommandCommon;
class Options;
class RttImageHandler;
class UnlockManager;
namespace Ogre {
class SceneManager;
}

class InstantEditor
{
public:
    struct Services
    {
        InterfaceCuePlayer& cues;
        const DataLibrary& library;
        UnlockManager* unlocks = nullptr; // none: everything is unlocked and nothing is new
        Options* options = nullptr;       // none: locked definitions are listed
        const CameraEnvironment& cameraEnvironment;
        StartKind startKind = StartKind::MainGame;
        bool unlockAll = false;
        // The tactical command set the keys are looked up in; none: keys do nothing.
        const MappedCommandCommon* commands = nullptr;
        // Makes the info panel's model preview; none, or one that makes nothing: the panel shows no model.
        std::function<std::unique_ptr<RttImageHandler>()> createPreview = nullptr;
    };

    InstantEditor(Ogre::SceneManager* sceneManager, const Services& services);
    ~InstantEditor();
    InstantEditor(const InstantEditor&) = delete;
    InstantEditor& operator=(const InstantEditor&) = delete;

    void update(float seconds);
    // A key press: delete removes the selection, follow focuses the camera.
    void keyPressed(int keyCode);
    // Once a frame: held camera keys move the camera (the state hands the modifiers to mouse()).
    void pollHeldKeys();

    // Places a new object of the definition where the camera's centre ray meets the plane y = 0.
    Object* addObject(const PhysicalObject_LibraryObject* definition);
    // The command ship: the existing one, else a new "wardrum" of the player's faction.
    Ship_Object* addCommandShip();
    void removeSelected();
    void resetAndClear();
    void duplicateSelected();
    // Takes the object out of the selection, off the camera and out of every link (before it goes).
    void releaseObject(Object* object);

    void resetCamera();
    void focusCamera();
    void updateMouseOver();
    void closePanels();
    // Every editor window goes before a panel opens: the panels, the selection, the main window, the object info
    // and the ship count.
    void hidePanels();
    void openExitPanel();
    // True: handled (it always is).
    bool escapePressed();
    void setPanelOpen(bool open);
    bool isPanelOpen() const { return panelOpen; }
    void setTextEntryActive(bool active) { textEntryActive = active; }
    bool isTextEntryActive() const { return textEntryActive; }

    // The battle as a scenario record; the environment is the editor's own.
    Scenario toScenario();
    // Replaces the placed objects, spawners and camera by the scenario's, and takes its environment.
    void applyScenario(const Scenario& scenario);
    const std::string& currentFile() const { return loadedFile; }
    void setCurrentFile(const std::string& fileName) { loadedFile = fileName; }

    // True when the cursor is over one of the editor's widgets rather than its empty root.
    static bool isMouseOverGui();

    EditorObjects& objects() { return *lists; }
    EditorSelection& selection() { return *selected; }
    EditorMouse& mouse() { return *pointer; }
    EditorStatus& status() { return statusLines; }
    ObjectPalette& palette() { return *objectPalette; }
    EnvironmentPanel& environment() { return *environmentPanel; }
    PlacementCollisionWorld& placement() { return *placementWorld; }
    MapCam& camera() { return *cam; }
    EditorMarkerSet& markers() { return markerSet; }
    // The info panel's model preview; null when the services made none.
    RttImageHandler* preview() const { return modelPreview.get(); }

private:
    void setUpGui();
    void bindWindows();
    void fillSideList();
    // Every placed object goes, with the selection, the camera's target and the preview's model; the preview
    // itself lives as long as the editor.
    void clearScene();
    // Ships find their targets and stations their parents again by the names their records hold.
    void relinkByName();
    const PhysicalObject_LibraryObject* definitionOf(const EditorObjectRecord& record) const;

    Services services;
    Ogre::SceneManager* sceneManager;
    std::unique_ptr<PlacementCollisionWorld> placementWorld;
    std::unique_ptr<MapCam> cam;
    EditorStatus statusLines;
    EditorMarkerSet markerSet;
    std::unique_ptr<EditorObjects> lists;
    std::unique_ptr<EditorSelection> selected;
    std::unique_ptr<EditorMouse> pointer;
    std::unique_ptr<ObjectPalette> objectPalette;
    std::unique_ptr<EnvironmentPanel> environmentPanel;
    EditorSceneAids sceneAids;
    std::unique_ptr<RttImageHandler> modelPreview;
    std::string loadedFile;
    bool movingApart = false;
    bool panelOpen = false;
    bool textEntryActive = false;
    float frameTime = 0;
    // Last, so that the GUI bindings are cut before anything they reach goes.
    GuiConnections connections;
};
