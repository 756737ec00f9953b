#pragma once
// Guards a map object: the ship flies to it (arrived within 0.8 of its radius) and stays with it as it moves;
// there, once a second, it attacks the guarded object's attacker nearest to itself. A primary command that never
// finishes on its own; the attack it starts suspends it, and it ends when the guarded object leaves the map.
//
// Edge cases: the first defence comes on the first frame at the object (the defence timer starts at 0); an
// object without attackers, or one that cannot be attacked, is only kept company.
//
// In space the in-space ship guards the guarded object's in-space object; when that object is not in the
// encounter, the ship flies towards it as the leg would.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class GuardObjectOverworldCommand : public OverworldCommand
{
public:
    static constexpr float legArrivalShare = 0.8f; // of the guarded object's radius
    static constexpr float defendPeriod = 1.0f;

    GuardObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* guarded);

    void setGuardedObject(MapOverworldObject* object);
    bool update(float frameTime) override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    void setSpeed(float speed) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override;
    MapOverworldObject* getTargetObject() const override { return guarded; }
    void clearTarget() override { guarded = nullptr; }

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    void defendGuarded();

    MapOverworldObject* guarded = nullptr;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
    float defendTimer = 0.0f;
};
