#pragma once
// The ability bar on screen: the flight HUD's and the tactical view's bar ("HUD/Abilities" and
// "Tactical/Abilities", ten buttons "btnAbility0".."btnAbility9" each, with their "Selector",
// "progressGreen", "progressRed" and "txtText", and the bar's "txtTooltip"). Draws what the bar asks, keeps
// each button's ability as its user data, plays the bar's interface cues, and hands the twenty buttons'
// clicks and hovers to the bar once connected.
// - Each button shows its ability's icon in "imgIcon", the image of the ability's kind in the
//   "zlGUI_abilityIcons" imageset; a button without an ability, or a kind without an image, shows none.
// - A window missing from the layouts is skipped, so a bar drawn before its layout is loaded does nothing.
// - Both buttons of a slot share one click and one hover handler; the subscriptions end with the windows
//   object, so no button calls a bar after it is gone.

#include <CEGUI/Event.h>

#include <string>
#include <vector>

#include "ships/AbilityBarView.h"

namespace CEGUI {
class EventArgs;
class Window;
} // namespace CEGUI
class InterfaceSoundCues;
class ShipActiveUpgradeHandler;

class AbilityBarWindows : public AbilityBarView
{
public:
    // Without cues the bar is silent.
    explicit AbilityBarWindows(InterfaceSoundCues* cues);
    ~AbilityBarWindows() override;
    AbilityBarWindows(const AbilityBarWindows&) = delete;
    AbilityBarWindows& operator=(const AbilityBarWindows&) = delete;

    // Subscribes the buttons' clicks, mouse entries and mouse exits to the bar; a second call replaces the
    // first.
    void connect(ShipActiveUpgradeHandler& bar);
    void disconnect();

    void setProgress(const std::string& window, float fraction) override;
    void setText(const std::string& window, const std::string& text) override;
    void setVisible(const std::string& window, bool visible) override;
    void setAlpha(const std::string& window, float alpha) override;
    void setButtonAbility(const std::string& window, ShipActiveUpgrade* ability) override;
    ShipActiveUpgrade* getButtonAbility(const std::string& window) const override;
    void playDeny() override;
    void playSelect() override;
    void playRepair() override;

    static std::string iconImage(const ShipActiveUpgrade* ability);

private:
    void subscribe(CEGUI::Window* button, const CEGUI::String& event, bool (AbilityBarWindows::*handler)(int),
                   int slot);
    bool clicked(int slot);
    bool entered(int slot);
    bool left(int slot);

    InterfaceSoundCues* cues;
    ShipActiveUpgradeHandler* bar = nullptr;
    std::vector<CEGUI::Event::Connection> connections;
};
