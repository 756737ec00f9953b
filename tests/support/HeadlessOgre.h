#pragma once

// Ogre without a window or render system, for tests of scene graphs, maths, meshes and particles: a Root
// with no configuration files, a silent log, system-memory hardware buffers, initialised materials and one
// scene manager. The particle plug-in is loaded when asked, as the game's plugins.cfg does.
// The buffer manager outlives the Root, since the Root's teardown releases the meshes' buffers.

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreParticleSystemManager.h>

#include <memory>

class HeadlessOgre
{
public:
    explicit HeadlessOgre(bool withParticles = false)
    {
        logs_ = std::make_unique<Ogre::LogManager>();
        logs_->createLog("headless.log", true, false, true);
        root_ = std::make_unique<Ogre::Root>("", "", "");
        if (withParticles)
            root_->loadPlugin("/usr/lib/x86_64-linux-gnu/OGRE/Plugin_ParticleFX");
        buffers_ = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        textures_ = std::make_unique<Ogre::DefaultTextureManager>(); // material scripts name textures
        // A render system brings the program manager; material scripts declare shader programs, which the
        // headless engine reads and cannot run (their techniques are unsupported, so a fallback is taken).
        programs_ = std::make_unique<Ogre::GpuProgramManager>();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::MeshManager::getSingleton()._initialise(); // the prefab plane, cube and sphere
        // Root::initialise would make these; particle systems step through the controllers. The billboard
        // renderer is always there, since weapons and objects make (possibly empty) effects as they are
        // built; the plug-in only adds the usual emitters and affectors.
        controllers_ = std::make_unique<Ogre::ControllerManager>();
        Ogre::ParticleSystemManager::getSingleton()._initialise();
        sceneManager_ = root_->createSceneManager();
    }
    ~HeadlessOgre()
    {
        root_->destroySceneManager(sceneManager_);
        Ogre::MeshManager::getSingleton().removeAll();
        Ogre::MaterialManager::getSingleton().removeAll();
        textures_.reset();
        programs_.reset();
        root_.reset();
        controllers_.reset();
        buffers_.reset();
        logs_.reset();
    }
    HeadlessOgre(const HeadlessOgre&) = delete;
    HeadlessOgre& operator=(const HeadlessOgre&) = delete;

    Ogre::Root& root() { return *root_; }
    Ogre::SceneManager* sceneManager() { return sceneManager_; }

private:
    std::unique_ptr<Ogre::LogManager> logs_;
    std::unique_ptr<Ogre::Root> root_;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers_;
    std::unique_ptr<Ogre::TextureManager> textures_;
    std::unique_ptr<Ogre::GpuProgramManager> programs_;
    std::unique_ptr<Ogre::ControllerManager> controllers_;
    Ogre::SceneManager* sceneManager_ = nullptr;
};
