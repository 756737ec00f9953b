#pragma once
// The hangar screen: the ships the player keeps at the docked base, and for the panel ship its class,
// name and statistics with three actions: fly it instead of the current ship, turn it into a fleet ship
// free of charge, or sell it for three quarters of its cost plus three quarters of each stored upgrade's
// price at this base.
//
// Edge cases: every action first takes the panel ship and is refused with "deny01" when there is none or it
// has left the hangar (so a second press after selling, switching or converting is refused); selling the
// last ship goes back to the main screen; entries of the same definition act on the first one.
#include <functional>
#include <string>

class DockedEvents;
class DockedMainScreen;
class DockedMapLink;
class ModeHost;
class PreviewStand;
class Ship_LibraryObject;

class HangarScreen
{
public:
    static constexpr const char* listPath = "DockedHangar/MainFrame/lstShips";
    static constexpr const char* infoPath = "DockedHangar/ShipInfo";
    static constexpr const char* sellPath = "DockedHangar/ShipInfo/btnSellShip";

    // showMainScreen: the docked mode's way back to its main screen.
    HangarScreen(ModeHost& host, DockedMainScreen& main, PreviewStand& stand, std::function<void()> showMainScreen);

    void setLink(DockedMapLink* mapLink) { link = mapLink; }
    void subscribeEvents(DockedEvents& events);

    // Fills the list and shows the first ship.
    void open();
    void fillHangarList();
    void showHangarShipInfo(const Ship_LibraryObject& ship);
    void onHangarShipClicked();
    void switchToHangarShip();
    void convertHangarShipToFleet();
    void sellHangarShip();
    void showHangarSaleTerms();
    int getHangarShipSaleValue(const Ship_LibraryObject& ship) const;

    const Ship_LibraryObject* panelShip() const { return shownShip; }
    // Whether the flown ship changed since the last call.
    bool takeShipChanged();

private:
    // The panel ship while it is still in the hangar; otherwise "deny01" plays and null comes back.
    const Ship_LibraryObject* actionShip();

    ModeHost& host;
    DockedMainScreen& main;
    PreviewStand& stand;
    std::function<void()> showMainScreen;
    DockedMapLink* link = nullptr;
    const Ship_LibraryObject* shownShip = nullptr;
    bool shipChanged = false;
};
