#pragma once
// CommandMarker: the 3D marker that the command view's click orders place, with its guide lines.
// - One node "commandNode" under the flown ship's scene node, made on the first marker; building a
//   marker replaces the entity on it: the go-to ring ahead of the ship along the camera's heading, the
//   ship's own wireframe for a thrust, the arrow ring around the ship for a turn. The return-to-neutral
//   ghost alone hangs on the root scene node, since it shows the ship's attitude without its roll and pitch.
// - The guide lines run from the ship to the marker, down (or up) to the marker's foot at the ship's
//   height, and back to the ship; they hang on the root scene node.
// - `cancel` destroys the marker's node and entity and clears and detaches the lines; the next marker
//   makes them again. Every scene object is named after the ship's node, so markers of two HUDs never clash.
// - A ship without a scene node gets no marker (the queries then answer the origin); a mesh that cannot be
//   loaded leaves the marker without a model, still placed and still ordered to.
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

namespace Ogre {
class Entity;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre
class Ship;

class CommandMarker
{
public:
    enum class Kind { None, GoTo, Thrust, Turn, Neutral };

    explicit CommandMarker(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}
    ~CommandMarker();
    CommandMarker(const CommandMarker&) = delete;
    CommandMarker& operator=(const CommandMarker&) = delete;

    // The go-to ring (20, 3, 20) at the ship, 1.25 ship lengths ahead along the heading it is given.
    void buildGoTo(Ship& ship);
    void buildThrust(Ship& ship);
    // The arrow ring around the ship, 1.35 ship lengths across.
    void buildTurn(Ship& ship);
    // The ship's own model in green wireframe, at the ship on its heading but level.
    void buildNeutralGhost(Ship& ship);
    void cancel();
    Kind getKind() const { return kind; }

    // The go-to ring takes the heading (a yaw in the ship's frame) and keeps its height; the distance
    // ahead is negative, more negative farther ahead.
    void placeGoTo(const Ogre::Radian& yaw);
    void turnTo(const Ogre::Radian& yaw);
    float getGoToDistance() const { return goToDistance; }
    void changeGoToDistance(float change) { goToDistance += change; }
    // Moves the marker by the offset in its parent's (the ship's) frame.
    void move(const Ogre::Vector3& offset);
    // Puts the marker at a world position (it stays under the ship's node).
    void placeAt(const Ogre::Vector3& position);
    void recolour(const std::string& material);
    // Turns the marker so that its local axis points at the world position.
    void lookAt(const Ogre::Vector3& position, const Ogre::Vector3& localAxis);
    // Gives the marker the orientation of its parent, the ship.
    void alignWithShip();
    // The ghost takes the ship's place and heading, rolled and pitched back to the level attitude.
    void showLevelled(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void redrawLines(const Ogre::Vector3& shipPosition, const std::string& material);

    Ogre::Vector3 worldPosition() const;
    Ogre::Quaternion worldOrientation() const;
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }
    Ogre::ManualObject* getLines() const { return lines; }

private:
    bool build(Ship& ship, const std::string& mesh, const std::string& material);
    bool buildUnder(Ogre::SceneNode* parent, Ship& ship, const std::string& mesh, const std::string& material);
    void attachLines();

    Ogre::SceneManager* sceneManager;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::ManualObject* lines = nullptr;
    Kind kind = Kind::None;
    float goToDistance = 0.0f;
    std::string baseName;
};
