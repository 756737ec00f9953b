#pragma once
// What a ship carries: its cargo bays and its pod, ore, ship and debris docks, built from its definition
// and owned by the ship (deleted with it, so that everything it held goes free with its normal mass).
// The ship hands it each contact with a solid object: a pod, a rock, debris or a ship that the ship may take
// in goes into the first dock (or bay) that takes it. It steps the docks once a frame, drops every removed
// object and lets go of what it carries when asked.

#include <memory>
#include <string>
#include <vector>

class Asteroid;
class CargoBay;
class CargoPod;
class Debris;
class DebrisDock;
class Faction;
class OreDock;
class PhysicalObject;
class PodDock;
class Ship;
class ShipDock;
class Ship_LibraryObject;
class WorldFactory;

class ShipDocks
{
public:
    ShipDocks(Ship& ship, WorldFactory* world, const Ship_LibraryObject* definition);
    ~ShipDocks();
    ShipDocks(const ShipDocks&) = delete;
    ShipDocks& operator=(const ShipDocks&) = delete;

    void update(float seconds);
    void onObjectRemoved(PhysicalObject* object);
    // A contact of the ship with a solid object, by the object's kind: a ship, a cargo pod, an asteroid or
    // debris; nothing when the ship is carried by the object.
    void onCollision(PhysicalObject* object);
    // The "attachedID" entries: every ore dock holds a new rock, every ship dock a docked ship of it.
    void fillFromDefinition();

    // The object is the ship's target, targets the ship itself, or is held by a force effect.
    bool canTakeIn(const PhysicalObject* object) const;
    // Into the first pod dock that takes it, else its cargo into the first bay that takes any; a pod
    // emptied that way removes itself.
    bool tryDockObject(CargoPod* pod);
    // With room checking, a mining ship without a tractor beam takes only the rock it targets. A rock that no
    // ore dock takes is scooped by a mining ship with cargo capacity.
    bool tryCollectOre(Asteroid* asteroid, bool checkRoom);
    // Only an ore rock: its ore goes into the first pod dock holding an ore pod with room (an empty dock gets
    // one when no dock holds a pod) and the rock is used up; with no room it is left 5 s at most to live.
    bool collectOreFromAsteroid(Asteroid* asteroid);
    // Unless forced, only the ship's target.
    bool collectDebris(Debris* debris, bool force);
    // Only the ship's target goes into a ship dock; a ship not taken aboard may draw a collision remark.
    bool onShipContact(Ship* other);

    bool hasCargoBays() const { return !cargoBays.empty(); }
    bool hasPodDocks() const { return !podDocks.empty(); }
    bool hasCargoCapacity() const { return hasCargoBays() || hasPodDocks(); }
    // A pod when the ship has cargo capacity; a rock when an empty ore dock allows its definition.
    bool canTow(const PhysicalObject* object) const;
    // False while any pod dock is empty or holds a pod of the type that is not full.
    bool arePodDocksFull(int cargoType) const;
    // The definition's dock sound at the ship, named the ship's name + "dockSound"; every take-in plays it.
    void playDockSound();
    // An ore pod in the first empty pod dock.
    void createOrePod();

    // With pod docks only what their pods hold of the kind counts; without, the bays' counters of the kind
    // plus, for ore, what the carried rocks hold.
    int getCargoAmount(int cargoType) const;
    // The ore of every carried rock.
    int getOreLoad() const;
    // The first dock holding a pod of the kind; null when none does.
    PodDock* getPodDockOfKind(int cargoType) const;
    bool isCarryingPods() const;
    bool isCarryingOre() const;
    bool isCarryingShips() const;
    bool hasEmptyPodDock() const;
    bool hasRoomInPodDocks() const { return hasCargoCapacity() && hasEmptyPodDock(); }
    // The pod of the first dock holding one of the kind goes out as releaseFromPodDock lets it; null when none.
    CargoPod* releasePodOfKind(int cargoType, bool handOver);
    // The dock's pod is launched. Kept back, the ship's side may not pick it up again; handed over, it stays
    // collectable and flies to the ship's target when there is one. Null when the dock held none.
    CargoPod* releaseFromPodDock(PodDock& dock, bool handOver);

    // With no pickup set, a released pod cannot be collected by its own faction again.
    void releasePods(bool noPickup);
    void releaseOreRocks(bool slow);
    void releaseDebris();
    // Pods, then ore rocks, then the docked ships (launched), then debris.
    void dropAllCarried(bool noPickup, bool slowRocks);
    void destroyCarriedPods(bool notify);
    void destroyCarriedOreRocks(bool notify);
    void setCarriedPodsFaction(Faction* faction);
    // The ship was moved or turned directly: pods, rocks and debris go with it (docked ships are meshes).
    void placeCarriedPositions();
    void placeCarriedOrientations();

    const std::vector<std::unique_ptr<CargoBay>>& getCargoBays() const { return cargoBays; }
    const std::vector<std::unique_ptr<PodDock>>& getPodDocks() const { return podDocks; }
    const std::vector<std::unique_ptr<OreDock>>& getOreDocks() const { return oreDocks; }
    const std::vector<std::unique_ptr<ShipDock>>& getShipDocks() const { return shipDocks; }
    const std::vector<std::unique_ptr<DebrisDock>>& getDebrisDocks() const { return debrisDocks; }

private:
    std::string dockSoundName() const;
    // The dock sound plays and the missions hear of the pick-up; always true, the answer of a successful take-in.
    bool takenAboard(PhysicalObject* object);
    // As takenAboard, and the ship's AI goes on with its route work.
    bool podTakenAboard(CargoPod* pod);
    template <class Visit>
    void forEachSolidDock(Visit visit) const;

    Ship& ship;
    WorldFactory* world;
    const Ship_LibraryObject* definition;
    std::vector<std::unique_ptr<CargoBay>> cargoBays;
    std::vector<std::unique_ptr<PodDock>> podDocks;
    std::vector<std::unique_ptr<OreDock>> oreDocks;
    std::vector<std::unique_ptr<ShipDock>> shipDocks;
    std::vector<std::unique_ptr<DebrisDock>> debrisDocks;
    bool dockSoundMade = false;
};
