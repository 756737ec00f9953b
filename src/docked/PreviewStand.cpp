/*
 * Builds and tears down one displayed ship and everything that stands around it in the scene.
 * Showing a new definition clears the old models first, then makes the ship's entity and node,
 * frames the camera on them, hangs the turrets and places the figure. The upgrade model and the
 * figure hang on the root scene node, not on the ship, so they are placed from the ship's bounding
 * box and removed separately. Pods and upgrade models need a shown ship, since they read shipNode
 * or shipEntity. Camera speeds set early are kept and applied once the camera is made.
 */
#include "docked/PreviewStand.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

#include "data/DataLibrary.h"
#include "data/Shield_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/SceneSettings.h"
#include "framework/SceneHelpers.h"
#include "ships/ShipActiveUpgrade.h"
#include "view/MapCam.h"

namespace {

const char* const previewShipName = "hangarPreviewShip";
const char* const previewUpgradeName = "hangarPreviewUpgrade";
const char* const spaceManEntityName = "hangarSpaceMan";
const char* const spaceManMesh = "spaceMan00.mesh";
// Shares its bit with the light mask of the docked models; Ogre lights an object only when the two
// masks have a bit in common.
constexpr Ogre::uint32 previewLightMask = 1;
constexpr float maxOrbitDistance = 2000.0f;
constexpr float orbitFactor = 1.2f;
constexpr float minDistanceFactor = 1.5f;
constexpr float distanceLimitFactor = 10.0f;
constexpr float framingPitch = -25.0f;
constexpr float framingYaw = 220.0f;
constexpr float mountOffsetFactor = 0.65f;

// Differs from the mounts 2, 7 and 8, so previewUpgrade can tell that an ability has no shield
// side.
constexpr int noMount = -1;

// The side a shield ability covers; the other abilities show no shield model.
int shieldMount(int abilityType)
{
    switch (static_cast<ShipActiveUpgrade::Kind>(abilityType)) {
    case ShipActiveUpgrade::Kind::FrontShield:
        return PreviewStand::frontMount;
    case ShipActiveUpgrade::Kind::RightShield:
        return PreviewStand::rightMount;
    case ShipActiveUpgrade::Kind::RearShield:
        return PreviewStand::rearMount;
    default:
        return noMount;
    }
}

float largestSize(const Ogre::Vector3& size)
{
    return std::max(size.x, std::max(size.y, size.z));
}

} // namespace

PreviewStand::PreviewStand(Ogre::SceneManager* sceneManager, const DataLibrary* library,
                           const CameraEnvironment& environment)
    : sceneManager(sceneManager), library(library), environment(environment), parts(sceneManager, library),
      pods(sceneManager, library)
{}

PreviewStand::~PreviewStand()
{
    // The ship goes while the camera still exists, so that clearPreviewShip can tell the camera
    // its orbited node is going.
    clearPreviewShip();
    destroyPreviewCamera();
}

void PreviewStand::showHangarShip(const Ship_LibraryObject& shown)
{
    // Definitions are compared by address. A missing mesh leaves definition null, so showing that
    // ship again tries the mesh anew.
    if (&shown == definition)
        return;
    clearPreviewShip();
    if (!meshExists(shown.meshName))
        return;
    shipEntity = sceneManager->createEntity(previewShipName, shown.meshName);
    shipNode = sceneManager->getRootSceneNode()->createChildSceneNode(previewShipName);
    shipNode->attachObject(shipEntity);
    applySceneSettings(*shipEntity);
    framePreviewCamera();
    parts.addTurrets(*shipNode, shown.turretMounts, false);
    definition = &shown;
    // The figure stands beside the ship's right flank, level with its centre, at its front end.
    const Ogre::AxisAlignedBox box = shipEntity->getBoundingBox();
    const Ogre::Vector3 size = box.getSize();
    const Ogre::Vector3 centre = box.getCenter();
    // A hull 100 wide gives x = 52.5, measured from the ship's origin: 5 percent past half the
    // width. Minus z is the front, as for the front mount.
    placeSpaceMan(Ogre::Vector3(0.5f * 1.05f * size.x, centre.y, centre.z - 0.5f * size.z));
}

void PreviewStand::framePreviewCamera()
{
    if (!shipNode)
        return;
    createPreviewCamera();
    // Orbiting the ship's node fits the rig to the ship's model; the camera then keeps well clear of it.
    previewCam->orbit(shipNode, false);
    // Read only after orbit has fitted the rig. A minimum distance of 100 gives 120 here, so the
    // nearest limit and the starting distance both become 180; a model whose largest side is 200
    // may be viewed from up to 2000.
    const float orbitDistance = orbitFactor * previewCam->getMinDistance();
    previewCam->setDistanceLimits(minDistanceFactor * orbitDistance,
                                  distanceLimitFactor * largestSize(shipEntity->getBoundingBox().getSize()));
    previewCam->setDistance(minDistanceFactor * orbitDistance);
    previewCam->setAngles(framingYaw, framingPitch);
    previewCam->update(0.0f);
}

void PreviewStand::createPreviewCamera()
{
    if (previewCam)
        return;
    sceneManager->createCamera(cameraName);
    // The rig is given the camera by name, so the scene manager has to create it first.
    previewCam = std::make_unique<MapCam>(sceneManager, cameraName, environment);
    previewCam->setDistanceLimits(previewCam->getMinDistance(), maxOrbitDistance);
    if (zoomSpeed)
        previewCam->setZoomSpeed(*zoomSpeed);
    if (orbitSpeed)
        previewCam->setOrbitSpeed(*orbitSpeed);
    previewCam->activate();
    previewCam->createCameraLight();
    previewCam->getLight()->setLightMask(previewLightMask);
}

void PreviewStand::destroyPreviewCamera()
{
    if (!previewCam)
        return;
    // The rig goes before the Ogre camera it was built on, the reverse of the order of creation.
    previewCam.reset();
    sceneManager->destroyCamera(cameraName);
}

void PreviewStand::setZoomSpeed(float speed)
{
    zoomSpeed = speed;
    if (previewCam)
        previewCam->setZoomSpeed(speed);
}

void PreviewStand::setOrbitSpeed(float speed)
{
    orbitSpeed = speed;
    if (previewCam)
        previewCam->setOrbitSpeed(speed);
}

void PreviewStand::buildPreviewParts(const std::vector<TurretMount>& mounts)
{
    // These models are added to the ones already on the ship. Call clearPreviewBodies first when
    // they should replace them.
    if (shipNode)
        parts.addTurrets(*shipNode, mounts, false);
}

void PreviewStand::clearPreviewBodies()
{
    parts.clear();
}

void PreviewStand::showCargoPods(const Ship_LibraryObject& ship, const std::vector<CargoPodTerms>& cargo)
{
    // Old pods go even when no ship is shown, so an empty cargo list also serves to clear them.
    pods.clear();
    if (shipNode)
        pods.addPods(*shipNode, ship, cargo);
}

void PreviewStand::previewUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    // The sky changes whether or not a ship is shown; the turrets and the shield model need one.
    setDockedSkybox(*sceneManager, upgrade.skyboxes);
    buildPreviewParts(upgrade.turretMounts);
    if (upgrade.upgradeType != ShipUpgrade_LibraryObject::activeUpgradeType || !library)
        return;
    const int mount = shieldMount(upgrade.shipActiveUpgradeType);
    const Shield_LibraryObject* shield = library->getShield(upgrade.shieldObjectID);
    if (mount != noMount && shield)
        placeUpgradeModel(shield->collisionMeshName, shield->materialName, mount);
}

void PreviewStand::placeUpgradeModel(const std::string& meshName, const std::string& materialName, int mount)
{
    // The entity name is fixed and Ogre refuses a second entity of the same name, so the old model
    // must go before a new one is made.
    removeUpgradeModel();
    if (!shipEntity || !meshExists(meshName))
        return;
    upgradeEntity = sceneManager->createEntity(previewUpgradeName, meshName);
    // Without a usable material name the model keeps the materials of its mesh.
    if (!materialName.empty() && materialExists(materialName))
        upgradeEntity->setMaterialName(materialName);
    applySceneSettings(*upgradeEntity);
    const Ogre::AxisAlignedBox box = shipEntity->getBoundingBox();
    // For a ship 200 long the z offset is 130 from the centre, which is 30 beyond the end of the
    // hull.
    const Ogre::Vector3 offset = mountOffsetFactor * box.getSize();
    // The box is in the ship's own space. Its centre works as a scene position because the ship's
    // node hangs on the root, unmoved and unturned.
    upgradeModelNode = sceneManager->getRootSceneNode()->createChildSceneNode(box.getCenter());
    upgradeModelNode->attachObject(upgradeEntity);
    if (mount == rightMount)
        upgradeModelNode->translate(Ogre::Vector3(offset.x, 0.0f, 0.0f));
    else if (mount == frontMount)
        upgradeModelNode->translate(Ogre::Vector3(0.0f, 0.0f, -offset.z));
    else if (mount == rearMount) {
        upgradeModelNode->translate(Ogre::Vector3(0.0f, 0.0f, offset.z));
        // The model is used unturned at the front, so half a turn makes it face backwards at the
        // rear.
        upgradeModelNode->yaw(Ogre::Degree(180.0f));
    }
}

void PreviewStand::removeUpgradeModel()
{
    if (!upgradeModelNode)
        return;
    destroySceneNodeAndEntity(sceneManager, upgradeModelNode, upgradeEntity);
    upgradeModelNode = nullptr;
    upgradeEntity = nullptr;
}

void PreviewStand::placeSpaceMan(const Ogre::Vector3& point)
{
    // As with the upgrade model, the fixed entity name allows one figure at a time.
    removeSpaceMan();
    if (!meshExists(spaceManMesh))
        return;
    figureEntity = sceneManager->createEntity(spaceManEntityName, spaceManMesh);
    applySceneSettings(*figureEntity);
    figureNode = sceneManager->getRootSceneNode()->createChildSceneNode(spaceManEntityName);
    figureNode->attachObject(figureEntity);
    // The figure's own width keeps it clear of the hull.
    figureNode->translate(point + Ogre::Vector3(figureEntity->getBoundingBox().getSize().x, 0.0f, 0.0f));
}

void PreviewStand::removeSpaceMan()
{
    if (!figureNode)
        return;
    destroySceneNodeAndEntity(sceneManager, figureNode, figureEntity);
    figureNode = nullptr;
    figureEntity = nullptr;
}

void PreviewStand::clearPreviewShip()
{
    // Turrets and pods hang on child nodes of the ship's node, so they are destroyed while that
    // node still exists.
    parts.clear();
    pods.clear();
    removeUpgradeModel();
    removeSpaceMan();
    definition = nullptr;
    if (!shipNode)
        return;
    // The camera may be orbiting this node and has to hear of its end before the node is
    // destroyed.
    if (previewCam)
        previewCam->onNodeDestroyed(shipNode);
    destroySceneNodeAndEntity(sceneManager, shipNode, shipEntity);
    shipNode = nullptr;
    shipEntity = nullptr;
}

void PreviewStand::update(float seconds)
{
    if (previewCam)
        previewCam->update(seconds);
}

void PreviewStand::setCameraInput(int yawInput, int pitchInput, int wheelDelta, float pointerX, float pointerY)
{
    if (previewCam)
        previewCam->setInput(yawInput, pitchInput, wheelDelta, pointerX, pointerY);
}
