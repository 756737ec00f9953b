/*
 * Keeps a list of marked objects and on each step gives every one either a label at its place on
 * the screen or a billboard at the screen's edge. `step` runs `stepOne` on each record and erases
 * those whose object is no longer an objective; a sight made from the camera decides between label
 * and edge mark. The billboards live in sets shared by colour, which `setForObjective` makes on
 * demand. Records hold plain pointers, so an object has to be removed here before it is destroyed.
 */
#include "flight/ObjectiveMarkers.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

#include "flight/CameraSight.h"
#include "framework/ListHelpers.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"

namespace {

const int noObjective = 28;
const float objectiveMarkWidth = 0.08f;
const float edgeLimit = 0.95f;

// The scene manager's name and the material of one billboard set. `markLooks` is indexed by the
// result of `colourOf`, so its rows must keep that order.
struct MarkLook
{
    const char* setName;
    const char* material;
};

// By colour index: red, yellow, green, grey. The yellow set draws in green and the green set in yellow.
const MarkLook markLooks[] = {
    {"Objective Marker BBSet Red", "Objective/RedMarker"},
    {"Objective Marker BBSet Yellow", "Objective/GreenMarker"},
    {"Objective Marker BBSet Green", "Objective/YellowMarker"},
    {"Objective Marker BBSet Grey", "Objective/GreyMarker"},
};

} // namespace

ObjectiveMarkers::~ObjectiveMarkers()
{
    // Labels are taken off while their sets still exist, which needs every marked object to be
    // alive here. The edge billboards go with their sets.
    for (Marked& record : marked)
        record.object->removeLabelBillboard();
    for (Ogre::BillboardSet* set : sets) {
        if (!set)
            continue;
        set->detachFromParent();
        sceneManager->destroyBillboardSet(set);
    }
}

void ObjectiveMarkers::add(PhysicalObject* object)
{
    if (!object || std::any_of(marked.begin(), marked.end(), [object](const Marked& m) { return m.object == object; }))
        return;
    marked.push_back({object, nullptr, nullptr});
}

void ObjectiveMarkers::remove(PhysicalObject* object)
{
    // `forget` runs inside the predicate because `remove_if` may overwrite the record, and with it
    // the pointers needed to remove its edge billboard.
    const auto gone = std::remove_if(marked.begin(), marked.end(), [this, object](Marked& record) {
        if (record.object != object)
            return false;
        forget(record);
        return true;
    });
    marked.erase(gone, marked.end());
}

std::vector<PhysicalObject*> ObjectiveMarkers::getObjects() const
{
    std::vector<PhysicalObject*> objects;
    for (const Marked& record : marked)
        objects.push_back(record.object);
    return objects;
}

Ogre::Billboard* ObjectiveMarkers::getEdgeBillboard(const PhysicalObject* object) const
{
    for (const Marked& record : marked)
        if (record.object == object)
            return record.edge;
    return nullptr;
}

void ObjectiveMarkers::step(const Ogre::Camera& camera)
{
    const auto gone = std::remove_if(marked.begin(), marked.end(),
                                     [this, &camera](Marked& record) { return !stepOne(record, camera); });
    marked.erase(gone, marked.end());
}

bool ObjectiveMarkers::stepOne(Marked& record, const Ogre::Camera& camera)
{
    PhysicalObject* object = record.object;
    if (!object->isObjective()) {
        forget(record);
        return false;
    }
    const CameraSight sight(camera);
    Ogre::BillboardSet* set = setForObjective(object->getObjectiveType());
    if (object->getNode() && sight.sees(*object->getNode())) {
        // The set is handed over on every step in view, so that a changed objective type reaches
        // the label. The edge mark is dropped in the same pass, which keeps an object from wearing
        // both.
        object->setLabelBillboardSet(set);
        object->placeLabelBillboard(sight.viewProjection());
        dropEdge(record);
        return true;
    }
    object->removeLabelBillboard();
    if (!record.edge) {
        record.edge = set->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
        // The owning set is kept beside the billboard: after a change of type `setForObjective`
        // can return another set, but a billboard must be removed from the set that made it.
        record.edgeSet = set;
    }
    const Ogre::Vector2 turn = sight.turnTo(object->getPosition());
    const EdgePlacement placement =
        placeOnEdge(turn.x, turn.y, sight.horizontalViewDegrees(), sight.verticalViewDegrees());
    record.edge->setPosition(placement.position.x, placement.position.y, 0.0f);
    record.edge->setRotation(Ogre::Degree(placement.rotationDegrees));
    return true;
}

void ObjectiveMarkers::dropEdge(Marked& record)
{
    if (record.edge)
        record.edgeSet->removeBillboard(record.edge);
    record.edge = nullptr;
    record.edgeSet = nullptr;
}

void ObjectiveMarkers::forget(Marked& record)
{
    record.object->removeLabelBillboard();
    dropEdge(record);
}

void ObjectiveMarkers::attachSets()
{
    // Slots of colours not used yet are null. A set that is already attached is skipped, because
    // Ogre throws when an attached object is attached again.
    for (Ogre::BillboardSet* set : sets)
        if (set && !set->isAttached())
            sceneManager->getRootSceneNode()->attachObject(set);
}

void ObjectiveMarkers::detachSets()
{
    for (Ogre::BillboardSet* set : sets)
        if (set)
            set->detachFromParent();
}

int ObjectiveMarkers::colourOf(int objectiveType)
{
    if (isOneOf(objectiveType, {0, 1, 2, 16, 18, 22}))
        return 0;
    if (isOneOf(objectiveType, {3, 4, 5, 6, 11, 15, 26}))
        return 1;
    // Types in neither list end here: 10 gives 2, and any other, such as 7, gives 3.
    return objectiveType == 10 ? 2 : 3;
}

Ogre::BillboardSet* ObjectiveMarkers::setForObjective(int objectiveType)
{
    // Tested before the colour, since `colourOf` would send this type to grey.
    if (objectiveType == noObjective)
        return nullptr;
    const int colour = colourOf(objectiveType);
    if (!sets[colour])
        sets[colour] = createSet(colour);
    return sets[colour];
}

Ogre::BillboardSet* ObjectiveMarkers::createSet(int colour)
{
    const MarkLook& look = markLooks[colour];
    Ogre::BillboardSet* set = sceneManager->createBillboardSet(look.setName);
    if (materialExists(look.material))
        set->setMaterialName(look.material);
    // Both screen axes span -1 to 1, so the height is stretched by the aspect to make the mark
    // look square: at an aspect of 1.5 it is 0.08 by 0.12.
    set->setDefaultDimensions(objectiveMarkWidth, objectiveMarkWidth * aspect);
    setupScreenBillboardSet(set);
    sceneManager->getRootSceneNode()->attachObject(set);
    return set;
}

EdgePlacement ObjectiveMarkers::placeOnEdge(float yawDegrees, float pitchDegrees, float horizontalViewDegrees,
                                            float verticalViewDegrees)
{
    const bool left = yawDegrees >= 0.0f;
    const bool up = pitchDegrees >= 0.0f;
    const float yaw = std::abs(yawDegrees);
    const float pitch = std::abs(pitchDegrees);
    EdgePlacement placement;
    // The larger turn picks the edge, and a tie goes to the top or bottom. With yaw 30 and pitch
    // -10 the mark sits on the left edge at x -0.95, turned by -90 degrees, and the pitch only
    // sets how far down it goes.
    if (yaw > pitch) {
        const float y = pitch / horizontalViewDegrees;
        placement.position.y = up ? std::min(y, edgeLimit) : std::max(-y, -edgeLimit);
        placement.position.x = left ? -edgeLimit : edgeLimit;
        placement.rotationDegrees = left ? -90.0f : 90.0f;
        return placement;
    }
    const float x = yaw / verticalViewDegrees;
    // A point straight above has yaw 0, so x is 0 and the mark sits in the middle of the top edge.
    placement.position.x = left ? std::max(-x, -edgeLimit) : std::min(x, edgeLimit);
    placement.position.y = up ? edgeLimit : -edgeLimit;
    placement.rotationDegrees = up ? 180.0f : 0.0f;
    return placement;
}
