/*
 * Reads Ogre meshes back into plain arrays and checks that mesh files are usable. getMeshTriangles
 * makes two passes over the sub-meshes: the first counts vertices and indices to size the arrays,
 * the second copies each vertex block to its offset and shifts the indices by the start of their
 * block. Both passes must choose vertex data by the same conditions, or the copy would write
 * outside the arrays.
 */
#include "framework/MeshHelpers.h"

#include <OGRE/OgreHardwareBuffer.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSubMesh.h>

#include <algorithm>
#include <map>
#include <memory>

// Copies the first `count` float components of one vertex element into out[offset...].
template <class Vector>
static void copyElement(const Ogre::VertexData& data, Ogre::VertexElementSemantic semantic, std::size_t count,
                        std::map<unsigned short, std::unique_ptr<Ogre::HardwareBufferLockGuard>>& locks,
                        std::vector<Vector>& out, std::size_t offset)
{
    const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(semantic);
    // An element that is missing or not made of floats is skipped, which leaves the zeros the
    // caller filled in.
    if (!element || Ogre::VertexElement::getBaseType(element->getType()) != Ogre::VET_FLOAT1)
        return;
    // Reads no more floats than the element holds; a three-part texture coordinate still gives
    // only its first two.
    count = std::min<std::size_t>(count, Ogre::VertexElement::getTypeCount(element->getType()));
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(element->getSource());
    // Position, normal and texture coordinates often share one buffer, and Ogre refuses to lock a
    // locked buffer again. The lock is therefore kept in the map and reused until copyVertices
    // returns.
    auto& lock = locks[element->getSource()];
    if (!lock)
        lock = std::make_unique<Ogre::HardwareBufferLockGuard>(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // The vertex data may begin part way into the buffer: with vertexStart 10 and 32-byte
    // vertices, reading starts at byte 320.
    auto* base = static_cast<unsigned char*>(lock->pData) + data.vertexStart * buffer->getVertexSize();
    for (std::size_t i = 0; i < data.vertexCount; ++i, base += buffer->getVertexSize()) {
        float* components;
        element->baseVertexPointerToElement(base, &components);
        for (std::size_t c = 0; c < count; ++c)
            out[offset + i][c] = components[c];
    }
}

static void copyVertices(const Ogre::VertexData& data, MeshTriangles& result, std::size_t offset)
{
    std::map<unsigned short, std::unique_ptr<Ogre::HardwareBufferLockGuard>> locks; // one lock per buffer
    copyElement(data, Ogre::VES_POSITION, 3, locks, result.vertices, offset);
    copyElement(data, Ogre::VES_NORMAL, 3, locks, result.normals, offset);
    copyElement(data, Ogre::VES_TEXTURE_COORDINATES, 2, locks, result.textureCoordinates, offset);
}

static void copyIndices(const Ogre::IndexData& data, std::uint32_t base, std::vector<std::uint32_t>& out)
{
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data.indexBuffer;
    // Drops an incomplete last triangle, so 10 indices give 9.
    std::size_t count = data.indexCount / 3 * 3;
    if (!buffer || count == 0)
        return;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
        const auto* entries = static_cast<const std::uint32_t*>(lock.pData) + data.indexStart;
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(entries[i] + base);
    } else {
        const auto* entries = static_cast<const std::uint16_t*>(lock.pData) + data.indexStart;
        // The sum is formed in 32 bits, so 16-bit indices may pass 65535 once shifted. With base
        // 100, index 5 becomes 105.
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(entries[i] + base);
    }
}

MeshTriangles getMeshTriangles(const Ogre::Mesh& mesh)
{
    MeshTriangles result;
    if (mesh.getNumSubMeshes() > 0)
        result.materialName = mesh.getSubMesh(0)->getMaterialName();

    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    // Shared vertices count once, however many sub-meshes use them.
    bool sharedCounted = false;
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes()) {
        if (!sub->useSharedVertices && sub->vertexData)
            vertexCount += sub->vertexData->vertexCount;
        else if (sub->useSharedVertices && mesh.sharedVertexData && !sharedCounted) {
            vertexCount += mesh.sharedVertexData->vertexCount;
            sharedCounted = true;
        }
        indexCount += sub->indexData ? sub->indexData->indexCount : 0;
    }
    // Vertices are written by position and need their full size now; indices are appended, so
    // reserving room is enough.
    result.vertices.assign(vertexCount, Ogre::Vector3::ZERO);
    result.normals.assign(vertexCount, Ogre::Vector3::ZERO);
    result.textureCoordinates.assign(vertexCount, Ogre::Vector2::ZERO);
    result.indices.reserve(indexCount);

    std::size_t offset = 0;
    std::size_t sharedOffset = 0;
    bool sharedCopied = false;
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes()) {
        std::size_t base = offset;
        if (sub->useSharedVertices) {
            // Without the shared block the indices would point at nothing, so the whole sub-mesh
            // is left out.
            if (!mesh.sharedVertexData)
                continue;
            // The shared block is placed where its first user comes up. After a sub-mesh with 4
            // vertices of its own, 8 shared ones take 4 to 11; sharedOffset stays 4 for later
            // users while offset moves on to 12.
            if (!sharedCopied) {
                copyVertices(*mesh.sharedVertexData, result, offset);
                sharedOffset = offset;
                offset += mesh.sharedVertexData->vertexCount;
                sharedCopied = true;
            }
            base = sharedOffset;
        } else if (sub->vertexData) {
            copyVertices(*sub->vertexData, result, offset);
            offset += sub->vertexData->vertexCount;
        }
        if (sub->indexData)
            copyIndices(*sub->indexData, static_cast<std::uint32_t>(base), result.indices);
    }
    return result;
}

std::string loadUsableMesh(const std::string& fileName, const std::string& group)
{
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    std::string reason;
    try {
        // Declared inside the try block so that this reference is released before the mesh is
        // removed below.
        const Ogre::MeshPtr mesh = meshes.load(fileName, group);
        // Null bounds are tested before the size is asked for, since a null box has no meaningful
        // size.
        if (mesh->getNumSubMeshes() == 0)
            reason = "it holds no geometry";
        else if (mesh->getBounds().isNull() || mesh->getBounds().getSize().isZeroLength())
            reason = "it has no extent (the file may be cut short)";
    } catch (const Ogre::Exception& error) {
        reason = error.getDescription();
    }
    // A failed load can leave its resource registered, but may also fail before creating one,
    // hence the existence check.
    if (!reason.empty() && meshes.resourceExists(fileName, group))
        meshes.remove(fileName, group);
    return reason;
}

std::size_t countSubMeshesWithoutMaterial(const std::string& fileName, const std::string& group)
{
    // getByName only looks the mesh up and does not load it.
    const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(fileName, group);
    if (!mesh || !mesh->isLoaded())
        return 0;
    const std::vector<Ogre::SubMesh*>& subMeshes = mesh->getSubMeshes();
    return static_cast<std::size_t>(std::count_if(
        subMeshes.begin(), subMeshes.end(), [](const Ogre::SubMesh* subMesh) { return !subMesh->getMaterial(); }));
}
