#pragma once
// What is selected on the tactical map, and the ten selection groups.
// - The master selection is one proxy of any kind; the ship selection holds world-object proxies of the
//   player's own ships, in the order they were picked; the turret selection holds turret proxies. The
//   master selection and the ship or turret selection are never both set.
// - The command list is the list the next order goes to: a copy of the ship selection, or the master
//   selection alone when it is one of the player's ships. buildCommandList always rebuilds it,
//   hasCommandList only when it is empty; orders take the ships they served out of it.
// - Groups 0-9 keep proxies in stored order. A proxy that goes (forget) leaves the selection, the command
//   list and every group whatever its faction, so no entry ever points at a deleted proxy. Group numbers
//   from outside (a gate travel record) that are not 0-9 are ignored.
// - "Own" means the object's faction identifier is the player's. Cues go through the host.
#include "frontend/TacticalCommand.h"

#include <OGRE/OgreVector.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class ModeHost;
class PhysicalObject;
class TacticalObject;

class TacticalSelection
{
public:
    static constexpr int groupCount = 10;
    using Proxies = std::vector<TacticalObject*>;

    TacticalSelection(ModeHost& host, std::uint32_t playerFactionId);

    TacticalObject* master() const { return masterSelection; }
    const Proxies& ships() const { return selectedShips; }
    const Proxies& turrets() const { return selectedTurrets; }
    Proxies& commandList() { return commands; }
    const Proxies& group(int n) const { return groups.at(static_cast<std::size_t>(n)); }
    bool isEmpty() const { return !masterSelection && selectedShips.empty() && selectedTurrets.empty(); }

    // The proxy becomes the master selection (nothing when it already is); a foreign turret gives its owner.
    void select(TacticalObject* proxy, bool cue);
    // A click: shift toggles or extends where the selection allows it, otherwise select with the cue. A
    // shift-click on an object that is not a ship, or on any object while nothing is selected, is taken
    // without selecting it. True when shift picked an own ship that is the master selection again: the
    // caller selects its class.
    bool clickSelect(TacticalObject* proxy, TacticalModifier modifier);
    // Several proxies from a box: shift adds the ships to the selection, otherwise they replace it.
    void applyBoxSelection(const Proxies& proxies, bool silent, TacticalModifier modifier);
    // The own ships of the list not yet selected join the ship selection; the cue when one joined.
    void addShipsToSelection(const Proxies& proxies, bool silent);
    void toggleShipSelection(TacticalObject* proxy);
    // The proxy leaves the ship selection; with promote, a single ship left becomes the master selection with
    // the select cue. Nothing for a proxy not in it.
    void removeSelectedShip(TacticalObject* proxy, bool promote);
    // A selected turret leaves the turret selection; another joins it when its carrier is own.
    void toggleTurretSelection(TacticalObject* proxy);
    // The turret proxies of the list not yet selected join the turret selection, selected, in list order.
    void addTurretsToSelection(const Proxies& proxies);
    void clearMasterSelection(bool cue);
    // Empties everything; with cue the deselect cue plays when something was selected.
    void clearSelection(bool cue = false);

    void buildCommandList();
    bool hasCommandList();

    // What a box selects: of the world-object proxies, the own ships, else the smallest own proxy, else the
    // smallest other one.
    Proxies filterBoxSelection(const Proxies& proxies) const;

    void storeGroup(int n);
    // Selects group n. When the group already is the selection, the answer is the centre the camera goes
    // to instead and the selection is left as it is.
    std::optional<Ogre::Vector3> selectGroup(int n);
    bool isGroupSelected(int n) const;
    // The group numbers holding a proxy of the object, ascending, one per entry.
    std::vector<int> groupsOf(const PhysicalObject* object) const;
    // The proxy joins those groups again; numbers outside 0-9 are ignored.
    void restoreGroups(TacticalObject* proxy, const std::vector<int>& numbers);
    // Drops every reference to the proxy: master, ships, turrets, command list and every group.
    void forget(const TacticalObject* proxy);

    bool isOwn(const PhysicalObject* object) const;
    bool isOwnShip(const TacticalObject* proxy) const;
    static bool isShipProxy(const TacticalObject* proxy);
    static bool isWorldProxy(const TacticalObject* proxy);
    static Ogre::Vector3 centreOf(const Proxies& proxies);
    // The first proxy of least bounding volume; null for an empty list.
    static TacticalObject* pickSmallest(const Proxies& proxies);

private:
    enum class ShiftClick { Unhandled, Handled, Reselected };
    ShiftClick shiftClickSelect(TacticalObject* proxy);
    ShiftClick shiftClickTurret(TacticalObject* proxy);
    void markShips(bool selected);

    ModeHost& host;
    std::uint32_t playerFactionId;
    TacticalObject* masterSelection = nullptr;
    Proxies selectedShips;
    Proxies selectedTurrets;
    Proxies commands;
    std::array<Proxies, groupCount> groups;
};
