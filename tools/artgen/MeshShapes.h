#pragma once

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Vertices and indices of one sub-mesh, drawn with one material as triangles or as lines.
struct Geometry
{
    std::string material;
    Ogre::RenderOperation::OperationType type = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Vector3> normals;
    std::vector<Ogre::Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t addVertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addLine(const Ogre::Vector3& from, const Ogre::Vector3& to);
};

using Shape = std::vector<Geometry>;

Geometry solid(const std::string& material);
Geometry lines(const std::string& material);

// Solids; every one has outward normals and texture coordinates.
void addBox(Geometry& g, const Ogre::Vector3& min, const Ogre::Vector3& max);
// Radius per direction lets a sphere become a lumpy rock; normals then follow the surface.
void addSphere(Geometry& g, const Ogre::Vector3& centre, float radius, int rings, int segments,
               const std::function<float(const Ogre::Vector3&)>& radiusAt = nullptr);
// Along Y from -height/2 to height/2; a top radius of 0 makes a cone.
void addCylinder(Geometry& g, float bottomRadius, float topRadius, float height, int segments, bool capped);
// A flat ring in the XZ plane, seen from both sides; inner radius 0 makes a disc.
void addAnnulus(Geometry& g, float innerRadius, float outerRadius, float y, int segments);
// A ring around Y.
void addTorus(Geometry& g, float majorRadius, float minorRadius, int segments, int sides);
// Adds a part built on its own (around the origin) to g, turned and then moved.
void addPart(Geometry& g, const Geometry& part, const Ogre::Vector3& offset,
             const Ogre::Quaternion& turn = Ogre::Quaternion::IDENTITY);
// Turns every triangle to face inwards (rooms seen from inside).
void flipInside(Geometry& g);
// Replaces the normals by the average of the faces around each vertex.
void smoothNormals(Geometry& g);

// Line shapes in the XZ plane unless stated.
void addCircle(Geometry& g, float radius, int segments, bool dashed = false, float y = 0.0f);
void addWireBox(Geometry& g, const Ogre::Vector3& min, const Ogre::Vector3& max);

// Builds the mesh through a manual object and writes it as "<folder>/<meshName>".
void writeMesh(const Shape& shape, const std::string& meshName, const std::string& folder);

// A bone of a skinned mesh: its parent (an earlier bone's index, or -1 for a root) and its place in the parent's
// axes.
struct BoneLayout
{
    std::string name;
    int parent = -1;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
};

// A shape whose every geometry moves with one bone: shape[i] with bones[boneOfGeometry[i]].
struct SkinnedShape
{
    Shape shape;
    std::vector<int> boneOfGeometry;
    std::vector<BoneLayout> bones;
};

// Writes the mesh as "<folder>/<meshName>" bound to its skeleton, written beside it as "<mesh base name>.skeleton".
void writeSkinnedMesh(const SkinnedShape& skinned, const std::string& meshName, const std::string& folder);

} // namespace artgen
