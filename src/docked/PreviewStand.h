#pragma once
// The preview stand of the docked screens that hide the hangar set (purchase, current ship, hangar and
// commerce): one ship definition stands alone at the origin with its weapon and turret models (those kept out
// of the bay too), its cargo pods, an upgrade's model at its mount and a human figure beside it for scale,
// seen through a camera of its own ("DisplayShipCam") that orbits the ship. The camera is made with the first
// ship shown and becomes the active view then; it goes when the docked mode goes back to the hangar set.
//
// Edge cases: showing the shown definition again rebuilds nothing, so the camera keeps its orbit; a ship whose
// mesh cannot be made leaves the stand empty (pods and upgrade models then have nothing to stand by); upgrade
// models stand at the ship's centre for mounts other than the right (2), front (7) and rear (8).
#include <OgreVector.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "docked/ShipModelParts.h"

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class CameraEnvironment;
class DataLibrary;
class MapCam;
class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;
struct TurretMount;

class PreviewStand
{
public:
    static constexpr const char* cameraName = "DisplayShipCam";
    static constexpr int rightMount = 2;
    static constexpr int frontMount = 7;
    static constexpr int rearMount = 8;

    PreviewStand(Ogre::SceneManager* sceneManager, const DataLibrary* library, const CameraEnvironment& environment);
    ~PreviewStand();
    PreviewStand(const PreviewStand&) = delete;
    PreviewStand& operator=(const PreviewStand&) = delete;

    void showHangarShip(const Ship_LibraryObject& definition);
    // Weapon and turret models on the shown ship (an upgrade's own mounts, say), hidden ones included.
    void buildPreviewParts(const std::vector<TurretMount>& mounts);
    void clearPreviewBodies();
    void showCargoPods(const Ship_LibraryObject& ship, const std::vector<CargoPodTerms>& pods);
    // An upgrade's look on the shown ship: its own weapon and turret models, and the shield model of a
    // front, right or rear shield ability at that side.
    void previewUpgrade(const ShipUpgrade_LibraryObject& upgrade);
    void placeUpgradeModel(const std::string& meshName, const std::string& materialName, int mount);
    void removeUpgradeModel();
    // Every model of the stand goes; the camera stays where it was, for the next ship.
    void clearPreviewShip();
    // The camera goes too (back to the hangar set); the hangar's walking camera is the caller's to show.
    void destroyPreviewCamera();

    void update(float seconds);
    // The camera's drag and wheel input; nothing before the first ship is shown.
    void setCameraInput(int yawInput, int pitchInput, int wheelDelta, float pointerX, float pointerY);
    // The game's camera settings, for the camera now and for one made later.
    void setZoomSpeed(float speed);
    void setOrbitSpeed(float speed);

    const Ship_LibraryObject* previewDefinition() const { return definition; }
    Ogre::SceneNode* previewNode() const { return shipNode; }
    Ogre::Entity* previewEntity() const { return shipEntity; }
    Ogre::SceneNode* spaceManNode() const { return figureNode; }
    Ogre::SceneNode* upgradeNode() const { return upgradeModelNode; }
    const ShipModelParts& previewParts() const { return parts; }
    const ShipModelParts& previewPods() const { return pods; }
    MapCam* camera() const { return previewCam.get(); }

private:
    void framePreviewCamera();
    void createPreviewCamera();
    void placeSpaceMan(const Ogre::Vector3& point);
    void removeSpaceMan();

    Ogre::SceneManager* sceneManager;
    const DataLibrary* library;
    const CameraEnvironment& environment;
    const Ship_LibraryObject* definition = nullptr;
    Ogre::Entity* shipEntity = nullptr;
    Ogre::SceneNode* shipNode = nullptr;
    ShipModelParts parts;
    ShipModelParts pods;
    Ogre::Entity* upgradeEntity = nullptr;
    Ogre::SceneNode* upgradeModelNode = nullptr;
    Ogre::Entity* figureEntity = nullptr;
    Ogre::SceneNode* figureNode = nullptr;
    std::unique_ptr<MapCam> previewCam;
    // None given leaves the rig's own.
    std::optional<float> zoomSpeed;
    std::optional<float> orbitSpeed;
};
