/*
 * Copies an Ogre mesh out of its hardware buffers into two flat arrays, transformed positions and
 * triangle indices, and builds Bullet shapes from them. All reading happens during construction:
 * addMesh appends a block of vertices, then the indices that refer to it, one sub-mesh at a time.
 * createConvex and createTrimesh work from those arrays alone, so they can be called in either
 * order and repeatedly, with a new shape allocated per call.
 */
#include "platform/PhysicsMeshConverter.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

namespace platform {

// The base class is initialised before the member, so mesh.get() runs while the argument still
// holds the pointer; moving it afterwards leaves the triangle data at the same address.
OwningTrimeshShape::OwningTrimeshShape(std::unique_ptr<btTriangleMesh> mesh)
    : btBvhTriangleMeshShape(mesh.get(), true), triangles(std::move(mesh))
{}

PhysicsMeshConverter::PhysicsMeshConverter(const Ogre::Entity* entity, const Ogre::Matrix4& transform)
    : transform(transform)
{
    if (entity)
        addMesh(entity->getMesh().get());
}

PhysicsMeshConverter::PhysicsMeshConverter(const Ogre::Mesh* mesh, const Ogre::Matrix4& transform)
    : transform(transform)
{
    if (mesh)
        addMesh(mesh);
}

void PhysicsMeshConverter::addMesh(const Ogre::Mesh* mesh)
{
    const size_t sharedBase = addVertices(mesh->sharedVertexData);
    for (size_t i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        // Indices count from the start of their own vertex block, so the block's place in the
        // combined array is passed along: after 100 shared vertices, index 5 of a private block
        // becomes 105.
        const size_t base = sub->useSharedVertices ? sharedBase : addVertices(sub->vertexData);
        addIndices(sub->indexData, base);
    }
}

size_t PhysicsMeshConverter::addVertices(const Ogre::VertexData* data)
{
    const size_t base = vertices.size();
    if (!data || data->vertexCount == 0)
        return base;
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!element)
        return base;
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const unsigned char* vertex =
        static_cast<const unsigned char*>(lock.pData) + data->vertexStart * buffer->getVertexSize();
    for (size_t i = 0; i < data->vertexCount; ++i, vertex += buffer->getVertexSize()) {
        // Three floats are read here, so the position element must be stored as floats with at
        // least three components.
        float* position;
        element->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &position);
        const Ogre::Vector3 p = transform * Ogre::Vector3(position[0], position[1], position[2]);
        vertices.emplace_back(p.x, p.y, p.z);
    }
    return base;
}

void PhysicsMeshConverter::addIndices(const Ogre::IndexData* data, size_t base)
{
    if (!data || data->indexCount == 0 || !data->indexBuffer)
        return;
    Ogre::HardwareIndexBufferSharedPtr buffer = data->indexBuffer;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    for (size_t i = data->indexStart; i < data->indexStart + data->indexCount; ++i) {
        const unsigned index =
            wide ? static_cast<const uint32_t*>(lock.pData)[i] : static_cast<const uint16_t*>(lock.pData)[i];
        indices.push_back(static_cast<unsigned>(base + index));
    }
}

btConvexHullShape* PhysicsMeshConverter::createConvex() const
{
    auto* shape = new btConvexHullShape();
    // Passing false puts off the bounding box update, which is done once after the loop instead of
    // per point.
    for (const btVector3& v : vertices)
        shape->addPoint(v, false);
    shape->recalcLocalAabb();
    return shape;
}

btBvhTriangleMeshShape* PhysicsMeshConverter::createTrimesh() const
{
    if (indices.size() < 3)
        return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>(indices.size() / 3 > 65535, false);
    // Indices left over after the last full triangle are dropped: 8 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh->addTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    return new OwningTrimeshShape(std::move(mesh));
}

} // namespace platform
