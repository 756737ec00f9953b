#pragma once
// Radar: the flight HUD's small 3D radar in "HUD/Radar".
// - Owns a scene of its own ("Radar SceneManager") with a disc under the flown ship and a camera above
//   and behind it that turns with the ship, rendered into the texture "RadarRTT" that the window shows.
//   Every tracked ship and missile within range has a screen-space blip shaped by its size class and
//   coloured by its relation to the flown ship; the HUD target carries a marker over its blip.
// - Made and deleted by the flight HUD, which calls `update` every shown frame and reports the flown
//   ship, the target and the objects that come and go.
// - Promises: blips are placed every frame, but shown or hidden only by the range test once a second, so
//   a ship entering the range shows within a second; the target marker shows only over a shown blip;
//   an object's record goes with the object. Without a ship nothing moves and nothing is shown.
#include <OgreColourValue.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class Camera;
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class CameraEnvironment;
class MapCam;
class Missile;
class PhysicalObject;
class RttTarget;
class Ship;
class WorldFactory;
struct HudRadarColours;

class Radar
{
public:
    struct BlipRecord
    {
        PhysicalObject* object = nullptr;
        Ogre::BillboardSet* blipSet = nullptr;
        Ogre::Billboard* blip = nullptr;
        Ogre::Billboard* targetBlip = nullptr;
    };

    // The target draws the radar's camera into the texture and the window; the colours and the
    // environment outlive the radar.
    Radar(WorldFactory& world, Ship* ship, const HudRadarColours& colours, const CameraEnvironment& environment,
          std::unique_ptr<RttTarget> target);
    ~Radar();
    Radar(const Radar&) = delete;
    Radar& operator=(const Radar&) = delete;

    void update(float seconds);
    // A radar that followed the old ship's node follows the new ship's, so it never holds the node of a ship
    // that was replaced and may be gone.
    void setShip(Ship* newShip);
    // The node the radar follows: the flown ship's in the flight view, the camera's in the others.
    void bindToShipNode();
    void followNode(Ogre::SceneNode* node) { shipNode = node; }
    // Ships and missiles get a record; other kinds are not tracked.
    void addObject(PhysicalObject* object);
    // A missile is tracked only while it is aimed at the flown ship.
    void addIncomingMissile(Missile* missile);
    void removeObject(PhysicalObject* object);
    void setHighlight(PhysicalObject* object);

    float getRange() const { return range; }
    const std::vector<BlipRecord>& getBlips() const { return blips; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    PhysicalObject* getHighlight() const { return highlighted; }

private:
    void createScene(const CameraEnvironment& environment);
    void placeBlips();
    void refresh();
    void showBlip(BlipRecord& record);
    void hideBlip(BlipRecord& record);
    void addTargetBlip(BlipRecord& record);
    void removeTargetBlip(BlipRecord& record);
    BlipRecord* findRecord(const PhysicalObject* object);
    Ogre::BillboardSet* blipSetFor(const PhysicalObject* object);
    Ogre::BillboardSet* createSet(const std::string& name, const std::string& material, float size);
    Ogre::ColourValue colourOf(const PhysicalObject* object) const;

    WorldFactory& world;
    Ship* ship;
    const HudRadarColours& colours;
    std::unique_ptr<RttTarget> target;
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::SceneNode* centreNode = nullptr;
    Ogre::SceneNode* shipNode = nullptr;
    Ogre::Camera* camera = nullptr;
    std::unique_ptr<MapCam> cameraRig;
    float refreshTimer = 1.0f;
    float rangeSquared = 0.0f;
    float range = 0.0f;
    Ogre::BillboardSet* missileBlips = nullptr;
    // The ship sets by size class, made on first use.
    std::map<int, Ogre::BillboardSet*> shipBlips;
    Ogre::BillboardSet* targetBlips = nullptr;
    std::vector<BlipRecord> blips;
    PhysicalObject* highlighted = nullptr;
    Ogre::SceneNode* planeNode = nullptr;
    Ogre::Entity* planeEntity = nullptr;
};
