#pragma once
// The shipyard screen of the tactical mode (sheet "Shipyard"): one of the player's shipyards with the
// stocks of the base that pays for it and what the queued ships still demand, the ships being built,
// queued and repeated, the fleet's counts against the class caps, the ships the shipyard can build
// (green when the base can pay now) with the details of the chosen one, and the list of the player's
// shipyards when there is more than one.
// - Made only while the GUI runs with the sheet loaded (available()); every subscription is cut when
//   the object goes.
// - The shown shipyard (the selection shipyard) outlives the screen; whoever removes a shipyard from the
//   world clears it first (selectShipyard with null), so the screen never acts on one that is gone.
// - Rows of the build list carry ship definitions, rows of the shipyard list the shipyards.
// - The build list is refilled every refillPeriod seconds of refresh frame time; the row at the chosen
//   position is chosen again, which shows its details again.
// - Orders the shipyard refuses are silent; the click cue plays anyway. Cancelling goes through
//   cancelLastBuild and cancelAllBuilds, each with the click cue.
#include "frontend/GuiConnections.h"

#include <string>

class Shipyard;
class ShipyardScreenHost;
class Ship_LibraryObject;

class ShipyardScreen
{
public:
    static constexpr float refillPeriod = 2.5f;

    struct ClassLine
    {
        const char* window;
        const char* label;
        int shipClass;
    };
    static const ClassLine classLines[11];

    static bool available();
    explicit ShipyardScreen(ShipyardScreenHost& host);

    // Shows the sheet for the selection shipyard, choosing the one near the camera when none is
    // selected; false (with the refusal cue) when the player has no shipyard.
    bool openShipyardScreen();
    // One refresh of the open screen; false when there is no selection shipyard and the screen must
    // be left.
    bool refreshShipyardScreen(float frameSeconds);

    // With the follow flag the base of the shipyard's host becomes the selected base too.
    void selectShipyard(Shipyard* shipyard, bool follow);
    Shipyard* getSelectionShipyard() const { return selectionShipyard; }

    void refreshBuildList();
    void refreshShipyardList();
    void showShipClassCount(const std::string& window, const std::string& label, int shipClass);
    void showShipBuildInfo();
    void queueSelectedShip();
    void repeatSelectedShip();
    void cancelLastBuild();
    void cancelAllBuilds();
    void onShipyardChosen();

private:
    void subscribe();
    const Ship_LibraryObject* chosenDefinition() const;
    void refreshResources();
    void refreshBuildQueue();

    ShipyardScreenHost& host;
    Shipyard* selectionShipyard = nullptr;
    float refillTimer = 0.0f;
    GuiConnections connections;
};
