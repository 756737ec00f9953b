#pragma once
// What the editor's placement collision world asks of an editor object: the scene node whose world
// transform it copies, the entity whose mesh gives the collision hull, and the overlap mark it sets and
// clears each frame. The side is 0 for the first object of an overlapping pair and 1 for the second.

namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

class OverlapMarked
{
public:
    virtual ~OverlapMarked() = default;

    virtual Ogre::SceneNode* getSceneNode() const = 0;
    virtual Ogre::Entity* getEntity() const = 0;
    // Marks the object as overlapping (keeps the first side while it stays marked).
    virtual void markOverlap(int side, OverlapMarked* other) = 0;
    // Drops the mark; nothing when the object is not marked.
    virtual void clearOverlap() = 0;
};
