#pragma once
// A tug fetches an ore rock for its base: it flies to one of the four cleared asteroid fields nearest to it (at
// random), then to a random point within half the field's radius, waits a second there, loads a rock, flies back
// to the return base and, on arrival, delivers the rock (it is deleted) and the command ends.
//
// In space the leg gives the order while there is one. At the loading point the in-space ship goes for the nearest
// rock of its ore dock's kind and then towards where the return base stands; the map's own step loads the rock once
// the encounter is over.
//
// Edge cases: without a cleared field the command has no leg and does nothing (it never ends by itself); a
// ship that already carries a rock when its leg arrives delivers it there. The element names the return base
// ("goToObject"), which the reader needs to make the command again.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class GetAsteroidOverworldCommand : public OverworldCommand
{
public:
    static constexpr float pointArrivalDistance = 10.0f;

    GetAsteroidOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* returnBase);

    bool update(float frameTime) override;
    float getSpeed() const override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    MapOverworldObject* getTargetObject() const override;
    void clearTarget() override;
    void applyInSpace(bool entering) override;

    MapOverworldObject* getReturnBase() const { return returnBase; }
    const GoToObjectOverworldCommand* getLeg() const { return leg.get(); }
    const GoToPositionOverworldCommand* getPointLeg() const { return pointLeg.get(); }

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    // At the field: a point within half its radius to load the rock at.
    void headForLoadingPoint();
    void loadAndReturn();

    MapOverworldObject* returnBase;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
    std::unique_ptr<GoToPositionOverworldCommand> pointLeg;
    float miningTimer = 1.0f;
};
