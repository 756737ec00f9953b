#pragma once
// What the ability bar asks of the game that owns it: the mode it draws for and the abilities a ship was
// given. Implemented by the game state; tests record it.

#include <vector>

class Ship;
class ShipUpgrade_LibraryObject;

class AbilityBarOwner
{
public:
    virtual ~AbilityBarOwner() = default;

    // The tactical view shows its own bar; every other mode the flight HUD's.
    virtual bool isTacticalMode() const = 0;
    // The ship's active upgrade definitions, in the order they were fitted.
    virtual std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship* ship) = 0;
};
