/*
 * Creates the engine root, then loads its plug-ins in the order the plug-in file lists them.
 */
#include "framework/EngineRoot.h"

#include <OgreConfigFile.h>
#include <OgreRoot.h>

#include <stdexcept>

EngineRoot::EngineRoot(const std::string& pluginFile) : engine(std::make_unique<Ogre::Root>("", "ogre.cfg", "Ogre.log"))
{
    try {
        loadPlugins(pluginFile);
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

// Defined here because the unique_ptr needs the complete Ogre::Root to delete it.
EngineRoot::~EngineRoot() = default;

void EngineRoot::loadPlugins(const std::string& pluginFile)
{
    Ogre::ConfigFile plugins;
    plugins.load(pluginFile);
    std::string folder = plugins.getSetting("PluginFolder");
    if (folder.empty())
        folder = ".";
    // Folder "lib" and plug-in "RenderSystem_X" load "lib/RenderSystem_X".
    for (const std::string& plugin : plugins.getMultiSetting("Plugin"))
        engine->loadPlugin(folder + "/" + plugin);
}
