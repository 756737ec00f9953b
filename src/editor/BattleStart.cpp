/*
 * Checks the candidates, saves them through the caller's function and then raises both requests,
 * stopping at the first step that fails. The check may also change a record, by giving a ship the
 * player flag.
 */
#include "editor/BattleStart.h"

#include "framework/Hash.h"

// Records hold their faction as a hash, so the player's is hashed once here and compared as a
// number.
BattleStart::BattleStart(BattleHost& host) : host(host), playerFaction(hashString("player")) {}

bool BattleStart::play(const std::vector<Candidate>& objects, const SaveScenario& save)
{
    if (!validate(objects))
        return false;
    const std::string name = autosaveName(host.startKind());
    // The save comes after validate so that a player flag set there can still reach the saved
    // file.
    if (!save(name))
        return false;
    host.requestStart();
    host.requestBattle(name);
    return true;
}

bool BattleStart::validate(const std::vector<Candidate>& objects)
{
    std::vector<EditorObjectRecord*> playerShips;
    for (const Candidate& object : objects) {
        if (!object.clear) {
            host.showMessage(overlapMessage);
            return false;
        }
        if (object.record->kind == ObjectType::Ship && object.record->faction == playerFaction)
            playerShips.push_back(object.record);
    }
    if (playerShips.empty()) {
        host.showMessage(noShipMessage);
        return false;
    }
    for (const EditorObjectRecord* ship : playerShips)
        if (ship->ship.playerShip)
            return true;
    // This writes through the pointer into the caller's own record, not into a copy.
    playerShips.front()->ship.playerShip = true;
    return true;
}

std::string BattleStart::autosaveName(StartKind startKind)
{
    switch (startKind) {
    case StartKind::InstantAction:
        return "lastArenaAutoSave";
    case StartKind::InstantActionMod:
        return "lastSkirmishAutoSave";
    default:
        return "lastBattleAutoSave";
    }
}
