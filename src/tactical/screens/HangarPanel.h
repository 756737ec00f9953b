#pragma once
// The hangar panel of the main tactical sheet ("Tactical/Hangar"): the craft out and in of one hangar (the
// focused ship's, the selected own ship's, or the selected own hangar platform's or asteroid base's), the
// progress of the craft being built, the auto-launch switch and the launch buttons.
// - Made only while the GUI runs with the main sheet loaded (available()); every subscription is cut when
//   the object goes.
// - setHangar never shows the panel: it hides it without a hangar, and the next refresh shows it. The hangar
//   is not owned; whoever removes its holder from the world calls setHangar(nullptr) first.
// - Ticking the check box from code raises its change event, which writes the same flag into the new hangar.
// - The buttons and the check box do nothing without a hangar; the hangar decides whether a launch can
//   happen. Each acting handler plays the click cue.
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"

#include <functional>

class Hangar;

class HangarPanel
{
public:
    using CuePlayer = std::function<void(InterfaceCue)>;

    static bool available();
    explicit HangarPanel(CuePlayer playCue);

    // The hangar shown from now on (null hides the panel); the check box follows its auto-launch flag.
    void setHangar(Hangar* hangar);
    Hangar* getHangar() const { return selectionHangar; }
    // Shows the panel with the hangar's counts and progress, or hides it without a hangar.
    void refreshHangarPanel();

    void onAutoLaunchChanged();
    void hangarLaunchOne();
    void hangarLaunchAll();

private:
    void syncHangarPanel();

    CuePlayer playCue;
    Hangar* selectionHangar = nullptr;
    GuiConnections connections;
};
