#pragma once
// Turns ship requests into ships that fly out of a station or base, one at a time. Its owner makes it,
// calls update once a frame and deletes it.
// - Requests come from the owner's shipyard (built ships), from an asteroid base's deliveries (a transport with
//   a load for a target) and from missions (any faction, a name, a target, a delay). A delayed request lets
//   later ones pass; nothing starts while a ship is docking at the owner.
// - A launch shows a mock-up of the hull and its turrets (and a twin on the tactical map) sliding out along
//   the owner's -z axis at the ship's cruise speed; past the exit depth the mock-up goes and the real ship
//   is made in its place, named, ordered (its target, else the rally for the owner's own faction, else a
//   short random hop ahead) and sent on at cruise speed.
// - A ship without a name of its own is named after its definition and the world's next suffix; a name
//   that is taken gets " conflict " and the world's next launch number.
// - The state is saved as one "shipLauncher" element and read back from it.
// Promises: at most one mock-up exists; a request whose ship cannot be made is dropped with its mock-up.

#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

class PhysicalObject;
class Ship;
class Ship_LibraryObject;
class Shipyard;
class WorldFactory;
namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre

class ShipLauncher
{
public:
    struct LaunchRequest
    {
        const Ship_LibraryObject* definition = nullptr;
        std::string optionalName;
        std::string optionalDisplayName;
        std::string faction;
        std::string target;
        bool bBuilt = false;
        float timeTillLaunch = 0;
        // A transport the owner sends with a load of the resource kind to the target.
        bool bResourceRequest = false;
        int resource = 0;
    };

    ShipLauncher(PhysicalObject* owner, Shipyard* shipyard, WorldFactory* world, const Ogre::Vector3& launchPosition,
                 const Ogre::Vector3& exitPoint, const std::string& name, Ogre::SceneManager* sceneManager,
                 Ogre::SceneManager* tacticalSceneManager);
    ~ShipLauncher();
    ShipLauncher(const ShipLauncher&) = delete;
    ShipLauncher& operator=(const ShipLauncher&) = delete;

    // The ship made in this call, or null.
    Ship* update(float dt);

    void addBuiltShip(const Ship_LibraryObject* definition);
    // A transport of the owner's faction that, once out, carries a load of the resource kind to the target.
    void addResourceRequest(const Ship_LibraryObject* definition, const std::string& target, int resource);
    // An empty faction is the owner's.
    void addRequest(const Ship_LibraryObject* definition, const std::string& optionalName,
                    const std::string& optionalDisplayName, const std::string& faction, const std::string& target,
                    bool built, float timeTillLaunch);
    // For mission triggers: an unknown ship ID queues nothing.
    void queueShip(std::uint32_t shipIdHash, const std::string& optionalName, const std::string& faction,
                   const std::string& target);
    // Ends the running launch at once where its mock-up stands and drops every queued request.
    void flush();
    // The owner no longer holds the shipyard (it goes before the launcher).
    void forgetShipyard() { shipyard = nullptr; }

    bool isLaunching() const { return current.definition != nullptr; }
    const LaunchRequest& getCurrent() const { return current; }
    const std::deque<LaunchRequest>& getQueue() const { return queue; }
    int getLaunchCount() const { return launchCount; }
    // The mock-up's node under the owner's node (null while idle), and its tactical twin.
    Ogre::SceneNode* getLaunchNode() const { return launchNode; }
    Ogre::SceneNode* getTacticalNode() const { return tacticalNode; }

    // The "shipLauncher" element at depth 1, and reading it back from the owner's element.
    void save(std::ostream& stream) const;
    void load(XmlNode* ownerElement);

private:
    void tickRequestTimers(float dt);
    void startNextRequest();
    void startLaunch(const LaunchRequest& request);
    // The definition's own material, or with bare-bones graphics the faction's plain one.
    void applyHullMaterial(const LaunchRequest& request);
    void attachTurretMeshes();
    Ship* moveLaunchNode(float dt);
    Ship* completeLaunch();
    // Removes the mock-up; answers its world transform.
    void destroyLaunchNodes(Ogre::Vector3& position, Ogre::Quaternion& orientation);
    Ship* createLaunchedShip(const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
    std::string launchedShipName(const LaunchRequest& request);
    void orderLaunchedShip(Ship* ship, const std::string& target);
    float hullDepth() const;
    std::string ownerFactionId() const;
    static void saveRequest(std::ostream& stream, const LaunchRequest& request, int depth);
    void loadRequest(const XmlNode* element);

    WorldFactory* world;
    PhysicalObject* owner;
    Shipyard* shipyard;
    std::string name;
    Ogre::SceneManager* sceneManager;
    Ogre::SceneManager* tacticalSceneManager;
    Ogre::Vector3 launchPosition;
    Ogre::Vector3 exitPoint;
    std::deque<LaunchRequest> queue;
    LaunchRequest current;
    int launchCount = 0;
    Ogre::SceneNode* launchNode = nullptr;
    Ogre::Entity* hullEntity = nullptr;
    std::vector<Ogre::SceneNode*> turretNodes;
    Ogre::SceneNode* tacticalNode = nullptr;
};
