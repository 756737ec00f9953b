#pragma once
// A collision-only world that tells which editor objects sit inside each other. Every registered object
// gets a convex hull of its mesh enlarged by 20 % (so objects that merely touch or come within about a
// tenth of their size already count), and each update copies the objects' world transforms, clears every
// mark, runs one discrete collision pass and marks both objects of every pair with a penetrating contact
// point. Contacts that only touch within the margin mark nothing.
//
// Hulls are built once per mesh name and shared by every object of that mesh, so setObjectScale changes
// the hull of every object of the same mesh (the last scale set applies). Objects register and unregister
// themselves; removing an object that is not registered does nothing, and when an object was registered
// twice its last entry goes first. Bodies are never deactivated, so every pair is tested every update: the
// simple broadphase tests all pairs, which suits the editor's few hundred objects.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class OverlapMarked;
class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre

class PlacementCollisionWorld
{
public:
    explicit PlacementCollisionWorld(Ogre::SceneManager* sceneManager);
    ~PlacementCollisionWorld();
    PlacementCollisionWorld(const PlacementCollisionWorld&) = delete;
    PlacementCollisionWorld& operator=(const PlacementCollisionWorld&) = delete;

    // Registers the object at its node's world position with the hull of its entity's mesh.
    btCollisionObject* addObject(OverlapMarked* object);
    void removeObject(OverlapMarked* object);
    // Scales the hull of the object's mesh to (s, s, s), for every object of that mesh.
    void setObjectScale(OverlapMarked* object, float scale);
    // Copies the transforms, clears the marks and marks every penetrating pair again; logs the count of objects
    // and of penetrating pairs whenever either changes.
    void update(float seconds);

    // The index of the object's last entry, or -1.
    int indexOf(const OverlapMarked* object) const;
    btCollisionShape* shapeForMesh(const std::string& meshName, const Ogre::Entity* entity);

private:
    struct Entry
    {
        OverlapMarked* object;
        std::unique_ptr<btCollisionObject> body;
        btCollisionShape* shape;
    };

    // Marks both objects of every penetrating pair; returns the count of such pairs.
    int markPenetratingPairs();
    void logChange(int overlappingPairs);

    Ogre::SceneManager* sceneManager;
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, std::unique_ptr<btCollisionShape>>> shapeCache;
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btCollisionWorld> world;
    int loggedObjects = -1;
    int loggedPairs = -1;
};
