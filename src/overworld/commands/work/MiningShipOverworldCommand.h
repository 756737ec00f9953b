#pragma once
// A mining ship works an asteroid field without end: it flies into the field (within 0.85 of its radius), on to a
// spot ahead of it (within 0.15 of the radius), mines there, sells at the nearest friendly base and goes back to
// the same field. With pod docks it mines once a second, adding ore at a price factor of the field's yield plus
// up to a quarter more; it heads for the base once its hold is full for ore. With an ore dock it loads one rock,
// waits 10 s and heads for the base at once. A ship with both does both, pods first.
//
// At the base: a ship hired by the player ends the command as soon as it heads for a base; a ship of another side
// than the player's ends it on arrival (and leaves the map unless hired); the player's own ships sell their ore
// and go mining again.
//
// In space: a ship heading for a base flies the base leg's order; one on its way to the field flies the field leg's
// until it stands inside the field's radius, where it picks its spot; at the spot it is ordered to mine. A ship
// that reaches the field the encounter is at picks its spot and mines there; one whose in-space ship carries a rock
// or has filled its pod docks with ore goes to sell. An AI that runs out of orders is given the order again.
//
// Edge cases: without any field the ship asks the map for one every step. A field or base that leaves the map is
// dropped and the ship asks again; the command itself is never dropped for it. The element holds the mining field
// ("miningAsteroidField"), the field leg's target ("goToAsteroidField"), the spot ("mineAsteroidFieldPosition")
// and the base leg's target ("returnToBase"), each only while there is one.

#include "overworld/commands/GoToBaseOverworldCommand.h"

#include <memory>

class AsteroidFieldOverworldObject;
class Ship;

class MiningShipOverworldCommand : public OverworldCommand
{
public:
    static constexpr float fieldArrivalShare = 0.85f;
    static constexpr float spotRadiusShare = 0.15f;
    static constexpr float spotArrivalDistance = 1.5f;
    static constexpr float mineSeconds = 1.0f;
    static constexpr float rockSeconds = 10.0f;

    MiningShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    MapOverworldObject* getTargetObject() const override;
    void clearTarget() override;
    void onShipDocked(BaseOverworldObject* base) override;
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override;

    void chooseField();
    void setField(AsteroidFieldOverworldObject* field);
    void pickMiningSpot();
    void setMiningSpot(const Ogre::Vector3& point);
    void mineOre();
    void takeRock();
    void goSellOre();
    void goToBase(MapOverworldObject* base);
    void sellOre();

    AsteroidFieldOverworldObject* getMiningField() const { return miningField; }
    const GoToObjectOverworldCommand* getFieldLeg() const { return fieldLeg.get(); }
    const GoToPositionOverworldCommand* getSpotLeg() const { return spotLeg.get(); }
    const GoToBaseOverworldCommand* getBaseLeg() const { return baseLeg.get(); }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    // The leg that runs now: the field leg, else the spot leg, else the base leg; none between legs.
    const GoToPositionOverworldCommand* runningLeg() const;
    // The mining timer ran out at the spot.
    void workSpot();
    // The in-space ship holds a rock, or its pod docks have no room left for ore.
    bool isLoadedInSpace(const Ship& inSpace) const;

    std::unique_ptr<GoToObjectOverworldCommand> fieldLeg;
    std::unique_ptr<GoToPositionOverworldCommand> spotLeg;
    std::unique_ptr<GoToBaseOverworldCommand> baseLeg;
    float miningTimer = mineSeconds;
    AsteroidFieldOverworldObject* miningField = nullptr;
};
