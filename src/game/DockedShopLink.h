#pragma once
// What the docked mode's shop screens ask of the strategic map: the ships the docked base sells, the
// player's hangar at that base, the upgrades fitted to the flown ship, and the standing with the base's
// faction that sets their prices. The docked map link hands it out (DockedMapLink::shop). Prices are
// reckoned by the docked side (ShopPrices); the operations here take the amount to pay so that the map
// charges exactly what the screen showed. Every operation acts on the player's docked base and does
// nothing (or answers empty, 0) when the player is not docked at one.
#include <string>
#include <vector>

class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;

class DockedShopLink
{
public:
    using Upgrades = std::vector<const ShipUpgrade_LibraryObject*>;

    // The docked base faction's reward bonus (0 without one), its text ("5%") and the player's mission rank
    // with it.
    virtual float rewardBonus() const = 0;
    virtual std::string rewardBonusText() const = 0;
    virtual int missionRank() const = 0;

    // The statistics lines of a ship definition, with or without its upgrade slots.
    virtual std::string shipStatsText(const Ship_LibraryObject& ship, bool upgradeSlots) const = 0;

    // The ships for sale in the base's order.
    virtual std::vector<const Ship_LibraryObject*> shipsForSale() const = 0;
    // The player pays the price and flies the ship (no upgrades, full health); the old ship goes into the
    // base's hangar with its upgrades. Both purchases record the purchase and unlock the ship.
    virtual void buyShip(const Ship_LibraryObject& ship, int price) = 0;
    // A new ship of the player's fleet; false when it could not be made (nothing is paid then).
    virtual bool addFleetShip(const Ship_LibraryObject& ship, int price) = 0;
    // A purchase at a pirate base is a crime.
    virtual void addWantedTime(float seconds, float threshold) = 0;

    // The hangar's ships in its order, and the upgrades stored with the first entry of a ship.
    virtual std::vector<const Ship_LibraryObject*> hangarShips() const = 0;
    virtual Upgrades hangarShipUpgrades(const Ship_LibraryObject& ship) const = 0;
    // Each acts on the first hangar entry of the ship: removed, flown instead of the current ship (which is
    // stored with its upgrades), or turned into a fleet ship free of charge.
    virtual void removeHangarShip(const Ship_LibraryObject& ship) = 0;
    virtual void switchToHangarShip(const Ship_LibraryObject& ship) = 0;
    virtual void convertHangarShipToFleet(const Ship_LibraryObject& ship) = 0;

    // The upgrades offered for the flown ship in a category: those always available (library order), then
    // the ship's own of that category.
    virtual Upgrades upgradesFor(int category) const = 0;
    // The flown ship's fitted upgrades in order.
    virtual Upgrades installedUpgrades() const = 0;
    // Appended to the fitted upgrades; the caller checks room and duplicates first.
    virtual void installUpgrade(const ShipUpgrade_LibraryObject& upgrade) = 0;
    // The first fitted occurrence goes.
    virtual void removeUpgrade(const ShipUpgrade_LibraryObject& upgrade) = 0;

    // Whole health points the flown ship misses (0 when whole).
    virtual int missingHealth() const = 0;
    // A point of health costs a credit; with fewer credits than missing points all credits go and that many
    // points are mended. False (nothing changes) when nothing is missing or the player has no credits.
    virtual bool repairShip() = 0;

    // A simulator battle begins: the player's credits stay as they are until it ends, and every faction
    // record is overridden for the battle.
    virtual void enterSimulator() = 0;

protected:
    ~DockedShopLink() = default;
};
