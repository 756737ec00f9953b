#pragma once
// TurretBoxes: the sixteen turret check boxes of "HUD/CommandWeapons".
// - Box i shows turret i of the list it is given (the controller's armed turrets without the primary
//   ones): the weapon's display name, ticked while the player aims the turret (defense role) or looks
//   through it; boxes past the list are hidden, box 0 too when the list is empty. A ship with more than
//   sixteen such turrets shows the first sixteen; the rest cannot be toggled.
// - A box the player changes reports to the owner's handler; a change made by `refresh` does not.
// - A ticked box stands for the turret it shows, so a click never reaches a turret of another box.
#include <functional>
#include <string>
#include <vector>

#include "frontend/GuiConnections.h"

class Turret;

class TurretBoxes
{
public:
    static constexpr int boxCount = 16;

    explicit TurretBoxes(std::function<void()> changedByPlayer);

    // Returns the number of ticked boxes.
    int refresh(const std::vector<Turret*>& turrets, const Turret* selected);
    // The turrets of the ticked boxes, in box order.
    std::vector<Turret*> ticked() const;
    static std::string path(int index);

private:
    void onChanged();

    std::function<void()> changed;
    std::vector<Turret*> shown;
    bool refreshing = false;
    GuiConnections connections;
};
