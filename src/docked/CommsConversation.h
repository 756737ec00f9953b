#pragma once
// A conversation with a contact in the comms window: its opening line, the choices the player gets, the
// player's line with the contact's decision and the effects of the reply, the reply itself once the
// player's line is out, and the termination line once the conversation has ended. The lines go into the
// window's transcript; the game's side of each effect goes through the comms host.
//
// Edge cases: a choice is ignored while a line is typed or queued and once the conversation has ended; a
// dialog type without a definition gives no line and no effect (a pending reply then stays pending); a
// pending reply is never overwritten; annoyance past 80 (compliments, insults) or 60 (demands) ends it.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "docked/CommsContact.h"
#include "docked/CommsTranscript.h"
#include "game/CommsHost.h"

class CommsConversation
{
public:
    // The lines of a random dialog definition of the type for the faction (null without one).
    using DialogLines = std::function<const std::vector<std::string>*(DialogType type, std::uint32_t factionHash)>;
    // A number from 0 to n - 1 (0 for n = 0).
    using Random = std::function<int(int n)>;
    // Shows the speaker of the entry that has just begun (portrait, name and the name line).
    using ShowSpeaker = std::function<void(const Character_LibraryObject* character)>;
    // The player's side as the rules read it, against that contact.
    using PlayerFacts = std::function<CommsPlayerFacts(const CommsContact& contact)>;

    struct Services
    {
        CommsHost& host;
        CommsTranscript& transcript;
        DialogLines dialogs;
        Random random;
        ShowSpeaker showSpeaker;
        PlayerFacts playerFacts;
    };

    static constexpr const char* terminationLine = "     --- COMMUNICATION TERMINATED ---";

    explicit CommsConversation(Services services);

    // Opens with the contact (kept until close): with an opening type other than none the contact says
    // that line, else the bounty announcement or the contact's greeting.
    void open(CommsContact& contact, DialogType opening);
    // A mission dialog takes the window: no contact, no choices.
    void openForMission();
    void close();

    void sayPlayerLine(DialogType type);
    // A taunt on the HUD strip: the target reacts as to an insult in the window (standing, hostility, an
    // attack), outside any conversation, which keeps its own state.
    void reactToTaunt(CommsContact& target);
    void sayPendingReply();
    // True when the termination line has just been queued (the choices then go off).
    bool showTermination();

    void setEnded() { ended = true; }
    bool isEnded() const { return ended; }
    int getAnnoyance() const { return annoyance; }
    DialogType getPendingReply() const { return pendingReply; }
    const std::set<DialogType>& getChoices() const { return choices; }
    CommsContact* getContact() const { return contact; }
    const Character_LibraryObject* getContactCharacter() const { return contactCharacter; }

private:
    const std::string* randomLine(DialogType type, std::uint32_t factionHash);
    void sayGreeting();
    void sayContactLine(DialogType type);
    void applyContactLine(DialogType type, DialogEntry& entry);
    void changeReputation(int change, DialogEntry& entry);
    bool decideAcceptance(DialogType type);
    bool decideInsult();
    bool decideCompliment();
    bool decideDemand(bool refusedAtOnce, float wantedSeconds, float wantedCap);
    bool rollRequestAcceptance();
    void annoy(int amount, int limit);
    DialogType chooseReply(DialogType type, bool accepted);
    DialogType replyToBounty();
    DialogType replyToGivePayment(bool accepted);
    DialogType replyToOfferProtection(bool accepted);
    DialogType replyToRequestProtection();
    DialogType replyToOfferRepair(bool accepted);
    DialogType replyToRequestRepair();
    DialogType replyToRequestDock(bool accepted);
    void setPendingReply(DialogType reply);
    void show(DialogEntry entry, const Character_LibraryObject* character);

    Services services;
    CommsContact* contact = nullptr;
    const Character_LibraryObject* contactCharacter = nullptr;
    std::set<DialogType> choices;
    DialogType pendingReply = DialogType::None;
    int annoyance = 0;
    bool ended = false;
    bool terminationShown = false;
};
