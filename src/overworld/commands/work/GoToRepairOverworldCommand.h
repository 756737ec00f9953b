#pragma once
// A damaged ship goes to a repair provider (a repair platform or a repair ship) and stays until its health
// fraction reaches 0.99. At a platform it is repaired by a hundredth of its maximum health once a second, and
// only while it stands first in the platform's repair queue; it leaves the queue when repaired. A repair ship
// as provider repairs through its own repair order, so this one only waits.
//
// Edge cases: the provider leaving the map drops the command. The element names the provider ("repairProvider")
// and carries "bBeingRepaired" only while set; reading takes the flag.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class GoToRepairOverworldCommand : public OverworldCommand
{
public:
    static constexpr float repairedFraction = 0.99f;
    static constexpr float tickSeconds = 1.0f;
    static constexpr float platformRepairShare = 0.01f;

    GoToRepairOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* provider);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    bool onObjectRemoved(const MapOverworldObject& object) override;
    MapOverworldObject* getTargetObject() const override { return leg ? leg->getTargetObject() : nullptr; }
    void clearTarget() override;
    // Being repaired at a platform, an order on the platform's in-space station, and a ship the station's bay fits
    // is put at its dock at once; otherwise the leg's order.
    void applyInSpace(bool entering) override;
    // Ends the command once there is nothing to go to or the in-space ship is repaired.
    void updateInSpace(float frameTime) override;

    // A second at the provider: the platform's share of repair when the ship is first in its queue.
    bool repairTick();
    // Finished without a provider leg or once repaired (the platform's queue is left then).
    bool checkRepaired();
    bool isBeingRepaired() const { return beingRepaired; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::unique_ptr<GoToObjectOverworldCommand> leg;
    bool beingRepaired = false;
    float tickTimer = tickSeconds;
};
