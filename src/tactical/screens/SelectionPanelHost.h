#pragma once
// What the selection panel asks of the tactical mode: the facts of the current selection, the live
// values it shows, and the actions its buttons, boxes and previews run. The mode implements it; the tests
// record the calls.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontend/InterfaceCue.h"

class TacticalObject;

// What the master selection is, for the generic buttons and the preview clicks.
enum class SelectionKind { None, Station, Gate, AsteroidBase, Ship, Turret, Placeholder, NavPoint, Other };

// What a switch of the selected gate asks of it.
enum class GateSwitch { On, Off, Toggle };

// The ship order buttons of "shipFrame" and the self-destruct button.
enum class SelectionOrder { Hold, Wait, Idle, Move, Turn, Retreat, Drop, PermitGravityDrive, SwitchTo, SelfDestruct };

// The AI postures the posture boxes stand for.
enum class SelectionPosture : int { Engage = 1, Hold = 3, SearchAndDestroy = 5 };

struct SelectionFacts
{
    SelectionKind kind = SelectionKind::None;
    bool playerSide = false;       // the object's faction type is the player's side
    bool shipyardStation = false;  // a station of the shipyard type
    bool radiationStation = false; // a station of the radiation field platform type
    bool gateCanActivate = false;
    bool hasSelectionBase = false;
    bool hasSelectionShipyard = false;
    bool hasSelectedShips = false;   // a group of ships without a master selection
    bool hasSelectedTurrets = false; // a group of turrets without a master selection
};

// The posture and weapons-hold boxes as the commanded ships stand: a box is ticked when any commanded ship
// has its posture (several when the ships differ); weapons hold when any of them holds its fire.
struct ShipToggles
{
    bool engage = false;
    bool hold = false;
    bool searchAndDestroy = false;
    bool weaponsHold = false;
};

// The live values of a single selected ship.
struct ShipStatus
{
    float health = 0.0f;
    float speed = 0.0f;
    float targetDistance = 0.0f;
    bool focusShip = false;
    bool aiActive = false;
    bool own = false; // has the player's faction identifier
    std::string orderStatus;
};

// The live values of a selected object that is not a ship.
struct ObjectStatus
{
    float health = 0.0f;
    bool canSelfDestruct = false; // an own station or cargo pod
    bool asteroidBase = false;
    int crew = 0;
    int crewCapacity = 0;
    int invaders = 0;
};

// How the panel lays itself out: which of its windows show for what is selected.
enum class PanelLayout {
    Hidden,      // nothing selected
    Object,      // a single world object that is no ship
    Ship,        // a single ship
    ShipGroup,   // a group of the player's ships
    Turret,      // a single turret
    TurretGroup, // a group of turrets
    Plain,       // a build placeholder or a marker: its name and preview only
};

// A row of the ship group's list.
struct PanelShipRow
{
    std::string name;
    TacticalObject* proxy;
};

// What the panel shows of the selection when it changes (the live values come with the refresh).
struct PanelView
{
    PanelLayout layout = PanelLayout::Hidden;
    std::string name;         // the single selection's name
    std::string factionIcon;  // the faction's image; empty for none
    bool healthBar = false;   // the object has health for the bar
    bool own = false;         // a ship with the player's faction identifier: its order frames show
    bool focusShip = false;   // the ship the player flies: crew control instead of switching to it
    bool commandable = false; // another own ship the player may switch to
    std::vector<PanelShipRow> ships;
    std::size_t turretCount = 0;
    bool turretOnShip = false; // the (first) turret's carrier is a ship: the primary box shows
    bool turretPrimary = false;
    int turretRole = 0;
};

class SelectionPanelHost
{
public:
    virtual void playCue(InterfaceCue cue) = 0;
    // A status message on the interface line for 5 s.
    virtual void showMessage(const std::string& text) = 0;
    virtual SelectionFacts selectionFacts() = 0;

    virtual void openShipyardScreen() = 0;
    virtual void openBaseScreen() = 0;
    // Fires the selected radiation field generator: nothing when it did, else the seconds it still needs.
    virtual std::optional<float> activateRadiationField() = 0;
    // Distance from the selected gate to the reference ship (the command ship, else the flown ship);
    // nothing without a reference ship.
    virtual std::optional<float> gateReferenceDistance() = 0;
    // Activates, deactivates or toggles the selected gate; false when the gate refuses.
    virtual bool switchGate(GateSwitch how) = 0;
    virtual void clearCommandTargets() = 0;
    // Cancels every order of the commanded ships; false when there is no ship to command.
    virtual bool clearCommandOrders() = 0;
    virtual void resetTurretTargets() = 0;
    virtual void confirmPlacement() = 0;
    virtual void cancelPlacementToMain() = 0;
    virtual void removeNavPoint() = 0;

    // A click on the selection's preview, by the master selection's kind. True when the selection is an own
    // gate with no shipyard to open: the panel toggles it after the range check.
    virtual bool activateSelection() = 0;
    // The target of the master selection (a world object's or a turret's) becomes the master selection;
    // false when there is no target or it has no proxy.
    virtual bool selectSelectionTarget() = 0;
    // The proxy of a row of the ship list becomes the master selection, with the select cue.
    virtual void selectFromShipList(TacticalObject* proxy) = 0;

    virtual void giveOrder(SelectionOrder order) = 0;
    virtual void setCrewControl(bool on) = 0;
    // A posture box was clicked and now shows the state.
    virtual void postureBoxClicked(SelectionPosture posture, bool ticked) = 0;
    virtual ShipToggles commandedToggles() = 0;
    virtual void weaponsHoldClicked(bool ticked) = 0;
    virtual void setTurretsPrimary(bool primary) = 0;
    virtual void setTurretsRole(int role) = 0;

protected:
    ~SelectionPanelHost() = default;
};
