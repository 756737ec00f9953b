/*
 * Runs one comms conversation as alternating lines in a transcript. A player line is shown first,
 * then acceptance is decided and a reply chosen, and that reply waits in pendingReply until
 * sayPendingReply speaks it. Some consequences happen while the reply is chosen, others only when
 * applyContactLine runs for the spoken line. Lines of either side wait until the transcript has
 * finished its text. Once ended is set the player can say nothing more, but the contact's reply
 * and then the termination line can still come.
 */
#include "docked/CommsConversation.h"

#include "framework/Hash.h"

namespace {

constexpr int chatLimit = 80;
constexpr int demandLimit = 60;
constexpr float minimumEscortDistance = 1500.0f;

const char* const reputationDown = "(Pirate reputation decreased...)";
const char* const reputationUp = "(Pirate reputation increased...)";

bool isShip(const CommsContactFacts& facts)
{
    return facts.type == ObjectType::Ship;
}

} // namespace

CommsConversation::CommsConversation(Services services) : services(std::move(services)) {}

// The contact is kept by pointer and has to stay alive until close or the next open. A given
// opening goes first, then the bounty announcement, then a greeting by standing.
void CommsConversation::open(CommsContact& talkedTo, DialogType opening)
{
    ended = false;
    terminationShown = false;
    contact = &talkedTo;
    contactCharacter = nullptr;
    annoyance = 0;
    pendingReply = DialogType::None;
    choices = CommsRules::enabledChoices(contact->facts(), services.playerFacts(*contact));
    if (opening != DialogType::None)
        sayContactLine(opening);
    else if (services.host.isBountyTarget(contact->object()))
        sayPlayerLine(DialogType::GreetingBountyAnnouncement);
    else
        sayGreeting();
    contactCharacter = contact->character();
}

void CommsConversation::openForMission()
{
    // The close leaves no contact, so the player and contact line methods return at once while
    // this mode lasts. The flags are reset afterwards because close does not touch them.
    close();
    ended = false;
    terminationShown = false;
}

void CommsConversation::close()
{
    contact = nullptr;
    contactCharacter = nullptr;
    choices.clear();
    pendingReply = DialogType::None;
}

// Null means that there is nothing to say. The random service has to return 0 to n - 1 for n,
// since its result is used directly as an index; the chances below rest on the same range.
const std::string* CommsConversation::randomLine(DialogType type, std::uint32_t factionHash)
{
    const std::vector<std::string>* lines = services.dialogs(type, factionHash);
    if (!lines || lines->empty())
        return nullptr;
    return &(*lines)[static_cast<std::size_t>(services.random(static_cast<int>(lines->size())))];
}

void CommsConversation::sayGreeting()
{
    const CommsContactFacts facts = contact->facts();
    DialogType type = DialogType::Greeting;
    if (facts.hostileToPlayer)
        type = DialogType::GreetingHostile;
    else if (contact->isFriendlyToPlayer())
        type = DialogType::GreetingFriendly;
    const std::string* line = randomLine(type, contact->factionHash());
    if (!line)
        return;
    DialogEntry entry;
    entry.speaker = CommsTranscript::contactSpeaker;
    entry.lines.push_back(*line);
    show(std::move(entry), contact->character());
}

void CommsConversation::sayPlayerLine(DialogType type)
{
    if (ended || !contact || !services.transcript.allTextOut())
        return;
    const std::string* line = randomLine(type, hashString("player"));
    if (!line)
        return;
    DialogEntry entry;
    entry.speaker = CommsTranscript::playerSpeaker;
    entry.lines.push_back(*line);
    // The player's entry has to be in the transcript before the reply is chosen, because
    // replyToGivePayment adds its credits line to the current entry.
    show(std::move(entry), nullptr);
    const bool accepted = decideAcceptance(type);
    setPendingReply(chooseReply(type, accepted));
}

void CommsConversation::sayPendingReply()
{
    if (pendingReply != DialogType::None)
        sayContactLine(pendingReply);
}

void CommsConversation::sayContactLine(DialogType type)
{
    // The ended flag is not tested here, since a reply that ends the conversation sets it before
    // its own line is spoken.
    if (!contact || !services.transcript.allTextOut())
        return;
    const std::string* line = randomLine(type, contact->factionHash());
    if (!line)
        return;
    DialogEntry entry;
    entry.speaker = CommsTranscript::contactSpeaker;
    entry.character = contact->character();
    entry.lines.push_back(*line);
    // This has to run before show, which takes the entry away: the notes on credits and reputation
    // are added to it here.
    applyContactLine(type, entry);
    show(std::move(entry), contact->character());
    pendingReply = DialogType::None;
}

// Holds the effects that belong to the moment the contact speaks, so a ransom is paid out with the
// line that grants it and not when the player asks.
void CommsConversation::applyContactLine(DialogType type, DialogEntry& entry)
{
    switch (type) {
    case DialogType::GreetingCourierAttacker:
        ended = true;
        break;
    case DialogType::DemandPaymentResponseNo:
        contact->setRefusedDemand();
        changeReputation(-1, entry);
        break;
    case DialogType::DemandPaymentResponseYes: {
        const int amount = services.host.ransomAmount(contact->object());
        services.host.addPlayerCredits(amount, true);
        entry.lines.push_back("(Credits: +" + std::to_string(amount) + ")");
        changeReputation(2, entry);
        services.host.makePeaceAfterRansom(contact->object());
        ended = true;
        break;
    }
    case DialogType::DemandCargoResponseNo:
        changeReputation(-1, entry);
        break;
    case DialogType::DemandCargoResponseYes:
        changeReputation(2, entry);
        ended = true;
        // Any contact type can agree to the demand, but only a ship has cargo handed over.
        if (isShip(contact->facts()))
            contact->handCargoToPlayer();
        break;
    case DialogType::RequestDockResponseCriminal:
        entry.lines.push_back("(Currently wanted...)");
        break;
    case DialogType::RequestDockResponseNotCriminal:
        entry.lines.push_back("(Must be 'Wanted' to dock, not enough faction...)");
        break;
    default:
        break;
    }
}

void CommsConversation::changeReputation(int change, DialogEntry& entry)
{
    services.host.changePirateReputation(change);
    entry.lines.push_back(change < 0 ? reputationDown : reputationUp);
}

// Decides the yes or no that chooseReply builds on, and it is not a pure question: insults,
// compliments and demands raise the annoyance and can change standing, hostility or wanted time.
// Call it once per player line.
bool CommsConversation::decideAcceptance(DialogType type)
{
    const CommsContactFacts facts = contact->facts();
    switch (type) {
    case DialogType::GreetingBountyAnnouncement:
    case DialogType::RequestProtection:
    case DialogType::RequestRepair:
        return true;
    case DialogType::Insult:
        return decideInsult();
    case DialogType::Compliment:
        return decideCompliment();
    case DialogType::DemandPayment:
        return decideDemand(services.host.hasPaidPlayer(contact->object()), 20.0f, 60.0f);
    case DialogType::DemandCargo:
        // A ship without pods refuses at once, which skips the annoyance and the wanted time as
        // well.
        return decideDemand(isShip(facts) && !facts.carriesPods, 35.0f, 120.0f);
    case DialogType::GivePayment:
        return !contact->deniedRansom() && contact->factionTakesRansom();
    case DialogType::OfferProtection:
        return services.host.remainingOrderDistance(contact->object()) >= minimumEscortDistance;
    case DialogType::OfferRepair:
        return !contact->wasRecentlyHit();
    case DialogType::RequestDock:
        return facts.type == ObjectType::AsteroidBase && !facts.hostileToPlayer &&
               services.host.allowsDocking(contact->object());
    default:
        return false;
    }
}

// One running sum is held against the limit of the current line. A sum of 70 from small talk stays
// under 80, but any demand after it passes 60 and ends the conversation. Reaching a limit exactly
// does not end it.
void CommsConversation::annoy(int amount, int limit)
{
    annoyance += amount;
    if (annoyance > limit)
        ended = true;
}

// Borrows decideInsult for another contact by swapping it in. The annoyance and the end flag
// belong to the conversation being held, if there is one, so they are put back; changes to the
// target's standing, hostility and orders remain.
void CommsConversation::reactToTaunt(CommsContact& target)
{
    CommsContact* const talking = contact;
    const int keptAnnoyance = annoyance;
    const bool keptEnded = ended;
    contact = &target;
    decideInsult();
    contact = talking;
    annoyance = keptAnnoyance;
    ended = keptEnded;
}

bool CommsConversation::decideInsult()
{
    annoy(services.random(20) + 10, chatLimit);
    const CommsContactFacts facts = contact->facts();
    if (facts.factionType != FactionType::Civilian)
        contact->decrementFactionScore();
    if (facts.hostileToPlayer) {
        if (!isShip(facts))
            return services.random(100) <= 50;
        // The contact takes the insult only when the roll is at least 125 minus the score. With a
        // score of 60 that is 65 or more, 35 rolls in 100; with 25 or less no roll is enough and
        // it attacks.
        const int d = services.random(100) - (100 - contact->factionScore());
        if (d >= 25)
            return true;
        contact->orderOnPlayer();
        return false;
    }
    // Rolls 0 to 70 pass, which is 71 in 100; the rest make an enemy and end the talk.
    if (services.random(100) <= 70)
        return true;
    contact->addPlayerAsHostile();
    ended = true;
    return false;
}

bool CommsConversation::decideCompliment()
{
    annoy(services.random(20) + 20, chatLimit);
    if (contact->facts().factionType != FactionType::Civilian)
        return contact->tryImproveStanding();
    if (!contact->flaggedHostileToPlayer())
        return true;
    // The roll adds at most 34, so a score of 41 or less never drops the hostility and one of 76
    // or more always does.
    if (services.random(35) + contact->factionScore() <= 75)
        return false;
    contact->dropPlayerHostility();
    return true;
}

bool CommsConversation::decideDemand(bool refusedAtOnce, float wantedSeconds, float wantedCap)
{
    if (refusedAtOnce)
        return false;
    annoy(services.random(20) + 30, demandLimit);
    // Rolls 81 to 99 add wanted time, 19 in 100, whether or not the demand is then accepted.
    if (services.random(100) > 80)
        services.host.addPlayerWantedTime(wantedSeconds, wantedCap);
    return rollRequestAcceptance();
}

bool CommsConversation::rollRequestAcceptance()
{
    const int score = CommsRules::demandScore(contact->facts(), services.playerFacts(*contact));
    // A score of 30 accepts rolls 0 to 30, so 31 in 100. A negative score never accepts, and 99 or
    // more always does.
    return services.random(100) <= score;
}

// The types listed in the switch have replies that act on the game, so each has its own method;
// the rest are looked up in CommsRules.
DialogType CommsConversation::chooseReply(DialogType type, bool accepted)
{
    const CommsContactFacts facts = contact->facts();
    switch (type) {
    case DialogType::GreetingBountyAnnouncement:
        return replyToBounty();
    case DialogType::GivePayment:
        return replyToGivePayment(accepted);
    case DialogType::OfferProtection:
        return replyToOfferProtection(accepted);
    case DialogType::RequestProtection:
        return replyToRequestProtection();
    case DialogType::OfferRepair:
        return replyToOfferRepair(accepted);
    case DialogType::RequestRepair:
        return replyToRequestRepair();
    case DialogType::RequestDock:
        return replyToRequestDock(accepted);
    default:
        break;
    }
    const bool paid = type == DialogType::DemandPayment && services.host.hasPaidPlayer(contact->object());
    const DialogType reply = CommsRules::replyTo(type, accepted, {facts, paid});
    // The conversation ends here already, before the reply is spoken, so the player cannot slip in
    // another line while it is pending.
    if (reply == DialogType::DemandPaymentResponseAlreadyPaid || reply == DialogType::DemandPaymentResponseYes ||
        reply == DialogType::DemandCargoResponseNoCargo || reply == DialogType::DemandCargoResponseYes)
        ended = true;
    return reply;
}

DialogType CommsConversation::replyToBounty()
{
    ended = true;
    const CommsContactFacts facts = contact->facts();
    if (facts.factionType == FactionType::Civilian)
        contact->setHostileToPlayer();
    if (isShip(facts) && services.host.bountyTargetMayAttack(contact->object()))
        contact->orderOnPlayer();
    return DialogType::BountyAnnouncementResponse;
}

DialogType CommsConversation::replyToGivePayment(bool accepted)
{
    if (!accepted)
        return DialogType::No;
    ended = true;
    // The amount is read once, so the sum taken and the sum shown in the transcript agree.
    const int amount = services.playerFacts(*contact).creditValue;
    services.host.subtractPlayerCredits(amount);
    services.host.makePeaceAfterPayment(contact->object());
    services.transcript.addLineToCurrent("(Credits: -" + std::to_string(amount) + ")");
    return DialogType::Thanks;
}

DialogType CommsConversation::replyToOfferProtection(bool accepted)
{
    // An escort mission that already exists is confirmed whatever the distance test said, and no
    // second one is started.
    if (services.host.hasEscortMissionFor(contact->object())) {
        ended = true;
        return DialogType::Yes;
    }
    if (!accepted)
        return DialogType::No;
    ended = true;
    services.host.startEscortMission(contact->object());
    return DialogType::Yes;
}

DialogType CommsConversation::replyToRequestProtection()
{
    ended = true;
    // The price is charged only after the follow order was taken, so a refusal costs nothing.
    if (!services.host.orderFollowPlayer(contact->object()))
        return DialogType::No;
    services.host.subtractPlayerCredits(contact->facts().protectionPrice);
    return DialogType::Yes;
}

DialogType CommsConversation::replyToOfferRepair(bool accepted)
{
    if (!accepted)
        return contact->wasRecentlyHit() ? DialogType::NotRightNow : DialogType::No;
    ended = true;
    if (isShip(contact->facts()))
        contact->orderBeingRepairedByPlayer();
    return DialogType::Yes;
}

DialogType CommsConversation::replyToRequestRepair()
{
    ended = true;
    if (isShip(contact->facts()))
        contact->orderRepairOfPlayer();
    else
        services.host.requestRepair(contact->object());
    return DialogType::Yes;
}

DialogType CommsConversation::replyToRequestDock(bool accepted)
{
    ended = true;
    if (!accepted)
        return services.host.dockAnswer(contact->object());
    contact->showDockingArrows();
    return DialogType::Yes;
}

// The first reply stays until sayContactLine clears it; one chosen in the meantime is dropped.
void CommsConversation::setPendingReply(DialogType reply)
{
    if (pendingReply == DialogType::None)
        pendingReply = reply;
}

// Returns true just once per conversation, when it adds the line. It does not look at
// pendingReply, so a caller that wants the reply heard first has to call sayPendingReply before
// this.
bool CommsConversation::showTermination()
{
    if (!ended || terminationShown || !services.transcript.allTextOut())
        return false;
    services.transcript.appendLine(" ");
    DialogEntry entry;
    entry.speaker = CommsTranscript::contactSpeaker;
    entry.character = contactCharacter;
    entry.lines.push_back(terminationLine);
    show(std::move(entry), contactCharacter);
    terminationShown = true;
    choices.clear();
    return true;
}

void CommsConversation::show(DialogEntry entry, const Character_LibraryObject* character)
{
    services.transcript.begin(std::move(entry));
    services.showSpeaker(character);
}
