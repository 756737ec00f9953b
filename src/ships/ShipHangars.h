#pragma once
// The fighter bays a ship carries: a main hangar and any extra ones, made from the definition's hangar
// entries in order and owned here (deleted with the ship, main hangar first). The ship steps them once a
// frame, passes on every removed ship and resets them when it leaves the sector.
// Names: the main hangar is "ship", the extra ones "ship sec0", "ship sec1", ... in the order made (the hangar
// puts its owner's name before its scene names, so two carriers never share one).

#include <memory>
#include <string>
#include <vector>

class Hangar;
class Hangar_LibraryObject;
class PhysicalObject;
class Ship;
class WorldFactory;

class ShipHangars
{
public:
    ShipHangars(Ship& ship, WorldFactory* world);
    ~ShipHangars();
    ShipHangars(const ShipHangars&) = delete;
    ShipHangars& operator=(const ShipHangars&) = delete;

    // Nothing for a null definition; the first becomes the main hangar, the rest extra hangars.
    void createHangar(Hangar_LibraryObject* definition);
    // The name the next hangar gets.
    std::string nextHangarName() const;

    // Main hangar, then each extra one.
    void update(float seconds);
    // Only ships concern a hangar.
    void onObjectRemoved(PhysicalObject* object);
    // Every hangar forgets the craft it has out.
    void reset();
    // The main hangar's launch-all (or single launch) request; without force, every extra hangar is asked
    // for a single launch too.
    void launchAll(bool forced);
    void launchOne(bool forced);

    Hangar* getMain() const { return main.get(); }
    const std::vector<std::unique_ptr<Hangar>>& getExtras() const { return extras; }
    // A main hangar whose definition sets "bPrimary" counts as a primary weapon, one without it as a
    // secondary weapon.
    bool hasPrimaryHangar() const;
    bool hasSecondaryHangar() const;
    // 40 times the cruise speed of the craft a primary main hangar launches; 0 otherwise.
    float getLaunchRange() const;

private:
    Ship& ship;
    WorldFactory* world;
    Hangar_LibraryObject* mainDefinition = nullptr;
    std::unique_ptr<Hangar> main;
    std::vector<std::unique_ptr<Hangar>> extras;
};
