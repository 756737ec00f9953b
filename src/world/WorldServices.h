#pragma once
// Services the world gives other subsystems: formation disbanding, cargo dispatched to transports, the hired
// ship's greeting, the dust clouds and distant suns that follow the camera, and forgetting the player's
// hostility. Owned by the world, which forwards to it.

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;
class Faction;
class PhysicalObject;
class Ship;
class WorldFactory;
struct DustCloudCamera;

class WorldServices
{
public:
    // The library may be null: no pod and no dust cloud is made from data.
    WorldServices(WorldFactory& world, DataLibrary* library) : world(world), library(library) {}

    void disbandFormationsOfFaction(const Faction* faction);
    // Formations led by the player's side.
    void disbandPlayerFormations();
    // A ship takes in a new cargo pod of the cargo type (none without a pod definition of that type, a ship or a
    // source), made with the source's faction far outside the sector and heading for the ship; a pod from an
    // asteroid base carries up to a full bay from the base's stock. The ship becomes a temporary transport under
    // AI and is sent to dock at the named object.
    void dispatchCargo(Ship* ship, PhysicalObject* source, int cargoType, const std::string& destinationName);
    // The same from an out-of-sector base of that name (none: nothing), with the ship's faction and no dock order.
    void dispatchCargoFromOutOfSectorBase(Ship* ship, const std::string& baseName, int cargoType);
    // A station's launched transport hauls a resource: dispatchCargo from the owner.
    void startResourceDelivery(Ship* ship, PhysicalObject* owner, int resource, const std::string& target)
    {
        dispatchCargo(ship, owner, resource, target);
    }
    // A hired ship says hello.
    void greetAsHiredShip(Ship* ship);
    // One dust cloud per known definition identifier hash, in order; unknown identifiers make none.
    void createDustClouds(const std::vector<std::uint32_t>& definitions);
    // Every dust cloud follows that camera (its billboards move to the camera's roll node).
    void setDustCamera(const DustCloudCamera& camera);
    // Every dust cloud deals its billboards again around the camera.
    void resetDustClouds();
    // Every distant sun takes the current camera as its reference, so a camera switch does not drag it along.
    void followCameraWithDistantSuns();
    // A station drops its target of the player's faction and its turrets forget that faction; a ship's
    // turrets forget it. Other kinds and null change nothing.
    void forgetPlayerHostility(PhysicalObject* object);

private:
    WorldFactory& world;
    DataLibrary* library;
};
