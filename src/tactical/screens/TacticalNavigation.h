#pragma once
// The navigation bar that every full tactical screen carries (a row of buttons named after the screen they
// open, directly under the screen's root: "Base/btnShipyard"), with the navigation tooltip shown while the
// mouse is over a button, and the help buttons' tooltip.
// - Made only while the GUI runs with the main sheet loaded (available()); a screen root that is not
//   loaded gets no subscriptions, a loaded one must hold every button of its row (a missing window throws).
// - The ship-switch screen's buttons get their tooltips only: the fleet panel handles their clicks. The help
//   buttons get tooltips only: the game state handles their clicks.
// - The tooltip is written into all eight screens' tooltip windows, since only the open screen's shows.
// - Every subscription is cut when the object goes.
#include "frontend/GuiConnections.h"

#include <array>
#include <string>

// Where a navigation button leads.
enum class NavTarget { Base, Shipyard, Build, CommandShip, Research, Formations, ShipSwitch, ShipMode, Main, Help };

class TacticalNavigationHost
{
public:
    // A navigation button was clicked (never Help).
    virtual void navigate(NavTarget target) = 0;

protected:
    ~TacticalNavigationHost() = default;
};

class TacticalNavigation
{
public:
    struct Button
    {
        const char* name;
        NavTarget target;
        const char* tooltip;
    };
    struct Screen
    {
        const char* root;
        std::array<const char*, 9> buttons;
    };
    static const std::array<Button, 11> buttons;
    static const std::array<Screen, 8> screens;

    static bool available();
    explicit TacticalNavigation(TacticalNavigationHost& host);

    // Shows the eight tooltip windows with the text, or hides them.
    void showNavTooltip(const std::string& text);
    void hideNavTooltips();

private:
    void subscribe(const Screen& screen);

    TacticalNavigationHost& host;
    GuiConnections connections;
};
