#pragma once
// The rules of a comms conversation that do not depend on the objects themselves: who may be hailed, which
// choices the player gets for a contact, how much a choice annoys the contact, the roll that decides a
// demand and the reply that follows each choice. The facts about the contact and the player's ship are
// gathered by the caller, so the rules are the same for a station, a base or a ship.
//
// Edge cases: a contact below 5 % of its health or with its comms overridden cannot be hailed; the choices
// are set once when a conversation opens; a demand's score is computed in single precision and truncated
// at each step.
#include <set>

#include "data/DialogType.h"
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "data/ShipClass.h"
#include "data/StationType.h"

// What the rules read of the contact.
struct CommsContactFacts
{
    ObjectType type = ObjectType::Ship;
    bool commsOverride = false;
    float healthFraction = 1.0f;
    bool hostileToPlayer = false; // hostile to the player's ship
    FactionType factionType = FactionType::Neutral;
    bool combatShip = false;
    ShipClass shipClass = ShipClass::Fighter;
    StationType stationType = StationType::TransferPlatform;
    ShipClass sizeClass = ShipClass::Fighter;
    bool following = false; // it follows something itself
    int followers = 0;      // ships following it
    bool carriesPods = false;
    bool refusedDemand = false;
    int protectionPrice = 0;
};

// What the rules read of the player and the player's ship.
struct CommsPlayerFacts
{
    float healthFraction = 1.0f;
    bool combatShip = false;
    ShipClass shipClass = ShipClass::Fighter;
    ShipClass sizeClass = ShipClass::Fighter;
    bool carriesPods = false;
    int credits = 0;
    int creditValue = 0; // what the player's ship is worth as a payment
    bool escortMissionForContact = false;
    float wantedLevel = 0.0f;
    int pirateReputation = 0;
};

class CommsRules
{
public:
    static bool canCommunicateWith(const CommsContactFacts& contact);
    // The choice buttons enabled for the contact, by their dialog types.
    static std::set<DialogType> enabledChoices(const CommsContactFacts& contact, const CommsPlayerFacts& player);
    // The score a demand must reach: the contact accepts when a draw below 100 is at most the score.
    static int demandScore(const CommsContactFacts& contact, const CommsPlayerFacts& player);
    struct ReplyFacts
    {
        const CommsContactFacts& contact;
        bool contactPaid = false; // the contact already paid the player's faction
    };
    // The reply to the player's line, as the contact decided; none for a line without one. The replies to
    // offers and to requests for protection and docking hang on what the map makes of them and are the
    // comms handler's.
    static DialogType replyTo(DialogType playerLine, bool accepted, const ReplyFacts& facts);
};
