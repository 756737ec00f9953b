// A conversation with a contact: the opening, the player's lines and the contact's replies with their
// effects, annoyance, and the termination, over a contact and a game state of the test's own.
#include <gtest/gtest.h>

#include <map>

#include "docked/CommsConversation.h"
#include "docked/CommsTestText.h"
#include "docked/FakeCommsContact.h"
#include "docked/RecordingCommsHost.h"

namespace {

class CommsConversationTest : public ::testing::Test
{
protected:
    CommsConversationTest()
    {
        for (int type = 0; type < static_cast<int>(DialogType::None); ++type)
            lines[static_cast<DialogType>(type)] = {"line " + std::to_string(type)};
        contact.contactFacts.factionType = FactionType::Civilian;
    }

    // Every draw gives `draw` clipped to its range, unless the test scripts its own.
    int random(int n)
    {
        draws.push_back(n);
        if (n <= 0)
            return 0;
        return std::min(draw, n - 1);
    }

    void open(DialogType opening = DialogType::None) { talk.open(contact, opening); }
    // Everything queued is typed out and the pending reply said and typed out, as the window's frames do.
    void typeOut()
    {
        text.flush();
        talk.sayPendingReply();
        text.flush();
    }
    std::string contactColumn() const { return visibleText(text.leftColumn()); }

    RecordingCommsHost host;
    FakeCommsContact contact;
    CommsTranscript text;
    std::map<DialogType, std::vector<std::string>> lines;
    std::vector<int> draws;
    int draw = 0;
    CommsConversation talk{{host, text,
                            [this](DialogType type, std::uint32_t) -> const std::vector<std::string>* {
                                auto found = lines.find(type);
                                return found == lines.end() ? nullptr : &found->second;
                            },
                            [this](int n) { return random(n); }, [](const Character_LibraryObject*) {},
                            [](const CommsContact&) { return CommsPlayerFacts(); }}};
};

TEST_F(CommsConversationTest, TheContactGreetsAndTheChoicesFollowTheContact)
{
    contact.contactFacts.type = ObjectType::Station;
    open();
    typeOut();
    EXPECT_NE(contactColumn().find("line 0"), std::string::npos);
    EXPECT_EQ(talk.getChoices(), (std::set<DialogType>{DialogType::Insult, DialogType::Compliment}));
    contact.contactFacts.hostileToPlayer = true;
    open();
    typeOut();
    EXPECT_NE(contactColumn().find("line 2"), std::string::npos);
}

TEST_F(CommsConversationTest, TwoComplimentsNeverEndTheConversation)
{
    draw = 1000; // every draw at its top: 39 annoyance a compliment
    open();
    typeOut();
    for (int i = 0; i < 2; ++i) {
        talk.sayPlayerLine(DialogType::Compliment);
        typeOut();
    }
    EXPECT_EQ(talk.getAnnoyance(), 78);
    EXPECT_FALSE(talk.isEnded());
    EXPECT_NE(contactColumn().find("line 14"), std::string::npos);
}

TEST_F(CommsConversationTest, FiveComplimentsAlwaysEndIt)
{
    draw = 0; // every draw at its bottom: 20 annoyance a compliment
    open();
    typeOut();
    for (int i = 0; i < 4; ++i) {
        talk.sayPlayerLine(DialogType::Compliment);
        typeOut();
    }
    EXPECT_FALSE(talk.isEnded());
    talk.sayPlayerLine(DialogType::Compliment);
    typeOut();
    EXPECT_EQ(talk.getAnnoyance(), 100);
    EXPECT_TRUE(talk.isEnded());
    // Once ended a choice is ignored; the termination line follows and the choices go.
    talk.sayPlayerLine(DialogType::Compliment);
    EXPECT_EQ(talk.getAnnoyance(), 100);
    EXPECT_TRUE(talk.showTermination());
    EXPECT_TRUE(talk.getChoices().empty());
    text.flush();
    EXPECT_NE(contactColumn().find(CommsConversation::terminationLine), std::string::npos);
    EXPECT_FALSE(talk.showTermination());
}

TEST_F(CommsConversationTest, AChoiceWhileALineIsTypedOrQueuedIsIgnored)
{
    open();
    ASSERT_FALSE(text.allTextOut()); // the greeting is still queued
    talk.sayPlayerLine(DialogType::Insult);
    EXPECT_EQ(talk.getAnnoyance(), 0);
    EXPECT_EQ(talk.getPendingReply(), DialogType::None);
    EXPECT_EQ(visibleText(text.rightColumn()).find("line 9"), std::string::npos);
    text.flush();
    talk.sayPlayerLine(DialogType::Insult);
    EXPECT_GT(talk.getAnnoyance(), 0);
}

TEST_F(CommsConversationTest, ADemandToAContactThatAlreadyPaidEndsWithoutARollOrWantedTime)
{
    contact.contactFacts.type = ObjectType::Ship;
    host.contactPaid = true;
    draw = 1000;
    open();
    typeOut();
    draws.clear();
    talk.sayPlayerLine(DialogType::DemandPayment);
    EXPECT_EQ(draws, std::vector<int>{1}); // the player's line only
    EXPECT_TRUE(talk.isEnded());
    EXPECT_EQ(talk.getPendingReply(), DialogType::DemandPaymentResponseAlreadyPaid);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(talk.getAnnoyance(), 0);
}

TEST_F(CommsConversationTest, AnAcceptedDemandPaysTheAmountDrawnWhenTheReplyIsShown)
{
    contact.contactFacts.type = ObjectType::Ship;
    contact.contactFacts.healthFraction = 0.0f; // a wreck scores 50: a draw of 0 accepts
    draw = 0;
    open();
    typeOut();
    host.ransom = 150;
    talk.sayPlayerLine(DialogType::DemandPayment);
    ASSERT_EQ(talk.getPendingReply(), DialogType::DemandPaymentResponseYes);
    host.ransom = 175;
    typeOut();
    EXPECT_EQ(host.credits, 1175);
    EXPECT_EQ(host.reputation, 2);
    EXPECT_NE(contactColumn().find("(Credits: +175)"), std::string::npos);
    EXPECT_NE(contactColumn().find("(Pirate reputation increased...)"), std::string::npos);
    EXPECT_EQ(host.log, std::vector<std::string>{"peace after ransom"});
    EXPECT_TRUE(talk.isEnded());
}

TEST_F(CommsConversationTest, TheBountyTargetHearsTheAnnouncementAtOnceAndTurnsOnThePlayer)
{
    contact.contactFacts.type = ObjectType::Ship;
    host.bountyTarget = true;
    open();
    EXPECT_TRUE(talk.isEnded());
    EXPECT_EQ(talk.getPendingReply(), DialogType::BountyAnnouncementResponse);
    EXPECT_TRUE(contact.flaggedHostile);
    EXPECT_EQ(contact.log, std::vector<std::string>{"attacks"});
    typeOut();
    EXPECT_NE(visibleText(text.rightColumn()).find("line 4"), std::string::npos);
    EXPECT_NE(contactColumn().find("line 5"), std::string::npos);
    EXPECT_EQ(contactColumn().find("line 0"), std::string::npos); // no greeting
}

TEST_F(CommsConversationTest, AMissingDefinitionGivesNoLineAndLeavesTheReplyPending)
{
    lines.erase(DialogType::GiveCargo);
    open();
    typeOut();
    talk.sayPlayerLine(DialogType::GiveCargo);
    EXPECT_EQ(visibleText(text.rightColumn()).find("line 24"), std::string::npos);

    lines.erase(DialogType::InsultResponseSubmissive);
    draw = 0; // a peaceful contact takes the insult
    talk.sayPlayerLine(DialogType::Insult);
    typeOut();
    EXPECT_EQ(talk.getPendingReply(), DialogType::InsultResponseSubmissive);
    lines[DialogType::InsultResponseSubmissive] = {"Fine."};
    talk.sayPendingReply();
    text.flush();
    EXPECT_NE(contactColumn().find("Fine."), std::string::npos);
    EXPECT_EQ(talk.getPendingReply(), DialogType::None);
}

} // namespace

// A taunt on the HUD strip: the target reacts as to an insult (a military contact loses standing, and one that
// does not let it pass turns on the player), while the conversation in the window keeps its contact, its
// annoyance and its course.
TEST_F(CommsConversationTest, ATauntOnTheHudDrawsTheTargetsReactionAndLeavesTheConversationAlone)
{
    open();
    talk.sayPlayerLine(DialogType::Compliment);
    typeOut();
    const int annoyance = talk.getAnnoyance();
    FakeCommsContact taunted;
    taunted.contactFacts.factionType = FactionType::Military;
    draw = 99; // above the 70 that a contact lets pass
    talk.reactToTaunt(taunted);
    EXPECT_EQ(taunted.log, (std::vector<std::string>{"score -1", "turns hostile"}));
    EXPECT_EQ(talk.getContact(), &contact);
    EXPECT_EQ(talk.getAnnoyance(), annoyance);
    EXPECT_FALSE(talk.isEnded());
}
