/*
 * Keeps the list of selected editor objects and applies side, starting ship and link commands to
 * it. The pointers are borrowed and stay in the order of selection, and the starting ship command
 * acts on the first alone. Selecting leaves the panel as it was until refreshPanel runs, while
 * deselecting updates it. A destroyed object must not stay in the list, since later commands call
 * into whatever it holds.
 */
#include "editor/EditorSelection.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "data/UnlockManager.h"
#include "editor/EditorObjects.h"
#include "editor/EditorWindows.h"
#include "editor/InstantPhysicalObject.h"
#include "editor/Ship_Object.h"
#include "editor/Station_Object.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "frontend/InterfaceCue.h"

#include <CEGUI/widgets/ToggleButton.h>

#include <algorithm>

EditorSelection::EditorSelection(EditorObjects& objects, InterfaceCuePlayer& cues, const UnlockManager* unlocks,
                                 bool unlockAll)
    : objects(objects), cues(cues), unlocks(unlocks), unlockAll(unlockAll)
{}

bool EditorSelection::contains(const Object* object) const
{
    return std::find(selected.begin(), selected.end(), object) != selected.end();
}

void EditorSelection::select(Object* object)
{
    if (!object || contains(object))
        return;
    object->select();
    selected.push_back(object);
    cues.play(InterfaceCue::Select);
}

void EditorSelection::deselect(Object* object)
{
    if (!contains(object))
        return;
    object->deselect();
    forget(object);
    if (selected.empty())
        hidePanel();
    else
        refreshPanel();
}

void EditorSelection::deselectAll()
{
    for (Object* object : selected)
        object->deselect();
    selected.clear();
    hidePanel();
    hideWindow(editorwindows::objectInfo);
}

// Only compares addresses: the object's own selection mark and the panel stay as they are.
void EditorSelection::forget(const Object* object)
{
    selected.erase(std::remove(selected.begin(), selected.end(), object), selected.end());
}

void EditorSelection::hidePanel()
{
    hideWindow(editorwindows::selectedObjects);
    hideWindow(editorwindows::moveApart);
}

void EditorSelection::refreshPanel()
{
    clearListboxSelection(editorwindows::paletteList);
    showWindow(editorwindows::selectedObjects);
    // Hidden first and shown again only for a single ship of the player faction, so the checkbox
    // of an earlier selection does not linger.
    hideWindow(editorwindows::startingShip);
    if (selected.size() == 1 && selected.front()->kind() == ObjectType::Ship &&
        selected.front()->faction() == hashString("player")) {
        showWindow(editorwindows::startingShip);
        setCheckboxSelected(editorwindows::startingShip, static_cast<Ship_Object*>(selected.front())->isPlayerShip());
    }
    if (selected.size() < 2) {
        getWindow(editorwindows::selectedObjects)->setText("Selected Object:");
        return;
    }
    getWindow(editorwindows::selectedObjects)->setText("Selected " + std::to_string(selected.size()) + " objects:");
    showWindow(editorwindows::moveApart);
}

bool EditorSelection::mayTakeSide(const Object* object) const
{
    if (object->kind() == ObjectType::Sun)
        return false;
    // Testing the pick class here protects the cast below, which is valid only for physical
    // objects.
    if (unlockAll || !unlocks || object->pickClass() != PickClass::Physical)
        return true;
    const auto& definition = static_cast<const InstantPhysicalObject*>(object)->definition();
    return definition.isLockExempt() || unlocks->isPlayable(definition.objectIDHash, definition.objectType);
}

// Returns true once at least one object took the faction: with a sun and a permitted ship
// selected, the sun is skipped and the result is still true. A ship given another faction than the
// player's also loses its player flag.
bool EditorSelection::setSide(std::uint32_t faction)
{
    bool changed = false;
    for (Object* object : selected) {
        if (!mayTakeSide(object))
            continue;
        object->setFaction(faction);
        changed = true;
        if (faction != hashString("player") && object->kind() == ObjectType::Ship)
            static_cast<Ship_Object*>(object)->setPlayerShip(false);
    }
    return changed;
}

// Clearing the flag on every placed ship first leaves at most one with it. If flag is false, or
// the first selected object is not a ship, none has it afterwards.
void EditorSelection::setStartingShip(bool flag)
{
    for (Object* object : objects.placed)
        if (object->kind() == ObjectType::Ship)
            static_cast<Ship_Object*>(object)->setPlayerShip(false);
    if (!selected.empty() && selected.front()->kind() == ObjectType::Ship)
        static_cast<Ship_Object*>(selected.front())->setPlayerShip(flag);
}

void EditorSelection::linkTo(Object* target)
{
    for (Object* object : selected)
        linkObject(object, target);
}

// The target must not be null. A station and a base are linked whichever of them was selected, and
// the base becomes the station's parent; if their factions differ, nothing changes. With another
// kind of target the station or base only turns to face it. A ship takes any target but a sun,
// whatever its faction.
void EditorSelection::linkObject(Object* object, Object* target)
{
    if (object == target)
        return;
    const ObjectType kind = object->kind();
    const bool sameFaction = object->faction() == target->faction();
    if (kind == ObjectType::Station || kind == ObjectType::AsteroidBase) {
        const bool baseAndStation = kind == ObjectType::Station ? target->kind() == ObjectType::AsteroidBase
                                                                : target->kind() == ObjectType::Station;
        if (!baseAndStation) {
            object->faceNode(target->getSceneNode());
            return;
        }
        auto* station = static_cast<Station_Object*>(kind == ObjectType::Station ? object : target);
        Object* base = kind == ObjectType::Station ? target : object;
        if (!sameFaction)
            return;
        station->setParent(base);
        station->settings().autoRotate = true;
        return;
    }
    if (kind == ObjectType::Ship && target->kind() != ObjectType::Sun) {
        static_cast<Ship_Object*>(object)->setTarget(target);
        object->settings().autoRotate = true;
    }
}

// No kind is tested here; each object's own clearLink handles its link, and the selection stays.
void EditorSelection::clearTargets()
{
    for (Object* object : selected)
        object->clearLink();
}
