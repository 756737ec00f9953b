#pragma once
// A repair platform: ships that fit (size class up to the definition's limit) take turns flying through its
// repair volume from one queue; larger ships wait in a second queue to be handed over; ships given to it
// are pushed back out through its docking arms. It keeps working while its base's upkeep is unpaid.
// Promises: a removed ship leaves both queues and the launcher before it is deleted.

#include "stations/Station.h"

#include <memory>
#include <vector>

class DockedShipLauncher;
class Ship;

class RepairStation : public Station
{
public:
    RepairStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                  Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                  const Ogre::Vector3& position, std::uint32_t factionId);
    ~RepairStation() override;

    bool canRepair(const Ship* ship) const;
    // The middle of the repair volume in world space.
    Ogre::Vector3 getRepairPoint() const;
    void joinRepairQueue(Ship* ship);
    // Joins the queue when not in it; true when the ship is first.
    bool isNextForRepair(Ship* ship);
    bool isNextForOversizeRepair(Ship* ship);
    void leaveRepairQueue(const Ship* ship);
    void leaveOversizeQueue(const Ship* ship);
    // A ship too large for the bay is passed to the overworld's hand-over to this platform; true when taken.
    bool handOverShip(Ship* ship);
    const std::vector<Ship*>& getRepairQueue() const { return repairQueue; }
    const std::vector<Ship*>& getOversizeQueue() const { return oversizeQueue; }

    // False while a ship is being pushed out.
    bool isRepairBayIdle() const override;
    void requestRepair(Ship* ship) override;
    DockedShipLauncher* getDockedShipLauncher() const { return launcher.get(); }

    void forgetObject(PhysicalObject* object) override;

protected:
    void onConstructionFinished() override;
    void operate(float seconds) override;
    bool stopsWhenUpkeepUnpaid() const override { return false; }

private:
    std::vector<Ship*> repairQueue;
    std::vector<Ship*> oversizeQueue;
    std::unique_ptr<DockedShipLauncher> launcher;
};
