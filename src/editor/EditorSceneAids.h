#pragma once
// The editor's fixed scene aids: three range circles (100, 1000 and 5000 units) and two axis lines
// (x and z, 5000 units each way) around the origin, on the horizontal plane. None of them is ever picked.
// Axis lines need the line meshes; without them only the circles are made.

#include <vector>

namespace Ogre {
class MovableObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

class EditorSceneAids
{
public:
    explicit EditorSceneAids(Ogre::SceneManager* sceneManager);
    ~EditorSceneAids();
    EditorSceneAids(const EditorSceneAids&) = delete;
    EditorSceneAids& operator=(const EditorSceneAids&) = delete;

private:
    void attach(Ogre::MovableObject* aid, float scale);

    Ogre::SceneManager* sceneManager;
    std::vector<Ogre::MovableObject*> made;
    std::vector<Ogre::SceneNode*> nodes;
};
