#pragma once
// The tool's media without a window: a headless engine with the particle plug-in, and the resource
// group "General" holding the game's material and particle scripts and the generated meshes, as
// the tool's "resources.cfg" gives them. The program's folder is a fresh temporary folder, so files
// the tool writes land there.
#include <OGRE/OgreSceneManager.h>

#include <string>

#include "framework/FileHelpers.h"
#include "support/HeadlessOgre.h"
#include "support/TempFolder.h"

class ToolMedia
{
public:
    ToolMedia() : previousBaseFolder(baseFolder())
    {
        const std::string media = std::string(KESTRAVA_SOURCE_DIR) + "/content/Media";
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(media + "/Materials", "FileSystem", "General");
        groups.addResourceLocation(media + "/Particles", "FileSystem", "General");
        groups.addResourceLocation(std::string(KESTRAVA_RUN_DIR) + "/Media/Generated", "FileSystem", "General");
        groups.initialiseAllResourceGroups();
        setBaseFolder(folder.path());
    }
    ~ToolMedia() { setBaseFolder(previousBaseFolder); }
    ToolMedia(const ToolMedia&) = delete;
    ToolMedia& operator=(const ToolMedia&) = delete;

    Ogre::SceneManager* sceneManager() { return engine.sceneManager(); }

    TempFolder folder;

private:
    std::string previousBaseFolder;
    HeadlessOgre engine{true};
};
