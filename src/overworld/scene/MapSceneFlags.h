#pragma once
// The flags by which the map's picking and cameras tell scene objects apart: pickable models carry query
// flag 1 and not 2, decorations 2 and not 1; everything drawn on the map carries visibility flags 3.

#include <OgreMeshManager.h>
#include <OgreMovableObject.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include <cstdint>
#include <string>

struct MapSceneFlags
{
    static constexpr std::uint32_t pickable = 1;
    static constexpr std::uint32_t unpickable = 2;
    static constexpr std::uint32_t visibility = 3;

    static void makePickable(Ogre::MovableObject& object)
    {
        object.setQueryFlags((object.getQueryFlags() | pickable) & ~unpickable);
    }
    static void makeUnpickable(Ogre::MovableObject& object)
    {
        object.setQueryFlags((object.getQueryFlags() | unpickable) & ~pickable);
    }
    // The wanted name when no scene node, entity, manual object or light of the scene has it, else the name
    // followed by " #" and the first free number: map objects keep their logical names apart.
    // An empty name (a damaged save) is one the engine refuses to look up: such objects get a stand-in.
    static std::string uniqueSceneName(const Ogre::SceneManager& scene, const std::string& wantedName)
    {
        const std::string wanted = wantedName.empty() ? std::string("unnamed map object") : wantedName;
        std::string name = wanted;
        for (int number = 2;
             scene.hasSceneNode(name) || scene.hasEntity(name) || scene.hasManualObject(name) || scene.hasLight(name);
             ++number)
            name = wanted + " #" + std::to_string(number);
        return name;
    }
    // Whether a model of that mesh can be made (loaded, declared or found in a resource group).
    static bool meshAvailable(const std::string& meshName)
    {
        if (meshName.empty())
            return false;
        if (Ogre::MeshManager::getSingleton().resourceExists(meshName))
            return true;
        return Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(meshName);
    }
};
