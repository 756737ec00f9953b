/*
 * Models spacecraft as boxes, ellipsoids, tubes and rings, with the nose towards -Z and up along
 * +Y. Each ship function fills a local Hull, whose four geometries stand for four materials, and
 * ends with shape(), which hands over those that were used. The helpers for engines, barrels,
 * turret rings and pod clamps take a mount point and work back from it, so the visible end of the
 * part lies on that point and the rest reaches into the hull. shipMeshes() pairs the results with
 * file names, and several names may share one ship function.
 */
#include "ShipMeshes.h"

#include <OGRE/OgreQuaternion.h>

#include <cmath>

namespace artgen {
namespace {

using Ogre::Vector3;

// Cylinders are built along Y. alongZ sends their top end to +Z and alongX sends it to +X, so the
// sign of each angle decides which radius of a tapered part faces which way.
const Ogre::Quaternion alongZ(Ogre::Degree(90), Vector3::UNIT_X);
const Ogre::Quaternion alongX(Ogre::Degree(-90), Vector3::UNIT_Z);

// Which way a turret ring faces out of the hull.
enum class Facing { Top, Right, Left, Bottom };

// The four sub-meshes of a hull, filled part by part.
struct Hull
{
    Geometry plates = solid("Generated/shipHull");
    Geometry armour = solid("Generated/shipArmour");
    Geometry engine = solid("Generated/shipEngine");
    Geometry canopy = solid("Generated/shipCanopy");

    // Copies the filled geometries, so the result outlives the Hull. Empty ones are dropped, which
    // means the number of sub-meshes varies: a drone without a canopy yields three. The order is
    // fixed as plates, armour, engine, canopy.
    Shape shape() const
    {
        Shape parts;
        for (const Geometry* g : {&plates, &armour, &engine, &canopy})
            if (!g->positions.empty())
                parts.push_back(*g);
        return parts;
    }
};

// An ellipsoid with the given half-extents.
void addEllipsoid(Geometry& g, const Vector3& centre, const Vector3& half)
{
    // Returns the distance at which a ray along d meets the ellipsoid. For half-extents (2.2, 1.3,
    // 9) and d along Z, the scaled length is 1/9 and the radius 9. Each half-extent is a divisor,
    // so none may be zero.
    addSphere(g, centre, 1.0f, 16, 24, [half](const Vector3& d) {
        const Vector3 scaled(d.x / half.x, d.y / half.y, d.z / half.z);
        return 1.0f / scaled.length();
    });
}

void addBoxAround(Geometry& g, const Vector3& centre, const Vector3& half)
{
    addBox(g, centre - half, centre + half);
}

// A cylinder lying along Z, its bottom radius towards -Z, centred on the point.
void addTube(Geometry& g, const Vector3& centre, float frontRadius, float backRadius, float length)
{
    // The part is built apart from g because addPart turns a whole Geometry; turning g itself
    // would also turn what it already holds. The tube reaches length / 2 to either side of the
    // centre, so callers shift by that much to place an end.
    Geometry part = solid(g.material);
    addCylinder(part, frontRadius, backRadius, length, 16, true);
    addPart(g, part, centre, alongZ);
}

// A nozzle ending at the engine's mount point, with its glowing exhaust disc facing aft (+Z).
void addEngine(Hull& hull, const Vector3& exit, float radius, float length)
{
    // Moving the centre forward by half the length puts the wide end on the exit. For the fighter,
    // exit 9.5 and length 2 give a nozzle from 7.5 to 9.5, rooted in a hull that ends at 9.
    addTube(hull.armour, exit - Vector3(0, 0, length / 2), radius * 0.8f, radius, length);
    Geometry disc = solid(hull.engine.material);
    addAnnulus(disc, 0.0f, radius * 0.85f, 0.0f, 16);
    // The disc sits 0.05 behind the nozzle's end cap; in the same plane the two would flicker.
    addPart(hull.engine, disc, exit + Vector3(0, 0, 0.05f), alongZ);
}

// A barrel whose muzzle is the weapon's mount point, reaching back along +Z.
void addBarrel(Hull& hull, const Vector3& muzzle, float length, float thickness)
{
    // The muzzle is the -Z end, so a muzzle at -6 with length 5 gives a barrel from -6 to -1. The
    // thickness is passed on as a radius, so 0.3 makes a barrel 0.6 across.
    addTube(hull.armour, muzzle + Vector3(0, 0, length / 2), thickness, thickness, length);
}

// A turret ring whose outer face holds the turret's mount point.
void addTurretRing(Hull& hull, const Vector3& mount, Facing facing, float radius)
{
    // The ring's centre is moved half its height into the hull, and its narrow end is turned
    // outwards to lie on the mount. For radius 1.2 at y 2.2 the height is 0.72, so the ring spans
    // 1.48 to 2.2. A mount more than 0.6 of the radius above the surface leaves the ring floating.
    const float height = radius * 0.6f;
    Geometry ring = solid(hull.armour.material);
    addCylinder(ring, radius, radius * 0.85f, height, 16, true);
    switch (facing) {
    case Facing::Top:
        addPart(hull.armour, ring, mount - Vector3(0, height / 2, 0));
        break;
    case Facing::Bottom:
        addPart(hull.armour, ring, mount + Vector3(0, height / 2, 0),
                Ogre::Quaternion(Ogre::Degree(180), Vector3::UNIT_X));
        break;
    case Facing::Right:
        addPart(hull.armour, ring, mount - Vector3(height / 2, 0, 0), alongX);
        break;
    case Facing::Left:
        addPart(hull.armour, ring, mount + Vector3(height / 2, 0, 0), alongX.Inverse());
        break;
    }
}

// The glass over the pilot's seat, the seat (the cockpit mount point) near its top.
void addCanopy(Hull& hull, const Vector3& seat, const Vector3& half)
{
    // For a seat at y 1.5 and a half-height of 0.7, the centre drops to 1.22 and the glass spans
    // 0.52 to 1.92, so its lower part sinks into the hull.
    addEllipsoid(hull.canopy, seat - Vector3(0, half.y * 0.4f, 0), half);
}

// A lit frame around a dark bay opening on a face looking towards -Z.
void addHangarDoor(Hull& hull, const Vector3& centre, float width, float height)
{
    const float w = width / 2;
    const float h = height / 2;
    // The panel is 0.3 deep behind the centre, so a door placed 0.3 in front of a hull face sits
    // flush on it, as on the carrier: centre -50.3, face -50.
    addBox(hull.armour, centre + Vector3(-w, -h, 0), centre + Vector3(w, h, 0.3f));
    const float edge = 0.4f;
    // The frame starts 0.1 in front of the panel and so stands out from it. The upper and lower
    // strips take in the corners, and the side strips fill only the height between them.
    addBox(hull.engine, centre + Vector3(-w - edge, h, -0.1f), centre + Vector3(w + edge, h + edge, 0.2f));
    addBox(hull.engine, centre + Vector3(-w - edge, -h - edge, -0.1f), centre + Vector3(w + edge, -h, 0.2f));
    addBox(hull.engine, centre + Vector3(-w - edge, -h, -0.1f), centre + Vector3(-w, h, 0.2f));
    addBox(hull.engine, centre + Vector3(w, -h, -0.1f), centre + Vector3(w + edge, h, 0.2f));
}

// A clamp under the hull that holds a cargo pod at the mount point.
void addPodClamp(Hull& hull, const Vector3& mount)
{
    // The mount is the clamp's underside, and the clamp reaches 1.2 up from it. The frigate's
    // mount at -5.2 therefore meets its hull bottom at -4.
    addBox(hull.armour, mount + Vector3(-1.5f, 0, -2), mount + Vector3(1.5f, 1.2f, 2));
}

// ---- Small craft -------------------------------------------------------------------------------

Shape fighter()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(2.2f, 1.3f, 9));
    // The wing roots start at 1.5 from the middle, inside the ellipsoid, so no gap shows where the
    // hull narrows towards the tail.
    addBox(hull.plates, Vector3(-8, -0.25f, 1), Vector3(-1.5f, 0.25f, 6));
    addBox(hull.plates, Vector3(1.5f, -0.25f, 1), Vector3(8, 0.25f, 6));
    addBox(hull.armour, Vector3(-0.2f, 0.8f, 3), Vector3(0.2f, 3.2f, 7.5f));
    addCanopy(hull, Vector3(0, 1.5f, -3), Vector3(0.9f, 0.7f, 2.5f));
    for (float x : {2.0f, -2.0f})
        addBarrel(hull, Vector3(x, -0.2f, -6), 5, 0.3f);
    addBoxAround(hull.armour, Vector3(0, -1.3f, -1), Vector3(0.6f, 0.4f, 2));
    addEngine(hull, Vector3(0, 0, 9.5f), 0.9f, 2);
    return hull.shape();
}

// A pirate's stripped-down fighter: a thin dart of a hull with swept-back blades, one gun under the nose and
// an engine too big for it.
Shape raider()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3(0, 0, 1), Vector3(1.6f, 1.1f, 8.5f));
    for (float side : {1.0f, -1.0f}) {
        addBox(hull.plates, Vector3(side * 1.2f, -0.2f, 3), Vector3(side * 4.5f, 0.2f, 7));
        addBox(hull.armour, Vector3(side * 4.5f, -1.2f, 5), Vector3(side * 5.1f, 1.2f, 8));
    }
    addCanopy(hull, Vector3(0, 1.5f, -3), Vector3(0.7f, 0.6f, 2));
    addBarrel(hull, Vector3(0, -0.2f, -6), 4, 0.35f);
    addEngine(hull, Vector3(0, 0, 9.5f), 1.3f, 3);
    return hull.shape();
}

Shape fighterDrone()
{
    Hull hull;
    addSphere(hull.plates, Vector3::ZERO, 1.8f, 12, 16);
    addBox(hull.armour, Vector3(-4, -0.15f, 0), Vector3(4, 0.15f, 2));
    addBox(hull.armour, Vector3(-0.15f, 0, 0), Vector3(0.15f, 3, 2));
    addBarrel(hull, Vector3(0, -0.3f, -2.5f), 2, 0.25f);
    addEngine(hull, Vector3(0, 0, 2.6f), 0.8f, 1.2f);
    return hull.shape();
}

Shape oreDrone()
{
    Hull hull;
    addBox(hull.plates, Vector3(-1.6f, -1.2f, -3), Vector3(1.6f, 1.2f, 3));
    addBox(hull.armour, Vector3(-2.2f, -0.6f, -1), Vector3(2.2f, 0.6f, 2));
    // A spike from z -4.5 to -3, widening from 0.1 to 1 where it meets the hull's front face.
    addTube(hull.armour, Vector3(0, 0, -3.75f), 0.1f, 1.0f, 1.5f);
    addEngine(hull, Vector3(0, 0, 3.6f), 0.8f, 1.2f);
    return hull.shape();
}

Shape gunship()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(3, 1.8f, 12));
    addBox(hull.plates, Vector3(-7, -0.3f, 2), Vector3(7, 0.3f, 8));
    // This keel runs from z -10 to 2 and carries the gun: the barrel ends at -9, one unit inside
    // it.
    addBoxAround(hull.armour, Vector3(0, -0.9f, -4), Vector3(0.8f, 0.7f, 6));
    addBarrel(hull, Vector3(0, -0.6f, -15), 6, 0.35f);
    addCanopy(hull, Vector3(0, 1.9f, -6), Vector3(1.1f, 0.8f, 2.8f));
    addTurretRing(hull, Vector3(0, 2.2f, 1), Facing::Top, 1.2f);
    addEngine(hull, Vector3(0, 0, 12.5f), 1.2f, 2.5f);
    return hull.shape();
}

Shape shuttle()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(3.5f, 2.5f, 10));
    addBox(hull.armour, Vector3(-4.5f, -2, 2), Vector3(4.5f, -0.5f, 8));
    addCanopy(hull, Vector3(0, 1.6f, -6.5f), Vector3(1.6f, 0.9f, 2.5f));
    addEngine(hull, Vector3(0, 0, 10.4f), 1.4f, 2);
    return hull.shape();
}

Shape tug()
{
    Hull hull;
    addBox(hull.plates, Vector3(-4, -3, -10), Vector3(4, 3, 2));
    addBox(hull.armour, Vector3(-3, -2, 2), Vector3(3, 2, 9));
    // The wide end faces forwards here, the reverse of the drill tubes on the ore drone and the
    // mining ship.
    addTube(hull.armour, Vector3(0, 0, -10.5f), 2.5f, 1.2f, 1);
    addBoxAround(hull.armour, Vector3(0, -3.1f, 6), Vector3(1.2f, 0.6f, 1.5f));
    addCanopy(hull, Vector3(0, 3.6f, -6), Vector3(1.4f, 0.8f, 2));
    addEngine(hull, Vector3(0, 0, 10.5f), 1.6f, 3);
    return hull.shape();
}

Shape repairShip()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(4, 3, 13));
    addBox(hull.armour, Vector3(-0.4f, 2, -9), Vector3(0.4f, 3.2f, 2));
    addBoxAround(hull.armour, Vector3(0, 3.5f, -9), Vector3(0.8f, 0.5f, 0.8f));
    // A box through the whole hull in the glow material. The hull is 4 wide to each side at its
    // middle, so only 0.1 shows there as a lit strip.
    addBox(hull.engine, Vector3(-4.1f, -0.3f, -4), Vector3(4.1f, 0.3f, 4));
    addCanopy(hull, Vector3(0, 2.4f, -7), Vector3(1.4f, 0.9f, 2.5f));
    addEngine(hull, Vector3(0, 0, 13.5f), 1.6f, 2.5f);
    return hull.shape();
}

Shape miningShip()
{
    Hull hull;
    addBox(hull.plates, Vector3(-4, -3, -11), Vector3(4, 3, 12));
    addBox(hull.armour, Vector3(-5, -1.5f, -6), Vector3(5, 1.5f, 8));
    addTube(hull.armour, Vector3(0, 0, -13.5f), 0.3f, 2.5f, 5);
    addCanopy(hull, Vector3(0, 3.5f, -7), Vector3(1.5f, 0.8f, 2));
    addEngine(hull, Vector3(0, 0, 13), 1.8f, 2);
    return hull.shape();
}

// ---- Capital ships -----------------------------------------------------------------------------

Shape corvette()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(5, 3, 20));
    addBox(hull.armour, Vector3(-2.5f, 2, -6), Vector3(2.5f, 3.8f, 10));
    addBarrel(hull, Vector3(0, 0, -20.5f), 4, 0.6f);
    addBoxAround(hull.armour, Vector3(0, -2.6f, 17), Vector3(1, 0.6f, 1.5f));
    addTurretRing(hull, Vector3(5, 0.5f, 0), Facing::Right, 1.2f);
    addTurretRing(hull, Vector3(-5, 0.5f, 0), Facing::Left, 1.2f);
    addCanopy(hull, Vector3(0, 4.2f, -4), Vector3(1.8f, 0.8f, 2));
    addEngine(hull, Vector3(0, 0, 20.5f), 2.2f, 3);
    return hull.shape();
}

Shape frigate()
{
    Hull hull;
    addBox(hull.plates, Vector3(-6, -4, -24), Vector3(6, 4, 26));
    // The nose block stops at y -0.5 and leaves the front face below it open. The hangar door fits
    // that step, its panel running from -3.5 to -0.5.
    addBox(hull.plates, Vector3(-5, -0.5f, -32), Vector3(5, 4, -24));
    addBox(hull.armour, Vector3(-2.5f, 4, 2), Vector3(2.5f, 9, 8));
    addCanopy(hull, Vector3(0, 9.3f, 3), Vector3(2, 0.8f, 1.5f));
    addHangarDoor(hull, Vector3(0, -2, -24.3f), 7, 3);
    addTurretRing(hull, Vector3(0, 4.5f, -12), Facing::Top, 1.8f);
    addTurretRing(hull, Vector3(0, 4.5f, 14), Facing::Top, 1.8f);
    addTurretRing(hull, Vector3(6.5f, 0, 0), Facing::Right, 1.5f);
    addPodClamp(hull, Vector3(0, -5.2f, 12));
    addEngine(hull, Vector3(0, 0, 26.5f), 3, 3);
    return hull.shape();
}

Shape captureShip()
{
    Hull hull;
    addBox(hull.plates, Vector3(-5, -3.5f, -22), Vector3(5, 3.5f, 24));
    for (float x : {4.0f, -4.0f}) {
        addBoxAround(hull.armour, Vector3(x, 0, -26), Vector3(1, 1.5f, 4));
        // The tips sit at three quarters of the arms' distance, centred at x 3 instead of 4, so
        // they hook inwards. Only the centre is scaled, which keeps the half-extents positive on
        // both sides.
        addBoxAround(hull.armour, Vector3(x * 0.75f, 0, -30.5f), Vector3(1.2f, 1, 0.8f));
    }
    addTube(hull.armour, Vector3(0, 0, -23), 1.5f, 2.5f, 2);
    addTurretRing(hull, Vector3(0, 4, 2), Facing::Top, 1.5f);
    addCanopy(hull, Vector3(0, 4, -12), Vector3(1.8f, 0.9f, 2.5f));
    addEngine(hull, Vector3(0, 0, 24.5f), 2.5f, 3);
    return hull.shape();
}

Shape transport()
{
    Hull hull;
    addBox(hull.plates, Vector3(-4, -3, -27), Vector3(4, 3, -18));
    addBox(hull.armour, Vector3(-1.5f, -1.5f, -18), Vector3(1.5f, 1.5f, 20));
    // The three containers cover z -13 to -4, -1 to 8 and 11 to 20, strung on the armour spine.
    // The last one touches the aft block, so a longer container needs that block moved.
    for (float z : {-13.0f, -1.0f, 11.0f})
        addBox(hull.plates, Vector3(-3.5f, -3.5f, z), Vector3(3.5f, 3.5f, z + 9));
    addBox(hull.plates, Vector3(-4, -3, 20), Vector3(4, 3, 26));
    addCanopy(hull, Vector3(0, 3.2f, -23), Vector3(2.5f, 0.7f, 2.5f));
    // -4.7 plus the clamp's height of 1.2 is -3.5, the underside of the containers.
    for (float z : {-6.0f, 8.0f})
        addPodClamp(hull, Vector3(0, -4.7f, z));
    addEngine(hull, Vector3(0, 0, 26.5f), 2.5f, 2);
    return hull.shape();
}

Shape destroyer()
{
    Hull hull;
    addBox(hull.plates, Vector3(-7, -4, -30), Vector3(7, 4, 36));
    addBox(hull.plates, Vector3(-4.5f, -3, -40), Vector3(4.5f, 2, -30));
    addBox(hull.armour, Vector3(-8, -2, -10), Vector3(8, 2, 20));
    addBox(hull.armour, Vector3(-3, 4, 16), Vector3(3, 10, 26));
    addCanopy(hull, Vector3(0, 10.3f, 18), Vector3(2.2f, 0.8f, 1.5f));
    for (float x : {3.0f, -3.0f})
        addBarrel(hull, Vector3(x, -1, -40.5f), 3, 0.8f);
    addTurretRing(hull, Vector3(0, 4.5f, -16), Facing::Top, 2);
    addTurretRing(hull, Vector3(0, 4.5f, 6), Facing::Top, 2);
    addEngine(hull, Vector3(0, 0, 36.5f), 3.5f, 3);
    return hull.shape();
}

Shape cruiser()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3::ZERO, Vector3(11, 7, 50));
    addBox(hull.armour, Vector3(-11.5f, -2, -20), Vector3(11.5f, 2, 20));
    addBox(hull.armour, Vector3(-3.5f, 6, 22), Vector3(3.5f, 13, 32));
    addCanopy(hull, Vector3(0, 13.3f, 24), Vector3(2.5f, 0.8f, 1.5f));
    // The ellipsoid falls away from its middle: at z -22 its top is at about 6.29, not 7. The ring
    // is 1.32 deep and reaches down to 6.18, so it still meets the hull under its middle. A mount
    // further forward would need a lower y.
    addTurretRing(hull, Vector3(0, 7.5f, -22), Facing::Top, 2.2f);
    addTurretRing(hull, Vector3(0, 7.5f, 10), Facing::Top, 2.2f);
    addTurretRing(hull, Vector3(12, 0, 0), Facing::Right, 2);
    addTurretRing(hull, Vector3(-12, 0, 0), Facing::Left, 2);
    addEngine(hull, Vector3(0, 0, 50.5f), 5, 4);
    return hull.shape();
}

Shape carrier()
{
    Hull hull;
    addBox(hull.plates, Vector3(-12, -5, -50), Vector3(12, 5, 55));
    addBox(hull.armour, Vector3(-16, 5, -55), Vector3(16, 6.5f, 50));
    addBox(hull.plates, Vector3(10, 6.5f, 5), Vector3(14, 16, 25));
    // The island's front face is at z 5, so this glass bulges from that face and not from a roof.
    addCanopy(hull, Vector3(12, 13, 4.6f), Vector3(1.8f, 1.5f, 0.8f));
    addTurretRing(hull, Vector3(12, 16.5f, 15), Facing::Top, 1.6f);
    addHangarDoor(hull, Vector3(0, 0, -50.3f), 12, 6);
    addBox(hull.engine, Vector3(-6, -4, 55), Vector3(6, -2, 55.3f));
    addEngine(hull, Vector3(0, 2, 55.5f), 3, 2);
    return hull.shape();
}

Shape dreadnaught()
{
    Hull hull;
    addBox(hull.plates, Vector3(-14, -8, -55), Vector3(14, 8, 65));
    addBox(hull.plates, Vector3(-8, -6, -68), Vector3(8, 4, -55));
    addBox(hull.armour, Vector3(-15, -3, -40), Vector3(15, 3, 50));
    addBox(hull.armour, Vector3(-5, 8, 25), Vector3(5, 16, 38));
    addCanopy(hull, Vector3(0, 16.3f, 27), Vector3(3, 0.8f, 1.8f));
    addBarrel(hull, Vector3(0, 0, -68.5f), 6, 2);
    addTurretRing(hull, Vector3(0, 8.5f, -30), Facing::Top, 3);
    addTurretRing(hull, Vector3(0, 8.5f, 10), Facing::Top, 3);
    addTurretRing(hull, Vector3(15.5f, 0, -5), Facing::Right, 2.5f);
    addTurretRing(hull, Vector3(-15.5f, 0, -5), Facing::Left, 2.5f);
    addTurretRing(hull, Vector3(0, 8.5f, 48), Facing::Top, 3.5f);
    addEngine(hull, Vector3(0, 0, 65.5f), 6, 4);
    return hull.shape();
}

// ---- Siege craft -------------------------------------------------------------------------------

Shape breachHulk()
{
    Hull hull;
    addBox(hull.plates, Vector3(-9, -7, -28), Vector3(9, 7, 35));
    // Each block starts where the one behind it ends, at -28 and -34, and is smaller, which gives
    // a stepped prow.
    addBox(hull.armour, Vector3(-7, -5, -34), Vector3(7, 5, -28));
    addBox(hull.armour, Vector3(-4, -3, -38), Vector3(4, 3, -34));
    for (float x : {5.0f, -5.0f})
        addEngine(hull, Vector3(x, 0, 35.5f), 3, 2);
    return hull.shape();
}

Shape gateBreaker()
{
    Hull hull;
    addEllipsoid(hull.plates, Vector3(0, 0, 4), Vector3(9, 6, 26));
    addBarrel(hull, Vector3(0, 0, -36), 16, 1.6f);
    Geometry coil = solid(hull.engine.material);
    addTorus(coil, 3, 0.5f, 24, 8);
    // The same coil is added three times. Its inner radius is 2.5 against the barrel's 1.6, and
    // all three positions lie ahead of the hull's nose at -22.
    for (float z : {-32.0f, -28.0f, -24.0f})
        addPart(hull.engine, coil, Vector3(0, 0, z), alongZ);
    addEngine(hull, Vector3(0, 0, 30.5f), 4, 3);
    return hull.shape();
}

Shape siegePlatform()
{
    Hull hull;
    // Left along Y, unlike the tubes, so the platform lies flat with its deck at y 3. The tower, 9
    // high and centred at 7.5, stands on that deck.
    addCylinder(hull.plates, 26, 26, 6, 32, true);
    Geometry tower = solid(hull.armour.material);
    addCylinder(tower, 6, 4.5f, 9, 16, true);
    addPart(hull.armour, tower, Vector3(0, 7.5f, 0));
    // Raised 0.05 above the deck so that the glowing band doesn't share its plane.
    addAnnulus(hull.engine, 24, 25.5f, 3.05f, 32);
    addTurretRing(hull, Vector3(0, 12.5f, 0), Facing::Top, 3);
    return hull.shape();
}

} // namespace

std::vector<std::pair<std::string, Shape>> shipMeshes()
{
    // A changed ship function alters each mesh that uses it: transport() serves five names here,
    // fighter() and shuttle() three each. Each row calls its function again and gets its own
    // shape.
    return {
        {"hornet.mesh", fighter()},
        {"jackal.mesh", raider()},
        {"fighterDrone.mesh", fighterDrone()},
        {"oreDrone.mesh", oreDrone()},
        {"lancer.mesh", gunship()},
        {"courier.mesh", shuttle()},
        {"tug.mesh", tug()},
        {"mender.mesh", repairShip()},
        {"scav.mesh", miningShip()},
        {"warden.mesh", corvette()},
        {"bastion.mesh", frigate()},
        {"grappler.mesh", captureShip()},
        {"hauler.mesh", transport()},
        {"halberd.mesh", destroyer()},
        {"monarch.mesh", cruiser()},
        {"ark.mesh", carrier()},
        {"colossus.mesh", dreadnaught()},
        {"breachHulk.mesh", breachHulk()},
        {"gateBreaker.mesh", gateBreaker()},
        {"siegePlatform.mesh", siegePlatform()},
        // The factions' own launches, on the lines of the hulls they were drawn from.
        {"tradeBarge.mesh", transport()},
        {"bulkBarge.mesh", transport()},
        {"supplyTender.mesh", transport()},
        {"blackHold.mesh", transport()},
        {"ferry.mesh", shuttle()},
        {"troopFerry.mesh", shuttle()},
        {"sentry.mesh", fighter()},
        {"guardDart.mesh", fighter()},
        {"tracker.mesh", raider()},
        {"warrant.mesh", gunship()},
    };
}

} // namespace artgen
