#pragma once
// Patrols from point to point, attacking what it meets. Each point lies a little beyond a random base of a
// patrolled faction type (not military, games, bounty hunter or pirate), seen from the ship: B + (B - S) times
// 0.05 to 0.1; without such a base the point is a tenth of the ship's position (towards the map's origin). The
// patrol ends when its count of points drops below zero (a count of 5 visits 6 points). Every half second, the
// first time in the first frame, it looks for the nearest hostile ship it can see and attacks it when the map
// accepts it as a patrol target (the attack suspends the patrol, which resumes when the attack ends).
//
// The element holds the leg's point ("goToPosition"), its speed ("currentSpeed") and the count
// ("patrolCountDown"); a patrol read back is made anew and then takes the three saved values.

#include "overworld/commands/GoToPositionOverworldCommand.h"

#include <memory>

class PatrolOverworldCommand : public OverworldCommand
{
public:
    static constexpr float searchPeriod = 0.5f;

    PatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override { return leg->getWaypoints(); }
    // In space the ship flies to the leg's point (a fresh one once the leg has arrived) as the map lays it out
    // in the encounter.
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override { standardUpdateInSpace(frameTime); }

    int getPatrolCount() const { return patrolCount; }
    const GoToPositionOverworldCommand& getLeg() const { return *leg; }

protected:
    PatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, OverworldCommandType type, int patrolCount);
    // The next point of the patrol.
    virtual Ogre::Vector3 pickPatrolPoint() const;
    virtual void tickTargetSearch();
    virtual void lookForTarget();
    // The rule of the patrol's point around a base, or towards the map's origin without one.
    Ogre::Vector3 pointBeyond(const MapOverworldObject* object) const;
    // A subclass's own rule takes over the first point.
    void restartLeg() { leg->setTargetPosition(pickPatrolPoint()); }
    void setPatrolCount(int count) { patrolCount = count; }
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::unique_ptr<GoToPositionOverworldCommand> leg;
    float searchTimer = -1.0f;
    int patrolCount;
};
