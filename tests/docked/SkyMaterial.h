#pragma once
// The material of the scene's sky box, empty when the scene shows none.
#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <string>

inline std::string skyMaterial(Ogre::SceneManager* scene)
{
    if (!scene->isSkyBoxEnabled())
        return "";
    auto* box = static_cast<Ogre::ManualObject*>(scene->getSkyBoxNode()->getAttachedObject(0));
    return box->getSections().front()->getMaterialName();
}
