#pragma once
// The command ship screen of the tactical mode (sheet "CommandShip"): the abilities of the ship whose
// ability handler the game gives the controller, in category lists with a detail frame, an upgrade queue
// that stays empty, and a trading frame through which the nearest transfer platform of the player sends a
// cargo pod of energy or ore to the command ship.
// - Made only while the GUI runs with the sheet loaded (available()); every subscription is cut when the
//   object goes.
// - A handler without a ship counts as no handler: opening is refused and an open screen is left, since
//   the trading frame measures from that ship.
// - Every ability goes to the TECH list; the category shown stays across openings. The lists are rebuilt at
//   opening and every refillPeriod seconds of refresh frame time, which drops their selection.
// - The detail frame holds the ability it shows as its user data; applying it only plays the click cue.
#include "frontend/GuiConnections.h"

#include <string>

class CargoPod;
class CommandShipScreenHost;
class ShipActiveUpgradeHandler;
class TransferPlatform;

class CommandShipScreen
{
public:
    static constexpr float refillPeriod = 2.5f;
    static constexpr int podAmount = 1000;

    static bool available();
    explicit CommandShipScreen(CommandShipScreenHost& host);

    void setHandler(ShipActiveUpgradeHandler* value) { handler = value; }

    // Shows the sheet; false (with the refusal cue) without a handler with a ship.
    bool openCommandShipScreen();
    // One refresh of the open screen; false when the screen must be left.
    bool refreshCommandShipScreen(float frameSeconds);

    void clearUpgradeLists();
    void fillUpgradeLists();
    void showUpgradeCategory(const std::string& title, const std::string& list);
    void showSelectedUpgrade(const std::string& list);
    void applyShownUpgrade();
    void requestEnergyPod();
    void requestOrePod();
    // The nearest built transfer platform of the player's to the command ship, or null.
    TransferPlatform* getTradingStation() const { return tradingStation; }

private:
    void subscribe();
    bool hasCommandShip() const;
    void findTradingStation();
    void refreshTrading();
    void requestPod(int kind);

    CommandShipScreenHost& host;
    ShipActiveUpgradeHandler* handler = nullptr;
    TransferPlatform* tradingStation = nullptr;
    float refillTimer = 0.0f;
    GuiConnections connections;
};
