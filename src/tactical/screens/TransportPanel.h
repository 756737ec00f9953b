#pragma once
// The transport panel of the main tactical sheet ("Tactical/Transport"): the two routes of one of the player's
// transport ships. The player picks two ends, the first (FROM) and the second (TO), among the ship itself (its own
// cargo) and the built stations and asteroid bases of the player's side; the outward route hauls the ticked
// outward cargo from the first end to the second, the return route the ticked return cargo back, each once or,
// with REPEAT, over and over. CLEAR empties both routes. Only a transfer platform hands out cargo, so FROM offers
// the ship and the transfer platforms, TO every end but the ship.
// - Made only while the GUI runs with the main sheet loaded (available()); every subscription is cut when the
//   object goes.
// - The ship and the ends are not owned: whoever removes one from the world calls forgetObject first.
// - Set without two different ends plays the deny cue and changes nothing, as does return cargo that the second
//   end cannot hand out or that would go back to the ship itself; a route without ticked cargo is left without
//   cargo and so never runs.
// - Opening the panel for a ship shows its routes as they stand.
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"

#include <functional>
#include <string>
#include <vector>

class PhysicalObject;
class Ship;
class WorldFactory;

// What the panel's choices make of a transport's routes.
struct TransportRouteChoice
{
    PhysicalObject* from = nullptr;
    PhysicalObject* to = nullptr;
    std::vector<int> outwardCargo;
    std::vector<int> returnCargo;
    bool repeat = false;
};

class TransportPanel
{
public:
    using CuePlayer = std::function<void(InterfaceCue)>;

    static bool available();
    explicit TransportPanel(CuePlayer playCue);

    // The ends a transport's routes may use: the ship first, then the player's built stations and its asteroid
    // bases, in the world's order.
    static std::vector<PhysicalObject*> routeEnds(Ship& ship, const WorldFactory& world);
    // The routes of the ship's transport manager take the choice; false (nothing changed) without a manager,
    // without two different ends, with a first end that supplies nothing or a second that is the ship, or with
    // return cargo the return route could not fetch or deliver.
    static bool applyRoutes(Ship& ship, const TransportRouteChoice& choice);
    static void clearRoutes(Ship& ship);

    // The transport shown from now on with the ends to choose from; null hides the panel.
    void setTransport(Ship* ship, std::vector<PhysicalObject*> ends);
    Ship* shownTransport() const { return transport; }
    // The object leaves the world: the panel hides when it is the transport, else it is no longer an end.
    void forgetObject(PhysicalObject* object);

    void onSet();
    void onClear();

private:
    void fillEnds();
    void fillCargo(const std::string& path);
    void showRoutes();
    TransportRouteChoice readChoice() const;

    CuePlayer playCue;
    Ship* transport = nullptr;
    std::vector<PhysicalObject*> ends;
    GuiConnections connections;
};
