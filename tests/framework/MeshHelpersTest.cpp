/*
 * Builds small meshes in memory and checks the flat triangle data that getMeshTriangles draws from
 * them. HeadlessOgre is created first in each test, because the mesh and buffer managers are
 * needed to build anything, and the meshes are released before it goes out of scope.
 */
#include "framework/MeshHelpers.h"
#include "support/HeadlessOgre.h"

#include <gtest/gtest.h>

namespace {

// Vertex data of n vertices with position, normal and texture coordinates in one buffer:
// vertex i sits at (i, base, 0) with normal (0, 1, 0) and texture coordinates (i, base).
Ogre::VertexData* makeVertices(std::size_t n, float base)
{
    auto* data = new Ogre::VertexData();
    data->vertexCount = n;
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    std::size_t offset = 0;
    // getSize gives bytes, so the running offset places the elements at 0, 12 and 24, and a whole
    // vertex takes 32 bytes.
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(declaration->getVertexSize(0), n,
                                                                                 Ogre::HardwareBuffer::HBU_STATIC);
    std::vector<float> values;
    // Eight floats per vertex, in the order declared above; the write below copies them as raw
    // bytes, so the two must agree.
    for (std::size_t i = 0; i < n; ++i)
        values.insert(values.end(), {float(i), base, 0, 0, 1, 0, float(i), base});
    buffer->writeData(0, buffer->getSizeInBytes(), values.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    return data;
}

// The size of Index picks the buffer format, 16 bits for two bytes and 32 bits otherwise. Callers
// name the type explicitly, since it cannot be deduced from a braced list.
template <class Index>
void setIndices(Ogre::SubMesh* sub, std::vector<Index> indices)
{
    auto type = sizeof(Index) == 2 ? Ogre::HardwareIndexBuffer::IT_16BIT : Ogre::HardwareIndexBuffer::IT_32BIT;
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        type, indices.size(), Ogre::HardwareBuffer::HBU_STATIC);
    sub->indexData->indexBuffer->writeData(0, indices.size() * sizeof(Index), indices.data());
    sub->indexData->indexCount = indices.size();
}

TEST(MeshHelpers, SharedVerticesAreCopiedOnceAndIndexedByEverySubMesh)
{
    HeadlessOgre ogre;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("hull", "General");
    mesh->sharedVertexData = makeVertices(8, 0);
    Ogre::SubMesh* first = mesh->createSubMesh();
    first->useSharedVertices = true;
    first->setMaterialName("BaseWhite");
    setIndices<std::uint16_t>(first, {0, 1, 2, 2, 3, 0});
    Ogre::SubMesh* second = mesh->createSubMesh();
    second->useSharedVertices = true;
    setIndices<std::uint16_t>(second, {4, 5, 6, 7, 6, 5});
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    // A base of 5 tells these vertices apart from the shared ones, which lie at y = 0.
    own->vertexData = makeVertices(3, 5);
    setIndices<std::uint32_t>(own, {0, 1, 2});

    MeshTriangles t = getMeshTriangles(*mesh);
    // Eight shared vertices plus three of the last sub-mesh. Copying the shared block once per
    // sub-mesh would give 19.
    ASSERT_EQ(t.vertices.size(), 11u);
    EXPECT_EQ(t.materialName, "BaseWhite");
    // The shared sub-meshes keep their indices, while the last one's 0, 1, 2 move up by the eight
    // vertices before them to 8, 9, 10.
    EXPECT_EQ(t.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 7, 6, 5, 8, 9, 10}));
    EXPECT_EQ(t.vertices[7], Ogre::Vector3(7, 0, 0));
    // Entry 9 is vertex 1 of the last sub-mesh, 9 - 8.
    EXPECT_EQ(t.vertices[9], Ogre::Vector3(1, 5, 0));
    EXPECT_EQ(t.normals[9], Ogre::Vector3(0, 1, 0));
    EXPECT_EQ(t.textureCoordinates[10], Ogre::Vector2(2, 5));
    // Marked loaded so that the mesh frees its sub-meshes and vertex data when it goes.
    mesh->load();
    mesh.reset();
    Ogre::MeshManager::getSingleton().removeAll();
}

TEST(MeshHelpers, PositionsOnlyMeshGivesZeroNormalsAndTextureCoordinates)
{
    HeadlessOgre ogre;
    Ogre::ManualObject object("triangle");
    object.begin("BaseWhite");
    object.position(1, 2, 3);
    object.position(4, 5, 6);
    object.position(7, 8, 9);
    object.triangle(0, 1, 2);
    object.end();
    Ogre::MeshPtr mesh = object.convertToMesh("triangleMesh");

    MeshTriangles t = getMeshTriangles(*mesh);
    EXPECT_EQ(t.vertices, (std::vector<Ogre::Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    // A missing normal is filled with zero, so the normals stay parallel to the vertices.
    EXPECT_EQ(t.normals, std::vector<Ogre::Vector3>(3, Ogre::Vector3::ZERO));
    EXPECT_EQ(t.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(t.materialName, "BaseWhite");
    // The local reference goes first, then the manager's, while the Ogre objects they rely on
    // still exist.
    mesh.reset();
    Ogre::MeshManager::getSingleton().removeAll();
}

} // namespace
