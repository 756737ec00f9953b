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

// Loads a mesh file of the resource group for use, and says why it cannot be used: the engine's
// reason when the file cannot be read (not a mesh, empty, cut short, gone from its folder), or
// that it holds nothing to draw (no sub-mesh, or no extent, as when a file cut near its end loses
// its bounds). Empty when the mesh is loaded and usable. A mesh that cannot be used is dropped
// from the engine again, so the next try reads the file afresh.
std::string loadUsableMesh(const std::string& fileName, const std::string& group);
// The sub-meshes of a loaded mesh whose material does not exist (the engine keeps no name for a
// material it could not find; its log names it); 0 when the mesh is not loaded.
std::size_t countSubMeshesWithoutMaterial(const std::string& fileName, const std::string& group);
