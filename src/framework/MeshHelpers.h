#pragma once
// Flattens a mesh into arrays of vertices, normals, texture coordinates and triangle indices, for
// code that rebuilds a mesh as geometry of its own. Sub-meshes with their own vertex data get their
// own block of vertices; the mesh's shared vertices are copied once and every sub-mesh using them
// indexes into that one block. Positions are copied untransformed; missing normals or texture
// coordinates read as zero.

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Mesh;
}

struct MeshTriangles
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<Ogre::Vector3> normals;
    std::vector<Ogre::Vector2> textureCoordinates;
    std::vector<std::uint32_t> indices; // three per triangle, into the arrays above
    std::string materialName;           // of sub-mesh 0
};

MeshTriangles getMeshTriangles(const Ogre::Mesh& mesh);
