#pragma once
// Type codes that the tool keeps on the scene node of every object it adds.
namespace vantor {

enum class ObjectType : unsigned { MainModel = 1, Mesh = 3, MarkerCube = 4, LightMarker = 5 };

} // namespace vantor
