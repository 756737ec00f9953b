/*
 * Exercises single screen effects without a manager: each test builds them on a recording chain,
 * advances them by hand with update where time matters, and compares their values or the
 * compositor calls. The calls include what a destructor does, so some tests put the effect in an
 * inner scope and read the list after it has closed. The chain is declared before the effects
 * because it has to outlive them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/OgreFramework.h"
#include "view/EffectDoubles.h"
#include "view/GammaCorrection.h"
#include "view/HitDistortionEffect.h"
#include "view/SpeedEffect.h"
#include "view/TacticalEdgeGlow.h"
#include "view/ToonEdgeForRtt.h"

namespace {

TEST(ScreenCompositor, SwitchesOnlyOnChangeAndRemovesNothingItNeverAdded)
{
    RecordingCompositors chain;
    {
        GammaCorrection gamma(chain);
        EXPECT_EQ(gamma.getCompositorName(), "GammaCorrection");
        EXPECT_FALSE(gamma.isEnabled());
        gamma.enable();
        gamma.enable();
        gamma.toggle();
        gamma.disable();
        gamma.toggle();
        EXPECT_TRUE(gamma.isEnabled());
        // Not installed (the double's chain makes no instance): nothing listens, nothing to remove.
        EXPECT_FALSE(gamma.isInstalled());
    }
    // The second enabling and the disabling after the toggle change nothing and leave no entry;
    // the last disable comes from the destructor.
    const std::vector<std::string> expected = {"add GammaCorrection", "enable GammaCorrection",
                                               "disable GammaCorrection", "enable GammaCorrection",
                                               "disable GammaCorrection"};
    EXPECT_EQ(chain.calls, expected);
}

TEST(SpeedEffect, RampsUpAndDownAndRestartsFromWhereItIs)
{
    RecordingCompositors chain;
    SpeedEffect speed(chain);
    speed.stop(); // inactive: stays so
    speed.update(0.5f);
    EXPECT_FALSE(speed.isActive());
    EXPECT_FALSE(speed.isRampingDown());

    speed.start();
    // The lines gain 1 a second and the blur 2, so a quarter of a second gives 0.25 and 0.5; both
    // stop at 1.
    speed.update(0.25f);
    EXPECT_FLOAT_EQ(speed.getLineSpeed(), 0.25f);
    EXPECT_FLOAT_EQ(speed.getBlurSpeed(), 0.5f);
    speed.update(1.0f);
    EXPECT_FLOAT_EQ(speed.getLineSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(speed.getBlurSpeed(), 1.0f);

    speed.stop();
    // On the way down the lines lose 2 a second: 1 - 0.1 x 2 = 0.8.
    speed.update(0.1f);
    EXPECT_FLOAT_EQ(speed.getLineSpeed(), 0.8f);
    speed.start(); // ramps up again from 0.8
    speed.update(0.1f);
    EXPECT_FLOAT_EQ(speed.getLineSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(speed.getBlurSpeed(), 1.0f);

    speed.stop();
    // 0.9 - 0.6 leaves 0.3, still active; the next step would go below zero, so the value is held
    // at 0 and the effect ends.
    speed.update(0.3f);
    EXPECT_TRUE(speed.isActive());
    speed.update(0.3f);
    EXPECT_FALSE(speed.isActive());
    EXPECT_FLOAT_EQ(speed.getLineSpeed(), 0.0f);
}

TEST(HitDistortionEffect, HitsGrowToOneThenEndAndDisablingResetsThem)
{
    RecordingCompositors chain;
    HitDistortionEffect hits(chain);
    // An idle slot has w at 1, the end of the growth, rather than 0, which marks a hit that has
    // just started.
    EXPECT_EQ(hits.getHit(2), Ogre::Vector4(0, 0, 0, 1));
    hits.startHit(1, 0.3f, 0.6f, 0.05f);
    hits.update(0.4f);
    EXPECT_FLOAT_EQ(hits.getHit(1).w, 0.4f);
    // This step carries the hit past 1, yet it stays active through this update and ends in the
    // next one.
    hits.update(0.7f);
    EXPECT_TRUE(hits.isHitActive(1));
    hits.update(0.1f);
    EXPECT_FALSE(hits.isHitActive(1));
    EXPECT_FLOAT_EQ(hits.getHit(1).x, 0.3f); // the vector stays as it was

    hits.startHit(0, 0.5f, 0.5f, 0.1f);
    hits.enable();
    hits.disable();
    EXPECT_FALSE(hits.isHitActive(0));
    EXPECT_EQ(hits.getHit(0), Ogre::Vector4(0, 0, 0, 1));
}

// A new hit takes the first free slot; with all three running it replaces the one furthest along, so the
// freshest ripples stay on the screen.
TEST(HitDistortionEffect, AnAddedHitTakesAFreeSlotOrElseTheOldestRipple)
{
    RecordingCompositors chain;
    HitDistortionEffect hits(chain);
    hits.addHit(0.1f, 0.1f, 0.02f);
    hits.update(0.3f);
    hits.addHit(0.2f, 0.2f, 0.02f);
    hits.update(0.3f);
    hits.addHit(0.3f, 0.3f, 0.02f);
    for (int i = 0; i < HitDistortionEffect::hitCount; ++i)
        EXPECT_TRUE(hits.isHitActive(i)) << i;
    EXPECT_FLOAT_EQ(hits.getHit(1).x, 0.2f);
    EXPECT_FLOAT_EQ(hits.getHit(2).x, 0.3f);
    // The three hits now stand at 0.7, 0.4 and 0.1, so slot 0 gives way and starts again with w at
    // 0.
    hits.update(0.1f);
    hits.addHit(0.4f, 0.6f, 0.05f);
    EXPECT_EQ(hits.getHit(0), Ogre::Vector4(0.4f, 0.6f, 0.05f, 0.0f)) << "the first hit was furthest along";
    EXPECT_FLOAT_EQ(hits.getHit(1).x, 0.2f);
    // Ending the hits takes two updates, as a hit stays active in the one that goes past 1.
    hits.update(2.0f);
    hits.update(0.1f); // all three have ended
    hits.addHit(0.7f, 0.7f, 0.02f);
    EXPECT_FLOAT_EQ(hits.getHit(0).x, 0.7f);
    EXPECT_FALSE(hits.isHitActive(1));
}

// A ripple with no hit and speed lines at rest leave the picture as it is: their compositors, full-screen passes
// every frame, run only while the effect is enabled and acting.
TEST(IdleEffects, RunTheirCompositorOnlyWhileEnabledAndActing)
{
    RecordingCompositors chain;
    {
        HitDistortionEffect hits(chain);
        hits.enable();
        hits.startHit(2, 0.5f, 0.5f, 0.1f);
        hits.update(1.0f);
        hits.update(0.1f); // the hit ends
        hits.startHit(0, 0.2f, 0.2f, 0.1f);
        hits.disable();
        hits.startHit(1, 0.2f, 0.2f, 0.1f); // while disabled
    }
    // Enabling without a hit does not switch the compositor on. The start and end of the hit in
    // slot 2 make the first pair, the start in slot 0 and the disabling the second; the hit
    // started while disabled adds no call.
    EXPECT_EQ(chain.calls,
              (std::vector<std::string>{"add HitDistortion", "enable HitDistortion", "disable HitDistortion",
                                        "enable HitDistortion", "disable HitDistortion"}));
    chain.calls.clear();
    {
        SpeedEffect speed(chain);
        speed.start(); // acting before it is enabled
        speed.enable();
        speed.update(1.0f);
        speed.stop();
        // 1 - 0.4 x 2 = 0.2, so the compositor stays on after this step.
        speed.update(0.4f); // still ramping down
        speed.update(0.4f); // at rest
        speed.setLineSpeed(0.5f);
        speed.setLineSpeed(0.0f);
    }
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"add Speed", "enable Speed", "disable Speed", "enable Speed",
                                                     "disable Speed"}));
}

TEST(TacticalEdgeGlow, PulsesBetweenItsBaseAndBasePlusPulse)
{
    RecordingCompositors chain;
    TacticalEdgeGlow glow(chain);
    EXPECT_FLOAT_EQ(glow.outlineIntensity(), 1.05f);
    glow.update(Ogre::Math::HALF_PI);
    EXPECT_FLOAT_EQ(glow.outlineIntensity(), 1.30f);
    // The steps add up: half of pi gives the full pulse, 1.05 + 0.25, and pi brings it back to the
    // base. The comparison has a tolerance because pi is rounded.
    glow.update(Ogre::Math::HALF_PI);
    EXPECT_NEAR(glow.outlineIntensity(), 1.05f, 1e-5f);
}

TEST(ToonEdgeForRtt, EachPreviewGetsItsOwnCompositorAndGivesItBack)
{
    OgreFramework framework;
    RecordingCompositors chain;
    auto first = std::make_unique<ToonEdgeForRtt>(chain, framework);
    auto second = std::make_unique<ToonEdgeForRtt>(chain, framework);
    EXPECT_EQ(first->getCompositorName(), "ToonEdgeForRtt1");
    EXPECT_EQ(second->getCompositorName(), "ToonEdgeForRtt2");
    // Names are handed out from the front and come back at the end, which delays the reuse of a
    // name just given up.
    first.reset();
    ToonEdgeForRtt third(chain, framework);
    EXPECT_EQ(third.getCompositorName(), "ToonEdgeForRtt3"); // the returned name waits at the back
    EXPECT_EQ(std::count(chain.calls.begin(), chain.calls.end(), "add ToonEdgeForRtt2"), 1);
}

} // namespace
