#pragma once
// A directional shield raised while active: a hard shield at 0.65 of the ship mesh's depth in front of its
// centre (front) or 0.65 of its width to the right (right). Without a shield definition the ability still
// runs its duration, with no shield.

#include "ships/ShipActiveUpgrade.h"

#include <memory>

class HardShield;
class Shield_LibraryObject;

class ShieldSAU : public ShipActiveUpgrade
{
public:
    ~ShieldSAU() override;

    void updateActive(float frameTime) override;
    void deactivate() override;

    HardShield* getShieldObject() const { return shieldObject.get(); }

protected:
    // facing: the direction code of the shield's side ("front" 7, "right" 2).
    ShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition, int facing);
    void raiseShield(bool check);

private:
    Shield_LibraryObject* shieldDefinition;
    std::unique_ptr<HardShield> shieldObject;
    int facing;
};

class FrontShieldSAU : public ShieldSAU
{
public:
    FrontShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition);
    void activate(bool check) override { raiseShield(check); }
};

class RightShieldSAU : public ShieldSAU
{
public:
    RightShieldSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition);
    void activate(bool check) override { raiseShield(check); }
};
