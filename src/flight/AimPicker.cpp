#include "flight/AimPicker.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneQuery.h>

#include <algorithm>

#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"

namespace {

const float nearBoxes[] = {0.015f, 0.025f};

bool isShipOrMissile(const PhysicalObject* object)
{
    return object && (object->getObjectType() == ObjectType::Ship || object->getObjectType() == ObjectType::Missile);
}

std::vector<PhysicalObject*> objectsOf(const std::vector<Ogre::MovableObject*>& movables, const PhysicalObject* flown)
{
    std::vector<PhysicalObject*> objects;
    for (Ogre::MovableObject* movable : movables) {
        const Ogre::Any& bound = movable->getUserObjectBindings().getUserAny();
        if (!bound.has_value() || bound.type() != typeid(PhysicalObject*))
            continue;
        PhysicalObject* object = Ogre::any_cast<PhysicalObject*>(bound);
        if (object && object != flown)
            objects.push_back(object);
    }
    return objects;
}

} // namespace

AimPicker::AimPicker(Ogre::SceneManager* sceneManager)
    : sceneManager(sceneManager), rayQuery(sceneManager->createRayQuery(Ogre::Ray())),
      boxQuery(sceneManager->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList()))
{}

AimPicker::~AimPicker()
{
    sceneManager->destroyQuery(rayQuery);
    sceneManager->destroyQuery(boxQuery);
}

std::vector<PhysicalObject*> AimPicker::filterCandidates(const std::vector<PhysicalObject*>& candidates,
                                                         const PhysicalObject* flown)
{
    std::vector<PhysicalObject*> kept;
    const bool anyShip = std::any_of(candidates.begin(), candidates.end(), [](const PhysicalObject* object) {
        return object->getObjectType() == ObjectType::Ship;
    });
    for (PhysicalObject* object : candidates) {
        if (anyShip ? object->getObjectType() != ObjectType::Ship
                    : object->getObjectType() == ObjectType::PhysicalAttachment && object->getMainSubObject() == flown)
            continue;
        kept.push_back(object);
    }
    return kept;
}

PhysicalObject* AimPicker::largest(const std::vector<PhysicalObject*>& objects)
{
    const auto found =
        std::max_element(objects.begin(), objects.end(), [](const PhysicalObject* a, const PhysicalObject* b) {
            return a->getMaxExtent() < b->getMaxExtent();
        });
    return found == objects.end() ? nullptr : *found;
}

PhysicalObject* AimPicker::pick(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown)
{
    if (!camera)
        return nullptr;
    if (PhysicalObject* found = pickAt(x, y, camera, flown))
        return found;
    for (float size : nearBoxes)
        if (PhysicalObject* found = pickNear(x, y, size, camera, flown))
            return found;
    return nullptr;
}

// The flown ship's turret bodies are part of the ship, never a pick of their own.
PhysicalObject* AimPicker::pickAt(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown)
{
    PhysicalObject* found =
        largest(filterCandidates(objectsOf(pickEntitiesAtViewportPoint(x, y, camera, rayQuery), flown), flown));
    if (found && found->getObjectType() == ObjectType::PhysicalAttachment && found->getMainSubObject() == flown)
        return nullptr;
    return found;
}

PhysicalObject* AimPicker::pickNear(float x, float y, float size, Ogre::Camera* camera, const PhysicalObject* flown)
{
    const float half = size / 2.0f;
    PhysicalObject* found = largest(filterCandidates(
        objectsOf(boxSceneQuery(x - half, y - half, x + half, y + half, camera, boxQuery), flown), flown));
    return isShipOrMissile(found) ? found : nullptr;
}
