/*
 * Builds a material, a screen quad and a scene node in the constructor and releases them in the
 * destructor. The node starts outside the scene graph, so the quad is drawn only between attach()
 * and detach(), while setAlpha() works at any time through the kept texture unit. The material and
 * the quad have fixed names, so one rectangle must be gone before the next is made.
 */
#include "view/FadeRectangle.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include "framework/SceneHelpers.h"

namespace {

const char* const materialName = "FadeInMaterial";

void removeMaterial()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const std::string& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    // Creating a material under a name already in use throws, so a leftover one is removed before
    // the constructor makes its own.
    if (materials.resourceExists(materialName, group))
        materials.remove(materialName, group);
}

} // namespace

FadeRectangle::FadeRectangle(Ogre::SceneManager* sceneManager, const std::string& textureName)
    : sceneManager(sceneManager), textureName(textureName)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    removeMaterial();
    Ogre::MaterialPtr material =
        materials.create(materialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    // The fade covers the whole screen: nothing in the scene may show through it, however near.
    pass->setDepthCheckEnabled(false);
    // The quad leaves no depth behind that could hide what is drawn after it.
    pass->setDepthWriteEnabled(false);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // The pass owns the texture unit; the pointer is kept only for setAlpha() and is valid as long
    // as the material.
    textureUnit = pass->createTextureUnitState();
    textureUnit->setName("MyCustomState");
    textureUnit->setTextureName(textureName, Ogre::TEX_TYPE_2D);
    textureUnit->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
    textureUnit->setTextureAnisotropy(8);
    material->load();

    node = sceneManager->createSceneNode();
    rectangle = createScreenQuadManualObject(sceneManager, "fadeInRect", materialName);
    setupScreenManualObject(rectangle);
    node->attachObject(rectangle);
}

FadeRectangle::~FadeRectangle()
{
    // Taken apart from the outside in: the node leaves the scene, the quad leaves the node, and
    // only then are both destroyed, with the material they used going last.
    detach();
    node->detachAllObjects();
    sceneManager->destroyManualObject(rectangle);
    sceneManager->destroySceneNode(node);
    Ogre::MaterialManager::getSingleton().remove(materialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

void FadeRectangle::attach()
{
    // Ogre throws when a node that has a parent is added to another, so a repeated call must do
    // nothing.
    if (!node->getParent())
        sceneManager->getRootSceneNode()->addChild(node);
}

void FadeRectangle::detach()
{
    if (node->getParent())
        node->getParent()->removeChild(node);
}

bool FadeRectangle::isAttached() const
{
    return node->getParent() != nullptr;
}

void FadeRectangle::setAlpha(float alpha)
{
    // Multiplies the two alphas: a texture alpha of 0.5 with a manual alpha of 0.4 gives 0.2.
    textureUnit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, alpha);
}
