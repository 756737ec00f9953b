/*
 * Runs the ability bar for one ship: setShip hands the old ship's abilities back to it, switches
 * the pointer and then takes over or makes the new ship's abilities. From then on update steps
 * them and redraws their buttons, while key, click and selection commands look an ability up by
 * its slot or by the button holding it and activate it. The slot number links the list, the
 * selection and the two button paths, one per bar. The abilities reach the windows through the
 * AbilityBarLink overrides, which pass their calls on to the view or the world.
 */
#include "ships/ShipActiveUpgradeHandler.h"

#include "data/DataLibrary.h"
#include "data/ShipClass.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "ships/AbilityBarOwner.h"
#include "ships/AbilityBarView.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgrade.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Root windows of the two bars; the tooltip windows are reached by appending "/txtTooltip" to
// these paths.
const std::string hudBar = "HUD/Abilities";
const std::string tacticalBar = "Tactical/Abilities";
// Size classes that draw no repair cue: ore drone, fighter drone, fighter, gunship.

} // namespace

ShipActiveUpgradeHandler::ShipActiveUpgradeHandler(AbilityBarOwner& owner, WorldFactory& world, AbilityBarView& view)
    : owner(owner), world(world), view(view)
{
    // Every button starts hidden, since no ship is set yet; attachButton shows the ones that get
    // an ability.
    initButtons();
}

ShipActiveUpgradeHandler::~ShipActiveUpgradeHandler()
{
    // The abilities' destructors clear their buttons through this bar, which is still whole here.
    upgrades.clear();
}

void ShipActiveUpgradeHandler::initButtons()
{
    // Ten slots on two bars make twenty buttons, each with its own Selector window to hide.
    for (int slot = 0; slot < slotCount; ++slot)
        for (bool tactical : {false, true}) {
            const std::string button = ShipActiveUpgrade::buttonPath(tactical, slot);
            view.setVisible(button, false);
            view.setVisible(button + "/Selector", false);
        }
    hideBars();
}

void ShipActiveUpgradeHandler::hideBars()
{
    view.setVisible(hudBar, false);
    view.setVisible(tacticalBar, false);
}

void ShipActiveUpgradeHandler::resetBarAlpha()
{
    view.setAlpha(hudBar, 1);
}

// Without a ship nothing is stepped or drawn. The abilities are stepped before the buttons are
// refreshed, so the buttons show this frame's timers and not the last frame's.
void ShipActiveUpgradeHandler::update(float frameTime)
{
    if (!ship)
        return;
    for (const auto& upgrade : upgrades)
        upgrade->update(frameTime);
    refreshButtons();
    // Relies on the order of the ShipClass values: classes up to and including Gunship play no
    // repair cue.
    if (shipClassOf(ship->getSizeClass()) > ShipClass::Gunship && ship->isRepairing())
        view.playRepair();
}

void ShipActiveUpgradeHandler::refreshButtons()
{
    // With no abilities the windows are left as they are, so a bar that was hidden is not shown
    // again by the frame update.
    if (upgrades.empty())
        return;
    resetBarAlpha();
    view.setVisible(hudBar, true);
    view.setVisible(tacticalBar, true);
    // The mode is read once and given to all abilities, so they draw for the same bar within one
    // frame.
    const bool tactical = owner.isTacticalMode();
    for (const auto& upgrade : upgrades)
        upgrade->updateButton(tactical);
}

// With a ship and abilities, each ability clears its own buttons and the bars stay as they are;
// otherwise there is nothing to clear and both bars are hidden. setShip calls this while the old
// ship and its abilities are still in place.
void ShipActiveUpgradeHandler::clearButtons()
{
    if (!ship || upgrades.empty()) {
        hideBars();
        return;
    }
    for (const auto& upgrade : upgrades)
        upgrade->clearButtons();
}

// Searches by the ability's own slot number, not by its place in the list. An unused slot gives
// null, and so does the starting selection of -1, because addUpgrade numbers abilities from 0.
ShipActiveUpgrade* ShipActiveUpgradeHandler::upgradeInSlot(int slot) const
{
    for (const auto& upgrade : upgrades)
        if (upgrade->getSlot() == slot)
            return upgrade.get();
    return nullptr;
}

// Fires the ability of the slot without moving the selection; an unused slot does nothing beyond
// resetting the bar's alpha.
void ShipActiveUpgradeHandler::activateByKey(int slot)
{
    resetBarAlpha();
    for (const auto& upgrade : upgrades)
        if (upgrade->getSlot() == slot)
            upgrade->activate(true);
}

void ShipActiveUpgradeHandler::activateSelected()
{
    resetBarAlpha();
    if (ShipActiveUpgrade* upgrade = upgradeInSlot(selectedSlot))
        upgrade->activate(true);
}

void ShipActiveUpgradeHandler::onAbilityClicked(int slot)
{
    // Both bars' buttons of a slot carry the same ability; the HUD button's user data decides.
    if (ShipActiveUpgrade* upgrade = view.getButtonAbility(ShipActiveUpgrade::buttonPath(false, slot)))
        upgrade->activate(true);
}

// Moves the selection to the next used slot, wrapping at the end. With no abilities the step ends
// on slot 9, the lookup finds nothing and the deny cue plays.
void ShipActiveUpgradeHandler::selectNext()
{
    resetBarAlpha();
    // Must come before the step: it finds the old ability through selectedSlot, and after the step
    // the old selector would stay lit.
    hideSelection();
    stepSelectionForward();
    ShipActiveUpgrade* upgrade = upgradeInSlot(selectedSlot);
    if (!upgrade) {
        view.playDeny();
        return;
    }
    upgrade->showSelector();
    view.playSelect();
    showSelectedTooltip();
}

void ShipActiveUpgradeHandler::selectPrevious()
{
    resetBarAlpha();
    hideSelection();
    stepSelectionBack();
    ShipActiveUpgrade* upgrade = upgradeInSlot(selectedSlot);
    if (!upgrade) {
        view.playDeny();
        return;
    }
    upgrade->showSelector();
    showSelectedTooltip();
    view.playSelect();
}

void ShipActiveUpgradeHandler::hideSelection()
{
    if (ShipActiveUpgrade* upgrade = upgradeInSlot(selectedSlot))
        upgrade->hideSelector();
}

// Looks from the slot after the selection up to 9, then again from 0. With slots 0 to 2 used and 2
// selected, it starts at 3, finds nothing up to 9, and the second loop picks 0.
void ShipActiveUpgradeHandler::stepSelectionForward()
{
    // From slot 9 the search starts at 0, and the starting selection of -1 gives 0 as well.
    const int start = selectedSlot + 1 > slotCount - 1 ? 0 : selectedSlot + 1;
    for (int slot = start; slot < slotCount; ++slot)
        if (isSlotUsed(slot)) {
            selectedSlot = slot;
            return;
        }
    // The first loop has already tried slot 9, so this one can stop at 8.
    for (int slot = 0; slot < slotCount - 1; ++slot)
        if (isSlotUsed(slot)) {
            selectedSlot = slot;
            return;
        }
    selectedSlot = slotCount - 1;
}

// The mirror of the forward step. With slots 0 to 2 used and 0 selected, it starts at 9 and comes
// down to 2; with no slot used it ends on 0.
void ShipActiveUpgradeHandler::stepSelectionBack()
{
    const int start = selectedSlot - 1 < 0 ? slotCount - 1 : selectedSlot - 1;
    for (int slot = start; slot >= 0; --slot)
        if (isSlotUsed(slot)) {
            selectedSlot = slot;
            return;
        }
    // Slot 0 was already tried by the first loop, which runs down to it from any start.
    for (int slot = slotCount - 1; slot > 0; --slot)
        if (isSlotUsed(slot)) {
            selectedSlot = slot;
            return;
        }
    selectedSlot = 0;
}

// A null ability leaves the old text standing, so a caller that wants it gone must empty it first,
// as onAbilityMouseLeave does.
void ShipActiveUpgradeHandler::showTooltip(ShipActiveUpgrade* ability)
{
    if (!ability)
        return;
    view.setText(hudBar + "/txtTooltip", ability->getName());
    view.setText(tacticalBar + "/txtTooltip", ability->getName());
}

void ShipActiveUpgradeHandler::showSelectedTooltip()
{
    showTooltip(upgradeInSlot(selectedSlot));
}

void ShipActiveUpgradeHandler::onAbilityMouseEnter(int slot)
{
    showTooltip(view.getButtonAbility(ShipActiveUpgrade::buttonPath(false, slot)));
}

void ShipActiveUpgradeHandler::onAbilityMouseLeave()
{
    // Emptied first, because showSelectedTooltip writes nothing when the selected slot has no
    // ability, and the hovered name would remain.
    view.setText(hudBar + "/txtTooltip", "");
    view.setText(tacticalBar + "/txtTooltip", "");
    showSelectedTooltip();
}

// An unknown hash, an absent library or a definition of another upgrade type is ignored without
// notice.
void ShipActiveUpgradeHandler::addUpgradeById(std::uint32_t definitionHash)
{
    DataLibrary* library = world.getLibrary();
    ShipUpgrade_LibraryObject* definition = library ? library->getShipUpgrade(definitionHash) : nullptr;
    if (definition && definition->upgradeType == ShipUpgrade_LibraryObject::activeUpgradeType)
        addUpgrade(definition);
}

void ShipActiveUpgradeHandler::addUpgrade(ShipUpgrade_LibraryObject* definition)
{
    // The next slot is the current count: with three abilities in slots 0 to 2, the new one gets
    // slot 3. This holds as long as abilities are not taken out of the list one by one.
    const int slot = static_cast<int>(upgrades.size());
    if (!ship || slot >= slotCount)
        return;
    std::unique_ptr<ShipActiveUpgrade> upgrade = ShipActiveUpgrade::create(*ship, this, slot, definition);
    if (!upgrade)
        return;
    upgrades.push_back(std::move(upgrade));
    // The first ability becomes the selected one. Even if selectedSlot is still 3 from an earlier
    // ship, the search wraps round to slot 0, the one slot in use.
    if (upgrades.size() == 1)
        selectNext();
}

// The order matters: the buttons are cleared and the abilities returned while ship still points to
// the old ship, and loading needs the new one. Setting the same ship again changes nothing; null
// leaves the bar empty.
void ShipActiveUpgradeHandler::setShip(Ship* newShip)
{
    if (newShip == ship)
        return;
    clearButtons();
    returnUpgradesToShip();
    ship = newShip;
    if (ship)
        loadShipUpgrades();
}

// Passes ownership of the abilities to the current ship. Without a ship there is nobody to keep
// them, so they are destroyed.
void ShipActiveUpgradeHandler::returnUpgradesToShip()
{
    if (!ship) {
        upgrades.clear();
        return;
    }
    for (const auto& upgrade : upgrades) {
        // The buttons let go too: the next ship may have fewer abilities, and a button left holding this
        // one would act on it for the wrong ship, or after its ship deleted it.
        releaseButtons(upgrade->getSlot());
        // Detached: the ship may outlive this bar.
        upgrade->setBar(nullptr);
    }
    ship->storeActiveUpgrades(std::move(upgrades));
    // A moved-from vector is not promised to be empty, and loadShipUpgrades and addUpgrade count
    // on an exact size.
    upgrades.clear();
}

void ShipActiveUpgradeHandler::releaseButtons(int slot)
{
    for (bool tactical : {false, true}) {
        const std::string button = ShipActiveUpgrade::buttonPath(tactical, slot);
        view.setButtonAbility(button, nullptr);
        view.setVisible(button, false);
        view.setVisible(button + "/Selector", false);
    }
}

void ShipActiveUpgradeHandler::loadShipUpgrades()
{
    // The bar owns what the ship kept from here on; a ship that kept nothing gets its fitted abilities made.
    upgrades = ship->releaseActiveUpgrades();
    if (upgrades.empty()) {
        // Goes through addUpgrade, so the fitted abilities get slots in the order of this list and
        // the first one is selected.
        for (ShipUpgrade_LibraryObject* definition : owner.getActiveUpgrades(ship))
            addUpgrade(definition);
        return;
    }
    for (const auto& upgrade : upgrades) {
        // Undoes the detaching done in returnUpgradesToShip; the abilities kept their slot
        // numbers, so they return to the same buttons.
        upgrade->setBar(this);
        for (bool tactical : {false, true})
            attachButton(ShipActiveUpgrade::buttonPath(tactical, upgrade->getSlot()), upgrade.get());
    }
}

// Must be called while the object still exists, since its type and target are read here. If it is
// the bar's own ship, setShip(nullptr) first gives the abilities back, which leaves the list empty
// for the loop below.
void ShipActiveUpgradeHandler::onObjectRemoved(PhysicalObject* object)
{
    if (object == ship)
        setShip(nullptr);
    for (const auto& upgrade : upgrades)
        upgrade->onObjectRemoved(object);
    if (object->getObjectType() != ObjectType::Missile || !ship || object->getTarget() != ship)
        return;
    auto found = std::find(incomingMissiles.begin(), incomingMissiles.end(), object);
    if (found != incomingMissiles.end())
        incomingMissiles.erase(found);
}

void ShipActiveUpgradeHandler::trackObject(PhysicalObject* object)
{
    if (ship && object && object->getTarget() == ship)
        incomingMissiles.push_back(object);
}

void ShipActiveUpgradeHandler::setProgress(const std::string& window, float fraction)
{
    view.setProgress(window, fraction);
}

void ShipActiveUpgradeHandler::setText(const std::string& window, const std::string& text)
{
    view.setText(window, text);
}

void ShipActiveUpgradeHandler::setVisible(const std::string& window, bool visible)
{
    view.setVisible(window, visible);
}

void ShipActiveUpgradeHandler::attachButton(const std::string& window, ShipActiveUpgrade* ability)
{
    // Clicks and hovering read the ability back from the button, so this is what makes the button
    // work, not just appear.
    view.setButtonAbility(window, ability);
    view.setVisible(window, true);
    // The bars may have been hidden by hideBars, and a visible button in a hidden bar would not be
    // seen.
    view.setVisible(hudBar, true);
    view.setVisible(tacticalBar, true);
}

void ShipActiveUpgradeHandler::playDeny()
{
    view.playDeny();
}

// The exception is found by address; passing null would put all abilities on the short recharge.
void ShipActiveUpgradeHandler::rechargeOthers(ShipActiveUpgrade* except)
{
    for (const auto& upgrade : upgrades)
        if (upgrade.get() != except)
            upgrade->setRechargeShort();
}

void ShipActiveUpgradeHandler::scrambleTargeting(Ship* target)
{
    world.getOwnership().dropLocksOn(target);
}
