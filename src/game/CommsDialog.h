#pragma once
// What the game state asks of the comms dialog (which comes with the docked mode's and the comms' own
// code). Owned by the game state from `enter` to `exit` (and rebuilt by loading); stepped in space and
// while the dialog is open.
class MissionDialog;

class CommsDialog
{
public:
    virtual ~CommsDialog() = default;

    virtual void update(float seconds) = 0;
    // Shows a mission's dialog; closing the window calls the dialog's skipDialog.
    virtual void openWith(MissionDialog& dialog) = 0;
    virtual void close() = 0;
};
