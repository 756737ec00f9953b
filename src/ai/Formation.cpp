/*
 * Gives member ships slots around a lead ship and rearranges them when ships join, leave or change
 * role. A joining ship passes from addShip through addMember and createMember to assignSlot, which
 * turns its place in the list into an offset in the lead's frame; reassign may then swap ships
 * between records. Slots stay with the records, and slotPositionOf turns them into world points
 * from the lead's present position, heading and velocity. A lost lead is replaced by a member, or
 * the formation is marked and FormationList deletes it at a later update.
 */
#include "ai/Formation.h"

#include "ai/FormationList.h"
#include "ai/FormationMember.h"
#include "ai/ShipAIManager.h"
#include "data/ShipClass.h"
#include "framework/NameTablesWeapons.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"

#include <algorithm>
#include <array>

namespace {

constexpr float formationBaseSpacing = 15;
constexpr float formationSpacingExtents = 1.5f;

// Slot layouts by the member's place N (1 for the first) in its list; divisions are integer divisions.
Ogre::Vector3 alternatingSlot(const Ogre::Vector3& base, int n)
{
    // With a base x of 15, places 1 to 5 get x = 15, -15, 30, -30 and 45. Even places mirror x
    // only; y and z grow with the distance on both sides, which gives the wedge and the V their
    // slanted arms.
    if (n == 1)
        return base;
    if (n % 2 == 0)
        return Ogre::Vector3(-base.x, base.y, base.z) * static_cast<float>(n / 2);
    return base * static_cast<float>((n + 1) / 2);
}

// Slot n (from 1) of a ring that turns through the quarters around the lead, one step further back each round:
// the base offset's x and y take these factors by n % 4.
Ogre::Vector3 ringSlot(const Ogre::Vector3& base, int n, const std::array<Ogre::Vector2, 4>& factors)
{
    // Place 1 reads factors[1] and place 4 wraps round to factors[0], so the tables below start
    // with their fourth position. The round (n + 3) / 4 is 1 for places 1 to 4 and 2 for places 5
    // to 8. It scales all three axes, so place 5 lies in the direction of place 1 at twice the
    // distance.
    const Ogre::Vector2& factor = factors[static_cast<std::size_t>(n % 4)];
    return Ogre::Vector3(base.x * factor.x, base.y * factor.y, base.z) * static_cast<float>((n + 3) / 4);
}

// Right and up, right and down, left and down, left and up.
Ogre::Vector3 fourQuartersSlot(const Ogre::Vector3& base, int n)
{
    static const std::array<Ogre::Vector2, 4> quarters{Ogre::Vector2(-1, 1), Ogre::Vector2(1, 1), Ogre::Vector2(1, -1),
                                                       Ogre::Vector2(-1, -1)};
    return ringSlot(base, n, quarters);
}

// Right, down, left and up.
Ogre::Vector3 crossSlot(const Ogre::Vector3& base, int n)
{
    static const std::array<Ogre::Vector2, 4> arms{Ogre::Vector2(0, 1), Ogre::Vector2(1, 0), Ogre::Vector2(0, -1),
                                                   Ogre::Vector2(-1, 0)};
    return ringSlot(base, n, arms);
}

// A parade member's offset in the lead's frame, with the type of the formation that the member
// itself leads there.
struct ParadePlace
{
    Ogre::Vector3 slot;
    FormationType subFormation;
};

// The military parade's place of a member ship class around a lead of size l.
ParadePlace paradePlace(int shipClass, const Ogre::Vector3& l)
{
    // The places grow with the lead's size: beside a lead with l.x = 100 a fighter gets x = -100 -
    // 150 = -250. Without a lead the caller passes a zero size and only the fixed parts remain.
    switch (shipClassOf(shipClass)) {
    case ShipClass::OreDrone:
        return {Ogre::Vector3(50 + l.x, -30 - l.y, 500 + l.z), FormationType::RightLine};
    case ShipClass::FighterDrone:
        return {Ogre::Vector3(0, 0, -2.15f * l.z), FormationType::Claw};
    case ShipClass::Fighter:
        return {Ogre::Vector3(-100 - 1.5f * l.x, 0, 0), FormationType::X};
    case ShipClass::Gunship:
        return {Ogre::Vector3(50 + l.x, 200 + l.y, -100), FormationType::X};
    case ShipClass::Corvette:
        return {Ogre::Vector3(0, -1.25f * l.y, -1.5f * l.z), FormationType::Line};
    case ShipClass::Repair:
        return {Ogre::Vector3(0, -1.5f * l.y, 0), FormationType::Line};
    case ShipClass::Frigate:
        return {Ogre::Vector3(100 + l.x, 0, 0), FormationType::RightLine};
    case ShipClass::Capture:
        return {Ogre::Vector3(100 + l.x, -100 - l.x, 2 * l.z), FormationType::RightLine};
    case ShipClass::Transport:
        return {Ogre::Vector3(100 + l.x, -200 - l.x, 2 * l.z), FormationType::RightLine};
    case ShipClass::Destroyer:
        return {Ogre::Vector3(-100 - l.x, 0, l.z), FormationType::LeftLine};
    case ShipClass::Cruiser:
        return {Ogre::Vector3(50 + l.x, 200 + l.y, 0), FormationType::RightLine};
    case ShipClass::Carrier:
        return {Ogre::Vector3(-100 - l.x, 100 + l.y, 2 * l.z), FormationType::LeftLine};
    case ShipClass::Dreadnaught:
        return {Ogre::Vector3(0, 0, 3 * l.z), FormationType::Line};
    default:
        return {Ogre::Vector3(0, 0, 500 + l.z), FormationType::RightLine};
    }
}

} // namespace

Formation::Formation(FormationList* list, Ship* leadShip, FormationType type) : list(list), type(type)
{
    // There is no old lead yet, so setLead only links the ship to this formation and leaves the
    // tactical entry to FormationList::createFormation.
    setLead(leadShip, false, false);
    // A lead with a maximum extent of 20 gives 15 + 1.5 * 20 = 45. The spacing is worked out only
    // here, so a later lead of another size inherits it.
    spacing = formationBaseSpacing + formationSpacingExtents * (leadShip ? leadShip->getMaxExtent() : 0);
    sideSpacing = spacing;
}

Formation::~Formation()
{
    // Ends the members' formation orders while the records still know their ships; the lead is
    // unlinked last.
    for (auto& record : members)
        deleteRecord(record);
    for (auto& record : secondMembers)
        deleteRecord(record);
    members.clear();
    secondMembers.clear();
    clearLead();
}

std::string Formation::getTypeName() const
{
    return formationTypeDisplayNames.textOf(formationTypeCode(type));
}

bool Formation::contains(const Ship* ship) const
{
    return ship && findMember(ship) != nullptr;
}

FormationMember* Formation::findMember(const Ship* ship) const
{
    // Goes through the ship's own link instead of searching the lists. The ship may be a member of
    // another formation, so the record counts only if it points back here.
    FormationMember* record = ship ? ship->formations().getFormationMember() : nullptr;
    return record && record->getFormation() == this ? record : nullptr;
}

std::vector<Ship*> Formation::getMemberShips() const
{
    // Returns a copy, so the group commands can loop over it even if a command changes the member
    // lists. The lead is not in it.
    std::vector<Ship*> ships;
    for (const auto* list : {&members, &secondMembers})
        for (const auto& record : *list)
            if (record->getShip())
                ships.push_back(record->getShip());
    return ships;
}

Ogre::Vector3 Formation::origin() const
{
    // Needs a lead: both callers test for one first.
    return lead->getPosition() + lead->getOrientation() * originOffset;
}

Ogre::Vector3 Formation::offsetInLeadFrame(const Ogre::Vector3& worldPoint) const
{
    // The inverse of the lead's rotation undoes what slotPositionOf applies, so a world point
    // becomes an offset that turns with the lead.
    return lead ? lead->getOrientation().Inverse() * (worldPoint - origin()) : Ogre::Vector3::ZERO;
}

Ogre::Vector3 Formation::slotPositionOf(const FormationMember& member) const
{
    if (!lead)
        return Ogre::Vector3::ZERO;
    // The lead's velocity is already in world axes: added as it is, the slots lead the formation's motion
    // whichever way the lead faces.
    return origin() + lead->getOrientation() * (member.getSlot() + member.getSizeAdjust()) + lead->getLinearVelocity();
}

Ogre::Vector3 Formation::getSlotPosition(const Ship* ship) const
{
    const FormationMember* member = findMember(ship);
    // Falls back on the ship's own position, so the ship must not be null.
    return member ? slotPositionOf(*member) : ship->getPosition();
}

void Formation::addShip(Ship* ship)
{
    if (!ship || ship == lead)
        return;
    // A repeated join adds no second record; it only lets the ships change places.
    if (contains(ship)) {
        reassign();
        return;
    }
    // A null result means that the ship went into a sub-formation, so the slots here have not
    // changed.
    if (addMember(ship))
        reassign();
}

FormationMember* Formation::addMember(Ship* ship)
{
    // In a parade, and for ships launched from the lead, the first ship of a class takes a place
    // here and later ones of that class join the formation led by that first ship. Only the
    // primary list is searched.
    const bool launchedFromLead = ship->getParentShip() && ship->getParentShip() == lead;
    if (type != FormationType::MilitaryParade && !launchedFromLead)
        return createMember(ship);
    for (const auto& record : members) {
        Ship* memberShip = record->getShip();
        if (memberShip && memberShip->getShipClass() == ship->getShipClass()) {
            memberShip->formations().addToFormation(ship);
            ship->getAIManager()->setFormationLead(memberShip);
            return nullptr;
        }
    }
    return createMember(ship);
}

FormationMember* Formation::createMember(Ship* ship)
{
    // A wall fills its two lists in turn: the first ship goes to members, the second to
    // secondMembers, the third to members again, because the second list only grows while it is
    // the shorter one.
    const bool second = type == FormationType::Wall && !members.empty() && secondMembers.size() < members.size();
    auto& target = second ? secondMembers : members;
    // The record must be in its list before assignSlot runs, since the list's size is its place
    // number. The pointer taken from it stays valid when the vector grows, as the record itself
    // does not move.
    target.push_back(std::make_unique<FormationMember>(this, ship));
    FormationMember* record = target.back().get();
    assignSlot(*record, second);
    return record;
}

void Formation::assignSlot(FormationMember& member, bool second)
{
    const float s = spacing;
    const float w = sideSpacing;
    // Counts the new record itself, so the first member is place 1. This is right only for the
    // last record of the list; removeMember keeps the slots free of gaps so that the next place is
    // always the open one.
    const int n = static_cast<int>(second ? secondMembers.size() : members.size());
    Ogre::Vector3 slot = Ogre::Vector3::ZERO;
    switch (type) {
    case FormationType::File:
        slot = Ogre::Vector3(0, 0, s) * static_cast<float>(n);
        break;
    case FormationType::Line:
        slot = alternatingSlot(Ogre::Vector3(s, 0, 0), n);
        break;
    case FormationType::RightLine:
        slot = Ogre::Vector3(s, 0, 0) * static_cast<float>(n);
        break;
    case FormationType::LeftLine:
        slot = Ogre::Vector3(-s, 0, 0) * static_cast<float>(n);
        break;
    case FormationType::Wedge:
        slot = alternatingSlot(Ogre::Vector3(w, 0, s), n);
        break;
    case FormationType::V:
        slot = alternatingSlot(Ogre::Vector3(w, 0, -s), n);
        break;
    case FormationType::X:
        slot = fourQuartersSlot(Ogre::Vector3(s, s, 0), n);
        break;
    case FormationType::Claw:
        slot = fourQuartersSlot(Ogre::Vector3(s, s, -s), n);
        break;
    case FormationType::Wall:
        // The primary list takes the diagonals and the second list the arms between them, so
        // together they fill a grid around the lead.
        slot = second ? crossSlot(Ogre::Vector3(s, s, 0), n) : fourQuartersSlot(Ogre::Vector3(s, s, 0), n);
        break;
    case FormationType::MilitaryParade: {
        Ship* ship = member.getShip();
        const ParadePlace place = paradePlace(member.getShipClass(), lead ? lead->getSize() : Ogre::Vector3::ZERO);
        slot = place.slot;
        // The member leads a sub-formation of its own in the parade. One that it already leads is
        // kept and only changes type.
        if (ship && ship->formations().getFormation())
            ship->formations().getFormation()->setType(place.subFormation);
        else if (ship)
            ship->formations().createFormation(place.subFormation);
        break;
    }
    case FormationType::Custom:
        // A custom slot is wherever the ship is at the moment it joins, stored in the lead's frame
        // so that it turns with the lead afterwards.
        if (member.getShip())
            slot = offsetInLeadFrame(member.getShip()->getPosition());
        break;
    }
    member.setSlot(slot);
}

Ogre::Vector3 Formation::sizeOfShipAhead(const FormationMember& member) const
{
    // Only the primary list is searched, so a record of the second list falls through to zero.
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].get() != &member)
            continue;
        const Ship* ahead = i == 0 ? lead : members[i - 1]->getShip();
        return ahead ? ahead->getSize() : Ogre::Vector3::ZERO;
    }
    return Ogre::Vector3::ZERO;
}

void Formation::computeSizeAdjust(FormationMember& member)
{
    // Cleared first, so that the types which return early carry no adjustment left over from an
    // earlier arrangement.
    member.setSizeAdjust(Ogre::Vector3::ZERO);
    const FormationType kind = type;
    if (kind == FormationType::RightLine || kind == FormationType::LeftLine || kind == FormationType::MilitaryParade ||
        kind == FormationType::Custom || !member.getShip())
        return;
    // Half of this sum is the distance between the centres of two ships that just touch. Widths of
    // 20 and 40 push a line's slot out by 30.
    const Ogre::Vector3 s = member.getShip()->getSize() + sizeOfShipAhead(member);
    Ogre::Vector3 adjust = Ogre::Vector3::ZERO;
    switch (kind) {
    case FormationType::File:
        member.setSizeAdjust(Ogre::Vector3(0, 0, s.z));
        return;
    case FormationType::Line:
        adjust = Ogre::Vector3(s.x / 2, 0, 0);
        break;
    case FormationType::Wedge:
        adjust = Ogre::Vector3(s.x / 2, 0, s.z / 2);
        break;
    case FormationType::V:
        adjust = Ogre::Vector3(s.x / 2, 0, -s.z / 2);
        break;
    case FormationType::X:
    case FormationType::Wall:
        adjust = Ogre::Vector3(s.x / 2, s.y / 2, 0);
        break;
    default: // claw
        adjust = Ogre::Vector3(s.x / 2, s.y / 2, -s.z / 2);
        break;
    }
    // The adjustment was built for the right and upper side and must point away from the lead, so
    // it takes the signs of the slot: a slot at x = -45 with an adjustment of 30 ends at -75. The
    // slot therefore has to be set before this runs.
    const Ogre::Vector3& slot = member.getSlot();
    if (slot.x < 0)
        adjust.x = -adjust.x;
    const bool mirrorsHeight = kind == FormationType::X || kind == FormationType::Claw || kind == FormationType::Wall;
    if (mirrorsHeight && slot.y < 0)
        adjust.y = -adjust.y;
    member.setSizeAdjust(adjust);
}

void Formation::reassign()
{
    // Parade places depend on the ship's class and custom slots on the single ship, so their ships
    // must not be swapped.
    if (type == FormationType::MilitaryParade || type == FormationType::Custom || members.size() == 1)
        return;
    reassignList(members);
    reassignList(secondMembers);
}

void Formation::reassignList(std::vector<std::unique_ptr<FormationMember>>& records)
{
    std::vector<Ship*> ships;
    for (const auto& record : records)
        if (record->getShip())
            ships.push_back(record->getShip());
    // A greedy match: each record in turn takes the nearest ship not yet placed. Early records
    // choose first, so the total distance is not necessarily the shortest. Ships change places
    // only within one list.
    for (auto& record : records) {
        if (ships.empty())
            return;
        const Ogre::Vector3 slot = slotPositionOf(*record);
        auto nearest = ships.begin();
        for (auto it = ships.begin(); it != ships.end(); ++it)
            if ((*it)->getPosition().squaredDistance(slot) < (*nearest)->getPosition().squaredDistance(slot))
                nearest = it;
        Ship* chosen = *nearest;
        ships.erase(nearest);
        // The slots stay where they are and the ships trade records, so the ship displaced here is
        // still waiting in the list for a later record.
        for (auto& other : records)
            if (other->getShip() == chosen && other != record)
                record->swapShip(*other);
    }
    // Runs after all the swaps, because an adjustment depends on the record's own ship and on the
    // one ahead of it.
    for (auto& record : records)
        computeSizeAdjust(*record);
}

void Formation::removeShip(const Ship* ship)
{
    if (!ship)
        return;
    // FormationList calls this on its formations without checking membership; for a ship that is
    // not here, removeMember finds nothing and changes nothing.
    if (ship == lead)
        onLeadLost();
    else
        removeMember(ship);
}

void Formation::removeMember(const Ship* ship)
{
    for (auto* records : {&members, &secondMembers}) {
        auto found = std::find_if(records->begin(), records->end(),
                                  [ship](const std::unique_ptr<FormationMember>& r) { return r->getShip() == ship; });
        if (found == records->end())
            continue;
        const FormationType kind = type;
        // The hand-over is requested while the record still exists, because requestHandOver finds
        // the higher leader through the sub-leader's membership.
        if (kind == FormationType::MilitaryParade) {
            if (Ship* subLead = (*found)->getShip(); subLead && subLead->formations().getFormation() && list)
                list->requestHandOver(subLead->formations().getFormation());
        } else if (kind != FormationType::Custom) {
            // The rank closes up: every later record takes the slot of the record before it.
            Ogre::Vector3 previous = (*found)->getSlot();
            // With slots at x = 15, -15 and 30, removing the first record leaves the others at 15
            // and -15. The outermost slot becomes free, which is the one assignSlot gives to the
            // next ship.
            for (auto later = found + 1; later != records->end(); ++later) {
                const Ogre::Vector3 own = (*later)->getSlot();
                (*later)->setSlot(previous);
                previous = own;
            }
        }
        deleteRecord(*found);
        records->erase(found);
        // The ship ahead may now be a different one, so the whole list is measured again.
        for (auto& record : *records)
            computeSizeAdjust(*record);
        return;
    }
}

void Formation::deleteRecord(std::unique_ptr<FormationMember>& record)
{
    // Detaches the ship and ends its order but leaves the empty record in its list; the caller has
    // to erase or clear it.
    Ship* ship = record->releaseShip();
    if (ship)
        ship->getAIManager()->endFormationOrder();
}

void Formation::setLead(Ship* ship, bool rejoinOldLead, bool takeOverOrder)
{
    if (ship == lead)
        return;
    // A promoted member gives up its record first, so that no ship is both lead and member of the
    // same formation.
    if (ship && contains(ship))
        removeMember(ship);
    Ship* old = lead;
    if (old)
        old->formations().clearFormation();
    lead = ship;
    if (ship)
        ship->formations().setFormation(this);
    // Members follow the lead known to their AI, so each is told of the change, also when the new
    // lead is null.
    for (Ship* member : getMemberShips())
        member->getAIManager()->setFormationLead(ship);
    if (!old)
        return;
    if (list)
        list->replaceTacticalEntry(old, ship);
    if (!ship)
        return;
    // The order is copied before the old lead may be told to form up, which would replace the
    // order to be copied.
    if (takeOverOrder)
        ship->getAIManager()->copyOrderOf(old);
    if (rejoinOldLead && !old->isDying())
        old->orderFormUp(ship);
}

void Formation::onLeadLost()
{
    if (!members.empty() && type != FormationType::MilitaryParade) {
        for (const auto& record : members) {
            if (Ship* heir = record->getShip()) {
                // setLead removes the heir from the very list being looped over, so the loop must
                // end here.
                setLead(heir, false, true);
                return;
            }
        }
    }
    // A parade does not pass its lead on: its members' orders end and it disbands.
    if (type == FormationType::MilitaryParade) {
        for (auto& record : members)
            deleteRecord(record);
        for (auto& record : secondMembers)
            deleteRecord(record);
        members.clear();
        secondMembers.clear();
    }
    clearLead();
    // Only a mark: FormationList may be looping over its formations at this moment, and deletes
    // this one in its update.
    markDisband();
}

void Formation::clearLead()
{
    if (list)
        list->removeTacticalEntry(lead);
    // The ship may already lead another formation, whose link must stay.
    if (lead && lead->formations().getFormation() == this)
        lead->formations().clearFormation();
    lead = nullptr;
}

void Formation::setType(FormationType value)
{
    if (value == type)
        return;
    type = value;
    // Going over to custom keeps records and slots, which freezes the present arrangement. Without
    // a lead there is nothing to form up on.
    if (value == FormationType::Custom || !lead) {
        if (list)
            list->refreshTacticalEntry(lead);
        return;
    }
    // The ships are collected from both lists before any is ordered back, since the records are
    // emptied here and slots of the new type depend on the order of joining.
    std::vector<Ship*> ships;
    for (auto* records : {&members, &secondMembers}) {
        for (auto& record : *records) {
            if (Ship* ship = record->getShip())
                ships.push_back(ship);
            deleteRecord(record);
        }
        records->clear();
    }
    for (Ship* ship : ships)
        ship->orderFormUp(lead);
    if (list)
        list->refreshTacticalEntry(lead);
}

void Formation::reform()
{
    // Ships change places first, so that each record rejoins with the ship it will keep.
    reassign();
    for (auto* records : {&members, &secondMembers})
        for (const auto& record : *records)
            record->rejoin();
}

void Formation::snapMembersToSlots()
{
    if (!lead)
        return;
    for (auto* records : {&members, &secondMembers}) {
        for (const auto& record : *records) {
            Ship* ship = record->getShip();
            // Ships that are attached, disabled or under gravity drive stay where they are and
            // keep their records.
            if (!ship || ship->isAttached() || ship->isDisabled() ||
                ship->getAIManager()->getMotion().isGravityDriveEngaged())
                continue;
            ship->setLinearVelocity(Ogre::Vector3::ZERO);
            ship->setAngularVelocity(Ogre::Vector3::ZERO);
            ship->setPosition(slotPositionOf(*record));
            ship->setOrientation(lead->getOrientation());
        }
    }
}

void Formation::setPosture(AIPosture posture)
{
    for (Ship* ship : getMemberShips()) {
        // A drone launched from the lead keeps its own posture.
        if (shipClassOf(ship->getSizeClass()) == ShipClass::FighterDrone && ship->getParentShip() == lead)
            continue;
        ship->setAIPosture(posture);
    }
}

void Formation::setTurretsFreeFire(bool hold)
{
    for (Ship* ship : getMemberShips())
        ship->weapons().setTurretsFreeFire(hold);
}

void Formation::gravityDriveTo(PhysicalObject* object)
{
    for (Ship* ship : getMemberShips())
        ship->getAIManager()->formationGravityDriveTo(object);
}
