#pragma once
// The fleet panel's host in the running game: the mode, the cues, the mode changes and the slowed time come
// from the game state through its space face; the tactical view's side goes to the tactical controller
// while there is one, and does nothing (answers no ship) while there is none.
#include "flight/ShipSwitchHost.h"

class SpaceHost;
class TacticalMode;

class GameShipSwitchHost : public ShipSwitchHost
{
public:
    explicit GameShipSwitchHost(SpaceHost& space) : space(space) {}
    GameShipSwitchHost(const GameShipSwitchHost&) = delete;
    GameShipSwitchHost& operator=(const GameShipSwitchHost&) = delete;
    ~GameShipSwitchHost() = default;

    void setTactical(TacticalMode* value) { tactical = value; }

    bool isTacticalMode() const override;
    bool isShipMode() const override;
    void playCue(InterfaceCue cue) override;
    void toggleShipSwitchFromPanel() override;
    void enterShipMode(bool fadeIn, bool keepTacticalView) override;
    void enterTactical(bool fadeIn) override;
    void takeControlOf(Ship& ship) override;
    bool isTimeDilationActive() const override;
    void startTimeDilation(float length, bool lock) override;
    void changeTimeDilation(float length, bool force) override;
    Ship* getSingleSelectedShip() override;
    void highlightShip(Ship& ship) override;
    void showMasterSelection() override;
    void selectAllShipsOfClass(int shipClass) override;
    void focusShip(Ship& ship) override;
    void openManagementScreen(ManagementScreen screen) override;

private:
    SpaceHost& space;
    TacticalMode* tactical = nullptr;
};
