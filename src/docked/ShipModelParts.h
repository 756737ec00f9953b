#pragma once
// The small models hung on a ship model in the docked scene: its weapon and turret models at their mounts,
// or its cargo pods on its pod docks. Each model is an entity on its own child node of the ship's node, with
// the docked scene settings; clear destroys them all, the ship's node stays.
//
// Edge cases: a mount whose turret definition is missing or has no mesh gives no model, and with skipHidden
// a mount marked "bHideInHangar" gives none (the bay ship; the preview stand shows them); a pod without a pod
// definition, or past the ship's last pod dock, gives no model; without a library nothing is built.
#include <OgreVector.h>

#include <string>
#include <vector>

#include "stations/MarketTerms.h"

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class DataLibrary;
class Ship_LibraryObject;
struct TurretMount;

class ShipModelParts
{
public:
    ShipModelParts(Ogre::SceneManager* sceneManager, const DataLibrary* library);
    ~ShipModelParts();
    ShipModelParts(const ShipModelParts&) = delete;
    ShipModelParts& operator=(const ShipModelParts&) = delete;

    void addTurrets(Ogre::SceneNode& shipNode, const std::vector<TurretMount>& mounts, bool skipHidden);
    // The pods in cargo order, the n-th on the ship definition's n-th pod dock.
    void addPods(Ogre::SceneNode& shipNode, const Ship_LibraryObject& ship, const std::vector<CargoPodTerms>& pods);
    void clear();
    void setVisible(bool visible);

    const std::vector<Ogre::SceneNode*>& nodes() const { return partNodes; }

private:
    Ogre::SceneNode* addModel(Ogre::SceneNode& shipNode, const std::string& meshName, const std::string& materialName,
                              const Ogre::Vector3& position);

    Ogre::SceneManager* sceneManager;
    const DataLibrary* library;
    std::vector<Ogre::SceneNode*> partNodes;
    std::vector<Ogre::Entity*> entities;
};
