/*
 * Sets up Ogre without a window for the whole test program and offers small helpers for building
 * scenes. An environment registered with GoogleTest creates the engine before the first test and
 * destroys it after the last. The helpers reach its scene manager through scene(), so they must
 * not be called during static initialisation. Tests share that one scene and empty it with
 * clearScene.
 */
#include "world/HeadlessScene.h"

#include <Ogre.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/HeadlessOgre.h"

namespace headless {
namespace {

// A static inside a function is ready whenever it is first asked for; the pointer stays null until
// SetUp fills it.
std::unique_ptr<HeadlessOgre>& engine()
{
    static std::unique_ptr<HeadlessOgre> instance;
    return instance;
}

// Ogre lives for the whole test program; the environment tears it down after the last test, the scene
// first.
class OgreEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        engine() = std::make_unique<HeadlessOgre>();
        // Exact bounds: shapes and masses are made from the bounding box.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
        boxMesh("unitCube.mesh", Ogre::Vector3(1, 1, 1));
    }
    void TearDown() override
    {
        clearScene();
        engine().reset();
    }
};

// Runs during static initialisation, before main. GoogleTest takes ownership of the environment
// and deletes it.
const auto* registered = ::testing::AddGlobalTestEnvironment(new OgreEnvironment);

} // namespace

Ogre::SceneManager* scene()
{
    return engine()->sceneManager();
}

std::string boxMesh(const std::string& name, const Ogre::Vector3& size)
{
    // An existing name wins, even if another size is asked for, so each size needs a name of its
    // own.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return name;
    Ogre::ManualObject box("builder");
    const Ogre::Vector3 h = size / 2;
    box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The bits of i pick the sign on x, y and z: corner 5, binary 101, is (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        box.position((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box.triangle(f[0], f[1], f[2]);
    box.end();
    box.convertToMesh(name);
    return name;
}

Ogre::SceneNode* node(const Ogre::Vector3& position)
{
    return scene()->getRootSceneNode()->createChildSceneNode(position);
}

Ogre::Entity* entityOn(Ogre::SceneNode* parent, const std::string& meshName)
{
    Ogre::Entity* entity = scene()->createEntity(meshName);
    parent->attachObject(entity);
    return entity;
}

void clearScene()
{
    scene()->destroyAllEntities();
    scene()->getRootSceneNode()->removeAndDestroyAllChildren();
    scene()->destroyAllManualObjects();
}

} // namespace headless
