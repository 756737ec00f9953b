#pragma once
// A repair ship's standing order to serve a repair platform: it flies to the platform (within half its radius)
// and stays there; the platform lists it among its repair ships for as long as the command lives. The command
// never ends on its own; it is dropped when the platform leaves the map.
//
// Edge cases: a command that outlives its platform's place on the map (the platform was removed while the
// command was already replaced) does not touch the platform when it is freed. The element names the platform
// ("repairPlatform").

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class PlatformOverworldObject;

class PlatformRepairShipOverworldCommand : public OverworldCommand
{
public:
    static constexpr float platformArrivalShare = 0.5f;

    PlatformRepairShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                       PlatformOverworldObject* platform);
    ~PlatformRepairShipOverworldCommand() override;

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    bool onObjectRemoved(const MapOverworldObject& object) override;
    MapOverworldObject* getTargetObject() const override;
    // On its way the leg's order; at the platform, an order on the platform's in-space station.
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override { standardUpdateInSpace(frameTime); }
    void clearTarget() override { platform = nullptr; }

    PlatformOverworldObject* getPlatform() const { return platform; }

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    PlatformOverworldObject* platform;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
};
