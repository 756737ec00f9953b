#pragma once
// The fleet panel of space (sheet "ShipSwitch"): the player's ships class by class, each class button
// with its ship count and how full the class cap is, the ships of the chosen class with their health,
// and a button to take control of the picked ship; its other buttons switch modes and open the
// tactical management screens.
// - Every subscription is cut when the panel goes; the rows go with their list.
// - The page and the class buttons refresh every refreshPeriod seconds while the panel is open; the
//   pick and the switch button follow the list at every update.
// - In ship mode the panel slows time while open when auto-pause is on, and ends the slowing on closing
//   only when it did not run before the opening.
// - A removed ship leaves the panel through onObjectRemoved; a page whose last row goes is hidden.
#include "flight/FleetShipList.h"
#include "frontend/GuiConnections.h"
#include "game/ShipSwitchPanel.h"

#include <string>

class ShipSwitchHost;

class ShipSwitch : public ShipSwitchPanel
{
public:
    static constexpr float refreshPeriod = 0.25f;
    static constexpr int noClass = 19;

    struct ClassButton
    {
        const char* window;
        int shipClass;
    };
    static const ClassButton classButtons[13];

    static bool available();
    explicit ShipSwitch(ShipSwitchHost& host);

    void setControlledShip(Ship* ship) override { controlledShip = ship; }
    void rebuild() override;
    void closePanel() override;
    void update(float seconds) override;
    void onObjectRemoved(PhysicalObject* object) override;
    void setWorld(WorldFactory* value) override { world = value; }
    // The tactical controller is reached through the host.
    void setTactical(TacticalMode*) override {}
    void setAutoPause(bool value) override { autoPause = value; }

    void showShip(Ship& ship);
    void clearSelection() override;
    void showClassPage(int shipClass);
    void hidePage();
    void refreshClassButtons();
    void onClassClicked(int shipClass);
    void onClassDoubleClicked(int shipClass);
    void onSwitchClicked();

    int getCurrentClass() const { return currentClass; }
    Ship* getSelectedShip() const { return selectedShip; }
    const FleetShipList& getFleetList() const { return fleetList; }

private:
    void wireGui();
    void pickShip(Ship* ship);
    void refreshSwitchButton();
    std::string rowLabel(const Ship& ship) const;
    // Counts text and bar of one class: the ship count, then the fleet count against a cap above 0.
    void showCounts(int shipClass, int ships, const std::string& textWindow, const std::string& barWindow);

    ShipSwitchHost& host;
    WorldFactory* world = nullptr;
    Ship* controlledShip = nullptr;
    Ship* selectedShip = nullptr;
    bool dilationWasActive = false;
    bool autoPause = true;
    float refreshTimer = refreshPeriod;
    int currentClass = noClass;
    FleetShipList fleetList;
    GuiConnections connections;
};
