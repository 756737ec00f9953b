// The generated hulls of the shipped ships, read from the run folder's generated art: every ship has a
// mesh of its own, and every mount point its definition names lies on that mesh.

#include "data/Hangar_LibraryObject.h"
#include "support/CombatWorld.h"

#include <OgreMeshSerializer.h>

#include <fstream>
#include <map>
#include <set>

namespace {

const std::string generatedDir = std::string(KESTRAVA_RUN_DIR) + "/Media/Generated";

// The bounds of a generated mesh file, read under a name of its own (the test program's box meshes keep
// the shipped names).
Ogre::AxisAlignedBox generatedBounds(const std::string& file)
{
    std::ifstream in(generatedDir + "/" + file, std::ios::binary);
    if (!in)
        return Ogre::AxisAlignedBox::BOX_NULL;
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&in, false));
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("generated " + file, "General");
    Ogre::MeshSerializer().importMesh(stream, mesh.get());
    // Marked loaded so that the mesh frees its sub-meshes when it goes.
    mesh->load();
    Ogre::AxisAlignedBox bounds = mesh->getBounds();
    Ogre::MeshManager::getSingleton().remove(mesh);
    return bounds;
}

// Every named mount point of a ship definition, each with a label for the failure message.
std::map<std::string, Ogre::Vector3> mountPoints(const Ship_LibraryObject& ship, const DataLibrary& library)
{
    std::map<std::string, Ogre::Vector3> points;
    int n = 0;
    for (const WeaponMount& weapon : ship.weaponMounts)
        for (const Ogre::Vector3& barrel : weapon.weaponPosition)
            points["weapon barrel " + std::to_string(n++)] = barrel;
    for (const TurretMount& turret : ship.turretMounts)
        points["turret " + std::to_string(n++)] = turret.position;
    for (const PropulsionEffectRecord& engine : ship.propulsionEffects)
        points["engine " + std::to_string(n++)] = engine.position;
    for (const DockRecord& dock : ship.docks)
        points["dock " + std::to_string(n++)] = dock.position;
    for (const AttachmentRecord& attachment : ship.attachments)
        points["attachment " + std::to_string(n++)] = attachment.attachmentPosition;
    for (std::uint32_t id : ship.hangarIDs)
        if (const Hangar_LibraryObject* hangar = library.getHangar(id))
            for (const LaunchTube& tube : hangar->launchTube)
                points["hangar door " + std::to_string(n++)] = tube.launchDeckBeg;
    if (ship.cockpitInitPos != Ogre::Vector3::ZERO)
        points["cockpit"] = ship.cockpitInitPos;
    return points;
}

TEST(ShipArtTest, EveryShippedShipHasItsOwnHullWithItsMountsOnIt)
{
    const DataLibrary& library = *combat::engine().library;
    ASSERT_FALSE(library.ships.empty());
    std::set<std::string> meshes;
    for (const auto& ship : library.ships) {
        SCOPED_TRACE(ship->objectID);
        EXPECT_TRUE(meshes.insert(ship->meshName).second) << "shares " << ship->meshName;
        Ogre::AxisAlignedBox bounds = generatedBounds(ship->meshName);
        ASSERT_FALSE(bounds.isNull()) << ship->meshName << " was not generated";
        // A mount sits on the hull's surface or just off it (a muzzle, a nozzle's exit, a bay door).
        const Ogre::Vector3 margin(1.0f);
        Ogre::AxisAlignedBox reach(bounds.getMinimum() - margin, bounds.getMaximum() + margin);
        for (const auto& [label, point] : mountPoints(*ship, library))
            EXPECT_TRUE(reach.contains(point)) << label << " at " << point << " is off the hull " << bounds;
    }
}

TEST(ShipArtTest, FixedWeaponsSitForwardAndEnginesAft)
{
    // A ship's fixed weapons fire forward (-Z): their barrels sit ahead of the ship's middle, and its
    // engines behind it.
    const DataLibrary& library = *combat::engine().library;
    for (const char* id : {"hornet", "lancer01", "halberd01", "colossus01", "warden01"}) {
        const Ship_LibraryObject* ship = library.getShip(hashString(id));
        ASSERT_NE(ship, nullptr) << id;
        ASSERT_FALSE(ship->weaponMounts.empty()) << id;
        EXPECT_LT(ship->weaponMounts.front().weaponPosition.front().z, 0) << id;
        ASSERT_FALSE(ship->propulsionEffects.empty()) << id;
        EXPECT_GT(ship->propulsionEffects.front().position.z, 0) << id;
    }
}

} // namespace
