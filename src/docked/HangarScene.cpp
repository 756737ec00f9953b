/*
 * Builds the hangar set in the order background, interior, lights, arm node, doors and bay ship,
 * then advances the lift and the prop door in update. A bay ship's entity, node, arm, models and
 * bodies are made together in placeBayShip and undone together in removeBayShip; shipNode tells
 * whether a ship is there. moveBayShip shifts ship, arm and bodies as one. The set's own models
 * are made only after meshExists finds the mesh, so a missing one leaves its part out.
 */
#include "docked/HangarScene.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include <string>

#include "data/DataLibrary.h"
#include "data/Door_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/SceneSettings.h"
#include "framework/Hash.h"
#include "framework/SceneHelpers.h"
#include "platform/PhysicsMotionState.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/DockedPhysics.h"

namespace {

const char* const ordinaryBayDoor = "largeDoor00";
const char* const largeBayDoorName = "hugeDoor00";
const char* const propDoorName = "regularDoor00";
const char* const shipEntityName = "hangarBayShip";
const char* const armNodeName = "hangarLiftArm";
const char* const interiorEntityName = "Hangar Interior";
const char* const interiorMeshName = "hangarInterior.mesh";
const char* const armMeshName = "smallShipArm.mesh";
const char* const backgroundEntityName = "Hangar Background";
const char* const backgroundMeshName = "wireCage.mesh";
constexpr float backgroundScale = 5000.0f;
constexpr float backgroundLightRange = 10000000.0f;
const char* const armSoundName = "armMoving00";
const char* const hoverSoundName = "largeShipHover00";
constexpr float soundFadeSeconds = 0.5f;
// The two masks share no bit (1 & 16 is 0), so the hangar lights do not reach the background
// entity.
constexpr Ogre::uint32 hangarLightMask = 1;
constexpr Ogre::uint32 backgroundLightMask = 16;

} // namespace

HangarScene::HangarScene(Ogre::SceneManager* sceneManager, const DataLibrary* library,
                         HangarDoor::CameraDistance distanceToCamera, SceneSoundMaker makeSound, DockedPhysics* physics)
    : sceneManager(sceneManager), library(library), distanceToCamera(std::move(distanceToCamera)),
      makeSound(std::move(makeSound)), physics(physics)
{}

HangarScene::~HangarScene()
{
    // The ship goes while the arm's node still exists, because removeBayShip detaches the arm from
    // it.
    removeBayShip();
    // The sound stands on the arm's node, so it has to go first.
    armSound.reset();
    if (armNode)
        destroySceneNodeTree(sceneManager, armNode);
    // Each door takes its own objects out of the scene and the physics world, so both must outlive
    // this set.
    doors.clear();
    destroyHangarLights();
    removeBackground();
    if (interiorBody)
        physics->removeBody(interiorBody);
    if (interiorNode) {
        interiorNode->detachAllObjects();
        sceneManager->destroyEntity(interior);
        sceneManager->destroySceneNode(interiorNode);
    }
}

// To be called once: the arm node, the interior and the doors have fixed names, and Ogre wants
// names to be unique.
void HangarScene::build(const Ship_LibraryObject* flown)
{
    buildBackground();
    buildInterior();
    createHangarLights();
    // createShipArm uses this node without a check, so it must exist before a ship is placed.
    armNode = sceneManager->getRootSceneNode()->createChildSceneNode(armNodeName);
    // The two bay doors do not follow the camera; the prop door does.
    buildDoor(ordinaryBayDoor, {Ogre::Vector3(0.0f, 17.97f, 1.81f), 0.0f, -90.0f, 0.0f}, false);
    buildDoor(largeBayDoorName, {Ogre::Vector3(122.78f, -1.04f, 88.03f), 0.0f, 0.0f, 0.0f}, false);
    buildDoor(propDoorName, {Ogre::Vector3(33.12f, -3.5f, 33.39f), 45.0f, 0.0f, 0.0f}, true);
    flownShip = flown;
    // A ship that fits only large docks, or has no mesh, leaves the bay empty, and the lift's
    // docking is not started.
    if (!flown || flown->bLargeDockOnly || !meshExists(flown->meshName))
        return;
    placeBayShip(*flown);
    bayLift.startDocking();
}

void HangarScene::changeFlownShip(const Ship_LibraryObject* flown)
{
    // Only the choice is stored here. The ship standing in the bay is bayShip, which stays until
    // swapBayShip replaces it, so the two can differ for a while.
    flownShip = flown;
    bayLift.startShipChange();
}

void HangarScene::buildBackground()
{
    // Clears an earlier background first, because its entity has a fixed name.
    removeBackground();
    backgroundNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    backgroundNode->setScale(Ogre::Vector3(backgroundScale));
    if (meshExists(backgroundMeshName)) {
        backgroundEntity = sceneManager->createEntity(backgroundEntityName, backgroundMeshName);
        applySceneSettings(*backgroundEntity);
        backgroundEntity->setLightMask(backgroundLightMask);
    }
    backgroundLight = sceneManager->createLight();
    backgroundLight->setType(Ogre::Light::LT_POINT);
    backgroundLight->setCastShadows(true);
    backgroundLight->setDiffuseColour(Ogre::ColourValue::White);
    backgroundLight->setSpecularColour(Ogre::ColourValue::White);
    backgroundLight->setAttenuation(backgroundLightRange, 0.0f, 0.0f, 0.0f);
    backgroundLight->setLightMask(backgroundLightMask);
    // The light gets an unnamed node that is not stored; removeBackground finds it again as the
    // light's parent.
    sceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(backgroundLight);
    setDockedSkybox(*sceneManager);
}

void HangarScene::removeBackground()
{
    if (backgroundLight) {
        // The node is reached through the light, so it is destroyed while the light still exists.
        destroySceneNodeTree(sceneManager, backgroundLight->getParentSceneNode());
        sceneManager->destroyLight(backgroundLight);
    }
    if (backgroundEntity)
        sceneManager->destroyEntity(backgroundEntity);
    if (backgroundNode)
        sceneManager->destroySceneNode(backgroundNode);
    // With the pointers back at null, a second call does nothing, and buildBackground can start
    // with one.
    backgroundLight = nullptr;
    backgroundEntity = nullptr;
    backgroundNode = nullptr;
}

void HangarScene::buildInterior()
{
    if (!meshExists(interiorMeshName))
        return;
    interior = sceneManager->createEntity(interiorEntityName, interiorMeshName);
    applySceneSettings(*interior);
    interiorNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    interiorNode->attachObject(interior);
    interiorBody = createStaticBody(interiorNode, interior);
}

btRigidBody* HangarScene::createStaticBody(Ogre::SceneNode* node, Ogre::Entity* entity)
{
    if (!physics)
        return nullptr;
    // The triangle mesh follows the model's surface, so the hollow interior stays open; a convex
    // shape would fill it.
    return physics->createBodyFromEntity(node, entity, ShapeTrimesh, false, DockedPhysics::FilterStatic, true);
}

void HangarScene::createBayBodies()
{
    shipBody = createStaticBody(shipNode, shipEntity);
    // The bodies are stored in the order of the part nodes, because syncBayBodies pairs the two by
    // index. Each node must carry an entity as its first attached object, as the cast is
    // unchecked. Without physics the list stays empty.
    for (Ogre::SceneNode* node : bayPartModels.nodes())
        if (btRigidBody* body = createStaticBody(node, static_cast<Ogre::Entity*>(node->getAttachedObject(0))))
            partBodies.push_back(body);
}

void HangarScene::removeBayBodies()
{
    // Bodies exist only if there is a physics world, so the pointer needs no check here.
    for (btRigidBody* body : partBodies)
        physics->removeBody(body);
    partBodies.clear();
    if (shipBody)
        physics->removeBody(shipBody);
    shipBody = nullptr;
}

void HangarScene::syncBayBodies()
{
    const auto place = [](btRigidBody* body, Ogre::SceneNode* node) {
        // The derived position is in world space, as Bullet needs it, while getPosition is
        // relative to the parent node. Only the origin is set, so the body keeps the rotation it
        // was made with.
        body->getWorldTransform().setOrigin(platform::toBullet(node->_getDerivedPosition()));
    };
    if (shipBody)
        place(shipBody, shipNode);
    for (std::size_t index = 0; index < partBodies.size(); ++index)
        place(partBodies[index], bayPartModels.nodes()[index]);
}

void HangarScene::createHangarLights()
{
    // An existing set is kept, because the lights are named by their index, from "Docked Camera
    // Light0" to "Docked Camera Light5", and would clash.
    if (!lights.empty())
        return;
    const Ogre::Vector3 places[] = {{-36.273f, -2.802f, -30.452f}, {0.0f, -3.676f, 38.61f},
                                    {36.696f, -2.645f, -30.45f},   {0.0f, 0.0f, 0.0f},
                                    {122.76f, 26.51f, -146.99f},   {122.69f, 26.51f, -17.57f}};
    for (const Ogre::Vector3& place : places) {
        Ogre::Light* light = sceneManager->createLight("Docked Camera Light" + std::to_string(lights.size()));
        light->setDiffuseColour(Ogre::ColourValue::White);
        light->setSpecularColour(Ogre::ColourValue::White);
        // Range 200, then the constant, linear and quadratic factors: at a distance of 20 the
        // light falls to 1 / (1 + 0.44 + 0.76), about 0.45.
        light->setAttenuation(200.0f, 1.0f, 0.022f, 0.0019f);
        light->setLightMask(hangarLightMask);
        sceneManager->getRootSceneNode()->createChildSceneNode(place)->attachObject(light);
        lights.push_back(light);
    }
}

void HangarScene::destroyHangarLights()
{
    for (Ogre::Light* light : lights) {
        // Like the background's light, each light leads to its own node, so the node goes first.
        destroySceneNodeTree(sceneManager, light->getParentSceneNode());
        sceneManager->destroyLight(light);
    }
    lights.clear();
}

void HangarScene::buildDoor(const char* name, const HangarDoor::Placement& placement, bool followsCamera)
{
    // Definitions are found by the hash of the door's name. Without a library, a definition or a
    // mesh the door is left out, and door() then returns null for that name.
    const Door_LibraryObject* definition = library ? library->getDoor(hashString(name)) : nullptr;
    if (!definition || !meshExists(definition->meshName))
        return;
    // The null becomes an empty function, which HangarDoor::update takes as no camera to follow.
    doors.push_back(std::make_unique<HangarDoor>(sceneManager, name, *definition, placement,
                                                 followsCamera ? distanceToCamera : nullptr, makeSound, physics));
}

HangarDoor* HangarScene::door(const char* name) const
{
    for (const std::unique_ptr<HangarDoor>& each : doors)
        if (each->getName() == name)
            return each.get();
    return nullptr;
}

bool HangarScene::largeBayShip() const
{
    // Goes by the ship standing in the bay, not by flownShip, so the door and the sound still fit
    // the old ship while a change is under way. An empty bay counts as ordinary.
    return bayShip && bayShip->bLargeHangarOnly;
}

BayDoor* HangarScene::bayDoor()
{
    return door(largeBayShip() ? largeBayDoorName : ordinaryBayDoor);
}

void HangarScene::moveBayShip(const Ogre::Vector3& offset)
{
    if (!shipNode)
        return;
    shipNode->translate(offset, Ogre::Node::TS_PARENT);
    // A ship for large hangars only comes without an arm, and the arm's node then stays where it
    // is.
    if (armEntity)
        armNode->translate(offset, Ogre::Node::TS_PARENT);
    // Comes last because it reads the new positions of the nodes.
    syncBayBodies();
}

float HangarScene::liftDistance() const
{
    // Half the ship's length plus liftHeight, so a ship 80 long gives 40 + liftHeight; with no
    // ship it is liftHeight alone.
    return shipEntity ? 0.5f * shipEntity->getBoundingBox().getSize().z + liftHeight : liftHeight;
}

void HangarScene::removeBayShip()
{
    hoverSound.reset(); // it stands on the ship
    if (!shipNode)
        return;
    removeShipArm();
    // The part bodies were made on the part models' nodes, so they go before those models are
    // cleared.
    removeBayBodies();
    bayPartModels.clear();
    bayPodModels.clear();
    shipNode->detachAllObjects();
    sceneManager->destroyEntity(shipEntity);
    sceneManager->destroySceneNode(shipNode);
    shipEntity = nullptr;
    shipNode = nullptr;
    bayShip = nullptr;
}

// The arm's node stays for the life of the set (the arm's sound stands on it); the arm itself is made with each
// ordinary bay ship and goes with it.
void HangarScene::createShipArm(float heightOffset)
{
    // Set anew for each ship, so the shifts made with the previous one do not add up.
    armNode->setPosition(0.0f, heightOffset, 0.0f);
    if (!meshExists(armMeshName))
        return;
    armEntity = sceneManager->createEntity(armMeshName);
    applySceneSettings(*armEntity);
    armNode->attachObject(armEntity);
}

void HangarScene::removeShipArm()
{
    if (!armEntity)
        return;
    armNode->detachAllObjects();
    sceneManager->destroyEntity(armEntity);
    armEntity = nullptr;
}

// Expects an empty bay and an existing mesh; build and swapBayShip see to both.
void HangarScene::placeBayShip(const Ship_LibraryObject& definition)
{
    if (!definition.bLargeHangarOnly)
        createShipArm(definition.shipHangarYOffset);
    shipEntity = sceneManager->createEntity(shipEntityName, definition.meshName);
    applySceneSettings(*shipEntity);
    shipNode = sceneManager->getRootSceneNode()->createChildSceneNode(
        shipEntityName, definition.shipHangarPosition + Ogre::Vector3(0.0f, definition.shipHangarYOffset, 0.0f));
    shipNode->attachObject(shipEntity);
    // Works on a copy, so the fitted mounts join the ship's own without changing the shared
    // definition.
    std::vector<TurretMount> mounts = definition.turretMounts;
    mounts.insert(mounts.end(), fittedMounts.begin(), fittedMounts.end());
    bayPartModels.addTurrets(*shipNode, mounts, true);
    bayPodModels.addPods(*shipNode, definition, bayCargo);
    // Made before the ship is shifted below, so that moveBayShip brings the bodies along.
    createBayBodies();
    // Only the address is kept, so the definition must live as long as the ship stands in the bay.
    bayShip = &definition;
    // The ship is left away from its hangar position: a large one by liftDistance along z, another
    // by liftHeight upwards.
    if (definition.bLargeHangarOnly)
        moveBayShip(Ogre::Vector3(0.0f, 0.0f, liftDistance()));
    else
        moveBayShip(Ogre::Vector3(0.0f, liftHeight, 0.0f));
}

bool HangarScene::swapBayShip()
{
    removeBayShip();
    // The old ship is already gone at this point, so false means that the bay is now empty.
    if (!flownShip || flownShip->bLargeDockOnly || !meshExists(flownShip->meshName))
        return false;
    placeBayShip(*flownShip);
    return true;
}

void HangarScene::playSound(std::unique_ptr<SceneSound>& sound, const char* soundName, Ogre::SceneNode* node)
{
    // Made on first use and kept in the caller's pointer; without a maker or a node nothing is
    // made.
    if (!sound && makeSound && node)
        sound = makeSound(hashString(soundName), soundName, node);
    if (sound)
        sound->play();
}

void HangarScene::playLiftSound()
{
    if (largeBayShip())
        playSound(hoverSound, hoverSoundName, shipNode);
    else
        playSound(armSound, armSoundName, armNode);
}

void HangarScene::fadeLiftSounds()
{
    if (armSound)
        armSound->fadeOut(soundFadeSeconds);
    if (hoverSound)
        hoverSound->fadeOut(soundFadeSeconds);
    // The hover sound stands on the ship's node, which goes with the ship, so it is made again for
    // the next one. The arm's node stays, and its sound is kept for reuse.
    hoverSound.reset();
}

void HangarScene::stopSounds()
{
    fadeLiftSounds();
    for (const std::unique_ptr<HangarDoor>& each : doors)
        each->fadeDoorSound();
}

void HangarScene::setBayCargo(const std::vector<CargoPodTerms>& cargo)
{
    bayCargo = cargo;
    // The pods are cleared first so that a second call does not double them. With an empty bay the
    // cargo is only stored, and placeBayShip uses it for the next ship.
    bayPodModels.clear();
    if (shipNode && bayShip)
        bayPodModels.addPods(*shipNode, *bayShip, bayCargo);
}

// Returns true only for the call in which the prop door finishes opening: isOpen was false before
// its update and true after it. Later calls return false until the door has closed and opened
// again.
bool HangarScene::update(float frameTime)
{
    bayLift.update(frameTime);
    HangarDoor* prop = door(propDoorName);
    if (!prop)
        return false;
    const bool wasOpen = prop->isOpen();
    prop->update(frameTime);
    return !wasOpen && prop->isOpen();
}

void HangarScene::setVisible(bool visible)
{
    // Ogre passes a node's visibility on to its child nodes, so whatever hangs below these nodes
    // follows. The background and the lights are left as they are.
    if (interiorNode)
        interiorNode->setVisible(visible);
    if (shipNode)
        shipNode->setVisible(visible);
    if (armNode)
        armNode->setVisible(visible);
    for (const std::unique_ptr<HangarDoor>& each : doors)
        each->setVisible(visible);
}
