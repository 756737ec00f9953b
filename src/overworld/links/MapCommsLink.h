#pragma once
// The map's face for the comms dialog: the player's purse and missions, the map ships behind the contacts and
// the bases' answers to docking requests, answered from the map controller. Contacts are matched to their map
// objects through the map's links to space.
//
// Edge cases: as CommsMapLink says; a ransom for an object without a map object only tells the object in space.
#include <vector>

#include "game/CommsMapLink.h"

class MapOverworldObject;
class Overworld;
class PlayerOverworldObject;
class ShipOverworldObject;

class MapCommsLink : public CommsMapLink
{
public:
    explicit MapCommsLink(Overworld& overworld);
    virtual ~MapCommsLink() = default;
    MapCommsLink(const MapCommsLink&) = delete;
    MapCommsLink& operator=(const MapCommsLink&) = delete;

    int pirateReputation() const override;
    void changePirateReputation(int change) override;
    int wantedLevel() const override;
    bool isWanted() const override;
    std::string wantedText() const override;
    void addWantedTime(float seconds, float unlessAbove) override;
    bool isBountyTarget(const PhysicalObject* contact) const override;
    bool bountyTargetFights(const PhysicalObject* contact) override;
    void payRansomFor(PhysicalObject* object, Faction& faction) override;
    bool hasEscortMissionFor(const PhysicalObject* contact) const override;
    bool startEscortMission(PhysicalObject* contact) override;
    float remainingOrderDistance(const PhysicalObject* contact) const override;
    bool orderFollowPlayer(PhysicalObject* contact, PhysicalObject* playerShip) override;
    DialogType dockAnswer(const PhysicalObject* base) const override;
    void payCredits(int amount) override;

private:
    // The player's map ship while its purse may change: null without one or in the simulator.
    PlayerOverworldObject* activePlayer() const;
    MapOverworldObject* mapObjectOf(const PhysicalObject* object) const;
    ShipOverworldObject* mapShipOf(const PhysicalObject* object) const;
    // The faction's map ships drop their attacks on the object, the object in space is told, and another side's
    // object is covered by the faction's ransom.
    void coverByRansom(MapOverworldObject& object, Faction& faction);
    // The player's hired ships about: within the player's encounter place, else within the near range.
    std::vector<ShipOverworldObject*> hiredShipsAbout() const;

    Overworld& overworld;
};
