#pragma once
// The windows and interface sounds of the ability bar, as the bar asks for them. The GUI implements it over
// the two bar layouts ("HUD/Abilities" and "Tactical/Abilities", each with "btnAbility0".."btnAbility9" and
// "txtTooltip") and forwards the buttons' clicks and hovers to the bar; tests record it.

#include <string>

class ShipActiveUpgrade;

class AbilityBarView
{
public:
    virtual ~AbilityBarView() = default;

    virtual void setProgress(const std::string& window, float fraction) = 0;
    virtual void setText(const std::string& window, const std::string& text) = 0;
    virtual void setVisible(const std::string& window, bool visible) = 0;
    virtual void setAlpha(const std::string& window, float alpha) = 0;
    // Enables and shows the button and stores the ability as its user data (null clears it).
    virtual void setButtonAbility(const std::string& window, ShipActiveUpgrade* ability) = 0;
    virtual ShipActiveUpgrade* getButtonAbility(const std::string& window) const = 0;
    virtual void playDeny() = 0;
    virtual void playSelect() = 0;
    virtual void playRepair() = 0;
};
