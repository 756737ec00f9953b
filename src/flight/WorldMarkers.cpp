/*
 * Turns world positions into marks on a screen overlay, using the camera's view-projection matrix
 * and CameraSight's tests of view and turn. Relation marks are held by the ships, and only the
 * choice of set is made here. A point marker joins a scene node, an optional circle and a
 * billboard lent by the objective marks' set. Strip marks lie in three parallel vectors that are
 * rebuilt as a whole, then placed by a separate call. Billboards have to go back to their sets
 * before those sets are destroyed.
 */
#include "flight/WorldMarkers.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <initializer_list>

#include "flight/CameraSight.h"
#include "flight/ObjectiveMarkers.h"
#include "framework/ListHelpers.h"
#include "framework/SceneHelpers.h"
#include "ships/Ship.h"

namespace {

const int goToPositionObjective = 3;
// Sizes and heights are in screen units: the screen is 2 wide, so 0.07 is 3.5 % of its width.
const float stripMarkWidth = 0.07f;
const float stripHeight = 0.9f;
const float stripYawLimit = 100.0f;
const float pointMarkRise = 0.15f;
const char* const pointCircleMesh = "unitMarkerCircle.mesh";
const char* const pointCircleMaterial = "Line/Green";
const Ogre::uint32 pointCircleVisibility = 3;
const Ogre::uint8 pointCircleQueue = 100;
const float pointCircleScale = 10.0f;

// Indexed by Relation, so the order must follow the enum. Ogre wants set names unique within a
// scene manager; two WorldMarkers in the same one would clash.
const char* const relationSetNames[] = {"Friendly Marker BBSet", "Enemy Marker BBSet", "Enemy Attack Marker BBSet",
                                        "Neutral Marker BBSet"};

struct StripLook
{
    const char* setName;
    const char* material;
};

// By StripSet.
const StripLook stripLooks[] = {
    {"Overworld Base Marker BBSet", "Overworld/BaseMarker"},
    {"Overworld Platform Marker BBSet", "Overworld/PlatformMarker"},
    {"Overworld Other Marker BBSet", "Overworld/OtherMarker"},
    {"Overworld Standard Mission Marker BBSet", "Objective/YellowMarker"},
    {"Overworld Bounty Mission Marker BBSet", "Objective/RedMarker"},
    {"Overworld Courier Mission Marker BBSet", "Objective/GreenMarker"},
};

// The values compared with a map marker's code; any other code falls to the OtherObject set.
enum class MapObjectKind { Base = 5, Platform = 6 };

// A missing set gives a null mark, which the point marker code checks for. A new mark sits at the
// origin, the middle of the screen, until a step places it.
Ogre::Billboard* newMark(Ogre::BillboardSet* set)
{
    return set ? set->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White) : nullptr;
}

// Leaves the mark rotated, so whoever later places it inside the view must set the rotation back.
void placeOnEdge(Ogre::Billboard* mark, const CameraSight& sight, const Ogre::Vector3& position)
{
    const Ogre::Vector2 turn = sight.turnTo(position);
    const EdgePlacement placement =
        ObjectiveMarkers::placeOnEdge(turn.x, turn.y, sight.horizontalViewDegrees(), sight.verticalViewDegrees());
    mark->setPosition(placement.position.x, placement.position.y, 0.0f);
    mark->setRotation(Ogre::Degree(placement.rotationDegrees));
}

} // namespace

WorldMarkers::WorldMarkers(Ogre::SceneManager* sceneManager, float aspect, ObjectiveMarkers& objectiveMarkers)
    : sceneManager(sceneManager), aspect(aspect), objectiveMarkers(objectiveMarkers)
{}

// Points and strip marks go first, because removing a billboard needs its set alive. The point
// marks belong to a set of the objective marks, so that object must outlive this one.
WorldMarkers::~WorldMarkers()
{
    for (PointMarker& point : points)
        destroyPoint(point);
    clearStrip();
    for (Ogre::BillboardSet* set : relationSets)
        if (set)
            sceneManager->destroyBillboardSet(set);
    for (Ogre::BillboardSet* set : stripSets)
        if (set)
            sceneManager->destroyBillboardSet(set);
}

// The stance is asked of the object, not of the flown ship, and the friendly answer wins before
// hostility is looked at. A hostile ship with another target is a plain Enemy.
WorldMarkers::Relation WorldMarkers::relationOf(const PhysicalObject& object, const PhysicalObject& flown)
{
    if (object.isFriendlyTo(&flown))
        return Relation::Friendly;
    if (object.isHostileTo(&flown))
        return object.getTarget() == &flown ? Relation::EnemyAttack : Relation::Enemy;
    return Relation::Neutral;
}

Ogre::BillboardSet* WorldMarkers::markerSetForRelation(const PhysicalObject& object, const PhysicalObject& flown)
{
    return relationSet(relationOf(object, flown));
}

Ogre::BillboardSet* WorldMarkers::relationSet(Relation relation)
{
    const int index = static_cast<int>(relation);
    if (relationSets[index])
        return relationSets[index];
    // In the order of Relation, like the set names: EnemyAttack, value 2, takes the material for
    // an enemy that targets the player.
    const std::string* materials[] = {&targetBox.friendlyMaterialName, &targetBox.enemyMaterialName,
                                      &targetBox.enemyTargetingPlayerMaterialName, &targetBox.neutralMaterialName};
    relationSets[index] = createSet(relationSetNames[index], *materials[index], targetBox.size);
    return relationSets[index];
}

Ogre::BillboardSet* WorldMarkers::createSet(const char* name, const std::string& material, float width)
{
    Ogre::BillboardSet* set = sceneManager->createBillboardSet(name);
    if (materialExists(material))
        set->setMaterialName(material);
    // The billboards share one facing direction instead of each turning to the camera, as flat
    // screen marks need.
    set->setBillboardType(Ogre::BBT_PERPENDICULAR_COMMON);
    // The aspect evens out the stretched screen: a width of 0.07 at an aspect of 1.6 gives a
    // height of 0.112, which looks square.
    set->setDefaultDimensions(width, width * aspect);
    setupScreenBillboardSet(set);
    sceneManager->getRootSceneNode()->attachObject(set);
    return set;
}

void WorldMarkers::stepRelationMarkers(const std::vector<Ship*>& ships, const Ship* flown, const PhysicalObject* target,
                                       const Ogre::Camera& camera)
{
    const CameraSight sight(camera);
    const Ogre::Matrix4 viewProjection = sight.viewProjection();
    for (Ship* ship : ships) {
        // With no flown ship nothing is marked and every ship loses its mark, so the dereference
        // of `flown` below is reached only when it is set.
        const bool marked = flown && ship != flown && ship != target && ship->getNode() && sight.sees(*ship->getNode());
        if (!marked) {
            ship->removeMarkerBillboard();
            continue;
        }
        // Chosen afresh at each step, so a ship that turns hostile or picks the flown ship as its
        // target changes sets without any notice.
        ship->setMarkerBillboardSet(markerSetForRelation(*ship, *flown));
        ship->placeMarkerBillboard(viewProjection);
    }
}

void WorldMarkers::removeRelationMarkers(const std::vector<Ship*>& ships)
{
    for (Ship* ship : ships)
        ship->removeMarkerBillboard();
}

// Returns the mark as the handle for the later calls. Without a go-to set the handle is null,
// though the node and circle still exist.
Ogre::Billboard* WorldMarkers::placePointMarker(const Ogre::Vector3& position)
{
    Ogre::BillboardSet* set = objectiveMarkers.setForObjective(goToPositionObjective);
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(position);
    Ogre::Entity* circle = nullptr;
    if (meshExists(pointCircleMesh)) {
        // The node's generated name is reused for the entity, since entity names must be unique in
        // the scene manager. Without the mesh the point keeps its node and mark and only lacks the
        // circle.
        circle = sceneManager->createEntity(node->getName(), pointCircleMesh);
        circle->setMaterialName(pointCircleMaterial);
        circle->setVisibilityFlags(pointCircleVisibility);
        circle->setQueryFlags(queryFlagIgnored);
        circle->setCastShadows(false);
        circle->setRenderQueueGroup(pointCircleQueue);
        node->attachObject(circle);
    }
    node->setScale(Ogre::Vector3(pointCircleScale));
    Ogre::Billboard* mark = newMark(set);
    points.push_back({node, circle, position, mark, set});
    return mark;
}

void WorldMarkers::movePointMarker(const Ogre::Billboard* handle, const Ogre::Vector3& position)
{
    for (PointMarker& point : points) {
        if (point.billboard != handle)
            continue;
        // Both copies must move together: the step tests visibility by the node but projects the
        // stored position.
        point.position = position;
        point.node->setPosition(position);
    }
}

void WorldMarkers::removePointMarkersOf(const Ogre::Billboard* handle)
{
    // The predicate also destroys the point. That is sound because remove_if applies it exactly
    // once to each entry. A null handle matches every point that has no mark, so all of those go
    // together.
    const auto gone = std::remove_if(points.begin(), points.end(), [this, handle](PointMarker& point) {
        if (point.billboard != handle)
            return false;
        destroyPoint(point);
        return true;
    });
    points.erase(gone, points.end());
}

Ogre::SceneNode* WorldMarkers::getPointMarkerNode(const Ogre::Billboard* handle) const
{
    for (const PointMarker& point : points)
        if (point.billboard == handle)
            return point.node;
    return nullptr;
}

void WorldMarkers::destroyPoint(PointMarker& point)
{
    // The circle is detached before it is destroyed, so the node never holds a dead entity.
    point.node->detachAllObjects();
    if (point.circle)
        sceneManager->destroyEntity(point.circle);
    if (Ogre::SceneNode* parent = point.node->getParentSceneNode())
        parent->removeChild(point.node);
    sceneManager->destroySceneNode(point.node);
    // The mark returns to the set that made it, which was stored with the point; the set itself
    // stays with the objective marks.
    if (point.billboard)
        point.set->removeBillboard(point.billboard);
}

void WorldMarkers::stepPointMarkers(const Ogre::Camera& camera)
{
    const CameraSight sight(camera);
    const Ogre::Matrix4 viewProjection = sight.viewProjection();
    for (PointMarker& point : points) {
        if (!point.billboard)
            continue;
        if (sight.sees(*point.node)) {
            // Multiplying by a Vector3 includes the division by w, so the result is already in
            // screen units. A point at height 0.2 gets its mark at 0.35, clear of the point
            // itself.
            const Ogre::Vector3 projected = viewProjection * point.position;
            point.billboard->setPosition(projected.x, projected.y + pointMarkRise, 0.0f);
            // Clears the rotation left over from a time on the screen's edge.
            point.billboard->setRotation(Ogre::Radian(0.0f));
            continue;
        }
        placeOnEdge(point.billboard, sight, point.position);
    }
}

WorldMarkers::StripSet WorldMarkers::stripSetOfMapObject(int kind)
{
    if (kind == static_cast<int>(MapObjectKind::Base))
        return StripSet::Base;
    if (kind == static_cast<int>(MapObjectKind::Platform))
        return StripSet::Platform;
    return StripSet::OtherObject;
}

// The bounty kinds hunt something down; the courier kinds carry or escort; every other kind is standard.
WorldMarkers::StripSet WorldMarkers::stripSetOfMission(int missionType)
{
    if (isOneOf(missionType, {4, 8, 13, 18, 19, 20}))
        return StripSet::BountyMission;
    if (isOneOf(missionType, {5, 6, 7}))
        return StripSet::CourierMission;
    return StripSet::StandardMission;
}

// Makes the set on first request; the enum value picks both the slot and the row of the looks
// table, so the two orders must agree.
Ogre::BillboardSet* WorldMarkers::stripSet(StripSet which)
{
    const int index = static_cast<int>(which);
    if (!stripSets[index])
        stripSets[index] = createSet(stripLooks[index].setName, stripLooks[index].material, stripMarkWidth);
    return stripSets[index];
}

void WorldMarkers::clearStrip()
{
    // Each mark goes back to the set it came from, as neighbours on the strip may belong to
    // different sets. The three vectors are emptied together to keep their indices matched.
    for (size_t i = 0; i < stripBillboards.size(); ++i)
        stripBillboardSets[i]->removeBillboard(stripBillboards[i]);
    stripBillboards.clear();
    stripBillboardSets.clear();
    stripPositions.clear();
}

void WorldMarkers::rebuildStrip(const std::vector<MapMarker>& mapObjects, const std::vector<MapMarker>& missions)
{
    clearStrip();
    // Pushes one entry to each vector, so index i means the same mark in all three.
    const auto append = [this](const MapMarker& marker, StripSet which) {
        Ogre::BillboardSet* set = stripSet(which);
        stripPositions.push_back(marker.position);
        stripBillboards.push_back(newMark(set));
        stripBillboardSets.push_back(set);
    };
    for (const MapMarker& marker : mapObjects)
        append(marker, stripSetOfMapObject(marker.code));
    for (const MapMarker& marker : missions)
        append(marker, stripSetOfMission(marker.code));
}

Ogre::Vector3 WorldMarkers::stripPosition(float projectedX, float yawDegrees)
{
    // The limits themselves still count as on the strip: a turn of 100 degrees keeps the mark, 101
    // parks it at (10, 10), far outside the -1..1 screen. The mark stays in its set, ready to
    // return when the view turns.
    if (yawDegrees < -stripYawLimit || yawDegrees > stripYawLimit)
        return Ogre::Vector3(10.0f, 10.0f, 0.0f);
    return Ogre::Vector3(projectedX, stripHeight, 0.0f);
}

void WorldMarkers::placeStrip(const Ogre::Camera& camera)
{
    const CameraSight sight(camera);
    const Ogre::Matrix4 viewProjection = sight.viewProjection();
    for (size_t i = 0; i < stripPositions.size(); ++i) {
        const Ogre::Vector3 projected = viewProjection * stripPositions[i];
        // Only the projected x is used, since the strip has a fixed height. The sideways turn
        // decides whether the mark shows, because the projected x alone cannot tell a point ahead
        // from one behind.
        stripBillboards[i]->setPosition(stripPosition(projected.x, sight.turnTo(stripPositions[i]).x));
    }
}
