#pragma once
// The object details screen of the strategic map: a full-screen view of the selected object's 3D model on a
// space backdrop, in a scene of its own ("objectDetailsSceneMgr") so that the map's scene stays untouched, with
// the object's facts on the left and its description on the right ("OverworldDetails" sheet). The map mode makes
// one when the screen first opens, forwards the frame time and the mouse while it is open (sub-state 4) and
// deletes it with itself; the scene, the camera and the back-button bindings live as long as the screen.
//
// Edge cases: opening the screen again reuses the same scene and camera and leaves no model or node of the
// previous object behind; a turret whose definition is missing or has no mesh is skipped; the view turns only
// while the orbit button is held, the wheel zooms at any time, and releasing the orbit button puts the cursor
// back at the window centre.
#include <CEGUI/Event.h>
#include <OIS/OISMouse.h>

#include <functional>
#include <memory>
#include <vector>

#include "overworld/screens/ObjectPreview.h"

namespace Ogre {
class Camera;
class Root;
class SceneManager;
} // namespace Ogre
class CameraEnvironment;
class DataLibrary;
class MapCam;
class MapOverworldObject;
class ShipOverworldObject;
struct TurretMount;

class ObjectDetails
{
public:
    static constexpr OIS::MouseButtonID orbitButton = OIS::MB_Right;

    // The framework's overlay system joins and leaves the screen's scene through these (none without a window).
    using OverlayLink = std::function<void(Ogre::SceneManager*)>;
    struct Services
    {
        Ogre::Root& root;
        const CameraEnvironment& environment;
        const DataLibrary& library;
        OverlayLink attachOverlay;
        OverlayLink detachOverlay;
    };

    // `back` closes the screen (the back button).
    ObjectDetails(const Services& services, std::function<void()> back);
    ~ObjectDetails();
    ObjectDetails(const ObjectDetails&) = delete;
    ObjectDetails& operator=(const ObjectDetails&) = delete;

    // Fills and shows the screen for the object; the ships are the map's, counted for a ship's escorts.
    void show(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships);
    void update(float dt);
    void clearPreview();
    void mousePressed(OIS::MouseButtonID button);
    void mouseReleased(OIS::MouseButtonID button);
    void mouseMoved(float relativeX, float relativeY, float wheel);

    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    MapCam& camera() { return *rig; }
    const ObjectPreview& preview() const { return models; }
    bool isRotating() const { return rotating; }

private:
    static Ogre::SceneManager* createScene(Ogre::Root& root);
    void subscribeBackButton();
    void frameCamera();
    void showTurrets(const MapOverworldObject& object);
    void addTurret(const TurretMount& mount);
    void showCarriedPods(const ShipOverworldObject& ship);
    void showTexts(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships);

    Ogre::Root& root;
    const DataLibrary& library;
    OverlayLink detachOverlay;
    std::function<void()> back;
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::Camera* engineCamera = nullptr;
    std::unique_ptr<MapCam> rig;
    ObjectPreview models;
    std::vector<CEGUI::Event::Connection> connections;
    float dt = 0.0f;
    bool rotating = false;
};
