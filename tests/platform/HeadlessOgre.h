#pragma once

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreParticleSystemManager.h>

#include <memory>

// A window-less engine: root without configuration files, software buffers and one scene manager.
// The particle plug-in is loaded when asked, as the game's plugins.cfg does.
class HeadlessOgre {
public:
    explicit HeadlessOgre(bool withParticles = true)
    {
        root = std::make_unique<Ogre::Root>("", "", "");
        if (withParticles)
            root->loadPlugin("/usr/lib/x86_64-linux-gnu/OGRE/Plugin_ParticleFX");
        buffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        textures = std::make_unique<Ogre::DefaultTextureManager>(); // material scripts name textures
        Ogre::MaterialManager::getSingleton().initialise();
        controllers = std::make_unique<Ogre::ControllerManager>();
        // Root::initialise registers the billboard renderer; without a window it is done here.
        Ogre::ParticleSystemManager::getSingleton()._initialise();
        scene = root->createSceneManager();
    }

    ~HeadlessOgre()
    {
        root->destroySceneManager(scene);
        Ogre::MeshManager::getSingleton().removeAll();
        Ogre::MaterialManager::getSingleton().removeAll();
        textures.reset();
        root.reset(); // before the buffer manager, which must outlive every mesh
        controllers.reset();
        buffers.reset();
    }

    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers;
    std::unique_ptr<Ogre::TextureManager> textures;
    // Root::initialise would make it; particle systems step through it.
    std::unique_ptr<Ogre::ControllerManager> controllers;
    Ogre::SceneManager* scene = nullptr;
};
