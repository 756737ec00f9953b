#pragma once
// A base of the player's side that is not in the flown sector: a copy of an asteroid base's economy, unit caps
// and shipyard that lives on while the player is elsewhere. The world makes one per asteroid base of the
// player's side, steps it every frame, reports every removed object to it and deletes it.
// - It never loses crew to shortages and never switches stations off for unpaid upkeep.
// - Its shipyard (when the asteroid base had one) has no object in space: it builds only while the player's
//   gate exists and stands inactive, and a finished ship arrives through that gate with the ship-built cue.
// - Every 75 s it serves its first delivery request (while its faction has fewer than 5 ships in the sector):
//   a transport comes in through the player's gate and carries a load to the requester.

#include "data/ShipClass.h"
#include "stations/Base.h"

#include <cstdint>
#include <memory>
#include <string>

class AsteroidBase;
class AsteroidBase_LibraryObject;
class Faction;
class PhysicalObject;
class Shipyard;
class Ship_LibraryObject;
class WorldFactory;

class OutOfSectorBase
{
public:
    static constexpr int highestShipClass = shipClassCode(ShipClass::Destroyer);
    static constexpr float deliveryPeriod = 75.0f;
    static constexpr int deliveryShipLimit = 5;

    // Takes the asteroid base's economy, faction, unit caps and buildable ships (its shipyard's and those of the
    // shipyard stations it owns); a null source gives an empty base without a shipyard.
    OutOfSectorBase(WorldFactory* world, AsteroidBase* source);
    virtual ~OutOfSectorBase();
    OutOfSectorBase(const OutOfSectorBase&) = delete;
    OutOfSectorBase& operator=(const OutOfSectorBase&) = delete;

    virtual void update(float seconds);
    void onObjectRemoved(PhysicalObject* object);
    const std::string& getName() const { return base.getName(); }
    Base& getBase() { return base; }
    const Faction* getFaction() const { return faction; }
    const AsteroidBase_LibraryObject* getDefinition() const { return definition; }
    Shipyard* getShipyard() const { return shipyard.get(); }
    // The asteroid base's allowance of that ship class; 0 for classes it does not count.
    int getUnitCap(int shipClass) const;
    // Offered by the world: taken when the ship's faction is that of the base's definition.
    void registerFactionShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger);
    void stopProduction();
    void clearShipyardQueues();

private:
    // Neither shortages nor unpaid upkeep touch a base nobody flies past.
    class DetachedBase : public Base
    {
    public:
        using Base::Base;
        void loseCrew(float) override {}
        void onUpkeepPaid(bool) override {}
    };

    void copyShipyard(AsteroidBase& source);
    void produce(float seconds);
    void dispatchDeliveries(float seconds);
    // A transport its yard can build, else one of the faction's from the library; null when neither exists.
    Ship_LibraryObject* chooseTransport() const;

    WorldFactory* world;
    DetachedBase base;
    const Faction* faction = nullptr;
    const AsteroidBase_LibraryObject* definition = nullptr;
    std::unique_ptr<Shipyard> shipyard;
};
