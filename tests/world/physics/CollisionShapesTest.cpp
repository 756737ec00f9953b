/*
 * Builds Bullet shapes from Ogre entities and from plain dimensions, then reads back their sizes,
 * inertia and scaling. Entity tests use box meshes of known size, so the expected numbers follow
 * from the sides. The last test bypasses the shape builders and feeds a hand-made mesh to the
 * converter, to pin how vertices and indices of several sub-meshes are joined. Built shapes are
 * owned by the test through unique_ptr, while the scene is emptied after each test.
 */
#include "world/physics/CollisionShapes.h"
#include "platform/PhysicsMeshConverter.h"
#include "world/HeadlessScene.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <Ogre.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class CollisionShapesTest : public ::testing::Test
{
protected:
    void TearDown() override { headless::clearScene(); }

    // The size is spelled out in each mesh name, so different boxes never share a name among the
    // meshes.
    Ogre::Entity* boxEntity(const std::string& name, const Ogre::Vector3& size)
    {
        return headless::entityOn(headless::node(), headless::boxMesh(name, size));
    }
};

TEST_F(CollisionShapesTest, EntityShapesFollowTheBoundingBox)
{
    Ogre::Entity* plate = boxEntity("box_10_40_20.mesh", Ogre::Vector3(10, 40, 20));
    Ogre::Entity* pill = boxEntity("box_6_10_6.mesh", Ogre::Vector3(6, 10, 6));

    std::unique_ptr<btCollisionShape> box(buildShapeFromEntity(plate, ShapeBox));
    // Bullet boxes store half sides, so 10, 40 and 20 become 5, 20 and 10.
    EXPECT_EQ(static_cast<btBoxShape*>(box.get())->getHalfExtentsWithMargin(), btVector3(5, 20, 10));

    std::unique_ptr<btCollisionShape> sphere(buildShapeFromEntity(plate, ShapeSphere));
    // The radius is half the longest side, 40 / 2. The planet variant gives 30 for the same plate,
    // so the two sphere kinds are not interchangeable.
    EXPECT_FLOAT_EQ(static_cast<btSphereShape*>(sphere.get())->getRadius(), 20);
    std::unique_ptr<btCollisionShape> planet(buildShapeFromEntity(plate, ShapePlanetSphere));
    EXPECT_FLOAT_EQ(static_cast<btSphereShape*>(planet.get())->getRadius(), 30);

    std::unique_ptr<btCollisionShape> capsule(buildShapeFromEntity(pill, ShapeCapsule));
    auto* caps = static_cast<btCapsuleShape*>(capsule.get());
    EXPECT_FLOAT_EQ(caps->getRadius(), 3);
    // Bullet's half height covers the cylinder without its round ends. The 6 by 10 by 6 pill thus
    // gets a cylinder of 5 and a radius of 3, which makes 5 + 2 * 3 = 11 along Y, the axis
    // numbered 1.
    EXPECT_FLOAT_EQ(caps->getHalfHeight() * 2, 5);
    EXPECT_EQ(caps->getUpAxis(), 1);
}

TEST_F(CollisionShapesTest, HullsAndTriangleMeshesComeFromTheMesh)
{
    Ogre::Entity* cube = boxEntity("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));

    std::unique_ptr<btCollisionShape> convex(buildShapeFromEntity(cube, ShapeConvex));
    auto* hull = static_cast<btConvexHullShape*>(convex.get());
    // One point for each corner of the box: vertices repeated between faces would push the count
    // above eight.
    EXPECT_EQ(hull->getNumPoints(), 8);
    btVector3 low, high;
    hull->getAabb(btTransform::getIdentity(), low, high);
    // Bullet's bounding box includes the collision margin, so the side comes out slightly above 4
    // and needs a tolerance.
    EXPECT_NEAR(high.y() - low.y(), 4, 0.2);

    // The reduced hull keeps the outline of the mesh.
    std::unique_ptr<btCollisionShape> reduced(buildShapeFromEntity(cube, ShapeSimpleConvex));
    reduced->getAabb(btTransform::getIdentity(), low, high);
    EXPECT_NEAR(high.z() - low.z(), 6, 0.3);

    std::unique_ptr<btCollisionShape> mesh(buildShapeFromEntity(cube, ShapeTrimesh));
    EXPECT_EQ(mesh->getShapeType(), TRIANGLE_MESH_SHAPE_PROXYTYPE);
    // A BVH triangle mesh is meant for bodies that do not move and has no usable inertia of its
    // own, so zero is expected despite the mass of 500. The convex hull of the same box does get
    // one.
    EXPECT_EQ(bodyInertia(mesh.get(), ShapeTrimesh, 500), btVector3(0, 0, 0));
    EXPECT_GT(bodyInertia(convex.get(), ShapeConvex, 500).x(), 0);
}

TEST_F(CollisionShapesTest, DimensionShapesAndTheMassRule)
{
    std::unique_ptr<btCollisionShape> box(buildShapeFromDimensions(2, 4, 6, ShapeBox));
    // Box dimensions are full sides and get halved, whereas the sphere and capsule below take
    // their first value directly as the radius.
    EXPECT_EQ(static_cast<btBoxShape*>(box.get())->getHalfExtentsWithMargin(), btVector3(1, 2, 3));
    std::unique_ptr<btCollisionShape> sphere(buildShapeFromDimensions(2.5f, 2.5f, 2.5f, ShapeSphere));
    EXPECT_FLOAT_EQ(static_cast<btSphereShape*>(sphere.get())->getRadius(), 2.5f);
    std::unique_ptr<btCollisionShape> capsule(buildShapeFromDimensions(1, 3, 0, ShapeCapsule));
    EXPECT_FLOAT_EQ(static_cast<btCapsuleShape*>(capsule.get())->getRadius(), 1);

    EXPECT_FLOAT_EQ(bodyMass(48, false), 48);
    // Bullet treats a body of zero mass as static, so with the flag set the given 48 is dropped.
    EXPECT_FLOAT_EQ(bodyMass(48, true), 0);

    applyShapeScale(box.get(), 2);
    EXPECT_EQ(box->getLocalScaling(), btVector3(2, 2, 2));
    // A negative factor is ignored and the scaling stays at 1, where the 2 above was applied to
    // all three axes.
    applyShapeScale(sphere.get(), -1);
    EXPECT_EQ(sphere->getLocalScaling(), btVector3(1, 1, 1));
}

// A mesh with shared vertices for one sub-mesh (16-bit indices) and its own vertices for another (32-bit).
TEST_F(CollisionShapesTest, ConverterReadsSharedAndOwnVerticesWithBothIndexWidths)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("mixed.mesh", "General");
    // Packs loose floats into a position-only buffer, three floats to a vertex. The list length
    // must be a multiple of three, and the stride of 12 bytes is three 4-byte floats.
    auto makeVertices = [](std::initializer_list<float> xyz) {
        auto* data = new Ogre::VertexData();
        data->vertexCount = xyz.size() / 3;
        data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(12, data->vertexCount,
                                                                                     Ogre::HardwareBuffer::HBU_STATIC);
        buffer->writeData(0, buffer->getSizeInBytes(), std::data(xyz));
        data->vertexBufferBinding->setBinding(0, buffer);
        return data;
    };
    mesh->sharedVertexData = makeVertices({0, 0, 0, 1, 0, 0, 0, 1, 0});
    Ogre::SubMesh* shared = mesh->createSubMesh();
    shared->useSharedVertices = true;
    const uint16_t small[] = {0, 1, 2};
    shared->indexData->indexCount = 3;
    shared->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, 3, Ogre::HardwareBuffer::HBU_STATIC);
    shared->indexData->indexBuffer->writeData(0, sizeof(small), small);
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    own->vertexData = makeVertices({5, 5, 5, 6, 5, 5, 5, 6, 5});
    // Listed backwards so that the result shows the index order being kept, not rebuilt from the
    // vertex order.
    const uint32_t wide[] = {2, 1, 0};
    own->indexData->indexCount = 3;
    own->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_32BIT, 3, Ogre::HardwareBuffer::HBU_STATIC);
    own->indexData->indexBuffer->writeData(0, sizeof(wide), wide);

    Ogre::Matrix4 shift = Ogre::Matrix4::IDENTITY;
    // A pure translation, so a vertex that missed the transform is easy to spot in its z value.
    shift.setTrans(Ogre::Vector3(0, 0, 10));
    platform::PhysicsMeshConverter converter(mesh.get(), shift);

    ASSERT_EQ(converter.getVertices().size(), 6u);
    // Own vertices follow the three shared ones, so place 3 holds (5, 5, 5) moved by 10 along z.
    EXPECT_EQ(converter.getVertices()[3], btVector3(5, 5, 15));
    // The second sub-mesh's indices are raised by the 3 vertices before it: 2, 1, 0 become 5, 4,
    // 3. Without that offset they would point at the shared triangle.
    EXPECT_EQ(converter.getIndices(), (std::vector<unsigned>{0, 1, 2, 5, 4, 3}));
    std::unique_ptr<btBvhTriangleMeshShape> triangles(converter.createTrimesh());
    ASSERT_TRUE(triangles);
    // Both sub-meshes end up in one part, so contacts cannot tell them apart by part number.
    EXPECT_EQ(triangles->getMeshInterface()->getNumSubParts(), 1);
    // Marked loaded so that the mesh frees its sub-meshes and vertex data when it goes.
    mesh->load();
    Ogre::MeshManager::getSingleton().remove(mesh);
}

} // namespace
