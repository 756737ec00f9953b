#pragma once
// ShipActiveUpgradeHandler: the player's ability bar. Holds the abilities of one ship (the ship the player
// controls) in slot order, steps their timers every frame (before the world, and during cutscenes), draws
// them on the ten buttons of the bar of the current mode, selects and fires them, and shows the hovered or
// selected ability's name as a tooltip.
// - Made and owned by the game state, which forwards the ability commands and the world's removals to it;
//   the windows and cues come in through an AbilityBarView, the game through an AbilityBarOwner.
// - Owns the abilities while it holds them. On a ship switch they go back to their ship, which keeps them in
//   its stored list and steps them itself; switching back brings the same abilities back. A ship that never
//   had any gets them made from its fitted definitions.
// - Abilities handed back to a ship are detached from the bar and their buttons emptied and hidden, so none
//   ever calls a bar that is gone and no button acts on another ship's ability.
// - Ten slots, 0 to 9; an ability made past the tenth slot is not added.

#include "ships/AbilityBarLink.h"

#include <cstdint>
#include <memory>
#include <vector>

class AbilityBarOwner;
class AbilityBarView;
class PhysicalObject;
class Ship;
class ShipUpgrade_LibraryObject;
class WorldFactory;

class ShipActiveUpgradeHandler : public AbilityBarLink
{
public:
    static constexpr int slotCount = 10;

    ShipActiveUpgradeHandler(AbilityBarOwner& owner, WorldFactory& world, AbilityBarView& view);
    ~ShipActiveUpgradeHandler() override;
    ShipActiveUpgradeHandler(const ShipActiveUpgradeHandler&) = delete;
    ShipActiveUpgradeHandler& operator=(const ShipActiveUpgradeHandler&) = delete;

    void update(float frameTime);
    void setShip(Ship* ship);
    Ship* getShip() const { return ship; }
    void clearButtons();
    void setPersistent(int value) { keep = value; }
    int getPersistent() const { return keep; }
    // An ability granted by a mission: only definitions of the active type make one.
    void addUpgradeById(std::uint32_t definitionHash);
    void addUpgrade(ShipUpgrade_LibraryObject* definition);
    void activateByKey(int slot);
    void activateSelected();
    void selectNext();
    void selectPrevious();
    int getSelectedSlot() const { return selectedSlot; }
    void onObjectRemoved(PhysicalObject* object);
    // A launched missile: kept while it targets the bar's ship.
    void trackObject(PhysicalObject* object);
    const std::vector<PhysicalObject*>& getIncomingMissiles() const { return incomingMissiles; }
    const std::vector<std::unique_ptr<ShipActiveUpgrade>>& getUpgrades() const { return upgrades; }

    // The GUI's button events.
    void onAbilityClicked(int slot);
    void onAbilityMouseEnter(int slot);
    void onAbilityMouseLeave();

    // AbilityBarLink: the abilities' windows go to the view.
    void setProgress(const std::string& window, float fraction) override;
    void setText(const std::string& window, const std::string& text) override;
    void setVisible(const std::string& window, bool visible) override;
    void attachButton(const std::string& window, ShipActiveUpgrade* ability) override;
    void playDeny() override;
    void rechargeOthers(ShipActiveUpgrade* except) override;
    void scrambleTargeting(Ship* target) override;

private:
    void initButtons();
    void hideBars();
    void refreshButtons();
    void resetBarAlpha();
    ShipActiveUpgrade* upgradeInSlot(int slot) const;
    bool isSlotUsed(int slot) const { return upgradeInSlot(slot) != nullptr; }
    void stepSelectionForward();
    void stepSelectionBack();
    void hideSelection();
    void showTooltip(ShipActiveUpgrade* ability);
    void showSelectedTooltip();
    void loadShipUpgrades();
    void returnUpgradesToShip();
    void releaseButtons(int slot);

    AbilityBarOwner& owner;
    WorldFactory& world;
    AbilityBarView& view;
    Ship* ship = nullptr;
    int keep = 0;
    std::vector<std::unique_ptr<ShipActiveUpgrade>> upgrades;
    std::vector<PhysicalObject*> incomingMissiles;
    int selectedSlot = -1;
};
