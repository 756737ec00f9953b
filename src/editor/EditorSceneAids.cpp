/*
 * Builds static drawing aids around the origin once, in the constructor, and removes them in the
 * destructor. Each aid passes through attach, which gives it a scene node and records both, so
 * that the destructor knows what to destroy. The scene manager has to outlive this object.
 */
#include "editor/EditorSceneAids.h"

#include "framework/SceneHelpers.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <string>

namespace {
constexpr float circleSegments = 100;
constexpr float axisScale = 5000;
constexpr float axisDistance = 80000;
} // namespace

EditorSceneAids::EditorSceneAids(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager)
{
    for (int radius : {100, 1000, 5000}) {
        const std::string name = std::to_string(radius) + " Circle";
        Ogre::ManualObject* circle = createCircleManualObject(static_cast<float>(radius), "Planets/OrbitCircle", name,
                                                              sceneManager, circleSegments);
        setQueryFlagsIgnored(circle);
        attach(circle, 1);
    }
    for (const char* axis : {"LineX", "LineZ"}) {
        const std::string mesh = std::string(axis) + ".mesh";
        // Ogre throws when an entity is created from a mesh it cannot find, so a missing mesh
        // skips its line.
        if (!meshExists(mesh))
            continue;
        Ogre::Entity* line = sceneManager->createEntity(std::string(axis) + "editor", mesh);
        line->setMaterialName("Tactical/Yellow");
        line->setCastShadows(false);
        line->setRenderingDistance(axisDistance);
        setQueryFlagsIgnored(line);
        attach(line, axisScale);
    }
}

EditorSceneAids::~EditorSceneAids()
{
    for (Ogre::SceneNode* node : nodes)
        sceneManager->destroySceneNode(node);
    for (Ogre::MovableObject* aid : made)
        sceneManager->destroyMovableObject(aid);
}

// The node takes the aid's name and Ogre refuses duplicate node names, so two sets of aids cannot
// share one scene manager.
void EditorSceneAids::attach(Ogre::MovableObject* aid, float scale)
{
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(aid->getName());
    node->attachObject(aid);
    node->setScale(scale, scale, scale);
    made.push_back(aid);
    nodes.push_back(node);
}
