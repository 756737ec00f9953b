/*
 * Finds what lies under a viewport point, ignoring the flown object and preferring ships. An exact
 * ray comes first, then two small boxes around the point, so a near miss on a ship or missile
 * still counts. Scene query results are turned into game objects, filtered and reduced to the
 * largest one. Ships and missiles give their own position as the aim point, while anything else
 * hit by the exact ray needs a physics ray to find a point on its surface.
 */
#include "flight/AimPicker.h"

#include <OgreCamera.h>
#include <OgreMovableObject.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneQuery.h>

#include <algorithm>
#include <utility>

#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"

namespace {

// Box sides as fractions of the viewport, tried in this order so that the closer match wins. At x
// 0.5 the first box spans 0.4925 to 0.5075.
const float nearBoxes[] = {0.015f, 0.025f};

// Accepts null, which pickNear relies on when nothing was found.
bool isShipOrMissile(const PhysicalObject* object)
{
    return object && (object->getObjectType() == ObjectType::Ship || object->getObjectType() == ObjectType::Missile);
}

bool isTurretBodyOf(const PhysicalObject* object, const PhysicalObject* flown)
{
    return object->getObjectType() == ObjectType::PhysicalAttachment && object->getMainSubObject() == flown;
}

std::vector<PhysicalObject*> objectsOf(const std::vector<Ogre::MovableObject*>& movables, const PhysicalObject* flown)
{
    std::vector<PhysicalObject*> objects;
    for (Ogre::MovableObject* movable : movables) {
        const Ogre::Any& bound = movable->getUserObjectBindings().getUserAny();
        // The stored type must be exactly PhysicalObject*. A pointer stored as a derived type is
        // skipped too, and the check keeps the cast below from throwing.
        if (!bound.has_value() || bound.type() != typeid(PhysicalObject*))
            continue;
        PhysicalObject* object = Ogre::any_cast<PhysicalObject*>(bound);
        if (object && object != flown)
            objects.push_back(object);
    }
    return objects;
}

} // namespace

AimPicker::AimPicker(Ogre::SceneManager* sceneManager, SurfaceRay surfaceRay)
    : sceneManager(sceneManager), surfaceRay(std::move(surfaceRay)),
      rayQuery(sceneManager->createRayQuery(Ogre::Ray())),
      boxQuery(sceneManager->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList()))
{}

AimPicker::~AimPicker()
{
    // The scene manager created both queries and has to destroy them, so it must outlive the
    // picker.
    sceneManager->destroyQuery(rayQuery);
    sceneManager->destroyQuery(boxQuery);
}

// One ship among the candidates removes everything that is not a ship: a ship, an asteroid and a
// missile leave the ship. Without a ship only the flown object's own turret bodies are removed.
std::vector<PhysicalObject*> AimPicker::filterCandidates(const std::vector<PhysicalObject*>& candidates,
                                                         const PhysicalObject* flown)
{
    std::vector<PhysicalObject*> kept;
    const bool anyShip = std::any_of(candidates.begin(), candidates.end(), [](const PhysicalObject* object) {
        return object->getObjectType() == ObjectType::Ship;
    });
    for (PhysicalObject* object : candidates) {
        if (anyShip ? object->getObjectType() != ObjectType::Ship : isTurretBodyOf(object, flown))
            continue;
        kept.push_back(object);
    }
    return kept;
}

// Gives null for an empty list, and the first of several equally large objects.
PhysicalObject* AimPicker::largest(const std::vector<PhysicalObject*>& objects)
{
    const auto found =
        std::max_element(objects.begin(), objects.end(), [](const PhysicalObject* a, const PhysicalObject* b) {
            return a->getMaxExtent() < b->getMaxExtent();
        });
    return found == objects.end() ? nullptr : *found;
}

AimPicker::Pick AimPicker::pick(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown)
{
    if (!camera)
        return {};
    if (Pick found = pickAt(x, y, camera, flown); found.object)
        return found;
    for (float size : nearBoxes)
        if (PhysicalObject* found = pickNear(x, y, size, camera, flown))
            return {found, found->getPosition()};
    return {};
}

AimPicker::Pick AimPicker::pickAt(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown)
{
    PhysicalObject* found =
        largest(filterCandidates(objectsOf(pickEntitiesAtViewportPoint(x, y, camera, rayQuery), flown), flown));
    if (!found)
        return {};
    // These are aimed at by position, so they need no physics ray.
    if (isShipOrMissile(found))
        return {found, found->getPosition()};
    return pickSurface(*found, camera->getCameraToViewportRay(x, y), camera->getDerivedPosition(), flown);
}

// The plane lies beyond the object as the camera sees it, so the physics ray towards it crosses the object.
AimPicker::Pick AimPicker::pickSurface(const PhysicalObject& object, const Ogre::Ray& ray, const Ogre::Vector3& eye,
                                       const PhysicalObject* flown)
{
    if (!surfaceRay)
        return {};
    const Ogre::Vector3 centre = object.getPosition();
    // The plane is two extents from the centre, on the side away from the eye. With the centre at
    // height 10 and an extent of 5, an eye at 50 puts it at 0, and an eye at -20 puts it at 20.
    float beyond = 2.0f * object.getMaxExtent();
    if (eye.y > centre.y)
        beyond = -beyond;
    const std::pair<bool, Ogre::Real> crossing = ray.intersects(Ogre::Plane(Ogre::Vector3::UNIT_Y, centre.y + beyond));
    // A ray that runs level or away from the plane never meets it; the pick is then empty and pick
    // goes on to the boxes.
    if (!crossing.first)
        return {};
    Ogre::Vector3 hitPoint;
    PhysicalObject* hit = surfaceRay(eye, ray.getPoint(crossing.second), hitPoint);
    // The physics ray may strike something other than the object passed in; whatever it strikes is
    // returned, except the flown object's own turret.
    if (!hit || isTurretBodyOf(hit, flown))
        return {};
    return {hit, hitPoint};
}

// A box pick only ever names a ship or a missile.
PhysicalObject* AimPicker::pickNear(float x, float y, float size, Ogre::Camera* camera, const PhysicalObject* flown)
{
    const float half = size / 2.0f;
    PhysicalObject* found = largest(filterCandidates(
        objectsOf(boxSceneQuery(x - half, y - half, x + half, y + half, camera, boxQuery), flown), flown));
    // The kind is tested after the largest is chosen: when an asteroid outsizes a missile in the
    // same box, this box gives nothing.
    return isShipOrMissile(found) ? found : nullptr;
}
