#pragma once
// What the game state asks of the comms dialog (which comes with the docked mode's and the comms' own
// code). Owned by the game state from `enter` to `exit` (and rebuilt by loading); stepped in space and
// while the dialog is open. Besides the mission dialogs it talks with the objects the player hails and
// shows the ships' remarks on the flight HUD.
#include "data/DialogType.h"

class MissionDialog;
class PhysicalObject;

class CommsDialog
{
public:
    virtual ~CommsDialog() = default;

    virtual void update(float seconds) = 0;
    // Shows a mission's dialog; closing the window calls the dialog's skipDialog.
    virtual void openWith(MissionDialog& dialog) = 0;
    virtual void close() = 0;

    // Whether the player may hail the object (null: no).
    virtual bool canCommunicateWith(const PhysicalObject* object) const = 0;
    // A conversation with the contact; with an opening type other than none the contact speaks first.
    virtual void openForStation(PhysicalObject* contact, DialogType opening) = 0;
    // A remark on the flight HUD's strip, from the contact or (fromPlayer) the player's ship.
    virtual void showHudMessage(PhysicalObject* contact, DialogType type, bool fromPlayer) = 0;
};
