#include <gtest/gtest.h>

#include "view/CameraMotion.h"

namespace {

using namespace cameraMotion;

TEST(CameraMotion, AccelerationReversesAtOnceAndStopsAtTheLimit)
{
    struct Case
    {
        int input;
        float before, limit, acceleration, dt, after;
        bool driven;
    } const cases[] = {
        {0, 30.0f, 100.0f, 50.0f, 0.1f, 30.0f, false},    // no input, nothing moves
        {1, 30.0f, 100.0f, 50.0f, 0.1f, 35.0f, true},     // with the rate
        {-1, 30.0f, 100.0f, 50.0f, 0.1f, -5.0f, true},    // against it: from 0
        {2, 98.0f, 100.0f, 50.0f, 0.1f, 100.0f, true},    // clamped at the limit
        {-3, -99.0f, 100.0f, 50.0f, 1.0f, -100.0f, true}, // and at minus the limit
    };
    for (const Case& c : cases) {
        float value = c.before;
        bool driven = false;
        accelerateAxis(c.input, value, c.limit, c.acceleration, c.dt, driven);
        EXPECT_FLOAT_EQ(value, c.after) << "input " << c.input << " from " << c.before;
        EXPECT_EQ(driven, c.driven);
    }
}

TEST(CameraMotion, DecaysStopAtZeroWithoutCrossing)
{
    struct Case
    {
        const char* what;
        float before, after;
        void (*decay)(float&);
    } const cases[] = {
        // Orbit rate, limit 100, dt 0.1: steps of 50, and 0 within 5.
        {"rate down", 80.0f, 30.0f, [](float& v) { decayRate(v, 100.0f, 0.1f); }},
        {"rate up", -80.0f, -30.0f, [](float& v) { decayRate(v, 100.0f, 0.1f); }},
        {"rate stops at 0", 20.0f, 0.0f, [](float& v) { decayRate(v, 100.0f, 0.1f); }},
        {"rate within the band", -4.9f, 0.0f, [](float& v) { decayRate(v, 100.0f, 0.1f); }},
        // Zoom rate, zoom speed 100, dt 0.05: steps of 50, band 0.1.
        {"zoom down", 120.0f, 70.0f, [](float& v) { decayZoom(v, 100.0f, 100.0f, 0.05f); }},
        {"zoom stops at 0", -30.0f, 0.0f, [](float& v) { decayZoom(v, 100.0f, 100.0f, 0.05f); }},
        {"zoom band follows a tiny minimum", 0.06f, 0.01f, [](float& v) { decayZoom(v, 1.0f, 0.05f, 0.005f); }},
        // Free axes: 5 |v| dt per step; a step of a second or more stops the axis.
        {"axis", 200.0f, 100.0f, [](float& v) { decayAxis(v, 0.1f); }},
        {"axis, long frame", -200.0f, 0.0f, [](float& v) { decayAxis(v, 1.0f); }},
        {"axis, longer still", 200.0f, 0.0f, [](float& v) { decayAxis(v, 3.0f); }},
    };
    for (const Case& c : cases) {
        float value = c.before;
        c.decay(value);
        EXPECT_NEAR(value, c.after, 1e-4f) << c.what;
    }
}

TEST(CameraMotion, WheelZoomsOutStopsAgainstTheRateAndSlowsNearTheMinimum)
{
    struct Case
    {
        const char* what;
        int wheel;
        float rate, distance, after;
    } const cases[] = {
        {"no wheel", 0, 40.0f, 500.0f, 40.0f},
        {"out", -1, 0.0f, 500.0f, 100.0f},
        {"out, clamped", -1, 300.0f, 500.0f, 350.0f},
        {"in", 1, 0.0f, 500.0f, -100.0f},
        {"in while zooming out stops", 1, 60.0f, 500.0f, 0.0f},
        {"out while zooming in stops", -1, -160.0f, 500.0f, 0.0f},
        {"in below the minimum", 1, 0.0f, 90.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float rate = c.rate;
        applyWheel(c.wheel, 100.0f, 350.0f, rate, c.distance, 100.0f, 0.1f);
        EXPECT_FLOAT_EQ(rate, c.after) << c.what;
    }

    // Near the minimum the inward rate shrinks until this frame's step stays outside it.
    float rate = 0.0f;
    applyWheel(1, 100.0f, 350.0f, rate, 105.0f, 100.0f, 0.1f);
    EXPECT_LT(rate, 0.0f);
    EXPECT_GE(105.0f + rate * 0.1f, 100.0f);
    EXPECT_LT(105.0f + rate * 0.1f / 0.9f, 100.0f); // one slowing fewer would cross it
}

TEST(CameraMotion, DistanceStaysWithinItsLimits)
{
    struct Case
    {
        const char* what;
        float distance, rate, dt, afterDistance, afterRate;
    } const cases[] = {
        {"inside", 500.0f, 100.0f, 0.5f, 550.0f, 100.0f},
        {"below the minimum", 50.0f, -10.0f, 0.1f, 100.0f, 0.0f},
        {"above the maximum", 7000.0f, 10.0f, 0.1f, 6000.0f, 0.0f},
        {"reaching the maximum", 5990.0f, 200.0f, 0.1f, 5990.0f, 0.0f},
        {"landing on the minimum", 110.0f, -100.0f, 0.1f, 110.0f, 0.0f},
        {"past the minimum, short frame", 110.0f, -400.0f, 0.1f, 106.0f, -400.0f},
        {"past the minimum, frame of a second", 110.0f, -400.0f, 1.0f, 100.0f, -400.0f},
        {"past the minimum, long frame", 110.0f, -400.0f, 5.0f, 100.0f, -400.0f},
    };
    for (const Case& c : cases) {
        float distance = c.distance;
        float rate = c.rate;
        stepDistance(distance, rate, 100.0f, 6000.0f, c.dt);
        EXPECT_NEAR(distance, c.afterDistance, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(rate, c.afterRate) << c.what;
    }
}

} // namespace
