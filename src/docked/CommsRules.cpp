/*
 * Answers a conversation's questions from plain fact structs and keeps no state between calls.
 * canCommunicateWith() decides on the hail, enabledChoices() collects buttons with the help of the
 * small predicates above it, demandScore() weighs a demand, and replyTo() maps the player's line
 * and the contact's decision to an answer. The four repair and protection predicates each test
 * hostility themselves, because a hostile contact still gets other choices.
 */
#include "docked/CommsRules.h"

namespace {

bool hailable(ObjectType type)
{
    return type == ObjectType::Station || type == ObjectType::AsteroidBase || type == ObjectType::Ship;
}

bool isRepairer(const CommsContactFacts& contact)
{
    // Any asteroid base repairs, but a station only if it is the repair platform, and a ship only
    // if its class is Repair.
    switch (contact.type) {
    case ObjectType::Station:
        return contact.stationType == StationType::RepairPlatform;
    case ObjectType::AsteroidBase:
        return true;
    case ObjectType::Ship:
        return contact.shipClass == ShipClass::Repair;
    default:
        return false;
    }
}

bool mayRequestRepair(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    // The limit is inclusive: a health of 0.99 still allows the request, 0.995 does not.
    return player.healthFraction <= 0.99f && !contact.hostileToPlayer && isRepairer(contact);
}

bool mayOfferRepair(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    // An asteroid base is left out, so it is never offered repair however damaged it is.
    const bool repairable = contact.type == ObjectType::Station || contact.type == ObjectType::Ship;
    return !contact.hostileToPlayer && player.shipClass == ShipClass::Repair && repairable &&
           contact.healthFraction <= 0.98f;
}

bool mayOfferProtection(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    // A contact that already follows something, or has followers of its own, gets no offer.
    return !contact.hostileToPlayer && player.combatShip && !contact.following && contact.followers <= 0;
}

bool mayRequestProtection(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    return contact.combatShip && !contact.hostileToPlayer && !player.escortMissionForContact &&
           player.credits >= contact.protectionPrice;
}

void addShipChoices(std::set<DialogType>& choices, const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    if (contact.factionType == FactionType::Pirate && player.credits >= player.creditValue)
        choices.insert(DialogType::GivePayment);
    if (mayOfferProtection(contact, player))
        choices.insert(DialogType::OfferProtection);
    if (mayRequestProtection(contact, player))
        choices.insert(DialogType::RequestProtection);
    // Needs nothing beyond the contact being a ship, so hostile ships can be asked too; demanding
    // cargo also needs pods to hand over.
    choices.insert(DialogType::DemandPayment);
    if (contact.carriesPods)
        choices.insert(DialogType::DemandCargo);
}

bool hardFactionType(FactionType factionType)
{
    return factionType == FactionType::Military || factionType == FactionType::BountyHunter ||
           factionType == FactionType::Pirate;
}

} // namespace

bool CommsRules::canCommunicateWith(const CommsContactFacts& contact)
{
    return hailable(contact.type) && !contact.commsOverride && contact.healthFraction >= 0.05f;
}

std::set<DialogType> CommsRules::enabledChoices(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    std::set<DialogType> choices{DialogType::Insult, DialogType::Compliment};
    if (mayRequestRepair(contact, player))
        choices.insert(DialogType::RequestRepair);
    if (contact.type == ObjectType::AsteroidBase)
        choices.insert(DialogType::RequestDock);
    if (contact.type == ObjectType::Ship)
        addShipChoices(choices, contact, player);
    if (player.carriesPods)
        choices.insert(DialogType::GiveCargo);
    if (mayOfferRepair(contact, player))
        choices.insert(DialogType::OfferRepair);
    return choices;
}

int CommsRules::demandScore(const CommsContactFacts& contact, const CommsPlayerFacts& player)
{
    // Positive terms favour the player. Example: a Military ship at 0.75 health has damage 25,
    // worth 12 points; a wanted level of 3 adds 7; a player one size class above it adds 20; two
    // followers take 30 and the faction type 40. That leaves -31 plus the reputation.
    int score = contact.refusedDemand ? -50 : 0;
    const int damage = static_cast<int>(100.0f - 100.0f * contact.healthFraction);
    score += static_cast<int>(static_cast<float>(damage) * 0.5f);
    score += static_cast<int>(player.wantedLevel * 2.5f);
    if (contact.type == ObjectType::Ship) {
        // The difference counts enumerator values, so reordering ShipClass would change the
        // scores; a player in a smaller class loses 20 a step.
        score += 20 * (static_cast<int>(player.sizeClass) - static_cast<int>(contact.sizeClass));
        score -= 15 * contact.followers;
        if (contact.following)
            score -= 25;
    }
    if (hardFactionType(contact.factionType))
        score -= 40;
    // The sum is not clamped and can fall below zero or rise above 100.
    return score + player.pirateReputation;
}

DialogType CommsRules::replyTo(DialogType playerLine, bool accepted, const ReplyFacts& facts)
{
    switch (playerLine) {
    case DialogType::GreetingBountyAnnouncement:
        return DialogType::BountyAnnouncementResponse;
    case DialogType::Insult:
        return accepted ? DialogType::InsultResponseSubmissive : DialogType::InsultResponseHostile;
    case DialogType::Compliment:
        return accepted ? DialogType::ComplimentResponseHappy : DialogType::ComplimentResponseHostile;
    case DialogType::DemandPayment:
        // Tested before the decision, so a contact that has paid gives this answer even when
        // accepted is true. A demand for cargo treats a contact without pods the same way.
        if (facts.contactPaid)
            return DialogType::DemandPaymentResponseAlreadyPaid;
        return accepted ? DialogType::DemandPaymentResponseYes : DialogType::DemandPaymentResponseNo;
    case DialogType::GivePayment:
        return accepted ? DialogType::Thanks : DialogType::No;
    case DialogType::DemandCargo:
        if (!facts.contact.carriesPods)
            return DialogType::DemandCargoResponseNoCargo;
        return accepted ? DialogType::DemandCargoResponseYes : DialogType::DemandCargoResponseNo;
    // The decision is not consulted here: a repair request is answered with Yes either way.
    case DialogType::RequestRepair:
        return DialogType::Yes;
    default:
        return DialogType::None;
    }
}
