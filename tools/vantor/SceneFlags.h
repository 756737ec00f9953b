#pragma once

namespace vantor {

// Query flags of the editor's scene: picking finds only pickable objects; grids, markers and the
// camera rig's own parts carry the unpickable flag.
inline constexpr unsigned pickableFlag = 1;
inline constexpr unsigned unpickableFlags = 2;

// The plain lit material given to meshes shown without their own.
inline constexpr const char* solidMaterial = "Vantor/Solid";

} // namespace vantor
