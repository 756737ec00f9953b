/*
 * Makes small mesh models as children of a ship's node and keeps track of them for later removal.
 * Turrets and pods both go through addModel, which records each node and its entity at the same
 * index of two parallel lists; clear relies on that pairing. Adding never removes earlier models,
 * so a caller that wants a fresh set calls clear first.
 */
#include "docked/ShipModelParts.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Direction.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "docked/SceneSettings.h"
#include "framework/SceneHelpers.h"

namespace {

constexpr int podDockType = 0;

// A turret model faces out of the hull on the side its mount names: turned by the mount's yaw, then rolled
// (or, at the front, pitched) onto that side, each turn in the model's own axes.
void orientTurret(Ogre::SceneNode& node, const TurretMount& mount)
{
    // With a mount roll of 10 degrees the node rolls by 10 at the top, 190 at the bottom, -80 on
    // the right and 100 on the left. The front pitches by -90 and does not use the mount's roll.
    const Ogre::Degree roll(mount.roll);
    switch (directionFromCode(mount.turretOrientation)) {
    case Direction::Top:
        node.yaw(Ogre::Degree(mount.yaw));
        node.roll(roll);
        break;
    case Direction::Bottom:
        node.yaw(Ogre::Degree(mount.yaw));
        node.roll(Ogre::Degree(180.0f) + roll);
        break;
    case Direction::Right:
        node.yaw(Ogre::Degree(mount.yaw));
        node.roll(roll - Ogre::Degree(90.0f));
        break;
    case Direction::Left:
        node.yaw(Ogre::Degree(mount.yaw));
        node.roll(Ogre::Degree(90.0f) + roll);
        break;
    case Direction::Front:
        node.yaw(Ogre::Degree(mount.yaw));
        node.pitch(Ogre::Degree(-90.0f));
        break;
    // Any other direction leaves the node unturned, without even the mount's yaw.
    default:
        break;
    }
}

std::vector<Ogre::Vector3> podDockPlaces(const Ship_LibraryObject& ship)
{
    std::vector<Ogre::Vector3> places;
    // Docks of other types are skipped without leaving a gap, so a place's index counts pod docks
    // only, in the definition's order.
    for (const DockRecord& dock : ship.docks)
        if (dock.dockType == podDockType)
            places.push_back(dock.position);
    return places;
}

} // namespace

ShipModelParts::ShipModelParts(Ogre::SceneManager* sceneManager, const DataLibrary* library)
    : sceneManager(sceneManager), library(library)
{}

ShipModelParts::~ShipModelParts()
{
    // The models are destroyed through the scene manager, which must therefore outlive this
    // object.
    clear();
}

void ShipModelParts::addTurrets(Ogre::SceneNode& shipNode, const std::vector<TurretMount>& mounts, bool skipHidden)
{
    if (!library)
        return;
    for (const TurretMount& mount : mounts) {
        const Turret_LibraryObject* turret = library->getTurret(mount.turretID);
        if (!turret || (skipHidden && mount.bHideInHangar))
            continue;
        // A missing mesh gives null here, and there is then nothing to turn.
        if (Ogre::SceneNode* node = addModel(shipNode, turret->meshName, turret->materialName, mount.position))
            orientTurret(*node, mount);
    }
}

void ShipModelParts::addPods(Ogre::SceneNode& shipNode, const Ship_LibraryObject& ship,
                             const std::vector<CargoPodTerms>& pods)
{
    if (!library)
        return;
    const std::vector<Ogre::Vector3> places = podDockPlaces(ship);
    // Pod and dock share one index. With five pods and three docks the first three pods are tried;
    // if the second has no definition, its dock stays empty and the third pod still takes the
    // third dock.
    for (std::size_t index = 0; index < pods.size() && index < places.size(); ++index) {
        const CargoPod_LibraryObject* pod = library->getCargoPodByType(static_cast<int>(pods[index].commodity));
        if (pod)
            addModel(shipNode, pod->meshName, pod->materialName, places[index]);
    }
}

Ogre::SceneNode* ShipModelParts::addModel(Ogre::SceneNode& shipNode, const std::string& meshName,
                                          const std::string& materialName, const Ogre::Vector3& position)
{
    if (!meshExists(meshName))
        return nullptr;
    // No entity name is given, so Ogre generates a unique one and several mounts can show the same
    // mesh.
    Ogre::Entity* entity = sceneManager->createEntity(meshName);
    if (!materialName.empty() && materialExists(materialName))
        entity->setMaterialName(materialName);
    applySceneSettings(*entity);
    Ogre::SceneNode* node = shipNode.createChildSceneNode(position);
    node->attachObject(entity);
    // Both lists grow together, and only once the model is complete, so an index always names a
    // matching node and entity.
    partNodes.push_back(node);
    entities.push_back(entity);
    return node;
}

void ShipModelParts::clear()
{
    for (std::size_t index = 0; index < partNodes.size(); ++index)
        destroySceneNodeAndEntity(sceneManager, partNodes[index], entities[index]);
    // The pointers are dropped once their objects are destroyed, which makes a repeated clear
    // harmless, such as the one in the destructor.
    partNodes.clear();
    entities.clear();
}

void ShipModelParts::setVisible(bool visible)
{
    for (Ogre::SceneNode* node : partNodes)
        node->setVisible(visible);
}
