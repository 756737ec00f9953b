#pragma once
// The current ship screen: the upgrades offered for the flown ship in four categories (weapon, engineering,
// propulsion, other), the slot summary, and for the panel's upgrade its price and effects with one button
// that fits it (paying its price at this base) or removes it (refunding three quarters of that price).
//
// Edge cases: re-selecting the shown category plays "deny01"; an unaffordable or unfitting upgrade is
// refused with "deny00" and nothing changes; the hover text explains ("NO ROOM", "INSUFFICIENT FUNDS", or
// the amount); an upgrade of the "other" kind always has room; with no upgrade on the panel the button does
// nothing. Effects of a tenth or less (10 %) are not listed. The unified frame's repair button mends the
// flown ship.
#include <string>

#include "data/UpgradeSlots.h"

class DockedEvents;
class DockedHost;
class DockedLog;
class DockedMapLink;
class PreviewStand;
class ShipUpgrade_LibraryObject;

class CurrentShipScreen
{
public:
    static constexpr const char* listPath = "DockedCurrentShip/UpgradeList/ListBox";
    static constexpr const char* panelPath = "DockedCurrentShip/ShipUpgrade";
    static constexpr const char* addPath = "DockedCurrentShip/ShipUpgrade/btnAddUpgrade";
    static constexpr const char* repairPath = "DockedCurrentShip/UnifiedFrame/btnRepair";
    static constexpr const char* testScenario = "z00-testInSimulator";
    // Matches no category, so that the first selection after opening always takes effect.
    static constexpr int noCategory = 1001010;

    CurrentShipScreen(DockedHost& host, const DockedLog& log, PreviewStand& stand);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    void open();
    void selectUpgradeCategory(int category);
    void refreshUpgradeList();
    void refreshUpgradeSlots();
    void showUpgrade(const ShipUpgrade_LibraryObject& upgrade);
    void hideUpgradePanel();
    void onUpgradeClicked();
    void installOrRemoveUpgrade();
    // The hover text of the install button; false when the upgrade has no room (the event is not handled).
    bool showPriceHint();
    void resetInstallText();
    void testUpgrade();
    // Repair at a credit a point ("baseCaptured00"; "deny00" when nothing is missing or there are no credits);
    // its hover text shows the whole missing health even when the credits cannot cover it.
    void repairShip();
    void showRepairHint();

    std::string upgradeFacts(const ShipUpgrade_LibraryObject& upgrade) const;
    bool takeShipChanged();

private:
    // The flown ship on the stand with the pods it carries.
    void showFlownShip();
    bool isFitted(const ShipUpgrade_LibraryObject& upgrade) const;
    int priceOf(const ShipUpgrade_LibraryObject& upgrade) const;
    int refundOf(const ShipUpgrade_LibraryObject& upgrade) const;

    DockedHost& host;
    const DockedLog& log;
    PreviewStand& stand;
    DockedMapLink* link = nullptr;
    int upgradeCategory = noCategory;
    const ShipUpgrade_LibraryObject* shownUpgrade = nullptr;
    bool shipChanged = false;
};
