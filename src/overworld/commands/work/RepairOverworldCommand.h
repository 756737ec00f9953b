#pragma once
// A repair ship repairs another map object: it flies to the target (within the target's arrival distance) and,
// once there, restores the ship's repair rate times the frame time times 5 of the target's health each frame; a
// ship being repaired takes the repairer among its providers unless it is fighting. A temporary repair (the
// answer to a distress call) finishes once the target's health fraction is above 0.99 or the target is gone; a
// permanent one stays on its target.
//
// Edge cases: the target leaving the map drops the command. A repairer that turns hostile to its target (a target
// of the player's side excepted) forgets it. The element names the target ("toBeRepairedObject") and carries
// "bTemporaryRepair" only when set; both are read by the creation by type.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class PhysicalObject;
class PhysicalOverworldObject;
class Ship;

class Ship_LibraryObject;

class RepairOverworldCommand : public OverworldCommand
{
public:
    static constexpr float repairedFraction = 0.99f;
    static constexpr float repairPerRateSecond = 5.0f;

    RepairOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, PhysicalOverworldObject* target,
                           bool temporary);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    bool onObjectRemoved(const MapOverworldObject& object) override;
    bool recheckHostility() override;
    // On its way the leg's order; at the target, the repair of the target's in-space object, placed beside it as
    // the encounter starts.
    void applyInSpace(bool entering) override;
    // Ends the command once the target is gone or repaired in space.
    void updateInSpace(float frameTime) override;
    MapOverworldObject* getTargetObject() const override;
    void clearTarget() override { target = nullptr; }

    // One frame of repair on the target; true when the target is repaired.
    bool repairStep();
    bool isTemporary() const { return temporary; }

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    // The repairing ship's rate, taken again only when the ship changes its definition (the rate is its weapons').
    float repairRate();
    // Offsets the repairer beside the repaired object, off it on every axis by both sizes and a random share.
    static void placeBeside(Ship& repairer, const PhysicalObject& repaired);

    PhysicalOverworldObject* target;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
    bool temporary;
    const Ship_LibraryObject* rateDefinition = nullptr;
    float rate = 0.0f;
};
