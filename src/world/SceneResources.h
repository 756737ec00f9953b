#pragma once
// The scene companions the world makes for its objects in the ship-mode scene: shared ribbon trails and
// the one near-range marker. Every piece made here is skipped by the game's picking rays.
// - Ribbon trails are shared: a trail serves as many nodes as its definition has chains. A trail whose
//   nodes all left stays, empty, and is the first reused for its definition; all trails go with the world.
// - At most one near-range marker exists; a second request while it stands changes nothing.
// - Billboard projectiles of one definition share a head and a tail billboard set, made on first request
//   and kept until the world ends; the sets are never culled, since their billboards fly everywhere.
// Owned by the world, which forwards to it.

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;
class Projectile_LibraryObject;
class RibbonTrail_LibraryObject;
namespace Ogre {
class BillboardSet;
class Entity;
class Quaternion;
class RibbonTrail;
class SceneManager;
class SceneNode;
} // namespace Ogre

struct RibbonTrailRecord
{
    Ogre::RibbonTrail* trail = nullptr;
    std::uint32_t definitionKey = 0;
    int capacity = 0;
    int nodesInUse = 0;
};

struct ProjectileBillboardSets
{
    std::uint32_t definitionKey = 0;
    Ogre::BillboardSet* head = nullptr;
    Ogre::BillboardSet* tail = nullptr;
};

class SceneResources
{
public:
    SceneResources(Ogre::SceneManager* sceneManager, const DataLibrary* library)
        : sceneManager(sceneManager), library(library)
    {}
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    // The node is followed by a trail of the definition with a free chain, made when none has one; null for
    // identifier 0 or a definition the library does not know.
    Ogre::RibbonTrail* createRibbonTrail(Ogre::SceneNode* node, std::uint32_t definition);
    // The trail stops following the node, freeing its chain for the next request.
    void removeRibbonTrailNode(Ogre::RibbonTrail* trail, Ogre::SceneNode* node);
    const std::vector<RibbonTrailRecord>& getRibbonTrails() const { return ribbonTrails; }
    // Every trail goes from the scene; the world does this as it ends.
    void destroyRibbonTrails();

    // The head set (the definition's head material and size) or the tail set (tail material and size, each
    // billboard drawn along its own direction) of the projectile definition.
    Ogre::BillboardSet* getProjectileBillboardSet(const Projectile_LibraryObject& definition, bool tail);
    void destroyProjectileBillboardSets();

    void createNearRangeMarker(float scale, const Ogre::Quaternion& orientation);
    void destroyNearRangeMarker();
    Ogre::SceneNode* getNearRangeNode() const { return nearRangeNode; }
    Ogre::Entity* getNearRangeEntity() const { return nearRangeEntity; }

private:
    RibbonTrailRecord& addRibbonTrailRecord(const RibbonTrail_LibraryObject& definition);
    Ogre::BillboardSet* createProjectileBillboardSet(const std::string& material, float width, float height,
                                                     bool alongDirection);

    Ogre::SceneManager* sceneManager;
    const DataLibrary* library;
    std::vector<RibbonTrailRecord> ribbonTrails;
    std::vector<ProjectileBillboardSets> projectileSets;
    Ogre::Entity* nearRangeEntity = nullptr;
    Ogre::SceneNode* nearRangeNode = nullptr;
};
