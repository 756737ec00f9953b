/*
 * Carries out the docked shop's purchases, hangar swaps, upgrades and repairs directly on the
 * player's map ship and the docked base. A non-null base() also proves that the ship exists, which
 * is why several methods test base() alone and then use player() directly. Buying and switching
 * both end in changeShip, and both ways to gain a fleet ship go through makeFleetShip, so the
 * rules for storing and joining sit in one place each.
 */
#include "overworld/links/MapDockedShop.h"

#include <algorithm>

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "overworld/MapFrame.h"
#include "overworld/Overworld.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "overworld/screens/ObjectDetailsText.h"

PlayerOverworldObject* MapDockedShop::player() const
{
    return overworld.getPlayerShip();
}

BaseOverworldObject* MapDockedShop::base() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->getDockedBase() : nullptr;
}

const Faction* MapDockedShop::baseFaction() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->getFaction() : nullptr;
}

float MapDockedShop::rewardBonus() const
{
    const Faction* faction = baseFaction();
    return faction ? faction->getRewardBonus() : 0.0f;
}

std::string MapDockedShop::rewardBonusText() const
{
    const Faction* faction = baseFaction();
    return faction ? faction->getRewardBonusText() : std::string();
}

int MapDockedShop::missionRank() const
{
    const Faction* faction = baseFaction();
    return faction ? faction->getMissionRank() : 0;
}

std::string MapDockedShop::shipStatsText(const Ship_LibraryObject& ship, bool upgradeSlots) const
{
    return ObjectDetailsText::shipStatsText(ship, upgradeSlots);
}

std::vector<const Ship_LibraryObject*> MapDockedShop::shipsForSale() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->getShipsForSale() : std::vector<const Ship_LibraryObject*>();
}

// Needs a docked base, which both callers check before they come here.
void MapDockedShop::changeShip(const Ship_LibraryObject& ship, const Upgrades& upgrades)
{
    PlayerOverworldObject& flown = *player();
    // The flown ship is stored first, while its definition and upgrades are still its own; after
    // the lines below, the hangar would receive the new ship's data instead.
    base()->hangar().addShip(flown.getShipDefinition(), flown.upgrades());
    flown.changeShipDefinition(ship);
    flown.upgrades() = upgrades;
}

void MapDockedShop::buyShip(const Ship_LibraryObject& ship, int price)
{
    if (!base())
        return;
    player()->account().subtractCredits(price);
    player()->recordShipPurchase(&ship);
    // The empty list makes a bought ship start without upgrades; the old ones stay with the stored
    // ship.
    changeShip(ship, {});
}

ShipOverworldObject* MapDockedShop::makeFleetShip(const Ship_LibraryObject& ship)
{
    PlayerOverworldObject& flown = *player();
    ShipOverworldObject* member = overworld.factories().createFleetShip(flown, ship);
    if (member)
        flown.addToFleet(member);
    return member;
}

bool MapDockedShop::addFleetShip(const Ship_LibraryObject& ship, int price)
{
    // The ship is made inside this test, after the base check and before any payment, so a null
    // result leaves both the credits and the purchase record untouched.
    if (!base() || makeFleetShip(ship) == nullptr)
        return false;
    player()->account().subtractCredits(price);
    player()->recordShipPurchase(&ship);
    return true;
}

void MapDockedShop::addWantedTime(float seconds, float threshold)
{
    if (base())
        player()->account().addWantedTime(seconds, threshold);
}

std::vector<const Ship_LibraryObject*> MapDockedShop::hangarShips() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->hangar().getShips() : std::vector<const Ship_LibraryObject*>();
}

DockedShopLink::Upgrades MapDockedShop::hangarShipUpgrades(const Ship_LibraryObject& ship) const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->hangar().getUpgrades(ship) : Upgrades();
}

void MapDockedShop::removeHangarShip(const Ship_LibraryObject& ship)
{
    if (BaseOverworldObject* docked = base())
        docked->hangar().removeShip(ship);
}

void MapDockedShop::switchToHangarShip(const Ship_LibraryObject& ship)
{
    BaseOverworldObject* docked = base();
    if (!docked)
        return;
    // The upgrades are copied out because the entry is gone once changeShip needs them. Removal
    // also comes before changeShip stores the flown ship, so if both have the same definition, the
    // newly stored one is not yet there to be removed.
    const Upgrades stored = docked->hangar().getUpgrades(ship);
    docked->hangar().removeShip(ship);
    changeShip(ship, stored);
}

// Unlike addFleetShip, this also records no purchase.
void MapDockedShop::convertHangarShipToFleet(const Ship_LibraryObject& ship)
{
    BaseOverworldObject* docked = base();
    if (!docked)
        return;
    // The ship joins the fleet as it was stored, its upgrades still fitted; the entry goes even when no
    // ship can be made.
    const Upgrades stored = docked->hangar().getUpgrades(ship);
    docked->hangar().removeShip(ship);
    ShipOverworldObject* member = makeFleetShip(ship);
    if (!member)
        return;
    for (const ShipUpgrade_LibraryObject* upgrade : stored)
        member->addUpgrade(*upgrade);
}

DockedShopLink::Upgrades MapDockedShop::upgradesFor(int category) const
{
    const PlayerOverworldObject* flown = player();
    if (!flown)
        return {};
    // The choice depends on the flown ship's definition and the category, not on a docked base.
    // The range copy below turns the library's pointers into the pointers to const that Upgrades
    // holds.
    const std::vector<ShipUpgrade_LibraryObject*> offered =
        overworld.library().upgradesForShip(flown->getShipDefinition(), category);
    return Upgrades(offered.begin(), offered.end());
}

DockedShopLink::Upgrades MapDockedShop::installedUpgrades() const
{
    const PlayerOverworldObject* flown = player();
    return flown ? flown->upgrades() : Upgrades();
}

void MapDockedShop::installUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    if (!base())
        return;
    // The list keeps the address and not a copy, so the upgrade record must outlive its place on
    // the ship.
    player()->upgrades().push_back(&upgrade);
    player()->account().setAchievement("Upgrade");
}

void MapDockedShop::removeUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    if (!base())
        return;
    Upgrades& fitted = player()->upgrades();
    // Matches by address and takes out one entry at most; the end check is needed because erasing
    // end() is undefined.
    const auto found = std::find(fitted.begin(), fitted.end(), &upgrade);
    if (found != fitted.end())
        fitted.erase(found);
}

int MapDockedShop::missingHealth() const
{
    const PlayerOverworldObject* flown = player();
    // The cast drops the fraction: a maximum of 100 with 40.5 left gives 59, and a gap of less
    // than one point counts as 0.
    return flown ? static_cast<int>(flown->getMaxHealth() - flown->getHealth()) : 0;
}

bool MapDockedShop::repairShip()
{
    PlayerOverworldObject* flown = player();
    if (!flown || !base())
        return false;
    const int missing = missingHealth();
    const int credits = flown->account().getCredits();
    if (missing < 1 || credits < 1)
        return false;
    // One credit mends one point. With 59 missing and 20 credits, 20 are paid and 20 mended; with
    // 80 credits, 59 are paid.
    const int mended = std::min(missing, credits);
    flown->account().subtractCredits(mended);
    flown->repair(static_cast<float>(mended));
    return true;
}

void MapDockedShop::enterSimulator()
{
    overworld.frame().setSimulator(true);
    for (const std::unique_ptr<Faction>& faction : overworld.factions().records())
        faction->setOverride(true);
}
