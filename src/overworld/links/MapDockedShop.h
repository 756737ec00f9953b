#pragma once
// The map's side of the docked shop: ships for sale at the player's docked base, the base's hangar of the
// player's ships, the upgrades fitted to the player's map ship and the standing with the base's faction.
// Changes land on the map at once: credits through the player's purse, the flown ship's definition and
// upgrades on the player's map ship, stored ships in the base's hangar.
//
// Edge cases: without a player's ship or a docked base every answer is empty or 0 and every change does
// nothing; a fleet ship is not made while the simulator runs (nothing is paid then); a ship taken from the
// hangar brings the upgrades stored with it, and the ship it replaces is stored with its own; a hangar ship
// turned into a fleet ship keeps its stored upgrades and costs nothing.
#include "game/DockedShopLink.h"

class BaseOverworldObject;
class Faction;
class Overworld;
class PlayerOverworldObject;
class ShipOverworldObject;

class MapDockedShop : public DockedShopLink
{
public:
    explicit MapDockedShop(Overworld& overworld) : overworld(overworld) {}
    virtual ~MapDockedShop() = default;
    MapDockedShop(const MapDockedShop&) = delete;
    MapDockedShop& operator=(const MapDockedShop&) = delete;

    float rewardBonus() const override;
    std::string rewardBonusText() const override;
    int missionRank() const override;
    std::string shipStatsText(const Ship_LibraryObject& ship, bool upgradeSlots) const override;

    std::vector<const Ship_LibraryObject*> shipsForSale() const override;
    void buyShip(const Ship_LibraryObject& ship, int price) override;
    bool addFleetShip(const Ship_LibraryObject& ship, int price) override;
    void addWantedTime(float seconds, float threshold) override;

    std::vector<const Ship_LibraryObject*> hangarShips() const override;
    Upgrades hangarShipUpgrades(const Ship_LibraryObject& ship) const override;
    void removeHangarShip(const Ship_LibraryObject& ship) override;
    void switchToHangarShip(const Ship_LibraryObject& ship) override;
    void convertHangarShipToFleet(const Ship_LibraryObject& ship) override;

    Upgrades upgradesFor(int category) const override;
    Upgrades installedUpgrades() const override;
    void installUpgrade(const ShipUpgrade_LibraryObject& upgrade) override;
    void removeUpgrade(const ShipUpgrade_LibraryObject& upgrade) override;

    int missingHealth() const override;
    bool repairShip() override;

    void enterSimulator() override;

private:
    PlayerOverworldObject* player() const;
    BaseOverworldObject* base() const;
    const Faction* baseFaction() const;
    // The player flies the ship with those upgrades; the old ship goes into the hangar with its own.
    void changeShip(const Ship_LibraryObject& ship, const Upgrades& upgrades);
    // A new fleet ship of the player's; null when none could be made.
    ShipOverworldObject* makeFleetShip(const Ship_LibraryObject& ship);

    Overworld& overworld;
};
