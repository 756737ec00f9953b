#pragma once
// A race gate: always built at once, with a gate volume of 0.7 times its model's size that records the first
// object through it (and, for an accelerator, speeds it on). A start gate is a gravity-hop destination. It
// keeps working while its base's upkeep is unpaid.

#include "stations/Station.h"

#include <memory>

class RaceCollisionObject;

class RaceTrack : public Station
{
public:
    static constexpr float gateShare = 0.7f;

    // The built flag is ignored: a gate has no construction.
    RaceTrack(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
              Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
              const Ogre::Vector3& position, std::uint32_t factionId);
    ~RaceTrack() override;

    bool isStartGate() const override;
    bool isEndGate() const override;
    // Makes the gate count the next object through it again.
    void resetGate();
    RaceCollisionObject* getGate() const { return gate.get(); }

protected:
    void onConstructionFinished() override;
    bool stopsWhenUpkeepUnpaid() const override { return false; }

private:
    std::unique_ptr<RaceCollisionObject> gate;
};
