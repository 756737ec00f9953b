/*
 * Builds simple shapes in code and writes them out as Ogre mesh and skeleton files. The add
 * functions append to a Geometry and count their indices from the vertices already there, so
 * several shapes can share one Geometry and thus one material and primitive type. Triangles wind
 * counter-clockwise seen from outside, the side Ogre draws by default. buildMesh replays the
 * finished geometries through a ManualObject, and the write functions export the result and then
 * unregister it, so Ogre's resource managers must be running before they are called.
 */
#include "MeshShapes.h"

#include <OGRE/OgreBone.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>
#include <OGRE/OgreSubMesh.h>

#include <cmath>

namespace artgen {

namespace {

const float twoPi = 6.28318530718f;

// Angle 0 lies on +X and a quarter turn reaches +Z; the winding of the cylinder, annulus and torus
// depends on that direction.
Ogre::Vector3 onCircle(float radius, float angle, float y = 0.0f)
{
    return Ogre::Vector3(radius * std::cos(angle), y, radius * std::sin(angle));
}

} // namespace

// Grows the three arrays together, since one index addresses all of them, and returns that index
// for use in triangles or lines.
std::uint32_t Geometry::addVertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv)
{
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Geometry::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

// Gives each segment two vertices of its own and relies on indices being read in pairs, as in a
// geometry made by lines(). The u coordinate runs from 0 to 1 along the segment.
void Geometry::addLine(const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    indices.push_back(addVertex(from, Ogre::Vector3::UNIT_Y, Ogre::Vector2::ZERO));
    indices.push_back(addVertex(to, Ogre::Vector3::UNIT_Y, Ogre::Vector2(1, 0)));
}

Geometry solid(const std::string& material)
{
    Geometry g;
    g.material = material;
    return g;
}

Geometry lines(const std::string& material)
{
    Geometry g = solid(material);
    g.type = Ogre::RenderOperation::OT_LINE_LIST;
    return g;
}

// Each face gets its own four vertices because normals differ where faces meet, which makes 24
// vertices per box. Keep min below max on each axis: a single swapped axis mirrors the box and
// turns its winding inward.
void addBox(Geometry& g, const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    // Each face: its normal and two edge directions, so corners come out counter-clockwise.
    const Ogre::Vector3 axes[6][3] = {
        {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_Y},
        {Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_Y},
        {Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_Z},
        {Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z},
        {Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y},
        {Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y},
    };
    Ogre::Vector3 centre = (min + max) * 0.5f;
    Ogre::Vector3 half = (max - min) * 0.5f;
    for (const auto& face : axes) {
        const Ogre::Vector3& n = face[0];
        const Ogre::Vector3& u = face[1];
        const Ogre::Vector3& v = face[2];
        std::uint32_t first = 0;
        for (int corner = 0; corner < 4; ++corner) {
            float su = (corner == 1 || corner == 2) ? 1.0f : -1.0f;
            float sv = corner >= 2 ? 1.0f : -1.0f;
            // The offset is -1 or 1 on each axis, then scaled per component by half. For a box
            // from (0,0,0) to (2,4,6), corner 0 of the +X face has offset (1,-1,1) and lands on
            // (2,0,6).
            Ogre::Vector3 offset = n + u * su + v * sv;
            std::uint32_t index = g.addVertex(centre + offset * half, n, Ogre::Vector2((su + 1) / 2, (1 - sv) / 2));
            if (corner == 0)
                first = index;
        }
        g.addTriangle(first, first + 1, first + 2);
        g.addTriangle(first, first + 2, first + 3);
    }
}

// Lays out a grid of rings + 1 rows by segments + 1 columns. The last column repeats the positions
// of the first so that u can reach 1 there. radiusAt may be empty; otherwise it receives the unit
// direction and returns a factor on radius.
void addSphere(Geometry& g, const Ogre::Vector3& centre, float radius, int rings, int segments,
               const std::function<float(const Ogre::Vector3&)>& radiusAt)
{
    std::uint32_t first = static_cast<std::uint32_t>(g.positions.size());
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from 0 at the top (+Y) to pi at the bottom, so with 4 rings, ring 2 is the equator.
        float polar = static_cast<float>(M_PI) * ring / rings;
        for (int seg = 0; seg <= segments; ++seg) {
            float azimuth = twoPi * seg / segments;
            Ogre::Vector3 direction(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                    std::sin(polar) * std::sin(azimuth));
            float r = radiusAt ? radius * radiusAt(direction) : radius;
            g.addVertex(centre + direction * r, direction,
                        Ogre::Vector2(static_cast<float>(seg) / segments, static_cast<float>(ring) / rings));
        }
    }
    auto at = [&](int ring, int seg) { return first + static_cast<std::uint32_t>(ring * (segments + 1) + seg); };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            g.addTriangle(at(ring, seg), at(ring, seg + 1), at(ring + 1, seg + 1));
            g.addTriangle(at(ring, seg), at(ring + 1, seg + 1), at(ring + 1, seg));
        }
    }
    // With a varying radius the direction is no longer the surface normal. smoothNormals works on
    // the whole of g, so shapes added earlier get new normals too.
    if (radiusAt)
        smoothNormals(g);
}

// Centred on the origin along Y. Wall vertices come in pairs, bottom then top, hence the steps of
// 2 in the indices. height must not be zero, because the slope divides by it.
void addCylinder(Geometry& g, float bottomRadius, float topRadius, float height, int segments, bool capped)
{
    float half = height / 2;
    // Tilts the normals to stay perpendicular to a tapered wall. With radii 2 and 1 and height 2
    // the slope is 0.5: the wall runs (-1, 2) in radius and height, and its dot product with (1,
    // 0.5) is 0.
    float slope = (bottomRadius - topRadius) / height;
    std::uint32_t first = static_cast<std::uint32_t>(g.positions.size());
    for (int seg = 0; seg <= segments; ++seg) {
        float angle = twoPi * seg / segments;
        Ogre::Vector3 normal = Ogre::Vector3(std::cos(angle), slope, std::sin(angle)).normalisedCopy();
        float u = static_cast<float>(seg) / segments;
        g.addVertex(onCircle(bottomRadius, angle, -half), normal, Ogre::Vector2(u, 1));
        g.addVertex(onCircle(topRadius, angle, half), normal, Ogre::Vector2(u, 0));
    }
    for (int seg = 0; seg < segments; ++seg) {
        std::uint32_t b0 = first + 2 * seg;
        g.addTriangle(b0, b0 + 1, b0 + 3);
        g.addTriangle(b0, b0 + 3, b0 + 2);
    }
    if (!capped)
        return;
    // Caps need separate vertices, as their normals point along Y and not outward. A zero radius,
    // such as a cone's tip, leaves nothing to close.
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? -half : half;
        float radius = side == 0 ? bottomRadius : topRadius;
        if (radius <= 0.0f)
            continue;
        Ogre::Vector3 normal = side == 0 ? Ogre::Vector3::NEGATIVE_UNIT_Y : Ogre::Vector3::UNIT_Y;
        std::uint32_t centre = g.addVertex(Ogre::Vector3(0, y, 0), normal, Ogre::Vector2(0.5f, 0.5f));
        for (int seg = 0; seg <= segments; ++seg) {
            float angle = twoPi * seg / segments;
            g.addVertex(onCircle(radius, angle, y), normal,
                        Ogre::Vector2(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)));
        }
        // Rim angles run from +X to +Z, which winds to face down, so the top cap swaps its two rim
        // vertices.
        for (int seg = 0; seg < segments; ++seg) {
            std::uint32_t a = centre + 1 + seg;
            if (side == 0)
                g.addTriangle(centre, a, a + 1);
            else
                g.addTriangle(centre, a + 1, a);
        }
    }
}

// Builds the flat ring twice at the same height, facing up and then down, so it shows from both
// sides even when back faces are culled.
void addAnnulus(Geometry& g, float innerRadius, float outerRadius, float y, int segments)
{
    for (int side = 0; side < 2; ++side) {
        Ogre::Vector3 normal = side == 0 ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::NEGATIVE_UNIT_Y;
        std::uint32_t first = static_cast<std::uint32_t>(g.positions.size());
        for (int seg = 0; seg <= segments; ++seg) {
            float angle = twoPi * seg / segments;
            float u = static_cast<float>(seg) / segments;
            g.addVertex(onCircle(innerRadius, angle, y), normal, Ogre::Vector2(u, 0));
            g.addVertex(onCircle(outerRadius, angle, y), normal, Ogre::Vector2(u, 1));
        }
        for (int seg = 0; seg < segments; ++seg) {
            std::uint32_t a = first + 2 * seg;
            if (side == 0) {
                g.addTriangle(a, a + 2, a + 3);
                g.addTriangle(a, a + 3, a + 1);
            } else {
                g.addTriangle(a, a + 3, a + 2);
                g.addTriangle(a, a + 1, a + 3);
            }
        }
    }
}

// Sweeps a tube around the Y axis. The u coordinate runs to 4 over the full ring, so a wrapping
// texture repeats four times.
void addTorus(Geometry& g, float majorRadius, float minorRadius, int segments, int sides)
{
    std::uint32_t first = static_cast<std::uint32_t>(g.positions.size());
    for (int seg = 0; seg <= segments; ++seg) {
        float around = twoPi * seg / segments;
        Ogre::Vector3 centre = onCircle(majorRadius, around);
        Ogre::Vector3 outward = onCircle(1.0f, around);
        for (int side = 0; side <= sides; ++side) {
            float tube = twoPi * side / sides;
            Ogre::Vector3 normal = outward * std::cos(tube) + Ogre::Vector3::UNIT_Y * std::sin(tube);
            g.addVertex(centre + normal * minorRadius, normal,
                        Ogre::Vector2(static_cast<float>(seg) / segments * 4, static_cast<float>(side) / sides));
        }
    }
    auto at = [&](int seg, int side) { return first + static_cast<std::uint32_t>(seg * (sides + 1) + side); };
    for (int seg = 0; seg < segments; ++seg) {
        for (int side = 0; side < sides; ++side) {
            g.addTriangle(at(seg, side), at(seg, side + 1), at(seg + 1, side + 1));
            g.addTriangle(at(seg, side), at(seg + 1, side + 1), at(seg + 1, side));
        }
    }
}

// Turns the part about its own origin first, then moves it. g keeps its own material and type, so
// the part must use the same kind of primitive.
void addPart(Geometry& g, const Geometry& part, const Ogre::Vector3& offset, const Ogre::Quaternion& turn)
{
    const auto first = static_cast<std::uint32_t>(g.positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i)
        g.addVertex(turn * part.positions[i] + offset, turn * part.normals[i], part.uvs[i]);
    // Shifts by the vertex count g had before the part: after a single box, index 2 becomes 26.
    for (std::uint32_t index : part.indices)
        g.indices.push_back(index + first);
}

// Makes a closed shape visible from within: the swap reverses the winding for culling, and the
// negated normals keep lighting in step. It expects a triangle list and affects all of g.
void flipInside(Geometry& g)
{
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3)
        std::swap(g.indices[i + 1], g.indices[i + 2]);
    for (Ogre::Vector3& normal : g.normals)
        normal = -normal;
}

// Also rounds hard edges, such as those of a box, since vertices at one position end up with one
// normal. The pairwise search grows with the square of the vertex count.
void smoothNormals(Geometry& g)
{
    std::vector<Ogre::Vector3> sums(g.positions.size(), Ogre::Vector3::ZERO);
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        std::uint32_t a = g.indices[i], b = g.indices[i + 1], c = g.indices[i + 2];
        // The length of the cross product is twice the triangle's area, so larger faces weigh more
        // and flat slivers at sphere poles add almost nothing.
        Ogre::Vector3 face = (g.positions[b] - g.positions[a]).crossProduct(g.positions[c] - g.positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // Seam vertices share a position: let them share one normal too, so no crease shows.
    for (std::size_t i = 0; i < sums.size(); ++i) {
        Ogre::Vector3 total = Ogre::Vector3::ZERO;
        for (std::size_t j = 0; j < sums.size(); ++j) {
            if (g.positions[j].positionEquals(g.positions[i], 1e-5f))
                total += sums[j];
        }
        // Vertices without faces, or whose faces cancel out, keep their old normal, as a zero sum
        // has no direction.
        g.normals[i] = total.isZeroLength() ? g.normals[i] : total.normalisedCopy();
    }
}

// Dashed circles draw every second segment: 8 segments give 4 dashes. With an odd count the last
// dash touches the first.
void addCircle(Geometry& g, float radius, int segments, bool dashed, float y)
{
    for (int seg = 0; seg < segments; seg += dashed ? 2 : 1)
        g.addLine(onCircle(radius, twoPi * seg / segments, y), onCircle(radius, twoPi * (seg + 1) / segments, y));
}

void addWireBox(Geometry& g, const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    // Bits 1, 2 and 4 of the corner number pick max over min on x, y and z.
    auto corner = [&](int i) {
        return Ogre::Vector3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    };
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Drawing only from a clear bit to a set one gives each of the 12 edges once. Corner
            // 1, for example, joins 3 and 5.
            if (!(i & bit))
                g.addLine(corner(i), corner(i | bit));
        }
    }
}

namespace {

// The shape as a mesh of one sub-mesh per geometry, in order.
Ogre::MeshPtr buildMesh(const Shape& shape, const std::string& meshName)
{
    Ogre::ManualObject object(meshName + " builder");
    for (const Geometry& g : shape) {
        // The real material lives in the content scripts; a stand-in of its name lets the mesh keep
        // the name (a manual object falls back to BaseWhite for a material it does not know).
        Ogre::MaterialManager::getSingleton().createOrRetrieve(g.material, Ogre::RGN_DEFAULT);
        object.begin(g.material, g.type);
        for (std::size_t i = 0; i < g.positions.size(); ++i) {
            // position() starts a new vertex, and the normal and texture coordinate then apply to
            // it, so it has to come first.
            object.position(g.positions[i]);
            object.normal(g.normals[i]);
            object.textureCoord(g.uvs[i]);
        }
        for (std::uint32_t index : g.indices)
            object.index(index);
        object.end();
    }
    return object.convertToMesh(meshName);
}

// Bones get handles in creation order, so a bone's place in the list is also its handle. Parents
// must therefore come before their children, and a negative parent marks a root.
Ogre::SkeletonPtr buildSkeleton(const std::vector<BoneLayout>& bones, const std::string& skeletonName)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(skeletonName, Ogre::RGN_DEFAULT, true);
    for (const BoneLayout& layout : bones) {
        Ogre::Bone* bone = skeleton->createBone(layout.name);
        if (layout.parent >= 0)
            skeleton->getBone(static_cast<unsigned short>(layout.parent))->addChild(bone);
        bone->setPosition(layout.position);
    }
    // Records the current bone positions as the rest pose, so it must follow the loop that sets
    // them.
    skeleton->setBindingPose();
    return skeleton;
}

} // namespace

void writeMesh(const Shape& shape, const std::string& meshName, const std::string& folder)
{
    Ogre::MeshPtr mesh = buildMesh(shape, meshName);
    Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/" + meshName);
    // Unregistering the mesh frees its name for a later one.
    Ogre::MeshManager::getSingleton().remove(mesh);
}

// Binds each sub-mesh rigidly to a single bone, so boneOfGeometry needs an entry for each
// sub-mesh; at() throws if one is lacking.
void writeSkinnedMesh(const SkinnedShape& skinned, const std::string& meshName, const std::string& folder)
{
    // Swaps the last extension, so "crab.mesh" gives "crab.skeleton"; a name without a dot just
    // gets the suffix.
    const std::string skeletonName = meshName.substr(0, meshName.rfind('.')) + ".skeleton";
    Ogre::SkeletonPtr skeleton = buildSkeleton(skinned.bones, skeletonName);
    Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), folder + "/" + skeletonName);
    Ogre::MeshPtr mesh = buildMesh(skinned.shape, meshName);
    // The mesh refers to its skeleton by name, so the skeleton is built first and stays registered
    // until the mesh is exported.
    mesh->setSkeletonName(skeletonName);
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        Ogre::SubMesh* sub = mesh->getSubMesh(i);
        for (std::size_t v = 0; v < sub->vertexData->vertexCount; ++v) {
            Ogre::VertexBoneAssignment assignment;
            assignment.vertexIndex = static_cast<unsigned int>(v);
            assignment.boneIndex = static_cast<unsigned short>(skinned.boneOfGeometry.at(i));
            assignment.weight = 1;
            sub->addBoneAssignment(assignment);
        }
    }
    mesh->_compileBoneAssignments();
    Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/" + meshName);
    Ogre::MeshManager::getSingleton().remove(mesh);
    Ogre::SkeletonManager::getSingleton().remove(skeleton);
}

} // namespace artgen
