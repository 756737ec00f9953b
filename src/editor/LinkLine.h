#pragma once
// The line an editor object draws to the object it is linked to (a ship to its target, a station to its
// parent base) while it is selected: one segment, green between objects of the same faction and red
// otherwise. Made on the first draw, never picked, destroyed by clear or with its owner.

#include <OGRE/OgreVector.h>

namespace Ogre {
class ManualObject;
class SceneManager;
} // namespace Ogre

class LinkLine
{
public:
    explicit LinkLine(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}
    ~LinkLine() { clear(); }
    LinkLine(const LinkLine&) = delete;
    LinkLine& operator=(const LinkLine&) = delete;

    void draw(const Ogre::Vector3& from, const Ogre::Vector3& to, bool sameFaction);
    void clear();
    // Null until drawn and after clear.
    Ogre::ManualObject* line() const { return segment; }

private:
    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* segment = nullptr;
};
