#pragma once
// A pirate's patrol around a map object (its base or a field), 15 to 24 points, each a random point within the
// object's radius on either side. It ends when the object leaves the map. Suspended by a chase, it asks to resume
// (tested after the first second, then every 1.5 seconds) once the ship has strayed farther from the object, or its
// chased target lies farther from the ship, than the object's radius times 4.5; unless the resume check is
// overridden.
//
// The element names the object ("goToObject") before the patrol's own keys.

#include "overworld/commands/combat/PiratePatrolOverworldCommand.h"

class PiratePatrolMapObjectOverworldCommand : public PiratePatrolOverworldCommand
{
public:
    static constexpr float leaveFactor = 4.5f;
    static constexpr float resumeCheckPeriod = 1.5f;

    PiratePatrolMapObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                          MapOverworldObject* patrolObject);

    bool update(float frameTime) override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    bool shouldResume(float frameTime) override;
    MapOverworldObject* getPatrolObject() const { return patrolObject; }

protected:
    // A patrol of its own kind around the object, asking to resume beyond the object's radius times leaveFactor.
    PiratePatrolMapObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                          MapOverworldObject* patrolObject, OverworldCommandType type,
                                          float leaveRadii);
    Ogre::Vector3 pickPatrolPoint() const override;
    void writeOwnXml(std::ostream& out) const override;

private:
    bool hasStrayed() const;

    MapOverworldObject* patrolObject;
    float leaveDistanceFactor;
    float resumeCheckTimer = 1.0f;
};
