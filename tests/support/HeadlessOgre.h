#pragma once
// Ogre without a window or render system, for tests of scene graphs, maths and meshes: a Root with
// no configuration files, a silent log, system-memory hardware buffers and initialised materials.
// The buffer manager outlives the Root, since the Root's teardown releases the meshes' buffers.

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>

#include <memory>

class HeadlessOgre {
public:
    HeadlessOgre() {
        logs_ = std::make_unique<Ogre::LogManager>();
        logs_->createLog("headless.log", true, false, true);
        root_ = std::make_unique<Ogre::Root>("", "", "");
        buffers_ = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::MeshManager::getSingleton()._initialise();  // the prefab plane, cube and sphere
        sceneManager_ = root_->createSceneManager();
    }
    ~HeadlessOgre() {
        root_.reset();
        buffers_.reset();
        logs_.reset();
    }

    Ogre::Root& root() { return *root_; }
    Ogre::SceneManager* sceneManager() { return sceneManager_; }

private:
    std::unique_ptr<Ogre::LogManager> logs_;
    std::unique_ptr<Ogre::Root> root_;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers_;
    Ogre::SceneManager* sceneManager_ = nullptr;
};
