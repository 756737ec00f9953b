// The flight HUD's comms strip: typed at 1/120 s, shown ten seconds after its last character, then two
// seconds in which only the player's own messages are taken; a message arriving while one shows is dropped.
#include <gtest/gtest.h>

#include "docked/CommsHudStrip.h"

namespace {

// Runs the strip for that long in steps of 10 ms; true when it hid itself in that time.
bool run(CommsHudStrip& strip, float seconds)
{
    bool hid = false;
    for (float t = 0.0f; t < seconds - 0.0001f; t += 0.01f)
        hid = strip.step(0.01f) == CommsHudStrip::Step::Hidden || hid;
    return hid;
}

TEST(CommsHudStrip, AMessageIsTypedThenStaysTenSecondsAfterItsLastCharacter)
{
    CommsHudStrip strip;
    strip.show("[colour='FFFFFF00']Trader:\n", "Watch it!");
    EXPECT_EQ(strip.text(), "[colour='FFFFFF00']Trader:\n");
    EXPECT_FALSE(run(strip, 0.1f));
    EXPECT_EQ(strip.text(), "[colour='FFFFFF00']Trader:\nWatch it!");
    EXPECT_FALSE(run(strip, 9.8f));
    EXPECT_TRUE(strip.isShowing());
    EXPECT_TRUE(run(strip, 0.2f));
    EXPECT_FALSE(strip.isShowing());
    EXPECT_TRUE(strip.isCoolingDown());
}

TEST(CommsHudStrip, OnlyThePlayersMessagesPassDuringTheCooldownAndNoneWhileOneShows)
{
    CommsHudStrip strip;
    strip.show("", "");
    EXPECT_FALSE(strip.accepts(false));
    EXPECT_FALSE(strip.accepts(true));
    ASSERT_TRUE(run(strip, 10.05f));
    // One second after the strip hid: a contact's message is dropped, the player's is shown.
    run(strip, 1.0f);
    EXPECT_FALSE(strip.accepts(false));
    EXPECT_TRUE(strip.accepts(true));
    run(strip, 1.05f);
    EXPECT_TRUE(strip.accepts(false));
}

TEST(CommsHudStrip, AMessageWithoutALineStillShowsForTenSeconds)
{
    CommsHudStrip strip;
    strip.show("[colour='FFFFFF00']Unknown:\n", "");
    EXPECT_FALSE(run(strip, 9.9f));
    EXPECT_TRUE(run(strip, 0.2f));
}

} // namespace
