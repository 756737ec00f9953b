// The faction, relations and hostility of PhysicalObject.

#include "objects/PhysicalObject.h"

#include "data/DataLibrary.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Goes by faction type, not by identity with the world's player faction, so more than one faction
// can count as the player's side. Null is on no side.
bool onPlayerSide(const Faction* faction)
{
    return faction && faction->getType() == FactionType::Player;
}

// A ransom counts in both directions: own may hold a record for the other object, or their faction
// may hold one for this object. A null faction is passed over.
bool paidRansomEitherWay(const Faction* own, const PhysicalObject* self, const Faction* theirs,
                         const PhysicalObject* other)
{
    return (own && own->hasPaidRansomObject(other)) || (theirs && theirs->hasPaidRansomObject(self));
}

} // namespace

// The other methods ask here instead of reading the field, because playerOwned overrides the
// stored faction while there is a world. The stored value stays underneath, and the result can be
// null.
Faction* PhysicalObject::getFaction() const
{
    if (playerOwned && world)
        return world->getPlayerFaction();
    return faction;
}

FactionType PhysicalObject::getFactionType() const
{
    const Faction* own = getFaction();
    return own ? own->getType() : FactionType::NoFaction;
}

std::uint32_t PhysicalObject::getFactionIdHash() const
{
    const Faction* own = getFaction();
    return own ? own->getIdentifierHash() : 0;
}

// Stores the lookup result directly, without the ownership and ship-change calls that setFaction
// makes. Without a world the faction stays as it was.
void PhysicalObject::setFactionById(std::uint32_t factionId)
{
    if (world)
        faction = world->findFaction(factionId);
}

void PhysicalObject::setFaction(Faction* value)
{
    // Null stands for the player's faction here, so an object in a world cannot be stripped of its
    // faction by passing null.
    if (!value && world)
        value = world->getPlayerFaction();
    if (value == faction)
        return;
    // A change of sides reaches formations, targets and ship registrations through the world.
    if (faction && world) {
        world->getOwnership().setObjectFaction(this, value);
        return;
    }
    // Reached only when the object had no faction before or has no world; any other change has
    // gone to the ownership service above.
    faction = value;
    if (world)
        world->noteShipChange(this);
}

// The first rule that matches wins, so the order matters. An object marked hostileToPlayer stays
// hostile to a player-side object of another faction even if its second faction is that side or a
// ransom was paid.
FactionRelation PhysicalObject::getRelationTo(const PhysicalObject* other) const
{
    const Faction* own = getFaction();
    const Faction* theirs = other ? other->getFaction() : nullptr;
    if (!own || !theirs)
        return FactionRelation::Neutral;
    if (own == theirs)
        return own->getType() == FactionType::FreeForAll ? FactionRelation::Hostile : FactionRelation::Friendly;
    if (onPlayerSide(theirs) && hostileToPlayer)
        return FactionRelation::Hostile;
    if (secondFaction == theirs)
        return FactionRelation::Friendly;
    if (paidRansomEitherWay(own, this, theirs, other))
        return FactionRelation::Friendly;
    return own->getRelation(*theirs);
}

// Works from factions alone: neither ransoms nor hostileToPlayer are looked at, which is why
// isHostileToFaction tests that flag itself.
FactionRelation PhysicalObject::getRelationToFaction(const Faction* other) const
{
    const Faction* own = getFaction();
    if (!own || !other)
        return FactionRelation::Neutral;
    if (own == other)
        return own->getType() == FactionType::FreeForAll ? FactionRelation::Hostile : FactionRelation::Friendly;
    if (secondFaction == other)
        return FactionRelation::Friendly;
    return own->getRelation(*other);
}

// hostileToPlayer is kept on the object that turned on the player. When a player ship asks about a
// neutral trader that has the flag set, the question is turned round, the trader's getRelationTo
// sees its own flag, and the answer is true.
bool PhysicalObject::isHostileTo(const PhysicalObject* other) const
{
    const Faction* own = getFaction();
    const Faction* theirs = other ? other->getFaction() : nullptr;
    if (!own || !theirs)
        return false;
    if (own == theirs)
        return own->getType() == FactionType::FreeForAll;
    // The player's side answers as the other side sees it; two player-side factions settle it by their own
    // relation, since turning the question round again would never end.
    if (onPlayerSide(own) && !onPlayerSide(theirs))
        return other->isHostileTo(this);
    return getRelationTo(other) == FactionRelation::Hostile;
}

bool PhysicalObject::isFriendlyTo(const PhysicalObject* other) const
{
    const Faction* own = getFaction();
    const Faction* theirs = other ? other->getFaction() : nullptr;
    if (!own || !theirs)
        return false;
    if (own == theirs)
        return own->getType() != FactionType::FreeForAll;
    if (onPlayerSide(own) && !onPlayerSide(theirs))
        return other->isFriendlyTo(this);
    // Hostility is ruled out first, otherwise a second faction or a paid ransom would make a
    // friend of an object that is hostile to the player.
    if (isHostileTo(other))
        return false;
    if (secondFaction == theirs || paidRansomEitherWay(own, this, theirs, other))
        return true;
    return own->isFriendlyTo(*theirs);
}

bool PhysicalObject::isHostileToFaction(const Faction* other) const
{
    if (onPlayerSide(other) && hostileToPlayer)
        return true;
    return getRelationToFaction(other) == FactionRelation::Hostile;
}

// The flag and the notice come before the duplicate check, so adding a listed player object again
// repeats the notice, while the linked score is lowered only for a new entry.
void PhysicalObject::addHostile(PhysicalObject* other)
{
    if (!other)
        return;
    const bool playerSide = onPlayerSide(other->getFaction());
    if (playerSide) {
        hostileToPlayer = true;
        // Civilian factions never report turning on the player.
        if (world && getFactionType() != FactionType::Civilian)
            world->getNotices().reportHostility(getFaction());
    }
    if (std::find(hostileList.begin(), hostileList.end(), other) != hostileList.end())
        return;
    hostileList.push_back(other);
    if (playerSide && world)
        world->getEventRelays().lowerFactionLinkedScore(getFaction());
}

void PhysicalObject::dropPlayerHostility()
{
    if (!hostileToPlayer)
        return;
    hostileToPlayer = false;
    // Entries are judged by the faction type they have now, not the one they had when listed.
    // Enemies of other types stay on the list.
    hostileList.erase(
        std::remove_if(hostileList.begin(), hostileList.end(),
                       [](const PhysicalObject* listed) { return listed->getFactionType() == FactionType::Player; }),
        hostileList.end());
    if (world)
        world->getWorldServices().forgetPlayerHostility(this);
}

std::string PhysicalObject::getColouredName() const
{
    std::string text = "[colour='FF00FF00']";
    const Faction* player = world ? world->getPlayerFaction() : nullptr;
    const Faction* own = getFaction();
    // The red tag follows the green one with no text between them, so it decides the colour of the
    // name. Only the relation between the factions counts here, not hostileToPlayer.
    if (player && own && player->getRelation(*own) == FactionRelation::Hostile)
        text += "[colour='FFFF0000']";
    return text + displayName + "[colour='FFFFFFFF']";
}

bool PhysicalObject::isCommsOverridden() const
{
    if (definition && definition->bCommsOverride)
        return true;
    switch (objectType) {
    case ObjectType::Station:
    case ObjectType::AsteroidBase:
    case ObjectType::Ship:
        return commsOverride;
    default:
        return true;
    }
}

// The random pick is kept, so an object shows the same character on later calls, even after a
// change of faction. A null result is not remembered as final, and the next call tries again.
Character_LibraryObject* PhysicalObject::getFactionLook()
{
    if (factionLook || !world || !world->getLibrary())
        return factionLook;
    const DataLibrary& library = *world->getLibrary();
    const int kind = static_cast<int>(objectType);
    if (const Faction* own = getFaction())
        factionLook = own->getRandomCharacter(library, kind);
    if (factionLook || !definition)
        return factionLook;
    if (const Faction* fallback = world->findFaction(definition->faction))
        factionLook = fallback->getRandomCharacter(library, kind);
    return factionLook;
}

// Attacks are stopped for any capturer, null included; the hostility and the ransom mark are
// cleared only when the player's side takes the object.
void PhysicalObject::onCapturedBy(Faction* capturer)
{
    if (world)
        world->getOwnership().stopAttacksOnCaptured(this, capturer);
    if (!capturer || capturer->getType() != FactionType::Player)
        return;
    dropPlayerHostility();
    paidRansom = false;
}
