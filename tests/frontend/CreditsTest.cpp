/*
 * Fills the credits window and reads its text boxes back, checking which libraries and
 * contributors are named and that a second fill leaves the text as it was.
 */
#include "support/GuiTestSystem.h"

#include "framework/GuiHelpers.h"
#include "frontend/Credits.h"

#include <gtest/gtest.h>

namespace {

class CreditsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // Plain, case-sensitive substring search, so a name must be spelt here exactly as it is in the
    // credits.
    static bool mentions(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(CreditsTest, CreditsNameTheContributorsAndTheLibrariesInUse)
{
    fillCredits();
    const std::string programming = getWindowText("Credits/Credits/Programming/multiProgramming");
    // The failing name is added to the message, because the loop shares one expectation.
    for (const char* library : {"Ogre", "CEGUI", "OIS", "Bullet", "rapidxml", "OpenAL Soft", "libvorbis"}) {
        EXPECT_TRUE(mentions(programming, library)) << library;
    }
    // Libraries the game does not use are not credited: our own layers stand in their place.
    for (const char* absent : {"BtOgre", "Particle Universe", "OgreOggSound"}) {
        EXPECT_FALSE(mentions(programming, absent)) << absent;
    }
    for (const char* path : {"Credits/Credits/Programming/multiProgramming", "Credits/Credits/Visual/multiVisual",
                             "Credits/Credits/Sound/multiSound", "Credits/Credits/Writing/multiWriting"}) {
        EXPECT_TRUE(mentions(getWindowText(path), "the Kestrava contributors")) << path;
    }
}

TEST_F(CreditsTest, FillingAgainReplacesTheText)
{
    // The first fill is the reference. If the second one appended, the text would come out longer
    // and the comparison would fail.
    fillCredits();
    const std::string once = getWindowText("Credits/Credits/SpecialThanks/multiSpecialThanks");
    fillCredits();
    EXPECT_EQ(once, getWindowText("Credits/Credits/SpecialThanks/multiSpecialThanks"));
}

} // namespace
