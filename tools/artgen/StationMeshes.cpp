/*
 * Assembles each station from simple solids in code, with no input and nothing kept between calls.
 * One builder per station fills a geometry on the hull material and another on the glow material,
 * and returns the two as a Shape with the hull first. stationMeshes runs the builders and pairs
 * each result with a mesh file name. Cylinders start upright and centred on the origin, so
 * builders turn and shift them through addPart, while boxes are placed directly by their two
 * corners.
 */
#include "StationMeshes.h"

#include <OGRE/OgreQuaternion.h>

#include <cmath>

namespace artgen {
namespace {

using Ogre::Vector3;

const char* const hullMaterial = "Generated/stationHub";
const char* const glowMaterial = "Generated/stationHubGlow";

// Needed because addCylinder takes no position or turn: the part is made on its own and addPart
// then places it. A radius of 0 at one end gives a cone. The part is created on the hull material
// even when the caller merges it into a glow geometry.
Geometry cylinderPart(float bottom, float top, float height, int segments)
{
    Geometry part = solid(hullMaterial);
    addCylinder(part, bottom, top, height, segments, true);
    return part;
}

// A quarter turn about Z takes +Y to -X, so the end given as the top faces -X afterwards.
const Ogre::Quaternion lyingAlongX(Ogre::Degree(90), Vector3::UNIT_Z);
// A quarter turn about X takes +Y to +Z, so the top end faces +Z.
const Ogre::Quaternion lyingAlongZ(Ogre::Degree(90), Vector3::UNIT_X);

// A deck with four cargo arms and docking pads at their ends.
Shape transferPlatform()
{
    Geometry g = solid(hullMaterial);
    addCylinder(g, 30, 30, 10, 24, true);
    addBox(g, Vector3(-65, -3, -6), Vector3(65, 3, 6));
    addBox(g, Vector3(-6, -3, -65), Vector3(6, 3, 65));
    Geometry glow = solid(glowMaterial);
    // A pad is 2 high and centred at y = 4, so it spans 3 to 5 and rests on the arm's upper face
    // at y = 3.
    for (const Vector3& end : {Vector3(65, 0, 0), Vector3(-65, 0, 0), Vector3(0, 0, 65), Vector3(0, 0, -65)})
        addPart(glow, cylinderPart(10, 10, 2, 16), end + Vector3(0, 4, 0));
    return {g, glow};
}

// A squat armoured core with three gun blisters.
Shape defenseStation()
{
    Geometry g = solid(hullMaterial);
    // The factor is 0.8 where d.y is 0 and rises to 1.0 where d.y is 1 or -1.
    addSphere(g, Vector3::ZERO, 30, 12, 24, [](const Vector3& d) { return 0.8f + 0.2f * std::abs(d.y); });
    addCylinder(g, 45, 20, 16, 8, true);
    // Scaling by 3 puts the mounts 30 from the centre, the radius passed for the sphere. No turn
    // is given, so the side blisters stand upright like the top one.
    for (const Vector3& mount : {Vector3(0, 10, 0), Vector3(10, 0, 0), Vector3(-10, 0, 0)})
        addPart(g, cylinderPart(8, 6, 6, 12), mount * 3.0f);
    Geometry glow = solid(glowMaterial);
    addAnnulus(glow, 44, 47, 0, 32);
    return {g, glow};
}

// An open gantry: two long rails, ribs between them and a control tower.
Shape shipyardStation()
{
    Geometry g = solid(hullMaterial);
    addBox(g, Vector3(-40, -4, -70), Vector3(-32, 4, 70));
    addBox(g, Vector3(32, -4, -70), Vector3(40, 4, 70));
    // Seven ribs stand at z = -60 to 60 in steps of 20. With their half thickness of 2 they end at
    // 62, inside the rails' ends at 70.
    for (int rib = -3; rib <= 3; ++rib) {
        const float z = static_cast<float>(rib) * 20;
        addBox(g, Vector3(-32, 30, z - 2), Vector3(32, 34, z + 2));
        // The posts start at y = 4, the upper face of the rails.
        addBox(g, Vector3(-40, 4, z - 2), Vector3(-36, 30, z + 2));
        addBox(g, Vector3(36, 4, z - 2), Vector3(40, 30, z + 2));
    }
    addPart(g, cylinderPart(8, 6, 40, 16), Vector3(-50, 20, -60));
    Geometry glow = solid(glowMaterial);
    addBox(glow, Vector3(-32, 29, -68), Vector3(32, 30, -66));
    return {g, glow};
}

// A long hull with a lit launch bay at its front.
Shape hangarStation()
{
    Geometry g = solid(hullMaterial);
    addBox(g, Vector3(-35, -20, -60), Vector3(35, 20, 50));
    // The drum covers z = 40 to 80, so its first 10 units are buried in the hull, which ends at z
    // = 50.
    addPart(g, cylinderPart(25, 25, 40, 24), Vector3(0, 0, 60), lyingAlongZ);
    addBox(g, Vector3(-50, -4, -40), Vector3(50, 4, 30));
    Geometry glow = solid(glowMaterial);
    // The lit panel is one unit thick and lies in front of the hull's face at z = -60; flush with
    // that face it would be hidden or flicker.
    addBox(glow, Vector3(-28, -14, -61), Vector3(28, 14, -60));
    return {g, glow};
}

// A disc with three habitat domes.
Shape colonyPlatform()
{
    Geometry g = solid(hullMaterial);
    addCylinder(g, 60, 55, 8, 40, true);
    Geometry glow = solid(glowMaterial);
    // The domes are centred on the disc's upper face at y = 4. Their centres are at least 44
    // apart, more than twice the radius of 18, so they don't touch. The factor of 0.1 for d.y
    // below 0 applies to the half under the deck.
    for (const Vector3& centre : {Vector3(25, 4, 0), Vector3(-15, 4, 22), Vector3(-15, 4, -22)})
        addSphere(glow, centre, 18, 8, 16, [](const Vector3& d) { return d.y < 0 ? 0.1f : 1.0f; });
    return {g, glow};
}

// A forward-pointing wedge with engine pods.
Shape assaultPlatform()
{
    Geometry g = solid(hullMaterial);
    addPart(g, cylinderPart(45, 0, 120, 3), Vector3::ZERO, lyingAlongZ);
    for (float side : {-1.0f, 1.0f})
        addPart(g, cylinderPart(9, 9, 40, 16), Vector3(side * 40, 0, 45), lyingAlongZ);
    Geometry glow = solid(glowMaterial);
    // A pod is 40 long around z = 45 and so ends at z = 65, where this disc begins. Its radius of
    // 7 against the pod's 9 leaves a dark rim.
    for (float side : {-1.0f, 1.0f})
        addPart(glow, cylinderPart(7, 7, 2, 16), Vector3(side * 40, 0, 66), lyingAlongZ);
    return {g, glow};
}

// A small control sphere and a spread of spiked mine pods.
Shape mineSpread()
{
    Geometry g = solid(hullMaterial);
    addSphere(g, Vector3::ZERO, 12, 10, 20);
    Geometry glow = solid(glowMaterial);
    for (int i = 0; i < 6; ++i) {
        const Ogre::Quaternion around(Ogre::Degree(60.0f * static_cast<float>(i)), Vector3::UNIT_Y);
        // Pods sit 60 degrees apart and alternate between 10 above and 10 below the middle plane.
        const Vector3 centre = around * Vector3(45, (i % 2) ? 10.0f : -10.0f, 0);
        addSphere(glow, centre, 5, 6, 10);
        // The rod lies level at half the pod's height, reaching from 2.5 to 42.5 outwards: it
        // starts inside the control sphere and ends inside the pod. The product applies its right
        // side first, so the rod is laid flat before it is swung round to its pod.
        addPart(g, cylinderPart(1.5f, 1.5f, 40, 6), centre * 0.5f, around * lyingAlongX);
    }
    return {g, glow};
}

// A glowing core inside two crossed rings.
Shape radiationPlatform()
{
    Geometry g = solid(hullMaterial);
    // The ring is built once and added twice, the second time turned a quarter about X, so the two
    // cross at right angles.
    Geometry ring = solid(hullMaterial);
    addTorus(ring, 55, 4, 48, 8);
    addPart(g, ring, Vector3::ZERO);
    addPart(g, ring, Vector3::ZERO, lyingAlongZ);
    Geometry glow = solid(glowMaterial);
    addSphere(glow, Vector3::ZERO, 25, 14, 28);
    return {g, glow};
}

// A U of two repair arms around an open bay, with lit repair pads.
Shape repairPlatform()
{
    Geometry g = solid(hullMaterial);
    // This block closes the U at z = 40 to 60; the arms meet it at z = 40 and leave the bay open
    // towards -Z.
    addBox(g, Vector3(-50, -8, 40), Vector3(50, 8, 60));
    addBox(g, Vector3(-50, -8, -60), Vector3(-38, 8, 40));
    addBox(g, Vector3(38, -8, -60), Vector3(50, 8, 40));
    addPart(g, cylinderPart(14, 14, 30, 20), Vector3(0, 20, 50));
    Geometry glow = solid(glowMaterial);
    // Pads are 2 thick and stand on the arms' inner faces at x = -38 and 38, pointing into the
    // bay.
    for (float z : {-40.0f, -10.0f, 20.0f}) {
        addBox(glow, Vector3(-38, -4, z - 4), Vector3(-36, 4, z + 4));
        addBox(glow, Vector3(36, -4, z - 4), Vector3(38, 4, z + 4));
    }
    return {g, glow};
}

// A tall mast with dishes.
Shape commsPlatform()
{
    Geometry g = solid(hullMaterial);
    addCylinder(g, 4, 2, 140, 12, true);
    addCylinder(g, 30, 30, 8, 24, true);
    Geometry glow = solid(glowMaterial);
    for (int i = 0; i < 3; ++i) {
        const Ogre::Quaternion around(Ogre::Degree(120.0f * static_cast<float>(i)), Vector3::UNIT_Y);
        // Heights of 20, 40 and 60 climb the mast, whose top is at y = 70, while each dish is
        // turned 120 degrees from the last.
        const float height = 20.0f + 20.0f * static_cast<float>(i);
        addPart(glow, cylinderPart(0, 16, 6, 24), around * Vector3(14, height, 0), around * lyingAlongX);
    }
    return {g, glow};
}

// An upright gate ring with lit markers around it, facing Z.
Shape raceTrack()
{
    Geometry g = solid(hullMaterial);
    Geometry ring = solid(hullMaterial);
    addTorus(ring, 50, 5, 48, 10);
    addPart(g, ring, Vector3::ZERO, lyingAlongZ);
    Geometry glow = solid(glowMaterial);
    for (int i = 0; i < 8; ++i) {
        const Ogre::Quaternion around(Ogre::Degree(45.0f * static_cast<float>(i)), Vector3::UNIT_Z);
        // A marker is 4 high around a distance of 57, so it starts at 55, the ring's outer edge
        // (50 + 5). The same turn is used for place and direction, which keeps every marker
        // pointing outwards.
        addPart(glow, cylinderPart(3, 3, 4, 10), around * Vector3(0, 57, 0), around);
    }
    return {g, glow};
}

} // namespace

std::vector<std::pair<std::string, Shape>> stationMeshes()
{
    // Every call builds all the shapes anew and returns them by value.
    return {
        {"transferPlatform.mesh", transferPlatform()},
        {"defenseStation.mesh", defenseStation()},
        {"shipyardStation.mesh", shipyardStation()},
        {"hangarStation.mesh", hangarStation()},
        {"colonyPlatform.mesh", colonyPlatform()},
        {"assaultPlatform.mesh", assaultPlatform()},
        {"mineSpread.mesh", mineSpread()},
        {"radiationPlatform.mesh", radiationPlatform()},
        {"repairPlatform.mesh", repairPlatform()},
        {"commsPlatform.mesh", commsPlatform()},
        {"raceTrack.mesh", raceTrack()},
    };
}

} // namespace artgen
