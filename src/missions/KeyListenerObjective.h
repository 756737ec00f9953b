#pragma once
// Press a key: complete when the key is pressed with the required modifiers in the expected mode (ship mode,
// or tactical mode when "bShipMode" is given as false), or by itself after 30 seconds of polling.
#include "missions/Objective.h"

class KeyListenerObjective : public Objective
{
public:
    KeyListenerObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onKey(ObjectiveType kind, int key, GameMode mode, bool shift, bool ctrl, bool alt) override;
    bool check(float elapsed) override;

private:
    int keyID = 11;
    GameMode expectedMode = GameMode::Ship;
    bool bRequiresShift = false;
    bool bRequiresCtrl = false;
    bool bRequiresAlt = false;
    float timeout = 30.0f;
};
