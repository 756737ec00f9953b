/*
 * Runs a ScreenEffectManager on doubles that write down what it asks for, so the checks read the
 * compositor calls in chain and the menu and world calls in owner instead of pictures. Time passes
 * only when a test calls update, directly or through run, so a fade can be inspected at a chosen
 * moment. The result of update tells whether the game is to skip its frame, which is how a
 * blocking fade shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/HeadlessOgre.h"
#include "view/EffectDoubles.h"
#include "view/GammaCorrection.h"
#include "view/ScreenEffectManager.h"
#include "view/SpeedEffect.h"

namespace {

class ScreenEffectManagerTest : public ::testing::Test
{
protected:
    ScreenEffectManagerTest() { effects.setFadeOwner(&owner); }

    // Frames of dt; the number of them that asked the game to skip its frame.
    int run(float seconds, float dt = 0.05f)
    {
        int skipped = 0;
        // The small slack absorbs the rounding of the summed steps: one second in steps of 0.05
        // must give 20 frames, not a 21st because the sum came out just under 1.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            skipped += effects.update(dt) ? 1 : 0;
        return skipped;
    }
    bool called(const std::string& call) const
    {
        return std::find(chain.calls.begin(), chain.calls.end(), call) != chain.calls.end();
    }

    HeadlessOgre ogre; // materials for the looks' depth scheme
    RecordingCompositors chain;
    RecordingServices services;
    RecordingFadeOwner owner;
    ScreenEffectManager effects{chain, services};
};

TEST_F(ScreenEffectManagerTest, CreatesEachEffectOnceOnFirstEnabling)
{
    effects.disableGlowGeneral(); // never made: nothing happens
    effects.enableGlowGeneral();
    effects.enableGlowGeneral();
    effects.disableGlowGeneral();
    effects.enableGlowGeneral();
    // The disabling before the first enabling leaves no trace, the repeated enabling adds no
    // second call, and the last enabling reuses the compositor without another add.
    const std::vector<std::string> expected = {"add GlowGeneral", "enable GlowGeneral", "disable GlowGeneral",
                                               "enable GlowGeneral"};
    EXPECT_EQ(chain.calls, expected);
}

TEST_F(ScreenEffectManagerTest, LookStylesSwitchEachOtherOffAndInstallTheDepthScheme)
{
    effects.setLookStyle(1);
    EXPECT_TRUE(effects.isEffectEnabled("Outline"));
    EXPECT_FALSE(effects.isEffectEnabled("SSAO")); // made for its depth scheme, not enabled
    EXPECT_TRUE(called("add SSAO"));
    effects.setLookStyle(2);
    EXPECT_FALSE(effects.isEffectEnabled("Outline"));
    EXPECT_TRUE(effects.isEffectEnabled("ToonEdgeAlpha"));
    effects.setLookStyle(3);
    EXPECT_FALSE(effects.isEffectEnabled("ToonEdgeAlpha"));
    EXPECT_TRUE(effects.isEffectEnabled("MagicTheatre"));
    effects.setLookStyle(0);
    for (const char* look : {"Outline", "ToonEdgeAlpha", "MagicTheatre"})
        EXPECT_FALSE(effects.isEffectEnabled(look)) << look;
    EXPECT_EQ(std::count(chain.calls.begin(), chain.calls.end(), "add SSAO"), 1);
}

TEST_F(ScreenEffectManagerTest, GammaBelowTheThresholdIsOff)
{
    effects.setGamma(0.3f);
    EXPECT_TRUE(effects.isEffectEnabled("GammaCorrection"));
    // The setting is one minus the argument: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(effects.getGammaCorrection()->getGammaSettings().x, 0.7f);
    effects.setGamma(0.02f);
    EXPECT_FALSE(effects.isEffectEnabled("GammaCorrection"));
}

TEST_F(ScreenEffectManagerTest, DisableAllLeavesAmbientOcclusionAndTwoLooks)
{
    effects.enableSSAO();
    effects.setLookStyle(1);
    effects.enableSpeed();
    // The running speed effect gives the last check its meaning: without this start it would be
    // inactive anyway.
    effects.startSpeedEffect();
    effects.update(0.5f);
    effects.enableGlowGeneral();
    effects.enableTacticalFirst();
    effects.disableAll();
    EXPECT_TRUE(effects.isEffectEnabled("SSAO"));
    EXPECT_TRUE(effects.isEffectEnabled("Outline"));
    EXPECT_FALSE(effects.isEffectEnabled("GlowGeneral"));
    EXPECT_FALSE(effects.isEffectEnabled("TacticalFirst"));
    EXPECT_FALSE(effects.isEffectEnabled("Speed"));
    EXPECT_FALSE(effects.getSpeedEffect()->isActive()); // reset before it was switched off
}

TEST_F(ScreenEffectManagerTest, FadeModesFromText)
{
    // Names must match in full: the bare prefix fade and the empty text both give None.
    const std::pair<const char*, FadeMode> cases[] = {{"fade_in", FadeMode::In},
                                                      {"fade_in_enter", FadeMode::InEnter},
                                                      {"fade_in_white", FadeMode::InWhite},
                                                      {"fade_in_orange", FadeMode::InOrange},
                                                      {"fade_out", FadeMode::Out},
                                                      {"fade", FadeMode::None},
                                                      {"", FadeMode::None}};
    for (const auto& [name, mode] : cases)
        EXPECT_EQ(fadeModeNamed(name), mode) << name;
    effects.playFade(fadeModeNamed("unknown"), true);
    EXPECT_FALSE(effects.isFading());
}

TEST_F(ScreenEffectManagerTest, FadeInFromBlackIsASecondBlackThenASecondToClear)
{
    effects.playFade(FadeMode::In, false);
    EXPECT_TRUE(effects.isScreenCovered());
    EXPECT_TRUE(effects.wasGuiHidden());
    // Twenty frames of 0.05 make up the black second, and each of them asks for a skip.
    EXPECT_EQ(run(1.0f), 20); // blocking all along
    EXPECT_FLOAT_EQ(effects.getFadeAlpha(), 1.0f);
    run(0.5f);
    EXPECT_NEAR(effects.getFadeAlpha(), 0.5f, 1e-3f);
    EXPECT_TRUE(effects.isFading());
    // The extra 0.05 carries the clock to 2.05, so rounding in the summed steps cannot leave the
    // fade just short of its end.
    run(0.55f);
    EXPECT_FALSE(effects.isFading());
    EXPECT_EQ(owner.calls, std::vector<std::string>{"close menu to ship mode"});
    EXPECT_FALSE(effects.update(0.05f));
}

TEST_F(ScreenEffectManagerTest, TheEnteringFadeWaitsHalfASecondAndReentersSpace)
{
    effects.playFade(FadeMode::InEnter, false);
    run(0.5f);
    EXPECT_FLOAT_EQ(effects.getFadeAlpha(), 1.0f);
    // Still fading at 1.7 seconds, ended at 1.8: after the half second of black the clearing takes
    // between 1.2 and 1.3 seconds.
    run(1.2f);
    EXPECT_TRUE(effects.isFading());
    run(0.1f);
    EXPECT_FALSE(effects.isFading());
    EXPECT_EQ(owner.calls, std::vector<std::string>{"close menu to space"});
}

TEST_F(ScreenEffectManagerTest, WhiteAndOrangeDoNotBlock)
{
    effects.playFade(FadeMode::InOrange, false);
    EXPECT_FALSE(effects.isScreenCovered());
    // 88 frames pass without a skip; the fade ends between 4.4 and 4.6 seconds.
    EXPECT_EQ(run(4.4f), 0);
    EXPECT_TRUE(effects.isFading());
    run(0.2f);
    EXPECT_FALSE(effects.isFading());
}

TEST_F(ScreenEffectManagerTest, ASecondFadeIsDroppedOrQueuedBehindTheFadeIn)
{
    effects.playFade(FadeMode::InWhite, false);
    // Both requests are made without queueing while the white fade runs, so they neither replace
    // it nor wait behind it.
    effects.fadeInBlack(1.0f, true, 0.0f, false);
    effects.playFade(FadeMode::In, false);
    EXPECT_EQ(effects.getFadeMode(), FadeMode::InWhite);
    EXPECT_EQ(effects.getQueuedFades(), 0u);
    effects.playFade(FadeMode::Out, true);
    EXPECT_EQ(effects.getQueuedFades(), 1u);
    // The white fade ends within these 4.6 seconds and the queued fade-out starts, so the closing
    // of the menu is recorded before the pause of the world.
    run(4.6f);
    EXPECT_EQ(effects.getFadeMode(), FadeMode::Out);
    EXPECT_EQ(effects.getQueuedFades(), 0u);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"close menu to ship mode", "pause world"}));
}

TEST_F(ScreenEffectManagerTest, FadeOutEndsCoveredAndLeavesTheQueue)
{
    effects.fadeOutBlack(1.0f, true, 0.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"pause world"});
    EXPECT_TRUE(effects.wasGuiHidden());
    effects.playFade(FadeMode::In, true);
    run(0.5f);
    EXPECT_NEAR(effects.getFadeAlpha(), 0.5f, 1e-3f);
    // 1.1 seconds in all, past the duration of one second. Unlike the end of a fade-in, this end
    // takes nothing from the queue.
    run(0.6f);
    EXPECT_FALSE(effects.isFading());
    EXPECT_EQ(effects.getQueuedFades(), 1u); // waits for a caller's fade-in
}

TEST_F(ScreenEffectManagerTest, AFadeOfNoDurationEndsAtOnce)
{
    effects.fadeInBlack(0.0f, false, 0.0f, false);
    // Duration and step are both zero, so the end test must already hold when the elapsed time
    // merely equals the duration.
    effects.update(0.0f);
    EXPECT_FALSE(effects.isFading());
    effects.fadeOutBlack(0.0f, false, 0.0f);
    effects.update(0.0f);
    EXPECT_FALSE(effects.isFading());
}

} // namespace
