#pragma once
// The ship purchase screen: the ships the docked base sells, cheapest first within each size class from
// fighters up, each with its price at this base; the info panel of one ship with its purchase facts; and
// three actions: buy it as the flown ship (the old one goes into the base's hangar), buy it for the fleet,
// or try it in the simulator. Either purchase unlocks the ship as playable in the player's progress. A purchase at a
// pirate base adds 300 s of wanted time.
//
// Edge cases: with no list item selected the actions use the panel's ship (the base's first right after
// opening); a capture-class ship is only sold for the fleet; the flown ship's own definition cannot be
// bought again as the flown ship but can for the fleet; an unaffordable ship, or one whose required
// mission rank the player lacks, is greyed and refused; drone classes are not listed. Refusals play
// "deny01" and change nothing (a missing selection also hides the panel).
#include <string>
#include <vector>

class DockedEvents;
class DockedHost;
class DockedLog;
class DockedMainScreen;
class DockedMapLink;
class PreviewStand;
class Ship_LibraryObject;
class UnlockManager;

class ShipPurchaseScreen
{
public:
    static constexpr const char* listPath = "DockedShipPurchase/MainFrame/lstShips";
    static constexpr const char* infoPath = "DockedShipPurchase/ShipInfo";
    static constexpr const char* purchasePath = "DockedShipPurchase/ShipInfo/btnPurchase";
    static constexpr const char* fleetPath = "DockedShipPurchase/ShipInfo/btnPurchaseFleet";
    static constexpr const char* testPath = "DockedShipPurchase/ShipInfo/btnTest";
    static constexpr const char* testScenario = "z00-testInSimulator";

    // Without progress (null) a purchase unlocks nothing.
    ShipPurchaseScreen(DockedHost& host, DockedMainScreen& main, const DockedLog& log, PreviewStand& stand,
                       UnlockManager* unlocks);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    void open();
    void refreshShipsForSale();
    // The ships in list order: by size class from fighters up, cheapest first, equal costs in base order.
    static std::vector<const Ship_LibraryObject*> listOrder(std::vector<const Ship_LibraryObject*> ships);
    void showShipForSale(const Ship_LibraryObject& ship);
    void showShipForSaleText(const Ship_LibraryObject& ship);
    const Ship_LibraryObject* getSelectedShipForSale() const;
    void onShipForSaleClicked();
    void toggleShipDescription();
    void purchaseSelectedShip();
    void addSelectedShipToFleet();
    void testSelectedShip();
    void showCostHint(const char* buttonPath);

    int shipPrice(const Ship_LibraryObject& ship) const;
    bool canAffordShip(const Ship_LibraryObject& ship) const;
    const Ship_LibraryObject* panelShip() const { return shownShip; }
    bool showsDescription() const { return showDescription; }
    bool takeShipChanged();

private:
    // The selected ship; without one "deny01" plays, the panel hides and null comes back.
    const Ship_LibraryObject* actionShip();
    void afterPurchase(const Ship_LibraryObject& ship);

    DockedHost& host;
    const DockedLog& log;
    DockedMainScreen& main;
    PreviewStand& stand;
    UnlockManager* unlocks;
    DockedMapLink* link = nullptr;
    const Ship_LibraryObject* shownShip = nullptr;
    bool showDescription = true;
    bool shipChanged = false;
};
