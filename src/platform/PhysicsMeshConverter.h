// Turns an Ogre mesh into Bullet collision shapes: a convex hull of every vertex, or a triangle mesh.
// Vertices come from the mesh's shared vertex data and from each sub-mesh's own data, indices from each
// sub-mesh's 16- or 32-bit index buffer; a transform (identity by default) is applied to every vertex.
// Shapes returned are owned by the caller; a triangle-mesh shape owns its triangle data.
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <OgreMatrix4.h>
#include <memory>
#include <vector>

class btConvexHullShape;
namespace Ogre {
class Entity;
class Mesh;
class VertexData;
class IndexData;
} // namespace Ogre

namespace platform {

// A triangle-mesh shape that keeps the triangle data it was made from alive.
class OwningTrimeshShape : public btBvhTriangleMeshShape
{
public:
    explicit OwningTrimeshShape(std::unique_ptr<btTriangleMesh> mesh);

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

class PhysicsMeshConverter
{
public:
    PhysicsMeshConverter(const Ogre::Entity* entity, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);
    PhysicsMeshConverter(const Ogre::Mesh* mesh, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);

    btConvexHullShape* createConvex() const;
    // Null when the mesh holds no triangle.
    btBvhTriangleMeshShape* createTrimesh() const;

    const std::vector<btVector3>& getVertices() const { return vertices; }
    const std::vector<unsigned>& getIndices() const { return indices; }

private:
    void addMesh(const Ogre::Mesh* mesh);
    size_t addVertices(const Ogre::VertexData* data);
    void addIndices(const Ogre::IndexData* data, size_t base);

    Ogre::Matrix4 transform;
    std::vector<btVector3> vertices;
    std::vector<unsigned> indices;
};

} // namespace platform
