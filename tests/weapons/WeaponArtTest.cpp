// The generated models of the shipped turrets and missiles, read from the run folder's generated art: each has a
// mesh of its own; a turret's model has a head that pitches through its "Turret" bone and carries the bones its
// barrels name.

#include "data/Missile_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "support/CombatWorld.h"
#include "weapons/Missile.h"

#include <OgreBone.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <fstream>
#include <set>

namespace {

const std::string generatedDir = std::string(KESTRAVA_RUN_DIR) + "/Media/Generated";

// A generated file read into a resource of its own name (the test program's box meshes keep the shipped names);
// null when it was not generated.
template <class Resource, class Manager, class Import>
Ogre::SharedPtr<Resource> importGenerated(Manager& manager, const std::string& file, Import import)
{
    std::ifstream in(generatedDir + "/" + file, std::ios::binary);
    if (!in)
        return nullptr;
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&in, false));
    auto resource = Ogre::static_pointer_cast<Resource>(
        manager.createResource("generated " + file, "General", true, nullptr, nullptr));
    import(stream, resource.get());
    // Marked loaded so that the resource frees what the import made when it goes.
    resource->load();
    return resource;
}

Ogre::MeshPtr generatedMesh(const std::string& file)
{
    return importGenerated<Ogre::Mesh>(
        Ogre::MeshManager::getSingleton(), file,
        [](Ogre::DataStreamPtr& stream, Ogre::Mesh* mesh) { Ogre::MeshSerializer().importMesh(stream, mesh); });
}

Ogre::SkeletonPtr generatedSkeleton(const std::string& file)
{
    return importGenerated<Ogre::Skeleton>(Ogre::SkeletonManager::getSingleton(), file,
                                           [](Ogre::DataStreamPtr& stream, Ogre::Skeleton* skeleton) {
                                               Ogre::SkeletonSerializer().importSkeleton(stream, skeleton);
                                           });
}

// True when some sub-mesh moves wholly with the bone.
bool hasPartOnBone(const Ogre::Mesh& mesh, unsigned short bone)
{
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes()) {
        const auto& assignments = sub->getBoneAssignments();
        const bool all = !assignments.empty() && std::all_of(assignments.begin(), assignments.end(),
                                                             [&](const auto& a) { return a.second.boneIndex == bone; });
        if (all)
            return true;
    }
    return false;
}

TEST(WeaponArtTest, EveryTurretHasItsOwnModelWithAPitchingHeadAndItsBarrelBones)
{
    const DataLibrary& library = *combat::engine().library;
    ASSERT_FALSE(library.turrets.empty());
    std::set<std::string> meshes;
    for (const auto& turret : library.turrets) {
        SCOPED_TRACE(turret->objectID);
        EXPECT_TRUE(meshes.insert(turret->meshName).second) << "shares " << turret->meshName;
        Ogre::MeshPtr mesh = generatedMesh(turret->meshName);
        ASSERT_TRUE(mesh) << turret->meshName << " was not generated";
        ASSERT_TRUE(mesh->hasSkeleton());
        Ogre::SkeletonPtr skeleton = generatedSkeleton(mesh->getSkeletonName());
        ASSERT_TRUE(skeleton) << mesh->getSkeletonName() << " was not generated";
        ASSERT_TRUE(skeleton->hasBone("Turret"));
        EXPECT_TRUE(hasPartOnBone(*mesh, skeleton->getBone("Turret")->getHandle())) << "the head pitches";
        EXPECT_TRUE(hasPartOnBone(*mesh, skeleton->getRootBones().front()->getHandle())) << "the base stays";
        for (const TurretBarrel& barrel : turret->turretBarrel)
            EXPECT_TRUE(barrel.boneName.empty() || skeleton->hasBone(barrel.boneName)) << barrel.boneName;
        Ogre::MeshManager::getSingleton().remove(mesh);
        Ogre::SkeletonManager::getSingleton().remove(skeleton);
    }
}

TEST(WeaponArtTest, EveryMissileHasItsOwnModelLongAlongItsFlight)
{
    const DataLibrary& library = *combat::engine().library;
    ASSERT_FALSE(library.missiles.empty());
    std::set<std::string> meshes{"unitCube.mesh"};
    for (const auto& missile : library.missiles) {
        SCOPED_TRACE(missile->objectID);
        // Energy and area missiles are particle glows without a model.
        if (missile->missileType == Missile::EnergyMissileType || missile->missileType == Missile::AreaMissile)
            continue;
        EXPECT_TRUE(meshes.insert(missile->meshName).second) << "shares " << missile->meshName;
        Ogre::MeshPtr mesh = generatedMesh(missile->meshName);
        ASSERT_TRUE(mesh) << missile->meshName << " was not generated";
        // Longer than wide, along the flight axis.
        const Ogre::Vector3 size = mesh->getBounds().getSize();
        EXPECT_GT(size.z, size.x);
        EXPECT_GT(size.z, size.y);
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
}

} // namespace
