#pragma once
// The selection panel of the tactical main sheet ("Tactical/MasterSelection"): the two generic buttons
// labelled by what is selected, the live values of a selected ship or object, the two model previews'
// clicks, the ship order buttons with their tooltips, the posture, weapons-hold and crew boxes and the
// turret controls. What is selected and what the buttons do to it stay with the tactical mode; the panel
// reads the facts through its host and hands every action back to it.
// - Made only while the GUI runs with the sheet loaded (available()); every subscription is cut when
//   the object goes.
// - The turret role box holds "Point Defense", "Defense", "Parent's Target", "Offense" from the start,
//   so a row's index is the role code.
// - A base without crew room shows a crew bar of 0 instead of dividing by zero.
// - show lays the panel out from bare: every detail window hidden, the bar and self-destruct disabled, then
//   what the selection's layout shows (the order frames only for the player's ships and groups, the speed
//   and distance only for a single ship, the turret controls only for turrets).
#include "frontend/GuiConnections.h"
#include "tactical/screens/SelectionPanelHost.h"

#include <optional>
#include <string>

class SelectionPanel
{
public:
    // Farthest a gate may be from the reference ship to be switched, in space units (inclusive).
    static constexpr float gateRange = 1500.0f;

    struct ButtonLabel
    {
        std::string text;
        bool enabled;
    };
    struct ButtonLabels
    {
        ButtonLabel first;
        ButtonLabel second;
    };

    static bool available();
    explicit SelectionPanel(SelectionPanelHost& host);

    // The labels of "btnButton1" and "btnButton2" for a selection (one space and disabled for none); a
    // group of ships gets the ship labels.
    static ButtonLabels labelsFor(const SelectionFacts& facts);
    // Labels the generic buttons and disables self-destruct except for a group of ships; nothing when nothing
    // is selected.
    void updateSelectionButtons();
    void onButton1();
    void onButton2();

    // Lays the panel out for the selection; hidden for none.
    void show(const PanelView& view);
    // The role box's text for a turret role; a role outside 0-3 reads "Offense".
    static std::string turretRoleName(int role);

    // The periodic refresh of a single ship, and of any other selected object.
    void refreshShipStatus(const ShipStatus& status);
    void refreshObjectStatus(const ObjectStatus& status);
    // The health bar under the target preview: the fraction of a target that shows one, hidden otherwise.
    void showTargetHealth(std::optional<float> health);
    // "Crew: c/n" with " Invaders: i " in front when there are invaders, and the crew bar's value.
    static std::string crewStatusText(const ObjectStatus& status);
    static float crewFraction(const ObjectStatus& status);

    // Ticks the posture and weapons-hold boxes as the commanded ships stand (all clear without ships).
    void updateToggleBoxes();

    void onSelectionPreviewClicked();
    void onTargetPreviewClicked();
    void onShipListClicked();
    void showShipTooltip(const std::string& text);
    void hideShipTooltip();

private:
    void hideDetails();
    void showShipFrames();
    void showObject(const PanelView& view);
    void showShip(const PanelView& view);
    void showShipGroup(const std::vector<PanelShipRow>& ships);
    void showTurret(const PanelView& view);
    void showTurretGroup(const PanelView& view);
    void showFaction(const std::string& icon);
    void subscribe();
    void subscribeShipFrame();
    void subscribeToggles();
    void switchGate(GateSwitch how);
    void fireRadiationField();

    SelectionPanelHost& host;
    GuiConnections connections;
};
