#pragma once
// The separately meshed parts of one object that turn about its origin for ever (station rings, base wheels),
// each with a node under the scene root, an entity and a fixed body in the physics world that carries the
// object as its owner, so contacts with a ring are contacts with the object.
// - Made once after the object's node exists; destroy gives back each body, entity and node exactly once
//   (the destructor calls it too).
// - A part turns about the object's origin whatever position its entry gives.

#include "data/DefinitionSubRecords.h"

#include <vector>

class PhysicalObject;
class SpacePhysics;
class btRigidBody;
namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

class RotatingParts
{
public:
    struct Part
    {
        Ogre::SceneNode* node;
        Ogre::Entity* entity;
        btRigidBody* body;
        float rollSpeed;
        float pitchSpeed;
        float yawSpeed;
    };

    RotatingParts() = default;
    ~RotatingParts();
    RotatingParts(const RotatingParts&) = delete;
    RotatingParts& operator=(const RotatingParts&) = delete;

    // Entries whose mesh is unknown are skipped; without the owner's node nothing is made.
    void create(PhysicalObject& owner, SpacePhysics* physics,
                const std::vector<PhysicalRotatingElementRecord>& entries);
    // Yaw, pitch and roll by their speeds over the frame, in that order; the bodies follow.
    void update(float seconds);
    void destroy();

    const std::vector<Part>& getParts() const { return parts; }

private:
    SpacePhysics* physics = nullptr;
    std::vector<Part> parts;
};
