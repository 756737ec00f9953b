#pragma once
// The scene companions the world makes for its objects in the ship-mode scene: shared ribbon trails and
// the one near-range marker. Every piece made here is skipped by the game's picking rays.
// - Ribbon trails are shared: a trail serves as many nodes as its definition has chains. A trail whose
//   nodes all left stays, empty, and is the first reused for its definition; all trails go with the world.
// - At most one near-range marker exists; a second request while it stands changes nothing.
// Owned by the world, which forwards to it.

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;
class RibbonTrail_LibraryObject;
namespace Ogre {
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

    void createNearRangeMarker(float scale, const Ogre::Quaternion& orientation);
    void destroyNearRangeMarker();
    Ogre::SceneNode* getNearRangeNode() const { return nearRangeNode; }
    Ogre::Entity* getNearRangeEntity() const { return nearRangeEntity; }

private:
    RibbonTrailRecord& addRibbonTrailRecord(const RibbonTrail_LibraryObject& definition);

    Ogre::SceneManager* sceneManager;
    const DataLibrary* library;
    std::vector<RibbonTrailRecord> ribbonTrails;
    Ogre::Entity* nearRangeEntity = nullptr;
    Ogre::SceneNode* nearRangeNode = nullptr;
};
