#pragma once
// A shuttle flies passengers between friendly bases: it picks one of the three friendly bases next after the
// nearest (at random), picks its passengers up at the first base it reaches and is paid a fare at every later one.
// A shuttle that is not the player's ends at the first base it reaches (and leaves the map there unless the player
// hired it); the player's shuttles never end.
//
// Fare: passenger capacity times 180 plus the distance bonus times the trading factor (1 + 0.1 per trading level),
// cut to whole credits. The bonus is a third (0.33) of the distance to the next base, fixed when that base is
// chosen while passengers are aboard.
//
// Edge cases: with fewer than two friendly bases there is no next base and the shuttle waits and asks again every
// step. The element holds "goToBase" (while there is one), "distanceBonus" (above 0 only) and
// "bPassangersPickedUp" (only when set).

#include "overworld/commands/GoToBaseOverworldCommand.h"

#include <memory>

class ShuttleShipOverworldCommand : public OverworldCommand
{
public:
    static constexpr int farePerPassenger = 180;
    static constexpr float distanceBonusShare = 0.33f;

    ShuttleShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return baseOrder ? baseOrder->getSpeed() : 0.0f; }
    MapOverworldObject* getTargetObject() const override;
    void clearTarget() override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void onShipDocked(BaseOverworldObject* base) override;
    void applyInSpace(bool entering) override;
    // An AI out of orders has the next base picked for it (the order reaches space with the next apply);
    // otherwise the base order's in-space step.
    void updateInSpace(float frameTime) override;

    void pickNextBase();
    void setShuttleBase(MapOverworldObject* base);
    void payFare();
    bool hasPassengers() const { return passengersPickedUp; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::unique_ptr<GoToBaseOverworldCommand> baseOrder;
    bool passengersPickedUp = false;
    int distanceBonus = 0;
};
