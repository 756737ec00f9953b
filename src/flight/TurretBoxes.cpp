/*
 * Mirrors a list of turrets into a fixed row of check boxes and reads the player's ticks back as
 * turrets. A refresh stores the turrets it shows, and `ticked` later pairs box i with stored
 * turret i, so both depend on the same order. One handler serves all the boxes, and a flag tells
 * it whether a change came from a refresh.
 */
#include "flight/TurretBoxes.h"

#include <CEGUI/widgets/ToggleButton.h>

#include <algorithm>

#include "framework/GuiHelpers.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"

namespace {

std::string displayName(const Turret& turret)
{
    return turret.getWeapon() ? turret.getWeapon()->getDisplayName() : turret.getName();
}

} // namespace

TurretBoxes::TurretBoxes(std::function<void()> changedByPlayer) : changed(std::move(changedByPlayer))
{
    for (int index = 0; index < boxCount; ++index)
        connections.subscribe(path(index), CEGUI::ToggleButton::EventSelectStateChanged, [this] { onChanged(); });
}

std::string TurretBoxes::path(int index)
{
    return "HUD/CommandWeapons/chkTurret" + std::to_string(index);
}

int TurretBoxes::refresh(const std::vector<Turret*>& turrets, const Turret* selected)
{
    // Setting a tick raises the same CEGUI event as a click; without the flag a refresh would call
    // the owner's handler in the middle of its own loop.
    refreshing = true;
    // Given 20 turrets, the first 16 are kept; given 3, boxes 3 to 15 are hidden below.
    shown.assign(turrets.begin(), turrets.begin() + std::min<std::size_t>(turrets.size(), boxCount));
    int tickedCount = 0;
    for (int index = 0; index < boxCount; ++index) {
        if (index >= static_cast<int>(shown.size())) {
            hideWindow(path(index));
            continue;
        }
        Turret* turret = shown[index];
        const bool tick = turret->getRole() == Turret::DefenseRole || turret == selected;
        setWindowText(path(index), displayName(*turret));
        setCheckboxSelected(path(index), tick);
        tickedCount += tick ? 1 : 0;
    }
    refreshing = false;
    return tickedCount;
}

std::vector<Turret*> TurretBoxes::ticked() const
{
    std::vector<Turret*> list;
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (isCheckboxSelected(path(static_cast<int>(index))))
            list.push_back(shown[index]);
    return list;
}

void TurretBoxes::onChanged()
{
    if (!refreshing && changed)
        changed();
}
