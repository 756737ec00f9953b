// The comms window's text: typing at one character per 1/120 s, the two level columns with each speaker's
// text visible in its own column only, Next's flush, and the clearing entry.
#include <gtest/gtest.h>

#include "docked/CommsTestText.h"
#include "docked/CommsTranscript.h"

namespace {

// Steps of one typing interval until the line is out; the times of the line's start and of its first and last
// characters.
struct Timings
{
    float taken = -1.0f;
    float first = -1.0f;
    float last = -1.0f;
};

Timings typeOut(CommsTranscript& text)
{
    Timings at;
    const float step = CommsTranscript::typingInterval;
    for (int frame = 1; frame <= 3000 && !text.allTextOut(); ++frame) {
        const float now = static_cast<float>(frame) * step;
        switch (text.typeStep(step)) {
        case CommsTranscript::Step::LineTaken:
            at.taken = now;
            break;
        case CommsTranscript::Step::Character:
            if (at.first < 0.0f)
                at.first = now;
            at.last = now;
            break;
        case CommsTranscript::Step::Nothing:
            break;
        }
    }
    return at;
}

TEST(CommsTranscript, ALineOf120CharactersTakesOneSecondAfterOneInterval)
{
    CommsTranscript text;
    text.begin(dialogEntry(0, {std::string(120, 'x')}));
    const Timings at = typeOut(text);
    ASSERT_GE(at.taken, 0.0f);
    EXPECT_NEAR(at.first - at.taken, 1.0f / 120.0f, 0.0001f);
    EXPECT_NEAR(at.last - at.taken, 1.0f, 0.0001f);
    EXPECT_NE(visibleText(text.leftColumn()).find(std::string(120, 'x')), std::string::npos);
}

TEST(CommsTranscript, EachSpeakerShowsInItsOwnColumnWhileBothColumnsStayLevel)
{
    CommsTranscript text;
    text.setEntries({dialogEntry(1, {"Hand over your cargo.", "Now."}), dialogEntry(2, {"Static."})});
    text.begin(dialogEntry(0, {"Welcome, traveller."}));
    typeOut(text);
    text.appendLine(" ");
    ASSERT_TRUE(text.takeNextEntry());
    typeOut(text);
    text.appendLine(" ");
    ASSERT_TRUE(text.takeNextEntry());
    typeOut(text);

    const std::string left = visibleText(text.leftColumn());
    const std::string right = visibleText(text.rightColumn());
    EXPECT_NE(left.find("Welcome, traveller."), std::string::npos);
    EXPECT_EQ(left.find("Hand over"), std::string::npos);
    EXPECT_NE(right.find("Hand over your cargo."), std::string::npos);
    EXPECT_NE(right.find("Now."), std::string::npos);
    EXPECT_EQ(right.find("Welcome"), std::string::npos);
    // A speaker who is neither side writes in the left column, uncoloured.
    EXPECT_NE(left.find("Static."), std::string::npos);
    EXPECT_EQ(right.find("Static."), std::string::npos);
    EXPECT_EQ(lineCount(text.leftColumn()), lineCount(text.rightColumn()));
    EXPECT_EQ(lineCount(text.leftColumn()), 6);
}

TEST(CommsTranscript, FlushWritesTheRestOfTheLineAndEveryQueuedLineAtOnce)
{
    CommsTranscript text;
    text.begin(dialogEntry(0, {"First line", "Second line"}));
    text.typeStep(0.0f);
    text.typeStep(CommsTranscript::typingInterval);
    ASSERT_TRUE(text.isTyping());
    text.flush();
    EXPECT_TRUE(text.allTextOut());
    EXPECT_EQ(visibleText(text.leftColumn()), "F" + std::string("irst line \n") + "Second line \n");
    // The next line starts at once after a flush.
    text.addLineToCurrent("Third");
    EXPECT_EQ(text.typeStep(0.0f), CommsTranscript::Step::LineTaken);
}

TEST(CommsTranscript, AClearingEntryEmptiesBothColumnsBeforeItBegins)
{
    CommsTranscript text;
    text.setEntries({dialogEntry(1, {"Fresh start"}, true)});
    text.begin(dialogEntry(0, {"Old news"}));
    text.flush();
    ASSERT_TRUE(text.takeNextEntry());
    text.flush();
    EXPECT_EQ(visibleText(text.leftColumn()).find("Old news"), std::string::npos);
    EXPECT_EQ(visibleText(text.rightColumn()), "Fresh start \n");
    EXPECT_EQ(lineCount(text.leftColumn()), lineCount(text.rightColumn()));
    EXPECT_FALSE(text.takeNextEntry());
}

} // namespace
