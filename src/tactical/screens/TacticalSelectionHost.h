#pragma once
// The selection panel's host in the running game: the facts of the controller's selection, the live values of
// the selected ship or object, and the panel's actions on the commanded ships, turrets, gates, platforms and
// the build placeholder. It keeps no state of its own; the controller's selection is read at every call.
#include "tactical/screens/SelectionPanelHost.h"

class PhysicalObject;
class Ship;
class SpaceHost;
class Tactical;
class WorldFactory;

class TacticalSelectionHost : public SelectionPanelHost
{
public:
    TacticalSelectionHost(SpaceHost& host, WorldFactory& world, Tactical& tactical)
        : host(host), world(world), tactical(tactical)
    {}

    void playCue(InterfaceCue cue) override;
    void showMessage(const std::string& text) override;
    SelectionFacts selectionFacts() override;

    void openShipyardScreen() override;
    void openBaseScreen() override;
    std::optional<float> activateRadiationField() override;
    std::optional<float> gateReferenceDistance() override;
    bool switchGate(GateSwitch how) override;
    void clearCommandTargets() override;
    bool clearCommandOrders() override;
    void resetTurretTargets() override;
    void confirmPlacement() override;
    void cancelPlacementToMain() override;
    void removeNavPoint() override;

    // An own ship selects its kind; an own station, gate or asteroid base opens its management screen (see
    // activateBase), a gate without a shipyard asks for a toggle; a turret selects its carrier's turrets.
    bool activateSelection() override;
    bool selectSelectionTarget() override;
    void selectFromShipList(TacticalObject* proxy) override;

    void giveOrder(SelectionOrder order) override;
    void setCrewControl(bool on) override;
    // Unticking a box whose posture every commanded ship has moves them to its fallback (engage falls back
    // to hold, the others to engage); any other click gives every commanded ship the box's posture.
    void postureBoxClicked(SelectionPosture posture, bool ticked) override;
    ShipToggles commandedToggles() override;
    void weaponsHoldClicked(bool ticked) override;
    void setTurretsPrimary(bool primary) override;
    void setTurretsRole(int role) override;

    // How the panel shows the selection as it stands.
    PanelView panelView();
    // The target of the master selection (a world object's or a turret's); null without.
    PhysicalObject* selectionTarget() const;
    // The health fraction of a target whose kind shows one (not a sun, planet, gate, asteroid base, missile,
    // mine, sun keep or turret body); nothing for those and for no target.
    static std::optional<float> targetHealth(const PhysicalObject* target);

    // The live values of the single selected ship, or of the selected object that is no ship; nothing without.
    std::optional<ShipStatus> shipStatus();
    std::optional<ObjectStatus> objectStatus();

private:
    PhysicalObject* masterObject() const;
    void viewObject(const TacticalObject& proxy, PanelView& view) const;
    std::string factionIconOfSelection();
    // Every turret proxy of the master turret's carrier becomes the turret selection, in the map's order.
    void selectSiblingTurrets();
    // The shipyard screen for the selection's shipyard unless it is open already; false without a shipyard.
    bool openSelectionShipyard();
    // An own asteroid base steps through its screens: base, then build, then its shipyard.
    void activateBase();
    std::vector<Ship*> commandedShips();

    SpaceHost& host;
    WorldFactory& world;
    Tactical& tactical;
};
