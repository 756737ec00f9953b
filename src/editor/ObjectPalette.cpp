/*
 * Fills the editor's object list with the definitions of one category and places objects from it.
 * The list lines carry the state: an unlocked line holds a pointer to its definition as user data,
 * a locked one holds null, and the click handlers decide by that pointer. A single click copies
 * the pointer to the info panel, whose Add button places from there, while a double click places
 * straight from the list. Both ways end in placeFrom. A change of category or of the hide-locked
 * option rebuilds the whole list through fill.
 */
#include "editor/ObjectPalette.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DefinitionLabels.h"
#include "data/Gate_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/UnlockManager.h"
#include "editor/EditorWindows.h"
#include "editor/Object.h"
#include "framework/GuiHelpers.h"
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"
#include "frontend/Options.h"

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxTextItem.h>
#include <CEGUI/widgets/PushButton.h>

namespace {

const std::string objectsTab = "InstantEditor/Main/tabMain/Objects/";
const std::string buttons = objectsTab + "ButtonsFrame/";

struct Category
{
    ObjectType code;
    const char* button;
    const char* header;
};
const Category categories[] = {
    {ObjectType::Ship, "btnShip", "SHIPS"},
    {ObjectType::Station, "btnStations", "PLATFORMS"},
    {ObjectType::AsteroidBase, "btnBases", "BASES"},
    {ObjectType::Other, "btnOther", "OTHERS"},
};

CEGUI::Listbox* paletteList()
{
    return static_cast<CEGUI::Listbox*>(getWindow(editorwindows::paletteList));
}

template <class Record>
void offer(const DefinitionList<Record>& definitions, ObjectType kind,
           const std::function<void(const PhysicalObject_LibraryObject&, ObjectType)>& add)
{
    for (const auto& definition : definitions)
        add(*definition, kind);
}

// Leaves out the NEW mark, which addEntry appends itself; refreshSelectedEntry relies on this to
// drop the mark after placing.
std::string entryText(const PhysicalObject_LibraryObject& definition)
{
    return definition.displayName + (definition.isFromMod() ? " - MOD" : "");
}

} // namespace

// The handlers capture this, so the palette must still exist whenever one of them is called.
void ObjectPalette::bind(GuiConnections& connections)
{
    for (const Category& each : categories)
        connections.subscribe(buttons + each.button, CEGUI::PushButton::EventClicked,
                              [this, code = each.code] { selectCategory(code); });
    connections.subscribe(editorwindows::paletteList, CEGUI::Window::EventMouseClick, [this] { listClicked(); });
    connections.subscribe(editorwindows::paletteList, CEGUI::Window::EventMouseDoubleClick, [this] {
        // Null on a locked line, so double-clicking one places nothing.
        if (const PhysicalObject_LibraryObject* definition = selectedDefinition())
            placeFrom(definition);
    });
    connections.subscribe(editorwindows::objectInfoAdd, CEGUI::PushButton::EventClicked, [this] {
        // The definition comes from the panel, not from the list selection. The cast is sound
        // because showObjectInfo stored a pointer of this same type.
        const auto* definition =
            static_cast<const PhysicalObject_LibraryObject*>(getWindow(editorwindows::objectInfo)->getUserData());
        placeFrom(definition);
        links.cues.play(InterfaceCue::Select);
    });
    connections.subscribe(objectsTab + "chkHideLocked", CEGUI::Window::EventMouseClick, [this] {
        // The option has to be stored before fill, which reads it back through hideLocked. Without
        // options, locked entries stay listed.
        if (links.options)
            links.options->setHideLocked(isCheckboxSelected(objectsTab + "chkHideLocked"));
        links.cues.play(InterfaceCue::Select);
        fill();
    });
}

void ObjectPalette::selectCategory(ObjectType category)
{
    if (category == shown) {
        links.cues.play(InterfaceCue::Deny00);
        return;
    }
    shown = category;
    fill();
    links.cues.play(InterfaceCue::Select);
    for (const Category& each : categories)
        if (each.code == category)
            getWindow(buttons + "txtHeader")->setText(std::string("CATEGORY: ") + each.header);
}

// The locked count restarts here and addEntry raises it, so the label is written last. With 10
// ships, 3 of them locked, the list has 10 lines, or 7 when locked ones are hidden; the label says
// 3 both times.
void ObjectPalette::fill()
{
    for (const Category& each : categories)
        enableWindow(buttons + each.button);
    resetListboxList(editorwindows::paletteList);
    locked = 0;
    const DataLibrary& library = links.library;
    auto add = [this](const PhysicalObject_LibraryObject& definition, ObjectType kind) { addEntry(definition, kind); };
    if (shown == ObjectType::Ship)
        offer(library.ships, ObjectType::Ship, add);
    else if (shown == ObjectType::Station)
        offer(library.stations, ObjectType::Station, add);
    else if (shown == ObjectType::AsteroidBase)
        offer(library.asteroidBases, ObjectType::AsteroidBase, add);
    else if (shown == ObjectType::Other) {
        // This category mixes three kinds, so each entry is passed its own kind, which the unlock
        // checks need, rather than the category's code.
        offer(library.cargoPods, ObjectType::CargoPod, add);
        offer(library.asteroids, ObjectType::Asteroid, add);
        offer(library.gates, ObjectType::Gate, add);
    }
    for (const Category& each : categories)
        if (each.code == shown)
            disableWindow(buttons + each.button);
    getWindow(objectsTab + "txtObjectsLocked")->setText("Objects Locked: " + std::to_string(locked));
}

// Without an unlock manager nothing counts as locked.
bool ObjectPalette::isLocked(const PhysicalObject_LibraryObject& definition, ObjectType kind) const
{
    if (links.unlockAll || !links.unlocks || definition.isLockExempt())
        return false;
    return !links.unlocks->isUnlocked(definition.objectIDHash, kind);
}

bool ObjectPalette::isNew(const PhysicalObject_LibraryObject& definition, ObjectType kind) const
{
    return !links.unlockAll && links.unlocks && links.unlocks->isNew(definition.objectIDHash, kind);
}

bool ObjectPalette::hideLocked() const
{
    return links.options && links.options->getHideLocked();
}

void ObjectPalette::addEntry(const PhysicalObject_LibraryObject& definition, ObjectType kind)
{
    // Tested before the lock, so such a definition is not counted as locked either.
    if (definition.bNoShow)
        return;
    CEGUI::Listbox* list = paletteList();
    if (isLocked(definition, kind)) {
        ++locked;
        if (hideLocked())
            return;
        // Gets no user data, and that null is how the other methods recognise a locked line.
        auto* line = new CEGUI::ListboxTextItem("LOCKED");
        styleListboxItem(line);
        list->addItem(line);
        return;
    }
    auto* line = new CEGUI::ListboxTextItem(entryText(definition) + (isNew(definition, kind) ? " - NEW" : ""));
    styleListboxItem(line);
    // The line keeps a bare pointer into the library, so the definition must outlive it. The cast
    // is needed because user data is a plain void pointer.
    line->setUserData(const_cast<PhysicalObject_LibraryObject*>(&definition));
    const Ogre::ColourValue colour = links.library.getFactionTextColour(definition.faction);
    line->setTextColours(CEGUI::Colour(colour.r, colour.g, colour.b, colour.a));
    list->addItem(line);
}

const PhysicalObject_LibraryObject* ObjectPalette::selectedDefinition() const
{
    const CEGUI::ListboxItem* item = paletteList()->getFirstSelectedItem();
    return item ? static_cast<const PhysicalObject_LibraryObject*>(item->getUserData()) : nullptr;
}

// With nothing selected the info panel is hidden. A locked line only plays the deny cue, so the
// panel keeps showing the definition picked before it.
void ObjectPalette::listClicked()
{
    const CEGUI::ListboxItem* item = paletteList()->getFirstSelectedItem();
    if (!item) {
        hideWindow(editorwindows::objectInfo);
        return;
    }
    if (!item->getUserData()) {
        links.cues.play(InterfaceCue::Deny00);
        return;
    }
    showObjectInfo(selectedDefinition());
    links.cues.play(InterfaceCue::ListBoxItemSelect);
}

// The definition must not be null. The pointer stored on the window is what the Add button later
// places.
void ObjectPalette::showObjectInfo(const PhysicalObject_LibraryObject* definition)
{
    CEGUI::Window* info = getWindow(editorwindows::objectInfo);
    info->setUserData(const_cast<PhysicalObject_LibraryObject*>(definition));
    info->show();
    info->setText("Object: " + objectKindDisplayName(static_cast<int>(definition->objectType)));
    CEGUI::Window* description = getWindow(editorwindows::objectInfoDescription);
    description->setText("");
    for (const std::string& line : definition->descriptionText)
        description->appendText(line + "\n");
    if (links.showModel)
        links.showModel(*definition);
    hideWindow(editorwindows::selectedObjects);
}

// Accepts null, which reaches it when Add finds no definition on the panel. The result is also
// null when the place callback yields no object.
Object* ObjectPalette::placeFrom(const PhysicalObject_LibraryObject* definition)
{
    if (!definition)
        return nullptr;
    Object* placed = links.place(definition);
    if (placed && placed->kind() == ObjectType::AsteroidBase && links.basePlaced)
        links.basePlaced(*placed);
    refreshSelectedEntry(definition);
    return placed;
}

void ObjectPalette::refreshSelectedEntry(const PhysicalObject_LibraryObject* definition)
{
    CEGUI::Listbox* list = paletteList();
    CEGUI::ListboxItem* item = list->getFirstSelectedItem();
    // Add can place a definition whose line is no longer selected, for example after a click on a
    // locked line; the selected line is then left alone.
    if (!item || item->getUserData() != definition)
        return;
    item->setText(entryText(*definition));
    // The list box does not notice a changed item text by itself and has to be told.
    list->handleUpdatedItemData();
}
