#pragma once
// The line a ship's order draws on the map: a line strip from the ship through the order's way points, green
// ("Line/Green"), red ("Line/Red") for an attack on a ship, and for a go-to-position or go-to-positions order a
// destination circle ("unitGoToCircle.mesh", scaled (20, 1, 20)) at the last way point, turned like the ship.
// A circle made for an earlier go-to order follows the newest order's last way point until the line is hidden.
// Both are excluded from picking and use visibility flags 3. Without a scene manager nothing is drawn.
// Edge cases: no way points hide the line and the circle; the scene objects take engine-made names.

#include "overworld/commands/OverworldCommandType.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class Entity;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

class ShipRouteLine
{
public:
    explicit ShipRouteLine(Ogre::SceneManager* sceneManager);
    ~ShipRouteLine();
    ShipRouteLine(const ShipRouteLine&) = delete;
    ShipRouteLine& operator=(const ShipRouteLine&) = delete;

    void draw(const Ogre::Vector3& shipPosition, const Ogre::Quaternion& shipOrientation,
              const std::vector<Ogre::Vector3>& waypoints, OverworldCommandType orderType);
    // Destroys the line and the circle.
    void hide();

    Ogre::ManualObject* getLine() const { return line; }
    Ogre::SceneNode* getCircleNode() const { return circleNode; }
    const std::string& getMaterial() const { return material; }

private:
    void createCircle();

    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* line = nullptr;
    Ogre::SceneNode* lineNode = nullptr;
    Ogre::SceneNode* circleNode = nullptr;
    Ogre::Entity* circle = nullptr;
    std::string material;
};
