/*
 * Drives the upgrade shop for the flown ship. open() selects the first category, which fills the
 * list; a click there passes the item's stored pointer to showUpgrade(), which remembers it as
 * shownUpgrade for the price hint, the install button and the simulator test. Ship data, credits
 * and fitted upgrades are read afresh through the link each time, so nothing here caches them. The
 * link may be null, and the event handlers that need it check it before calling the price helpers.
 */
#include "docked/CurrentShipScreen.h"

#include <CEGUI/widgets/PushButton.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "docked/DockedEvents.h"
#include "docked/DockedLists.h"
#include "docked/DockedLog.h"
#include "docked/PlayerCargo.h"
#include "docked/PreviewStand.h"
#include "docked/ShopPrices.h"
#include "docked/SimulatorScreen.h"
#include "docked/UnifiedFrame.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesWeapons.h"
#include "game/DockedHost.h"
#include "game/DockedMapLink.h"

namespace {

// The position in this array is the category number: it indexes categoryWords and is what
// upgradesFor() receives, so both arrays must keep the same order.
const char* const categoryButtons[] = {
    "DockedCurrentShip/UpgradeList/btnWeapons", "DockedCurrentShip/UpgradeList/btnEngineering",
    "DockedCurrentShip/UpgradeList/btnPropulsion", "DockedCurrentShip/UpgradeList/btnOther"};
const char* const categoryWords[] = {"WEAPONS", "ENGINEERING", "PROPULSION", "OTHERS"};
const int categoryCount = 4;
const int otherCategory = 3;
const float upgradeListedChange = 0.1f;
const float upgradeDiscountShown = 0.001f;

// Stream formatting drops trailing zeros, so 2.5 reads "2.5" where std::to_string would give
// "2.500000".
std::string number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// "Label" + 100 x the value + "%" when the change is above a tenth either way.
std::string percentLine(const char* label, float value)
{
    // Values are fractions: 0.25 gives "25%" and -0.5 gives "-50%", while 0.05 gives an empty
    // string, which the caller can append without a check.
    if (std::fabs(value) <= upgradeListedChange)
        return "";
    return std::string(label) + number(100.0f * value) + "%\n";
}

std::string countLine(const char* label, int value)
{
    return value == 0 ? "" : std::string(label) + std::to_string(value) + "\n";
}

} // namespace

CurrentShipScreen::CurrentShipScreen(DockedHost& host, const DockedLog& log, PreviewStand& stand)
    : host(host), log(log), stand(stand)
{}

void CurrentShipScreen::subscribeEvents(DockedEvents& events)
{
    // The category is captured by value, because the handler runs long after the loop variable is
    // gone.
    for (int category = 0; category < categoryCount; ++category)
        events.subscribe(categoryButtons[category], CEGUI::PushButton::EventClicked,
                         [this, category] { selectUpgradeCategory(category); });
    events.subscribe(listPath, CEGUI::Window::EventMouseClick, [this] { onUpgradeClicked(); });
    events.subscribe(addPath, CEGUI::PushButton::EventClicked, [this] { installOrRemoveUpgrade(); });
    events.subscribe(addPath, CEGUI::Window::EventMouseEntersArea, [this] { showPriceHint(); });
    // Leaving the button puts back the label that the price hint replaced.
    events.subscribe(addPath, CEGUI::Window::EventMouseLeavesArea, [this] { resetInstallText(); });
    events.subscribe("DockedCurrentShip/ShipUpgrade/btnTest", CEGUI::PushButton::EventClicked,
                     [this] { testUpgrade(); });
    events.subscribe(repairPath, CEGUI::PushButton::EventClicked, [this] { repairShip(); });
    events.subscribe(repairPath, CEGUI::Window::EventMouseEntersArea, [this] { showRepairHint(); });
    events.subscribe(repairPath, CEGUI::Window::EventMouseLeavesArea, [] { setWindowText(repairPath, "REPAIR"); });
}

void CurrentShipScreen::open()
{
    hideUpgradePanel();
    showFlownShip();
    // Forgetting the old category has to come before the selection. If category 0 were still the
    // current one, the call below would be refused as a repeat and the list would not be refilled
    // for the ship flown now.
    upgradeCategory = noCategory;
    selectUpgradeCategory(0);
}

void CurrentShipScreen::selectUpgradeCategory(int category)
{
    if (category == upgradeCategory) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    resetListboxList(listPath);
    // Set before the refresh, which reads it to choose the upgrades, the header and the button to
    // disable.
    upgradeCategory = category;
    refreshUpgradeList();
    host.playCue(InterfaceCue::Confirm00);
}

// Compares addresses, not names or contents, so it works only while the shop hands out the same
// library object for a fitted upgrade as for a listed one. The link must not be null.
bool CurrentShipScreen::isFitted(const ShipUpgrade_LibraryObject& upgrade) const
{
    const DockedShopLink::Upgrades fitted = link->shop().installedUpgrades();
    return std::find(fitted.begin(), fitted.end(), &upgrade) != fitted.end();
}

// Depends on the hull as well as the upgrade, and on the current reward bonus. Like refundOf(), it
// dereferences the link and the flown ship's definition unchecked, so callers test both first.
int CurrentShipScreen::priceOf(const ShipUpgrade_LibraryObject& upgrade) const
{
    return ShopPrices(link->shop().rewardBonus()).upgradePrice(upgrade, *link->flownShipDefinition());
}

int CurrentShipScreen::refundOf(const ShipUpgrade_LibraryObject& upgrade) const
{
    return ShopPrices(link->shop().rewardBonus()).upgradeRefund(upgrade, *link->flownShipDefinition());
}

void CurrentShipScreen::refreshUpgradeList()
{
    // Cleared here as well as on selection, because a purchase or removal calls this directly and
    // would otherwise list every upgrade twice.
    resetListboxList(listPath);
    invalidateWindow(listPath);
    // Without a link or a flown ship the list simply stays empty; the category buttons are still
    // brought up to date.
    if (link && link->flownShipDefinition())
        for (const ShipUpgrade_LibraryObject* upgrade : link->shop().upgradesFor(upgradeCategory)) {
            std::string text = upgrade->displayName;
            if (slotOf(*upgrade) == UpgradeSlot::Active)
                text = "ACTIVE - " + text;
            if (isFitted(*upgrade))
                text += "[colour='FF00FF00'] - INSTALLED";
            // The item carries the upgrade's address as its data, and onUpgradeClicked() casts it
            // back, so the pointer stored must be to exactly this type.
            addListItem(listPath, text, upgrade);
        }
    for (const char* button : categoryButtons)
        enableWindow(button);
    // Guards the array accesses below while the category is still noCategory, which lies far
    // outside the arrays.
    if (upgradeCategory < 0 || upgradeCategory >= categoryCount)
        return;
    setWindowText("DockedCurrentShip/UpgradeList/txtHeader",
                  std::string("UPGRADES: ") + categoryWords[upgradeCategory]);
    // All buttons were enabled just above, so only the shown category ends up disabled.
    disableWindow(categoryButtons[upgradeCategory]);
}

void CurrentShipScreen::refreshUpgradeSlots()
{
    if (!link || !link->flownShipDefinition())
        return;
    const DockedShopLink::Upgrades fitted = link->shop().installedUpgrades();
    const UpgradeSlots slots(*link->flownShipDefinition(), fitted);
    // Gives used over capacity: one active upgrade in two slots reads "ACTIVE UPGRADES: 1/2".
    const auto summary = [&slots](const char* label, UpgradeSlot slot) {
        return std::string(label) + std::to_string(slots.used(slot)) + "/" + std::to_string(slots.capacity(slot));
    };
    setWindowText("DockedCurrentShip/UpgradeList/txtActiveUpgrades", summary("ACTIVE UPGRADES: ", UpgradeSlot::Active));
    setWindowText("DockedCurrentShip/UpgradeList/txtPrimaryUpgrades",
                  summary("PRIMARY UPGRADES: ", UpgradeSlot::Primary));
    setWindowText("DockedCurrentShip/UpgradeList/txtSecondaryUpgrades",
                  summary("SECONDARY UPGRADES: ", UpgradeSlot::Secondary));
}

void CurrentShipScreen::hideUpgradePanel()
{
    hideWindow(panelPath);
    refreshUpgradeSlots();
}

void CurrentShipScreen::onUpgradeClicked()
{
    const void* data = nullptr;
    // A click on empty space in the list selects nothing and ends here, as does an item without
    // data. The checks on the link and ship also cover showUpgrade(), which does not repeat them.
    if (!selectedListData(listPath, data) || !data || !link || !link->flownShipDefinition()) {
        host.playCue(InterfaceCue::Deny01);
        return;
    }
    showUpgrade(*static_cast<const ShipUpgrade_LibraryObject*>(data));
    setWindowText("DockedCurrentShip/ShipUpgrade/txtShipStats", "");
    appendWindowText("DockedCurrentShip/ShipUpgrade/txtShipStats",
                     link->shop().shipStatsText(*link->flownShipDefinition(), false));
    host.playCue(InterfaceCue::ListBoxItemSelect);
}

std::string CurrentShipScreen::upgradeFacts(const ShipUpgrade_LibraryObject& upgrade) const
{
    // Quotes the same priceOf() that the purchase charges, so the discount named after it is
    // already taken off.
    std::string facts = "Cost: " + std::to_string(priceOf(upgrade));
    if (link->shop().rewardBonus() > upgradeDiscountShown)
        facts += " (" + link->shop().rewardBonusText() + " discount)";
    facts += "\nUpgrade Slot: " + upgradeCategoryDisplayName(upgrade.upgradeType) + "\n\n";
    for (const std::string& line : upgrade.description)
        facts += line + "\n";
    facts += "\n";
    // Whole-number changes are listed whenever they are not zero; fractional ones must exceed the
    // listing threshold.
    facts += countLine("Shield Health Change: ", upgrade.shieldHealthChange);
    if (std::fabs(upgrade.armorChange) > upgradeListedChange)
        facts += "Armor Change: " + number(upgrade.armorChange) + "\n";
    facts += percentLine("Speed Change Percent: ", upgrade.speedChangePercent);
    facts += percentLine("Afterburner Capacity Change Percent: ", upgrade.afterBurnerCapacityMultiplier);
    facts += percentLine("Maneuvering Change Percent: ", upgrade.maneuveringMultiplier);
    facts += percentLine("Time Till Cruise Change Percent: ", upgrade.timeTillCruiseMultiplier);
    facts += countLine("Active Upgrade Slot Change: ", upgrade.activeUpgradeSlotChange);
    facts += countLine("Primary Upgrade Slot Change: ", upgrade.primaryUpgradeSlotChange);
    facts += countLine("Secondary Upgrade Slot Change: ", upgrade.secondaryUpgradeSlotChange);
    // Duration and recharge are listed for active upgrades only, so the text of the others is
    // complete here.
    if (slotOf(upgrade) != UpgradeSlot::Active)
        return facts;
    if (upgrade.durationTime > 0.01f)
        facts += "Duration: " + number(upgrade.durationTime) + "\n";
    if (upgrade.rechargeTime > 0.01f)
        facts += "Recharge Time: " + number(upgrade.rechargeTime) + "\n";
    return facts;
}

void CurrentShipScreen::showFlownShip()
{
    const Ship_LibraryObject* flown = link ? link->flownShipDefinition() : nullptr;
    if (!flown)
        return;
    stand.showHangarShip(*flown);
    stand.showCargoPods(*flown, playerShipCargo(link));
}

void CurrentShipScreen::showUpgrade(const ShipUpgrade_LibraryObject& upgrade)
{
    // The ship's own weapon models make way for the upgrade's; an upgrade of the "other" list keeps the
    // model of a shield shown before.
    stand.clearPreviewBodies();
    if (upgrade.upgradeCategory != otherCategory)
        stand.removeUpgradeModel();
    stand.previewUpgrade(upgrade);
    // Has to be set before resetInstallText() below, which takes the button's label from it. It is
    // a bare pointer, so the library object must outlive its stay on the panel.
    shownUpgrade = &upgrade;
    showWindow(panelPath);
    setWindowText("DockedCurrentShip/ShipUpgrade/txtShipUpgrade", "Upgrade: " + upgrade.displayName);
    setWindowText("DockedCurrentShip/ShipUpgrade/editText", upgradeFacts(upgrade));
    resetInstallText();
}

void CurrentShipScreen::resetInstallText()
{
    if (shownUpgrade && link)
        setWindowText(addPath, isFitted(*shownUpgrade) ? "REMOVE UPGRADE" : "INSTALL UPGRADE");
}

// The order of the tests decides the text: a fitted upgrade shows its refund, then a lack of room
// is reported, and only then a lack of credits. A ship with full slots and too few credits
// therefore reads "NO ROOM".
bool CurrentShipScreen::showPriceHint()
{
    if (!shownUpgrade || !link || !link->flownShipDefinition())
        return true;
    const ShipUpgrade_LibraryObject& upgrade = *shownUpgrade;
    if (isFitted(upgrade)) {
        setWindowText(addPath, "+" + std::to_string(refundOf(upgrade)));
        return true;
    }
    const DockedShopLink::Upgrades fitted = link->shop().installedUpgrades();
    if (UpgradeSlots(*link->flownShipDefinition(), fitted).free(slotOf(upgrade)) <= 0) {
        setWindowText(addPath, "NO ROOM");
        return false;
    }
    const int price = priceOf(upgrade);
    // Credits equal to the price are enough, matching the test made on purchase.
    setWindowText(addPath, link->credits() < price ? std::string("INSUFFICIENT FUNDS") : "-" + std::to_string(price));
    return true;
}

// One button serves both directions, and whether the upgrade is fitted at the time of the click
// decides which. Funds and room are tested again here because the hover hint only changes the
// label and blocks nothing.
void CurrentShipScreen::installOrRemoveUpgrade()
{
    if (!shownUpgrade || !link || !link->flownShipDefinition())
        return;
    const ShipUpgrade_LibraryObject& upgrade = *shownUpgrade;
    if (isFitted(upgrade)) {
        const int refund = refundOf(upgrade);
        link->shop().removeUpgrade(upgrade);
        host.playCue(InterfaceCue::UpgradeCompleted);
        link->addCredits(refund, false);
        log.line("removed " + upgrade.displayName + " for " + std::to_string(refund) + ", credits " +
                 std::to_string(link->credits()));
    } else {
        const int price = priceOf(upgrade);
        const DockedShopLink::Upgrades fitted = link->shop().installedUpgrades();
        if (link->credits() < price || !UpgradeSlots(*link->flownShipDefinition(), fitted).canInstall(upgrade)) {
            host.playCue(InterfaceCue::Deny00);
            // Leaves before the refreshes and before shipChanged is set, so a refused purchase is
            // not reported as a change.
            return;
        }
        link->shop().installUpgrade(upgrade);
        host.playCue(InterfaceCue::UpgradeCompleted);
        link->subtractCredits(price);
        log.line("fitted " + upgrade.displayName + " for " + std::to_string(price) + ", credits " +
                 std::to_string(link->credits()));
    }
    // Credits, the INSTALLED mark, slot counts and the button's label can all differ now, so each
    // part is redrawn. Showing the upgrade again also replaces a price hint left on the button
    // with its new action.
    refreshUnifiedFrame("DockedCurrentShip", link);
    refreshUpgradeList();
    refreshUpgradeSlots();
    showUpgrade(upgrade);
    shipChanged = true;
}

void CurrentShipScreen::testUpgrade()
{
    if (!shownUpgrade || !link || !link->flownShipDefinition())
        return;
    // Taken before the battle begins, while the map still answers for the docked ship.
    const Ship_LibraryObject& flown = *link->flownShipDefinition();
    // A copy, so the upgrade on trial can be added without being bought or fitted to the docked
    // ship. One that is already fitted is not added a second time.
    DockedShopLink::Upgrades upgrades = link->shop().installedUpgrades();
    if (!isFitted(*shownUpgrade))
        upgrades.push_back(shownUpgrade);
    log.line("trying " + shownUpgrade->displayName + " in the simulator");
    // The order matters: the battle is started first, then its player ship is replaced by the
    // flown type, and the upgrades come last so that they go onto the replacement.
    SimulatorScreen::startBattle(host, link, ScenarioSource::Data, testScenario);
    host.replacePlayerShip(flown);
    host.fitPlayerShipUpgrades(upgrades);
}

bool CurrentShipScreen::takeShipChanged()
{
    // Reading clears the flag, so each change is reported once and a second caller would miss it.
    const bool changed = shipChanged;
    shipChanged = false;
    return changed;
}

void CurrentShipScreen::repairShip()
{
    if (!link)
        return;
    // Taken before the repair so that the log can give what was really mended: 300 missing before
    // and 120 after logs 180, which covers a repair that the credits could pay only in part.
    const int missing = link->shop().missingHealth();
    const bool repaired = link->shop().repairShip();
    host.playCue(repaired ? InterfaceCue::BaseCaptured00 : InterfaceCue::Deny00);
    if (repaired)
        log.line("repaired " + std::to_string(missing - link->shop().missingHealth()) + ", credits " +
                 std::to_string(link->credits()));
    refreshUnifiedFrame("DockedCurrentShip", link);
}

void CurrentShipScreen::showRepairHint()
{
    const int missing = link ? link->shop().missingHealth() : 0;
    // With nothing missing, or no link, the button keeps its "REPAIR" label.
    if (missing > 0)
        setWindowText(repairPath, "-" + std::to_string(missing));
}
