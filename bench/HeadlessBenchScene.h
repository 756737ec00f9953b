#pragma once
// The benchmarks' headless Ogre scene: a Root without render system or window, system-memory buffers, the
// default materials and one scene manager, with "benchBox.mesh" (a 2-unit cube with exact bounds) and
// "unitCube.mesh" made in memory. Made once per benchmark program.

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>

#include <string>

namespace bench {

constexpr float boxSize = 2;

inline void makeBoxMesh(const std::string& name, float size)
{
    Ogre::ManualObject box("builder " + name);
    const float h = size / 2;
    box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    for (int i = 0; i < 8; ++i)
        box.position((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box.triangle(f[0], f[1], f[2]);
    box.end();
    box.convertToMesh(name);
}

inline Ogre::SceneManager* headlessScene()
{
    static Ogre::SceneManager* scene = [] {
        auto* logs = new Ogre::LogManager();
        logs->createLog("bench", true, false, true);
        auto* root = new Ogre::Root("", "", "");
        new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
        // Root::initialise would make these: weapons and explosions make particle effects as they are built,
        // which need the billboard renderer and the controllers that step them.
        new Ogre::ControllerManager();
        Ogre::ParticleSystemManager::getSingleton()._initialise();
        // Exact bounds, so that our bodies have the bare world's boxes and masses.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
        makeBoxMesh("benchBox.mesh", boxSize);
        makeBoxMesh("unitCube.mesh", 1);
        return root->createSceneManager();
    }();
    return scene;
}

} // namespace bench
