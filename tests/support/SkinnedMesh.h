#pragma once
// A box mesh bound to a small test skeleton, for tests of bone rotators and movers and of what follows them:
// a root bone with an "arm" and a "dish" bone on it, one metre up. The skeleton is a loaded resource, so that
// the skeleton manager's teardown unloads it and deletes the bones with it.

#include "support/CombatLinks.h"

#include <OgreMeshManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

#include <string>

namespace skinned {

class SkeletonLoader : public Ogre::ManualResourceLoader
{
public:
    void loadResource(Ogre::Resource* resource) override
    {
        auto* skeleton = static_cast<Ogre::Skeleton*>(resource);
        Ogre::Bone* root = skeleton->createBone("root");
        for (const char* child : {"arm", "dish"}) {
            Ogre::Bone* bone = skeleton->createBone(child);
            root->addChild(bone);
            bone->setPosition(0, 1, 0);
        }
        skeleton->setBindingPose();
    }
};

// The mesh's name; made on the first call.
inline const std::string& meshName()
{
    static const std::string name = "testSkinned.mesh";
    static SkeletonLoader loader;
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return name;
    combat::boxMesh(name, Ogre::Vector3(2, 2, 2));
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(
        "testSkinned.skeleton", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, true, &loader);
    skeleton->load();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name);
    mesh->_notifySkeleton(skeleton);
    Ogre::SubMesh* part = mesh->getSubMesh(0);
    for (unsigned vertex = 0; vertex < part->vertexData->vertexCount; ++vertex)
        part->addBoneAssignment({vertex, 0, 1.0f});
    mesh->_compileBoneAssignments();
    return name;
}

} // namespace skinned
