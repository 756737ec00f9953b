#pragma once
// What an ability asks of the ability bar that created it. The bar lives with the GUI and implements this;
// abilities never include a GUI header. Windows are named by their layout paths, such as
// "HUD/Abilities/btnAbility3/progressGreen". A bar that goes away while abilities it made live on (stored
// on their ship) detaches itself from them first, so no ability ever calls a bar that no longer exists.

#include <string>

class Ship;
class ShipActiveUpgrade;

class AbilityBarLink
{
public:
    virtual ~AbilityBarLink() = default;

    virtual void setProgress(const std::string& window, float fraction) = 0;
    virtual void setText(const std::string& window, const std::string& text) = 0;
    virtual void setVisible(const std::string& window, bool visible) = 0;
    // Enables and shows the button and keeps the ability as its user data.
    virtual void attachButton(const std::string& window, ShipActiveUpgrade* ability) = 0;
    // The refusal cue of an ability that is not ready.
    virtual void playDeny() = 0;
    // Every other ability of the bar becomes ready in 0.1 s.
    virtual void rechargeOthers(ShipActiveUpgrade* except) = 0;
    // Missiles, mines, hostile ships and stations forget the ship as their target.
    virtual void scrambleTargeting(Ship* ship) = 0;
};
