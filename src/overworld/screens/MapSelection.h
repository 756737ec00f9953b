#pragma once
// The selected map object and the selection windows: "Overworld/Selection" (name, preview and status bar)
// and "Overworld/SelectionControl" with the go-to button and the fleet buttons of the player's ships. It
// drops the selection when the selected object leaves the map.
//
// Edge cases: an object without a definition cannot be selected (the attempt deselects); selecting the
// player's own ship deselects; a carried asteroid, debris or cargo pod selects its carrier; the fleet
// buttons do nothing without a selected ship of the player's side.
#include <functional>

#include "frontend/InterfaceCue.h"
#include "overworld/MapRemovalListener.h"

class MapFactions;
class MapObjectLists;
class PhysicalObject_LibraryObject;
class ShipOverworldObject;

class MapSelection : public MapRemovalListener
{
public:
    // Shows a definition's model in the selection preview (null clears it).
    using Preview = std::function<void(const PhysicalObject_LibraryObject*)>;

    // Plays an interface cue.
    using CuePlayer = std::function<void(InterfaceCue)>;

    // playCue may be empty (silent); preview may be empty (no preview).
    MapSelection(MapObjectLists& lists, MapFactions& factions, CuePlayer playCue, Preview preview);

    void selectByKind(MapOverworldObject& object);
    void setSelected(MapOverworldObject& object, bool playSound);
    void deselect();
    void refreshSelectionWindow();
    // The hovered object in the preview while nothing is selected (with its status bar); null gives the
    // selection back its own view. The object hovered before loses its highlight.
    void previewHovered(MapOverworldObject* object);
    void updateSelectionStatus(MapOverworldObject* object);
    void updateFleetButtons(ShipOverworldObject& ship);

    // The selection window's buttons.
    void onGoToClicked();
    void onReJoinClicked();
    void onSeparateClicked();
    void onDisbandClicked();

    void onMapObjectUnregistered(MapOverworldObject& object) override;

    MapOverworldObject* getSelected() const { return selected; }
    // The selected ship when it is of the player's side, else null.
    ShipOverworldObject* getSelectedPlayerSideShip() const;

private:
    void showSelectionControl();
    void selectShip(ShipOverworldObject& ship);
    void playCue(InterfaceCue cue);

    MapObjectLists& lists;
    MapFactions& factions;
    CuePlayer cuePlayer;
    Preview preview;
    MapOverworldObject* selected = nullptr;
    MapOverworldObject* hovered = nullptr;
};
