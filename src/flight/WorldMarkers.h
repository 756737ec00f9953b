#pragma once
// WorldMarkers: the flight HUD's screen-space marks beside the objective marks.
// - Relation marks: every other ship in view (not the flown ship, not the HUD target) wears a mark whose
//   set says how it stands to the flown ship: friendly, enemy, an enemy that targets the flown ship, or
//   neutral. The four sets take the HUD look's target-box materials and size; each is made on first use.
// - Point markers: a way point of a mission or of the strategic map, shown in space as a green circle
//   and on the screen as a mark from the go-to objective set (just above the point when in view, on the
//   screen's edge toward it otherwise). The caller keeps the mark's billboard as the marker's handle.
// - Direction strip: along the top of the screen, one mark for each nearby map object and each active
//   map mission, at the screen x of its direction; a mark behind the view (a turn of more than 100
//   degrees) is parked off the screen.
// Every set is a screen overlay in the world's scene manager under the root node; positions are screen
// points in -1..1 with y up. The destructor removes the point markers and destroys the sets; the ships'
// marks must be taken off first (`removeRelationMarkers`), since a ship keeps its mark until then.
#include <OgreVector.h>

#include <array>
#include <vector>

#include "data/Hud_LibraryObject.h"
#include "world/MapMarker.h"

namespace Ogre {
class Billboard;
class BillboardSet;
class Camera;
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class ObjectiveMarkers;
class PhysicalObject;
class Ship;

class WorldMarkers
{
public:
    enum class Relation { Friendly = 0, Enemy = 1, EnemyAttack = 2, Neutral = 3 };
    enum class StripSet {
        Base = 0,
        Platform = 1,
        OtherObject = 2,
        StandardMission = 3,
        BountyMission = 4,
        CourierMission = 5
    };

    // aspect: the screen's width over its height. The objective marks lend the go-to set to the point markers.
    WorldMarkers(Ogre::SceneManager* sceneManager, float aspect, ObjectiveMarkers& objectiveMarkers);
    ~WorldMarkers();
    WorldMarkers(const WorldMarkers&) = delete;
    WorldMarkers& operator=(const WorldMarkers&) = delete;

    // The relation sets' materials and size; sets already made keep theirs.
    void setLook(const HudTargetBox& look) { targetBox = look; }

    // How the object stands to the flown ship: friendly first, then hostile (an attack when it targets the
    // flown ship), else neutral.
    static Relation relationOf(const PhysicalObject& object, const PhysicalObject& flown);
    Ogre::BillboardSet* markerSetForRelation(const PhysicalObject& object, const PhysicalObject& flown);
    void stepRelationMarkers(const std::vector<Ship*>& ships, const Ship* flown, const PhysicalObject* target,
                             const Ogre::Camera& camera);
    void removeRelationMarkers(const std::vector<Ship*>& ships);

    Ogre::Billboard* placePointMarker(const Ogre::Vector3& position);
    void movePointMarker(const Ogre::Billboard* handle, const Ogre::Vector3& position);
    void removePointMarkersOf(const Ogre::Billboard* handle);
    void stepPointMarkers(const Ogre::Camera& camera);
    size_t getPointMarkerCount() const { return points.size(); }
    Ogre::SceneNode* getPointMarkerNode(const Ogre::Billboard* handle) const;

    // The strip's marks made afresh from the map objects (by kind) and the map missions (by type).
    void rebuildStrip(const std::vector<MapMarker>& mapObjects, const std::vector<MapMarker>& missions);
    void placeStrip(const Ogre::Camera& camera);
    const std::vector<Ogre::Billboard*>& getStripBillboards() const { return stripBillboards; }
    static StripSet stripSetOfMapObject(int kind);
    static StripSet stripSetOfMission(int missionType);
    // Where a strip mark goes for a point at the screen x whose direction is yawDegrees from the view.
    static Ogre::Vector3 stripPosition(float projectedX, float yawDegrees);
    Ogre::BillboardSet* stripSet(StripSet which);

private:
    struct PointMarker
    {
        Ogre::SceneNode* node;
        Ogre::Entity* circle;
        Ogre::Vector3 position;
        Ogre::Billboard* billboard;
        Ogre::BillboardSet* set;
    };

    Ogre::BillboardSet* relationSet(Relation relation);
    Ogre::BillboardSet* createSet(const char* name, const std::string& material, float width);
    void destroyPoint(PointMarker& point);
    void clearStrip();

    Ogre::SceneManager* sceneManager;
    float aspect;
    ObjectiveMarkers& objectiveMarkers;
    HudTargetBox targetBox;
    std::array<Ogre::BillboardSet*, 4> relationSets{};
    std::array<Ogre::BillboardSet*, 6> stripSets{};
    std::vector<PointMarker> points;
    std::vector<Ogre::Vector3> stripPositions;
    std::vector<Ogre::Billboard*> stripBillboards;
    std::vector<Ogre::BillboardSet*> stripBillboardSets;
};
