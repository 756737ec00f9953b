#pragma once
// The fixed pieces of the strategic map's scene besides its objects: the map camera rig, the marker sets,
// the explosions, the background grid, the drag-selection rectangle drawn in screen space, the go-to circles
// with the path from the ordered ship through them, and the camera framing when the map is shown. It is the
// map objects' MapEffects (explosions and particle systems in the map's scene).
// Made after the controller with the overworld's scene manager, which must hold a camera-free name
// "OverworldCam"; everything it made is destroyed with it.
//
// Edge cases: a missing mesh ("dottedGrid.mesh", "unitGoToCircle.mesh") leaves that piece out; a rectangle of
// width or height below 0.01 (window fractions) is tiny, whatever the other side is.
#include <OgreVector.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "overworld/scene/MapEffects.h"
#include "overworld/scene/MapExplosionPool.h"
#include "overworld/scene/MapMarkerSets.h"
#include "overworld/scene/OverworldCam.h"

namespace Ogre {
class Entity;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystemManager;
}
class CameraEnvironment;

class MapScene : public MapEffects
{
public:
    struct Services
    {
        ExplosionLink* sounds = nullptr;
        MapExplosionPool::DefinitionLookup explosions;
        MapExplosionPool::PlayerReachSource playerReach;
        MapExplosionPool::ActiveFlag mapViewActive;
    };

    MapScene(Ogre::SceneManager* sceneManager, const CameraEnvironment& environment, float windowAspect,
             Services services);
    ~MapScene() override;
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;

    OverworldCam& camera() { return *rig; }
    MapMarkerSets& markers() { return *markerSets; }
    MapExplosionPool& explosions() { return *explosionPool; }

    // MapEffects.
    void createMapExplosion(const Ogre::Vector3& position, std::uint32_t explosionKey) override;
    Ogre::ParticleSystem* createParticleSystem(const std::string& name, const std::string& templateName,
                                               Ogre::SceneNode* node) override;
    void destroyParticleSystem(Ogre::ParticleSystem* system) override;

    // Camera framing when the map is shown: yaw 0, pitch -45, 750 beyond the base orbit distance.
    void frameMapCamera();
    // Puts the rig over the player's ship and orbits its node.
    void followPlayerWithCamera(Ogre::SceneNode* playerNode, const Ogre::Vector3& playerPosition);
    // Follows the player's ship and frames it as the map does when shown: a new orbit starts level with the ship,
    // so a view that moves to the ship while the map shows (the fleet screen lifts it) is framed again.
    void viewPlayerShip(Ogre::SceneNode* playerNode, const Ogre::Vector3& playerPosition);

    // The drag-selection rectangle, corners as window fractions from the top left.
    void setRectangleCorners(float x1, float y1, float x2, float y2);
    void setRectangleSecondCorner(float x2, float y2);
    void drawSelectionRectangle(bool red, bool green);
    void showSelectionRectangle(bool visible);
    bool isSelectionRectangleTiny() const;
    // (left, top, right, bottom) with the corners ordered.
    std::array<float, 4> getRectangle() const;

    // Go-to circles of a planned route, the newest last.
    void startGoToMarker(const Ogre::Vector3& point);
    void drawPlannedRoute(const Ogre::Vector3& orderedShipPosition);
    std::vector<Ogre::Vector3> getGoToPoints() const;
    void clearGoToMarkers();
    bool hasGoToMarkers() const { return !goToMarkers.empty(); }
    const std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>>& getGoToMarkers() const { return goToMarkers; }

    Ogre::ManualObject* getSelectionRectangle() const { return selectionRectangle; }

private:
    void createMapGrid();
    void createSelectionRectangleNode();

    Ogre::SceneManager* sceneManager;
    platform::ParticleSystemManager& particles;
    std::unique_ptr<OverworldCam> rig;
    std::unique_ptr<MapMarkerSets> markerSets;
    std::unique_ptr<MapExplosionPool> explosionPool;
    Ogre::Entity* grid = nullptr;
    Ogre::SceneNode* gridNode = nullptr;
    Ogre::ManualObject* selectionRectangle = nullptr;
    Ogre::SceneNode* rectangleNode = nullptr;
    std::array<float, 4> corners{}; // x1, y1, x2, y2
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>> goToMarkers;
    Ogre::ManualObject* goToPath = nullptr;
    int goToCount = 0;
};
