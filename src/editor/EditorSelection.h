#pragma once
// The editor's selection: the selected objects in selection order (never owned), and the selected-objects
// panel that shows them. Selecting highlights an object and plays the select cue; an emptied selection hides
// the panel. The panel offers the side list (the faction of every selected object but suns and objects
// still locked), the starting-ship box (shown for one selected ship of the player's faction; at most one
// ship carries the flag) and links: a ship targets the object it is linked to, a station joins a base of
// its own faction, and a base or station linked to anything else turns to face it.

#include <cstdint>
#include <vector>

class EditorObjects;
class InterfaceCuePlayer;
class Object;
class UnlockManager;

class EditorSelection
{
public:
    // unlocks may be null: every definition is playable then.
    EditorSelection(EditorObjects& objects, InterfaceCuePlayer& cues, const UnlockManager* unlocks, bool unlockAll);

    const std::vector<Object*>& list() const { return selected; }
    bool empty() const { return selected.empty(); }
    bool contains(const Object* object) const;

    void select(Object* object);
    void deselect(Object* object);
    void deselectAll();
    // Takes the object out of the selection without touching its look (it is about to go).
    void forget(const Object* object);
    void refreshPanel();
    void hidePanel();

    // Gives the faction to every selected object that may take it; false when none changed.
    bool setSide(std::uint32_t faction);
    // Clears every placed ship's player flag, then flags the first selected object.
    void setStartingShip(bool flag);
    void linkTo(Object* target);
    void clearTargets();

private:
    void linkObject(Object* object, Object* target);
    bool mayTakeSide(const Object* object) const;

    EditorObjects& objects;
    InterfaceCuePlayer& cues;
    const UnlockManager* unlocks;
    bool unlockAll;
    std::vector<Object*> selected;
};
