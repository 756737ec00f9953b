#pragma once
// The object palette: a list of the definitions of one category (ships, platforms, bases, or cargo pods,
// asteroids and gates), each line a definition's display name coloured by its faction, marked " - MOD" for
// a mod definition and " - NEW" while the unlock manager marks it new. Definitions still locked show as
// "LOCKED" lines (or not at all while locked ones are hidden) and are counted. A click shows a definition in
// the info panel; a double click or the panel's add button places an object of it.

#include "data/ObjectType.h"

#include <functional>

class DataLibrary;
class GuiConnections;
class InterfaceCuePlayer;
class Object;
class Options;
class PhysicalObject_LibraryObject;
class UnlockManager;

class ObjectPalette
{
public:
    // Places an object of the definition; null when none was made.
    using Place = std::function<Object*(const PhysicalObject_LibraryObject*)>;

    struct Links
    {
        const DataLibrary& library;
        UnlockManager* unlocks; // null: everything unlocked, nothing new
        Options* options;       // null: locked definitions are listed
        InterfaceCuePlayer& cues;
        Place place;
        bool unlockAll = false;
        // Called once an asteroid base was placed from the palette.
        std::function<void(Object&)> basePlaced;
        // Shows the definition's model in the info panel's preview.
        std::function<void(const PhysicalObject_LibraryObject&)> showModel;
    };

    explicit ObjectPalette(const Links& links) : links(links) {}

    void bind(GuiConnections& connections);
    // Pressing a category button: refused when it is the category shown.
    void selectCategory(ObjectType category);
    void fill();
    ObjectType category() const { return shown; }
    // Places an object of the definition and refreshes its line; what double click and "Add" do.
    Object* placeFrom(const PhysicalObject_LibraryObject* definition);
    void showObjectInfo(const PhysicalObject_LibraryObject* definition);

private:
    void addEntry(const PhysicalObject_LibraryObject& definition, ObjectType kind);
    bool isLocked(const PhysicalObject_LibraryObject& definition, ObjectType kind) const;
    bool isNew(const PhysicalObject_LibraryObject& definition, ObjectType kind) const;
    bool hideLocked() const;
    void listClicked();
    void refreshSelectedEntry(const PhysicalObject_LibraryObject* definition);
    const PhysicalObject_LibraryObject* selectedDefinition() const;

    Links links;
    ObjectType shown = ObjectType::Ship;
    int locked = 0;
};
