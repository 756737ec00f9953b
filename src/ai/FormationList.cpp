/*
 * Owns the formations and connects them with the ships, the delayed hand-overs and the game
 * state's tactical list. Formations call back into it when a lead changes or a parade loses a
 * sub-leader. Disbanding only sets a mark; update deletes the marked formations and then counts
 * down the hand-overs. A ship that leaves the world must pass through onObjectRemoved, because
 * formations and hand-overs hold plain pointers to it.
 */
#include "ai/FormationList.h"

#include "ai/Formation.h"
#include "ai/FormationMember.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "world/GameStateLink.h"

#include <algorithm>

FormationList::FormationList(GameStateLink* gameState) : gameState(gameState) {}

FormationList::~FormationList()
{
    // Must be set before the formations go: their destructors call removeTacticalEntry, which the
    // flag keeps from reaching the game state.
    shuttingDown = true;
    deleteAll();
}

void FormationList::update(float seconds)
{
    ++updates;
    formations.erase(std::remove_if(formations.begin(), formations.end(),
                                    [](const std::unique_ptr<Formation>& f) { return f->isMarkedForDisband(); }),
                     formations.end());
    advanceHandOvers(seconds);
}

Formation* FormationList::createFormation(Ship* lead, FormationType formationType)
{
    // The list stays the owner; the returned pointer is valid until the formation is disbanded or
    // deleteAll runs.
    auto formation = std::make_unique<Formation>(this, lead, formationType);
    if (gameState && lead)
        gameState->formationListAdd(lead);
    formations.push_back(std::move(formation));
    return formations.back().get();
}

void FormationList::onObjectRemoved(PhysicalObject* object)
{
    if (object->getObjectType() != ObjectType::Ship)
        return;
    const auto* ship = static_cast<const Ship*>(object);
    // Indexed: a lead hand-over may make new formations (a parade's sub-formations).
    for (size_t i = 0; i < formations.size(); ++i)
        formations[i]->removeShip(ship);
    // Runs last, because leaving a parade can queue a new hand-over in the loop above.
    removeFromHandOvers(ship);
}

void FormationList::onShipDestroyed(Ship* ship)
{
    // The ship's own links are cleared afterwards, since the formations still read them while it
    // leaves.
    onObjectRemoved(ship);
    ship->formations().clearFormation();
    ship->formations().clearFormationMember();
}

void FormationList::deleteAll()
{
    formations.clear();
    handOvers.clear();
}

void FormationList::disbandFaction(const Faction* faction)
{
    // The lead's faction alone decides; formations without a lead are passed over.
    for (const auto& formation : formations)
        if (formation->getLeadShip() && formation->getLeadShip()->getFaction() == faction)
            formation->markDisband();
}

void FormationList::disbandPlayerSide()
{
    for (const auto& formation : formations)
        if (formation->getLeadShip() && formation->getLeadShip()->getFactionType() == FactionType::Player)
            formation->markDisband();
}

void FormationList::snapFaction(const Faction* faction)
{
    for (const auto& formation : formations)
        if (formation->getLeadShip() && formation->getLeadShip()->getFaction() == faction)
            formation->snapMembersToSlots();
}

void FormationList::requestHandOver(Formation* formation)
{
    // The ships are listed now, while the sub-formation still has them; its lead is not among
    // them.
    Ship* lead = formation ? formation->getLeadShip() : nullptr;
    if (!lead)
        return;
    const FormationMember* membership = lead->formations().getFormationMember();
    const Formation* higher = membership ? membership->getFormation() : nullptr;
    if (!higher || !higher->getLeadShip())
        return;
    handOvers.push_back({higher->getLeadShip(), formation->getMemberShips(), handOverDelay});
}

void FormationList::removeFromHandOvers(const Ship* ship)
{
    for (HandOver& record : handOvers)
        record.ships.erase(std::remove(record.ships.begin(), record.ships.end(), ship), record.ships.end());
    // A hand-over without ships or without its leader has no purpose left, so it is dropped with
    // its pointers.
    handOvers.erase(std::remove_if(handOvers.begin(), handOvers.end(),
                                   [ship](const HandOver& r) { return r.ships.empty() || r.leader == ship; }),
                    handOvers.end());
}

void FormationList::advanceHandOvers(float seconds)
{
    for (size_t i = 0; i < handOvers.size();) {
        HandOver& record = handOvers[i];
        record.countdown -= seconds;
        // With updates of 0.04 s the 0.1 s delay runs 0.06, 0.02, -0.02, so the order is given at
        // the third one.
        if (!record.ships.empty() && record.countdown >= 0) {
            ++i;
            continue;
        }
        // The order goes to the first ship left in the record. The erase works by index and i
        // stays, so the next record moves into this place.
        if (!record.ships.empty())
            record.ships.front()->orderOnObject(record.leader, false, false);
        handOvers.erase(handOvers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FormationList::refreshTacticalEntry(Ship* lead)
{
    if (gameState && lead && !shuttingDown)
        gameState->formationListUpdate(lead);
}

void FormationList::removeTacticalEntry(Ship* lead)
{
    if (gameState && lead && !shuttingDown)
        gameState->formationListRemove(lead);
}

void FormationList::replaceTacticalEntry(Ship* oldLead, Ship* newLead)
{
    if (!gameState || shuttingDown)
        return;
    // The entry is filed under its lead, so a new lead means dropping one entry and adding
    // another; a null new lead only drops.
    if (oldLead)
        gameState->formationListRemove(oldLead);
    if (newLead)
        gameState->formationListAdd(newLead);
}
