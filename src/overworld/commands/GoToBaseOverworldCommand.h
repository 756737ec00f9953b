#pragma once
// Flies the ship to a base and ends there. Everything goes through the owned leg to the base, which stops within
// the base's largest extent times 1.025 and follows the base should it move. A ship that is not the player's and
// not hired by the player leaves the map when it arrives (deactivate on end).
//
// The travel speed depends on the kind of run: a transport flies at half the ship's map speed, a military patrol
// heading home at a quarter, every other kind at the full map speed.
//
// In space the leg gives the order: the in-space ship docks with the base's station, or flies towards where the base
// stands on the map when the base is not in the encounter, and is given that order again whenever its AI runs out.
//
// Edge cases: without a base (none given, or removed from the map) the command ends at its next step. The element
// names the base ("goToObject", only while there is one) and the leg's "currentSpeed"; reading takes the speed only.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class GoToBaseOverworldCommand : public OverworldCommand
{
public:
    static constexpr float arrivalExtentFactor = 1.025f;

    GoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override { return leg->getWaypoints(); }
    float getSpeed() const override { return leg->getSpeed(); }
    void setSpeed(float speed) override { leg->setSpeed(speed); }
    bool onObjectRemoved(const MapOverworldObject& object) override { return leg->onObjectRemoved(object); }
    void applyInSpace(bool entering) override { leg->applyInSpace(entering); }
    // The frame time and the command's own mission greeting, then the leg's in-space step.
    void updateInSpace(float frameTime) override;
    MapOverworldObject* getTargetObject() const override { return leg->getTargetObject(); }
    void clearTarget() override { leg->clearTarget(); }

    // The base this run heads for now; the arrival distance becomes the new base's arrival distance.
    void setBase(MapOverworldObject* base);
    // The base speed of the leg for this kind of run.
    float getTravelSpeed() const;
    const GoToObjectOverworldCommand& getLeg() const { return *leg; }

protected:
    // For the kinds of run built on this one: the type decides the travel speed.
    GoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, MapOverworldObject* base,
                             OverworldCommandType type);
    // The leg's step; true on arrival or without a base.
    bool stepLeg(float frameTime) { return leg->update(frameTime); }
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::unique_ptr<GoToObjectOverworldCommand> leg;
};
