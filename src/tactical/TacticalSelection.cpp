/*
 * Keeps track of what the player has selected in the tactical view and which ships an order would
 * reach. A selection is either one master proxy or a group of ships or turrets, and clicks, boxes
 * and stored groups all end in the same few methods that fill these. The command list is derived
 * from the selection on request and does not follow later changes by itself. Proxies are held as
 * plain pointers and not owned, so forget has to be called before one is destroyed.
 */
#include "tactical/TacticalSelection.h"

#include "data/Faction.h"
#include "data/ObjectType.h"
#include "game/ModeHost.h"
#include "objects/PhysicalObject.h"
#include "tactical/TacticalObject.h"
#include "tactical/TurretTacticalObject.h"

#include <OGRE/OgreEntity.h>

#include <algorithm>

namespace {

using Proxies = TacticalSelection::Proxies;

void erase(Proxies& list, const TacticalObject* proxy)
{
    list.erase(std::remove(list.begin(), list.end(), proxy), list.end());
}

bool contains(const Proxies& list, const TacticalObject* proxy)
{
    return std::find(list.begin(), list.end(), proxy) != list.end();
}

// The volume of the proxy's entity as it is shown (its node's scale counts); none without an entity.
float boundingVolume(const TacticalObject* proxy)
{
    const Ogre::Entity* entity = proxy->getEntity();
    // A proxy without an entity counts as volume 0, so pickSmallest prefers it to anything with a
    // size.
    if (!entity)
        return 0.0f;
    const Ogre::AxisAlignedBox box = entity->getWorldBoundingBox(true);
    if (!box.isFinite())
        return 0.0f;
    const Ogre::Vector3 size = box.getSize();
    return size.x * size.y * size.z;
}

} // namespace

TacticalSelection::TacticalSelection(ModeHost& host, std::uint32_t playerFactionId)
    : host(host), playerFactionId(playerFactionId)
{}

bool TacticalSelection::isWorldProxy(const TacticalObject* proxy)
{
    // The base test for the other proxy checks: it accepts null and guarantees a physical object,
    // which isShipProxy then uses unchecked.
    return proxy && proxy->getKind() == TacticalObjectKind::WorldObject && proxy->getPhysicalObject();
}

bool TacticalSelection::isShipProxy(const TacticalObject* proxy)
{
    return isWorldProxy(proxy) && proxy->getPhysicalObject()->getObjectType() == ObjectType::Ship;
}

bool TacticalSelection::isOwn(const PhysicalObject* object) const
{
    // Ownership goes by the player's faction id, so an object of another faction is not the
    // player's own, whatever its faction type.
    return object && object->getFactionIdHash() == playerFactionId;
}

bool TacticalSelection::isOwnShip(const TacticalObject* proxy) const
{
    return isShipProxy(proxy) && isOwn(proxy->getPhysicalObject());
}

Ogre::Vector3 TacticalSelection::centreOf(const Proxies& proxies)
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    for (const TacticalObject* proxy : proxies)
        sum += proxy->getPosition();
    // An empty list gives the zero vector instead of a division by zero.
    return proxies.empty() ? sum : sum / static_cast<float>(proxies.size());
}

TacticalObject* TacticalSelection::pickSmallest(const Proxies& proxies)
{
    TacticalObject* smallest = nullptr;
    float least = 0.0f;
    for (TacticalObject* proxy : proxies) {
        const float volume = boundingVolume(proxy);
        // An equal volume does not replace the earlier proxy, so of volumes 8, 3 and 3 the second
        // proxy wins. An empty list gives null.
        if (smallest && volume >= least)
            continue;
        smallest = proxy;
        least = volume;
    }
    return smallest;
}

void TacticalSelection::markShips(bool selected)
{
    for (TacticalObject* proxy : selectedShips) {
        if (selected)
            proxy->select();
        else
            proxy->unselect();
    }
}

void TacticalSelection::select(TacticalObject* proxy, bool cue)
{
    // Null leaves the present selection alone; clearing takes a call to clearSelection.
    if (!proxy || proxy == masterSelection)
        return;
    // Clearing comes before the turret is exchanged for its carrier. If that carrier was the
    // master, it is unselected here and properly selected again below.
    clearSelection();
    // Another side's turret takes no orders from the player: its carrier is selected in its place.
    if (auto* turret = dynamic_cast<TurretTacticalObject*>(proxy); turret && !isOwn(turret->getPhysicalObject()))
        proxy = &turret->getParent();
    masterSelection = proxy;
    proxy->select();
    if (cue)
        host.playCue(InterfaceSoundCues::Cue::Select);
}

void TacticalSelection::clearMasterSelection(bool cue)
{
    if (!masterSelection)
        return;
    masterSelection->unselect();
    masterSelection = nullptr;
    if (cue)
        host.playCue(InterfaceSoundCues::Cue::Deselect);
}

void TacticalSelection::clearSelection(bool cue)
{
    // Noted before anything is cleared, so the cue plays once, and only if something was selected.
    // The inner call passes false for the same reason.
    const bool hadSelection = masterSelection || !selectedTurrets.empty() || !selectedShips.empty();
    clearMasterSelection(false);
    // The ships must be unmarked while the list still names them.
    markShips(false);
    selectedShips.clear();
    for (TacticalObject* turret : selectedTurrets)
        turret->unselect();
    selectedTurrets.clear();
    if (cue && hadSelection)
        host.playCue(InterfaceSoundCues::Cue::Deselect);
}

void TacticalSelection::addShipsToSelection(const Proxies& proxies, bool silent)
{
    bool added = false;
    for (TacticalObject* proxy : proxies) {
        // Checking against the growing list also removes duplicates within the input: A, A and a
        // foreign ship add A once. The master selection is not touched, so callers clear it
        // themselves.
        if (!isOwnShip(proxy) || contains(selectedShips, proxy))
            continue;
        selectedShips.push_back(proxy);
        proxy->selectInGroup();
        added = true;
    }
    if (added && !silent)
        host.playCue(InterfaceSoundCues::Cue::Select);
}

void TacticalSelection::toggleShipSelection(TacticalObject* proxy)
{
    if (contains(selectedShips, proxy)) {
        removeSelectedShip(proxy, true);
        host.playCue(InterfaceSoundCues::Cue::Deselect);
        return;
    }
    addShipsToSelection({proxy}, false);
}

void TacticalSelection::removeSelectedShip(TacticalObject* proxy, bool promote)
{
    if (!contains(selectedShips, proxy))
        return;
    erase(selectedShips, proxy);
    proxy->unselect();
    // A group reduced to one ship becomes a master selection: removing A from A and B leaves B as
    // master and, through clearSelection in select, an empty ship list.
    if (promote && selectedShips.size() == 1)
        select(selectedShips.front(), true);
}

void TacticalSelection::addTurretsToSelection(const Proxies& proxies)
{
    for (TacticalObject* proxy : proxies) {
        // Kind and duplicates are checked here but not ownership, which is the callers' concern.
        if (!proxy || proxy->getKind() != TacticalObjectKind::Turret || contains(selectedTurrets, proxy))
            continue;
        selectedTurrets.push_back(proxy);
        proxy->select();
    }
}

bool TacticalSelection::clickSelect(TacticalObject* proxy, TacticalModifier modifier)
{
    const ShiftClick shift = modifier == TacticalModifier::Shift ? shiftClickSelect(proxy) : ShiftClick::Unhandled;
    if (shift == ShiftClick::Unhandled)
        select(proxy, true);
    // True is reported solely for a Shift click on the master when it is a ship of the player's
    // side; the selection itself is then unchanged.
    return shift == ShiftClick::Reselected;
}

TacticalSelection::ShiftClick TacticalSelection::shiftClickSelect(TacticalObject* proxy)
{
    // This also catches a Shift click on nothing while there is no master, since both are null; it
    // counts as handled and changes nothing.
    if (proxy == masterSelection) {
        const PhysicalObject* object = isWorldProxy(proxy) ? proxy->getPhysicalObject() : nullptr;
        const bool ownSideShip = isShipProxy(proxy) && object->getFactionType() == FactionType::Player;
        return ownSideShip ? ShiftClick::Reselected : ShiftClick::Handled;
    }
    if (isWorldProxy(proxy)) {
        if (isShipProxy(proxy) && isShipProxy(masterSelection)) {
            // The pair is copied before the master is cleared, which sets that pointer to null.
            // addShipsToSelection then drops whichever of the two is not the player's own.
            const Proxies start{masterSelection, proxy};
            clearMasterSelection(false);
            addShipsToSelection(start, false);
            return ShiftClick::Handled;
        }
        // Shift never replaces the selection with a lone object: the click toggles it in a ship group, or
        // does nothing.
        if (!masterSelection || !isShipProxy(proxy)) {
            if (!selectedShips.empty())
                toggleShipSelection(proxy);
            return ShiftClick::Handled;
        }
    } else if (proxy && proxy->getKind() == TacticalObjectKind::Turret) {
        const ShiftClick turret = shiftClickTurret(proxy);
        if (turret != ShiftClick::Unhandled)
            return turret;
    }
    // Unhandled makes clickSelect fall back to a plain selection, which would clear a group. While
    // ships or turrets are grouped, the click is therefore reported as handled.
    return selectedShips.empty() && selectedTurrets.empty() ? ShiftClick::Unhandled : ShiftClick::Handled;
}

// A turret master selection (always one of the player's: another side's turret selects its carrier) becomes the
// start of a turret group (the clicked turret joins with the next click); with a turret group the clicked turret
// toggles its membership.
TacticalSelection::ShiftClick TacticalSelection::shiftClickTurret(TacticalObject* proxy)
{
    if (masterSelection && masterSelection->getKind() == TacticalObjectKind::Turret) {
        // Kept in a local because clearing the master sets the member to null.
        TacticalObject* first = masterSelection;
        clearMasterSelection(false);
        addTurretsToSelection({first});
        host.playCue(InterfaceSoundCues::Cue::Select);
        return ShiftClick::Handled;
    }
    if (selectedTurrets.empty())
        return ShiftClick::Unhandled;
    toggleTurretSelection(proxy);
    return ShiftClick::Handled;
}

void TacticalSelection::toggleTurretSelection(TacticalObject* proxy)
{
    if (contains(selectedTurrets, proxy)) {
        erase(selectedTurrets, proxy);
        proxy->unselect();
        host.playCue(InterfaceSoundCues::Cue::Deselect);
        return;
    }
    // A turret of another side cannot join, while the removal above needs no such test.
    if (!isOwn(proxy->getPhysicalObject()))
        return;
    addTurretsToSelection({proxy});
    host.playCue(InterfaceSoundCues::Cue::Select);
}

void TacticalSelection::applyBoxSelection(const Proxies& proxies, bool silent, TacticalModifier modifier)
{
    if (modifier == TacticalModifier::Shift) {
        // With Shift the present ship group stays and the box adds to it. A master ship joins as
        // well; a master of another kind is dropped.
        Proxies joined = proxies;
        if (isShipProxy(masterSelection))
            joined.push_back(masterSelection);
        clearMasterSelection(false);
        addShipsToSelection(joined, silent);
        return;
    }
    // Without Shift the box replaces the selection, and an empty box clears it. The list passed in
    // must not be selectedShips itself, which is emptied here.
    clearSelection();
    addShipsToSelection(proxies, silent);
}

// Decides what a box is about. Own ships win and are all returned; failing them, the smallest own
// object is, and failing that the smallest of the others. Two own ships and an own station give
// the two ships, while an own station and a foreign ship give the station.
Proxies TacticalSelection::filterBoxSelection(const Proxies& proxies) const
{
    Proxies own;
    Proxies others;
    for (TacticalObject* proxy : proxies) {
        if (!isWorldProxy(proxy))
            continue;
        (isOwn(proxy->getPhysicalObject()) ? own : others).push_back(proxy);
    }
    Proxies ownShips;
    std::copy_if(own.begin(), own.end(), std::back_inserter(ownShips), isShipProxy);
    if (!ownShips.empty())
        return ownShips;
    TacticalObject* smallest = pickSmallest(own.empty() ? others : own);
    return smallest ? Proxies{smallest} : Proxies{};
}

void TacticalSelection::buildCommandList()
{
    commands.clear();
    // A ship group takes precedence over the master. A master that is not an own ship leaves the
    // list empty, so no order can reach it.
    if (!selectedShips.empty())
        commands = selectedShips;
    else if (isOwnShip(masterSelection))
        commands.push_back(masterSelection);
}

bool TacticalSelection::hasCommandList()
{
    // A list already built is used as it stands; call buildCommandList directly when it must match
    // the present selection.
    if (commands.empty())
        buildCommandList();
    return !commands.empty();
}

void TacticalSelection::storeGroup(int n)
{
    if (n < 0 || n >= groupCount)
        return;
    buildCommandList();
    // Storing with no ships selected keeps the group's former content.
    if (commands.empty())
        return;
    groups[static_cast<std::size_t>(n)] = commands;
}

bool TacticalSelection::isGroupSelected(int n) const
{
    const Proxies& members = group(n);
    if (members.empty())
        return false;
    // A group of one is selected as master, not as a ship group, so it needs its own comparison.
    if (members.size() == 1 && members.front() == masterSelection)
        return true;
    // The comparison includes the order: the same ships in another order count as a different
    // selection.
    return members == selectedShips;
}

std::optional<Ogre::Vector3> TacticalSelection::selectGroup(int n)
{
    if (n < 0 || n >= groupCount)
        return std::nullopt;
    // Calling for a group that is already selected returns its position and changes nothing. The
    // master is non-null here when no ships are grouped, because isGroupSelected has just matched
    // it.
    if (isGroupSelected(n))
        return selectedShips.empty() ? masterSelection->getPosition() : centreOf(selectedShips);
    const Proxies members = group(n);
    clearSelection();
    if (members.size() == 1)
        select(members.front(), true);
    else if (!members.empty())
        applyBoxSelection(members, false, TacticalModifier::None);
    return std::nullopt;
}

std::vector<int> TacticalSelection::groupsOf(const PhysicalObject* object) const
{
    std::vector<int> numbers;
    if (!object)
        return numbers;
    for (int n = 0; n < groupCount; ++n) {
        for (const TacticalObject* proxy : group(n)) {
            // The match is by physical object, not by proxy, so the numbers can later be given to
            // restoreGroups with a different proxy for that object.
            if (proxy->getPhysicalObject() == object)
                numbers.push_back(n);
        }
    }
    return numbers;
}

void TacticalSelection::restoreGroups(TacticalObject* proxy, const std::vector<int>& numbers)
{
    if (!proxy)
        return;
    for (int n : numbers) {
        // Numbers out of range are skipped. The proxy goes to the end of the group with no check
        // for an earlier entry.
        if (n >= 0 && n < groupCount)
            groups[static_cast<std::size_t>(n)].push_back(proxy);
    }
}

// Removes the proxy from each place that could still point to it. The pointer is compared but not
// dereferenced, no cue plays, and a ship left alone in its group is not promoted to master.
void TacticalSelection::forget(const TacticalObject* proxy)
{
    if (!proxy)
        return;
    if (masterSelection == proxy)
        masterSelection = nullptr;
    erase(selectedShips, proxy);
    erase(selectedTurrets, proxy);
    erase(commands, proxy);
    for (Proxies& members : groups)
        erase(members, proxy);
}
