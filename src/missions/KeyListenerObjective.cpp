/*
 * Waits for one key press, reported through onKey(), while check() runs down a timeout that
 * completes the objective as well.
 */
#include "missions/KeyListenerObjective.h"

KeyListenerObjective::KeyListenerObjective(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::Key)
{
    readCommonFields(element);
    if (findChild(element, "keyID"))
        keyID = readChildXmlInt(element, "keyID");
    // Only an element that is present and false selects tactical mode; a missing one keeps ship
    // mode.
    if (findChild(element, "bShipMode") && !readChildXmlBool(element, "bShipMode"))
        expectedMode = GameMode::Tactical;
    bRequiresShift = readChildXmlBool(element, "bRequiresShift");
    bRequiresCtrl = readChildXmlBool(element, "bRequiresCtrl");
    bRequiresAlt = readChildXmlBool(element, "bRequiresAlt");
}

bool KeyListenerObjective::onKey(ObjectiveType kind, int key, GameMode mode, bool shift, bool ctrl, bool alt)
{
    if (kind != ObjectiveType::Key)
        return false;
    // Modifiers that are held but not required do not block the key.
    if ((bRequiresShift && !shift) || (bRequiresCtrl && !ctrl) || (bRequiresAlt && !alt))
        return false;
    if (key == keyID && mode == expectedMode)
        setCompleted();
    return completed;
}

bool KeyListenerObjective::check(float elapsed)
{
    timeout -= elapsed;
    // Zero is not enough: polled every 0.5 seconds, the 60th poll reaches 0 and the 61st
    // completes.
    if (timeout < 0.0f)
        setCompleted();
    return completed;
}
