/*
 * Finds editor objects whose enlarged hulls sit inside each other, with one Bullet collision body
 * per registration. Registering pairs a body with a hull from the per-mesh cache; each update then
 * moves the bodies to their scene nodes, runs the detection and turns the contact manifolds into
 * marks on the objects. Nothing is pushed apart here, only reported. Entries own their bodies and
 * the cache owns the hulls, while the objects belong to others and must be unregistered before
 * they are destroyed, since every update calls them.
 */
#include "editor/PlacementCollisionWorld.h"

#include "editor/OverlapMarked.h"
#include "platform/EngineLog.h"
#include "platform/PhysicsMeshConverter.h"

#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr int maxProxies = 16384;
constexpr int poolSize = 4096;
// Every hull is tested this much larger than its mesh.
constexpr float hullScale = 1.2f;
// A pair passes Bullet's filter when each body's group is in the other's mask; 2 & -1 is 2, so any
// two placed objects pass.
constexpr int placementGroup = 2;
constexpr int allGroups = -1;

btVector3 toBullet(const Ogre::Vector3& v)
{
    return {v.x, v.y, v.z};
}

btDefaultCollisionConstructionInfo constructionInfo()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    info.m_customCollisionAlgorithmMaxElementSize = 0;
    info.m_useEpaPenetrationAlgorithm = 1;
    return info;
}

} // namespace

PlacementCollisionWorld::PlacementCollisionWorld(Ogre::SceneManager* sceneManager)
    : sceneManager(sceneManager), configuration(std::make_unique<btDefaultCollisionConfiguration>(constructionInfo())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btSimpleBroadphase>(maxProxies, nullptr)),
      world(std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get()))
{}

PlacementCollisionWorld::~PlacementCollisionWorld()
{
    // The world holds plain pointers to the bodies, so they are taken out while both still exist.
    for (Entry& entry : entries)
        world->removeCollisionObject(entry.body.get());
}

btCollisionObject* PlacementCollisionWorld::addObject(OverlapMarked* object)
{
    auto body = std::make_unique<btCollisionObject>();
    btTransform transform;
    transform.setIdentity();
    transform.setOrigin(toBullet(object->getSceneNode()->_getDerivedPosition()));
    body->setWorldTransform(transform);
    const Ogre::Entity* entity = object->getEntity();
    btCollisionShape* shape = shapeForMesh(entity->getMesh()->getName(), entity);
    // The shape has to be set before the body joins the world, because joining computes its
    // bounding box from the shape.
    body->setCollisionShape(shape);
    world->addCollisionObject(body.get(), placementGroup, allGroups);
    body->setUserPointer(object);
    body->setActivationState(DISABLE_DEACTIVATION);
    entries.push_back({object, std::move(body), shape});
    return entries.back().body.get();
}

void PlacementCollisionWorld::removeObject(OverlapMarked* object)
{
    const int index = indexOf(object);
    if (index < 0)
        return;
    // Erasing the entry destroys the body, so the world must let go of it first; the hull stays
    // cached for later objects of the mesh.
    world->removeCollisionObject(entries[index].body.get());
    entries.erase(entries.begin() + index);
}

void PlacementCollisionWorld::setObjectScale(OverlapMarked* object, float scale)
{
    const int index = indexOf(object);
    if (index < 0)
        return;
    // This replaces the factor of 1.2 instead of multiplying it: a scale of 1.5 gives a hull 1.5
    // times the mesh, not 1.8.
    entries[index].shape->setLocalScaling(btVector3(scale, scale, scale));
}

int PlacementCollisionWorld::indexOf(const OverlapMarked* object) const
{
    for (int index = static_cast<int>(entries.size()) - 1; index >= 0; --index)
        if (entries[index].object == object)
            return index;
    return -1;
}

btCollisionShape* PlacementCollisionWorld::shapeForMesh(const std::string& meshName, const Ogre::Entity* entity)
{
    for (const auto& [name, shape] : shapeCache)
        if (name == meshName)
            return shape.get();
    std::unique_ptr<btCollisionShape> hull(platform::PhysicsMeshConverter(entity).createConvex());
    // For two meshes 10 wide and centred on their nodes, each hull reaches 6 from its centre, so
    // centres 11 apart overlap by about 1 and centres 13 apart do not.
    hull->setLocalScaling(btVector3(hullScale, hullScale, hullScale));
    shapeCache.emplace_back(meshName, std::move(hull));
    return shapeCache.back().second.get();
}

void PlacementCollisionWorld::update(float /*seconds*/)
{
    for (Entry& entry : entries) {
        const Ogre::SceneNode* node = entry.object->getSceneNode();
        const Ogre::Quaternion turn = node->_getDerivedOrientation();
        btTransform transform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(node->_getDerivedPosition()));
        entry.body->setWorldTransform(transform);
        entry.object->clearOverlap();
    }
    world->performDiscreteCollisionDetection();
    logChange(markPenetratingPairs());
}

void PlacementCollisionWorld::logChange(int overlappingPairs)
{
    const int objects = static_cast<int>(entries.size());
    // Both logged counts start at -1, so the first update logs even when nothing is placed.
    if (objects == loggedObjects && overlappingPairs == loggedPairs)
        return;
    loggedObjects = objects;
    loggedPairs = overlappingPairs;
    // Tells a watcher of the log when placed objects have been pushed clear of each other.
    platform::logToEngine("Editor: " + std::to_string(objects) + " objects placed, " +
                          std::to_string(overlappingPairs) + " pairs overlap");
}

int PlacementCollisionWorld::markPenetratingPairs()
{
    int pairs = 0;
    const int manifolds = dispatcher->getNumManifolds();
    for (int index = 0; index < manifolds; ++index) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(index);
        auto* first = static_cast<OverlapMarked*>(manifold->getBody0()->getUserPointer());
        auto* second = static_cast<OverlapMarked*>(manifold->getBody1()->getUserPointer());
        for (int point = 0; point < manifold->getNumContacts(); ++point) {
            // Bullet also keeps contact points with a small positive distance; only a negative one
            // is penetration. With distances 0.01, -0.3 and -0.5 the second point marks the pair,
            // and the break keeps the third from counting it again.
            if (manifold->getContactPoint(point).getDistance() >= 0.0f)
                continue;
            first->markOverlap(0, second);
            second->markOverlap(1, first);
            ++pairs;
            break;
        }
    }
    return pairs;
}
